// Every character of the game's text tables is in the font subset's character list
// (assets/fonts/text_characters.txt), so the asset build keeps it in the shipped fonts. A new
// letter or symbol in a table fails here until the list names it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/utf8.h"
#include "features/leaderboard_texts.h"
#include "features/reward_texts.h"
#include "match/replay_texts.h"
#include "menu/menu_texts.h"
#include "menu/sign_in_texts.h"
#include "menu/title_texts.h"
#include "state/content/match_texts.h"
#include "state/daily_quests.h"
#include "state/loading_card.h"

namespace zf {

namespace {

// The characters the list names: every line but the // comments, blanks ignored.
std::set<char32_t> listed_characters() {
    std::ifstream file(std::string(ZF_SOURCE_DIR) + "/assets/fonts/text_characters.txt");
    std::set<char32_t> listed;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("//")) continue;
        for (char32_t c : utf8_decode(line)) listed.insert(c);
    }
    return listed;
}

// Printable ASCII is in every subset; line breaks are layout, not glyphs.
bool always_there(char32_t c) { return (c >= 0x20 && c <= 0x7E) || c == '\n'; }

struct NamedTexts {
    std::string table;
    std::vector<std::pair<std::string, LocalizedText>> texts;  // owner (key or id), texts
};

NamedTexts from_table(std::string name, const TextTable& table) {
    NamedTexts named{std::move(name), {}};
    for (const TextRow& row : table.rows) named.texts.emplace_back(std::string(row.key), row.text);
    return named;
}

// Every table whose texts a screen shows. Add a table here when a screen gets one.
std::vector<NamedTexts> shown_tables() {
    std::vector<NamedTexts> tables = {
        from_table("menu", menu_texts()),
        from_table("title", title_texts()),
        from_table("sign-in prompt", sign_in_prompt_texts()),
        from_table("match", match_texts()),
        from_table("loading card", loading_texts()),
        from_table("replay dialog", replay_texts()),
        from_table("leaderboard overlay", leaderboard_texts()),
        from_table("rewards", reward_texts()),
    };
    NamedTexts quests{"daily quests", {}};
    for (const QuestTier& tier : QUEST_POOL)
        for (const QuestTemplate& quest : tier.templates) quests.texts.emplace_back(std::string(quest.id), quest.desc);
    tables.push_back(std::move(quests));
    return tables;
}

TEST(TextCharacters, EveryCharacterOfEveryShownTableIsInTheSubsetList) {
    const std::set<char32_t> listed = listed_characters();
    ASSERT_FALSE(listed.empty()) << "no character list at assets/fonts/text_characters.txt";
    for (const NamedTexts& table : shown_tables()) {
        ASSERT_FALSE(table.texts.empty()) << table.table;
        for (const auto& [owner, text] : table.texts) {
            for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
                for (char32_t c : utf8_decode(text.texts[i])) {
                    if (always_there(c) || listed.count(c)) continue;
                    std::string shown;
                    utf8_append(shown, c);
                    ADD_FAILURE() << table.table << " " << owner << " " << LANGUAGE_CODES[i] << ": '" << shown
                                  << "' (U+" << std::hex << std::uppercase << uint32_t(c) << ") is not listed";
                }
            }
        }
    }
}

}  // namespace

}  // namespace zf
