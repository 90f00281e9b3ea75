// The menu's text table: complete in every language, the three lookup forms with their
// fallbacks, and the placeholders filled as the pages fill them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "menu/menu_texts.h"

namespace zf {

namespace {

// Checks the menu's strings from two sides: the table itself, row by row and column by column, and
// the texts that lookups and formatting produce from it. Lookups go through text_of, which gives
// an owned string, and placeholders extracts the printf specifiers so that each translation can be
// held against the English one. The row check uses one index for both LANGUAGE_CODES and a row's
// texts, so the two must keep the same order. The tests pass nothing to each other.
std::string text_of(std::string_view lang, std::string_view key) { return menu_text(lang, key); }

// The printf specifiers of a text, in order ("%02d", "%s", ...).
std::vector<std::string> placeholders(std::string_view text) {
    // Matches a percent sign, then plus signs, digits or dots, then s, d or f, so "%+d" and "%02d"
    // are each found whole. A text using another flag or conversion needs this pattern widened
    // before the languages can be compared on it.
    static const std::regex spec("%[+0-9.]*[sdf]");
    std::vector<std::string> found;
    // The regex iterator works on std::string iterators and keeps pointing into the text, so this
    // copy has to outlive the loop.
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), spec); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(MenuTexts, EveryKeyHasAllFiveLanguagesWithTheSamePlaceholders) {
    const auto rows = menu_texts().rows;
    // An exact count, so adding or removing a row means changing this number too.
    EXPECT_EQ(rows.size(), 119u);
    std::set<std::string_view> keys;
    for (const TextRow& row : rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        // Lookups are case-sensitive (see the "currency" check below), so keys are held to
        // capitals throughout.
        EXPECT_EQ(text_to_upper(row.key), row.key);
        // Column 1 is English. The lists are compared in order because arguments are passed by
        // position: a translation that swapped %s and %d would receive the wrong types.
        const std::vector<std::string> english = placeholders(row.text.texts[1]);
        for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
            EXPECT_FALSE(text_trim(row.text.texts[i]).empty()) << row.key << " " << LANGUAGE_CODES[i];
            EXPECT_EQ(placeholders(row.text.texts[i]), english) << row.key << " " << LANGUAGE_CODES[i];
        }
    }
    // Each column stores its own code under LANG_BTN, so two swapped columns would show up here.
    for (std::string_view code : LANGUAGE_CODES) EXPECT_EQ(text_of(code, "LANG_BTN"), code);
}

TEST(MenuTexts, TheThreeFormsAgreeOnKnownKeysAndDifferOnlyForMissingOnes) {
    EXPECT_EQ(text_of("ITA", "START_MATCH"), "INIZIA PARTITA");
    EXPECT_EQ(menu_text("ESP", "CURRENCY", "Jeton"), "Monedas");
    EXPECT_EQ(menu_label_text("POR", "CURRENCY"), "Moedas");
    // A code outside the five reads English in every form.
    for (const char* code : {"DE", "", "tr", "eng"}) {
        // Lower-case "tr" reads "Coins" and not the Turkish word: codes match only in capitals.
        EXPECT_EQ(text_of(code, "CURRENCY"), "Coins") << '"' << code << '"';
        EXPECT_EQ(menu_text(code, "CURRENCY", "Jeton"), "Coins") << '"' << code << '"';
        EXPECT_EQ(menu_label_text(code, "CURRENCY"), "Coins") << '"' << code << '"';
    }
    // A key the table lacks: the key itself, or the caller's default.
    EXPECT_EQ(text_of("TR", "NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(menu_text("TR", "NATIONAL", "NATIONAL"), "NATIONAL");
    // The lower-case key misses. The default has a question mark so that it can't be mistaken for
    // the real text "Coins".
    EXPECT_EQ(menu_text("ENG", "currency", "Coins?"), "Coins?");
    EXPECT_EQ(menu_label_text("ITA", "NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST(MenuTexts, PlaceholdersFillAsThePagesFillThem) {
    struct Case {
        std::string lang, key, filled, expected;
    };
    // The texts are filled while the list is built; lang and key only label a failure. Zero must
    // show its sign ("+0"), and 65 seconds are split by the caller into 65 / 60 = 1 and 65 % 60 =
    // 5, giving "01:05".
    const std::vector<Case> cases = {
        {"ENG", "GOALS_DIFF_LABEL", text_format(text_of("ENG", "GOALS_DIFF_LABEL"), 0), "Diff: +0"},
        {"ENG", "GOALS_DIFF_LABEL", text_format(text_of("ENG", "GOALS_DIFF_LABEL"), -2), "Diff: -2"},
        {"TR", "GOALS_DIFF_LABEL", text_format(text_of("TR", "GOALS_DIFF_LABEL"), 3), "Averaj: +3"},
        {"ENG", "STATS_CLEAN_SHEETS", text_format(text_of("ENG", "STATS_CLEAN_SHEETS"), 4), "4 Clean Sheets"},
        {"ENG", "EARNED_REWARD", text_format(text_of("ENG", "EARNED_REWARD"), "50", text_of("ENG", "CURRENCY")),
         "Earned +50 Coins!"},
        {"ESP", "FAV_CONFIRM_DESC", text_format(text_of("ESP", "FAV_CONFIRM_DESC"), "FENER FK"),
         "¿Estás seguro de que quieres cambiar tu equipo favorito a \"FENER FK\"?"},
        {"ITA", "AD_COOLDOWN_WAIT", text_format(text_of("ITA", "AD_COOLDOWN_WAIT"), 65 / 60, 65 % 60),
         "Attendi: 01:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filled, c.expected) << c.lang << " " << c.key;

    // Every column: the prefix, then the minutes and seconds with two digits each.
    for (std::string_view code : LANGUAGE_CODES) {
        const std::string format = text_of(code, "AD_COOLDOWN_WAIT");
        // Taking the prefix from the text itself avoids repeating five translations here. The
        // comparisons then also prove that nothing follows the seconds.
        const std::string prefix = format.substr(0, format.find('%'));
        EXPECT_EQ(text_format(format, 1, 5), prefix + "01:05") << code;
        EXPECT_EQ(text_format(format, 600 / 60, 600 % 60), prefix + "10:00") << code;
    }
}

TEST(MenuTexts, TeamStatsTitleIsFilledThenUpperCasedWithTheNameWhereTheLanguagePutsIt) {
    const std::string name = "Galata fk";
    for (std::string_view code : LANGUAGE_CODES) {
        // Filling comes first: upper-casing the format would turn "%s" into "%S", and a name
        // inserted afterwards would keep its small letters.
        const std::string title = text_to_upper(text_format(text_of(code, "STATS_TEAM"), name));
        EXPECT_EQ(title, text_to_upper(title)) << code;
        const bool name_first = code == "TR" || code == "ENG";
        if (name_first) {
            // rfind with position 0 is a prefix test. The space after the name shows that another
            // word follows it.
            EXPECT_EQ(title.rfind("GALATA FK ", 0), 0u) << title;
        } else {
            EXPECT_TRUE(title.ends_with(" GALATA FK")) << title;
        }
    }
    EXPECT_EQ(text_to_upper(text_format(text_of("ENG", "STATS_TEAM"), name)), "GALATA FK STATS");
}

TEST(MenuTexts, NoDataMessageIsTwoLinesInEveryLanguage) {
    for (std::string_view code : LANGUAGE_CODES) {
        const std::vector<std::string> lines = text_split(text_of(code, "STATS_NO_DATA"), "\n");
        // Stops the test here on a wrong count, because the next lines index both parts.
        ASSERT_EQ(lines.size(), 2u) << code;
        EXPECT_FALSE(text_trim(lines[0]).empty()) << code;
        EXPECT_FALSE(text_trim(lines[1]).empty()) << code;
    }
}

// The settings overlay shows these side by side: each must say a different thing in every
// language (screen shake is not vibration, goal music is not menu music).
TEST(MenuTexts, SettingsCaptionsDifferInEveryLanguage) {
    const char* captions[] = {"LBL_MASTER", "LBL_MENU_MUSIC", "LBL_STADIUM", "LBL_MUSIC",
                              "LBL_SHAKE",  "LBL_VIBRATION",  "LBL_SPEED"};
    for (std::string_view code : LANGUAGE_CODES) {
        // A new set for each language, as two languages may share a word. Captions are lower-cased
        // before comparing, so a difference in capitals alone does not count.
        std::set<std::string> seen;
        for (const char* key : captions)
            EXPECT_TRUE(seen.insert(text_to_lower(text_of(code, key))).second) << code << " " << key;
    }
}

}  // namespace

}  // namespace zf
