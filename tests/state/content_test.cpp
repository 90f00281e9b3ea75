/*
 * Checks the fixed content tables of the game (teams, leagues, hats, ball skins, themes and
 * translated texts) against values written out here, so an edit to a table has to be matched by an
 * edit to these expectations. The team tests walk the rows in table order or group them by code,
 * league or colour, while the text tests go from a language code through an index and a fallback
 * to one of five strings. Lookups are compared by address where the result should be the table's
 * own row, and near misses in case, spacing or spelling must find nothing. Each test reads the
 * tables afresh and shares no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "engine/data/utf8.h"
#include "state/content/ball_skins.h"
#include "state/content/hats.h"
#include "state/content/languages.h"
#include "state/content/leagues.h"
#include "state/content/match_texts.h"
#include "state/content/teams.h"
#include "state/content/themes.h"

namespace zf {
namespace {

constexpr char32_t CAPITAL_O_DIAERESIS = U'\u00D6';  // Ö

// One expected block of consecutive team rows: its league id and how many rows it spans.
struct LeagueCount {
    std::string league;
    size_t count;
};

// The order matters as well as the numbers, since the table is walked block by block. The counts
// add up to 232, so adding a team means raising its league's count here and the total in the test
// below.
const std::vector<LeagueCount> LEAGUE_COUNTS = {
    {"NATIONAL", 46}, {"TURKEY", 22}, {"ENGLAND", 20}, {"SPAIN", 20}, {"GERMANY", 18},
    {"ITALY", 20},    {"FRANCE", 18}, {"USA", 30},     {"SAUDI", 18}, {"WORLD", 20},
};

// A set folds codes that two teams share into one entry, so count() on the result answers 0 or 1
// and never tells how many teams use a code.
std::set<std::string> team_codes() {
    std::set<std::string> codes;
    for (const TeamRecord& team : teams()) codes.insert(team.short_code);
    return codes;
}

// Rounds to the nearest byte, because a channel held as a float fraction can scale back to
// slightly under its whole number and plain truncation would then be one too low.
int channel_byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

// Sum of the absolute byte differences over red, green, blue and alpha, from 0 to 1020. For
// example (169, 4, 50) against (253, 185, 18), both opaque, gives 84 + 181 + 32 + 0 = 297.
int colour_distance(const Color& a, const Color& b) {
    return std::abs(channel_byte(a.r) - channel_byte(b.r)) + std::abs(channel_byte(a.g) - channel_byte(b.g)) +
           std::abs(channel_byte(a.b) - channel_byte(b.b)) + std::abs(channel_byte(a.a) - channel_byte(b.a));
}

TEST(TeamTable, LeaguesFormContiguousBlocksInTableOrderWithTheirCounts) {
    const std::vector<TeamRecord>& table = teams();
    ASSERT_EQ(table.size(), 232u);

    // Runs on across all leagues and is not reset per block, which is what proves the blocks
    // follow each other without gaps.
    size_t row = 0;
    for (const LeagueCount& expected : LEAGUE_COUNTS) {
        SCOPED_TRACE(expected.league);
        for (size_t i = 0; i < expected.count; ++i, ++row) {
            // Has to stop the test rather than just record a failure, as the next lines would read
            // past the end of the table.
            ASSERT_LT(row, table.size());
            EXPECT_EQ(table[row].league, expected.league) << table[row].name;
            EXPECT_EQ(table[row].national, expected.league == "NATIONAL") << table[row].name;
        }
        const std::vector<const TeamRecord*> members = teams_in_league(expected.league);
        ASSERT_EQ(members.size(), expected.count);
        // The row counter now stands one past the block, so subtracting the count gives its first
        // row: after TURKEY it is 68, and 68 - 22 = 46. Comparing addresses shows that the league
        // list points into the table and holds no copies.
        EXPECT_EQ(members.front(), &table[row - expected.count]);
    }
    // Catches rows left over after the last expected block.
    EXPECT_EQ(row, table.size());
    EXPECT_TRUE(teams_in_league("MARS").empty());
    // League ids are matched with their case, so a lower-case id finds no teams.
    EXPECT_TRUE(teams_in_league("turkey").empty());

    // The league table lists the same ids in the same order.
    ASSERT_EQ(leagues().size(), LEAGUE_COUNTS.size());
    for (size_t i = 0; i < LEAGUE_COUNTS.size(); ++i) EXPECT_EQ(leagues()[i].id, LEAGUE_COUNTS[i].league);
}

TEST(TeamTable, ShortCodesAreThreeCapitalsWithFewExceptions) {
    size_t with_digit = 0, with_o_diaeresis = 0;
    std::vector<std::string> four_long;
    for (const TeamRecord& team : teams()) {
        SCOPED_TRACE(team.name);
        // Lengths are counted in code points, since Ö takes two bytes in UTF-8 and a three-letter
        // code containing it would measure four as a plain string.
        const std::u32string code = utf8_decode(team.short_code);
        // Codes of four are gathered instead of failing here, and the whole list is compared after
        // the loop, so a second long code is reported by name.
        if (code.size() == 4) four_long.push_back(team.short_code);
        else EXPECT_EQ(code.size(), 3u) << team.short_code;

        bool digit = false, o_diaeresis = false;
        for (char32_t cp : code) {
            const bool allowed = (cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9') || cp == CAPITAL_O_DIAERESIS;
            EXPECT_TRUE(allowed) << team.short_code;
            digit = digit || (cp >= U'0' && cp <= U'9');
            o_diaeresis = o_diaeresis || cp == CAPITAL_O_DIAERESIS;
        }
        // Adds 0 or 1 per team, so this counts codes that contain a digit, not the digits
        // themselves.
        with_digit += digit;
        with_o_diaeresis += o_diaeresis;
    }
    EXPECT_EQ(with_digit, 2u);
    EXPECT_EQ(with_o_diaeresis, 2u);
    ASSERT_EQ(four_long, std::vector<std::string>{"PAOK"});
    const TeamRecord* paok_club = nullptr;
    for (const TeamRecord& team : teams()) {
        if (team.short_code == "PAOK") paok_club = &team;
    }
    ASSERT_NE(paok_club, nullptr);
    EXPECT_EQ(paok_club->league, "WORLD");
}

TEST(TeamTable, ExactlyTwelveCodesAreSharedAcrossTheExpectedLeagues) {
    // Each shared code pairs two leagues; the pair is written in sorted order.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"POR", {"NATIONAL", "WORLD"}}, {"BRA", {"NATIONAL", "WORLD"}}, {"FRA", {"GERMANY", "NATIONAL"}},
        {"ESP", {"NATIONAL", "SPAIN"}}, {"SCO", {"FRANCE", "NATIONAL"}}, {"MAR", {"FRANCE", "NATIONAL"}},
        {"COL", {"NATIONAL", "USA"}},   {"CHI", {"NATIONAL", "USA"}},    {"AUS", {"NATIONAL", "USA"}},
        {"PAR", {"ITALY", "NATIONAL"}}, {"BOD", {"TURKEY", "WORLD"}},    {"TFC", {"FRANCE", "USA"}},
    };
    // Maps each code to the leagues of its owners, in table order and with repeats kept, so two
    // teams of one league sharing a code also show up as a pair.
    std::map<std::string, std::vector<std::string>> leagues_by_code;
    for (const TeamRecord& team : teams()) leagues_by_code[team.short_code].push_back(team.league);

    std::map<std::string, std::pair<std::string, std::string>> shared;
    for (auto& [code, owners] : leagues_by_code) {
        EXPECT_LE(owners.size(), 2u) << code;
        // A code with three owners has already failed above; skipping it also leaves it out of the
        // comparison at the end.
        if (owners.size() != 2) continue;
        // Rows arrive in table order, where NATIONAL comes first. FRA is therefore collected as
        // NATIONAL, GERMANY and must be sorted to match the expected GERMANY, NATIONAL.
        std::sort(owners.begin(), owners.end());
        shared[code] = {owners[0], owners[1]};
    }
    // Comparing whole maps reports a new shared code as well as one that is no longer shared.
    EXPECT_EQ(shared, expected);
}

TEST(TeamTable, DefaultTeamsAreExact) {
    struct Case {
        std::string name;
        Color primary, secondary;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"GALATA FK", Color::rgba8(169, 4, 50), Color::rgba8(253, 185, 18), "GAL"},
        {"FENER FK", Color::rgba8(255, 255, 0), Color::rgba8(0, 0, 128), "FEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TeamRecord* team = find_team(c.name);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->primary, c.primary);
        EXPECT_EQ(team->secondary, c.secondary);
        EXPECT_EQ(team->short_code, c.code);
        EXPECT_EQ(team->league, "TURKEY");
        EXPECT_FALSE(team->national);
    }
}

TEST(TeamTable, CodesWithExtraLogoImagesBelongToTheirLeagues) {
    const std::map<std::string, std::string> league_of_code = {
        {"GAL", "TURKEY"}, {"FEN", "TURKEY"}, {"TRA", "TURKEY"}, {"MCI", "ENGLAND"}};
    for (const auto& [code, league] : league_of_code) {
        // Counts only owners inside the given league, so a team elsewhere with the same code would
        // not disturb the result.
        const auto owners = std::count_if(teams().begin(), teams().end(), [&](const TeamRecord& team) {
            return team.short_code == code && team.league == league;
        });
        EXPECT_EQ(owners, 1) << code;
    }
}

TEST(TeamTable, NamesAreUniqueCapitalisedAndShortEnoughForTheMenus) {
    std::set<std::string> seen;
    for (const TeamRecord& team : teams()) {
        SCOPED_TRACE(team.name);
        EXPECT_TRUE(seen.insert(team.name).second) << "duplicate name";
        // The limits below apply to visible characters, not bytes: PORTEKİZ is 8 code points but 9
        // bytes.
        const std::u32string name = utf8_decode(team.name);
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 15u);
        // Turkish capitals (İ, Ş, Ğ...) must survive the Unicode-aware upper-casing unchanged.
        EXPECT_EQ(text_to_upper(team.name), team.name);
        for (char32_t cp : name) {
            std::string one;
            utf8_append(one, cp);
            // A character that changes when lowered is a capital letter. Lower-case letters,
            // digits and other signs stay as they are, so the check below rejects them unless they
            // are a space or a full stop.
            const bool cased_letter = text_to_lower(one) != one;
            EXPECT_TRUE(cp == U' ' || cp == U'.' || cased_letter) << "U+" << std::hex << static_cast<int>(cp);
        }
        EXPECT_NE(name.front(), U' ');
        EXPECT_NE(name.back(), U' ');
        EXPECT_EQ(team.name.find("  "), std::string::npos);
    }
}

TEST(TeamTable, NoTwoTeamsWearNearlyTheSameColours) {
    // Sum of byte differences over both colours; a copied row with a tweak stays below this.
    constexpr int MIN_DISTANCE = 24;
    const std::vector<TeamRecord>& table = teams();
    for (size_t i = 0; i < table.size(); ++i) {
        // A team's own two colours must differ much more than two teams do, so that they can be
        // told apart on one kit or badge.
        EXPECT_GE(colour_distance(table[i].primary, table[i].secondary), 120) << table[i].name;
        // Starting at i + 1 visits each pair once and never compares a team with itself.
        for (size_t j = i + 1; j < table.size(); ++j) {
            // Primary is compared with primary and secondary with secondary, so two teams wearing
            // the same colours the other way round do not count as alike.
            const int distance = colour_distance(table[i].primary, table[j].primary) +
                                 colour_distance(table[i].secondary, table[j].secondary);
            EXPECT_GE(distance, MIN_DISTANCE) << table[i].name << " / " << table[j].name;
        }
    }
}

TEST(TeamTable, FindTeamMatchesExactNamesOnly) {
    // The address must be that of this very row, so a duplicated name would fail for one of its
    // two rows.
    for (const TeamRecord& team : teams()) EXPECT_EQ(find_team(team.name), &team) << team.name;
    for (const char* other : {"", "galata fk", "GALATA FK ", " GALATA FK", "GALATA", "NO SUCH TEAM"}) {
        EXPECT_EQ(find_team(other), nullptr) << '"' << other << '"';
    }
    // The squad editor falls back to the first row, which must be a national side.
    EXPECT_TRUE(teams().front().national);
}

TEST(TeamTable, EveryBadgeCodeBelongsToATeam) {
    const std::vector<std::string> badge_codes = {
        "FB",  "FEN", "TS",  "TRA", "GS",  "GAL", "BJK", "BAR", "RMA", "ATM", "JUV", "INT", "MIL", "NAP", "TOR",
        "MC",  "MCI", "MUN", "CHE", "ARS", "LIV", "TUR", "ARG", "POR", "ENG", "USA", "ITA", "PSG", "BAY", "BVB",
        "MIA", "FRA", "ESP", "GER", "BEL", "NED", "CRO", "DEN", "SUI", "AUT", "POL", "SRB", "CZE", "SCO", "NOR",
        "BRA", "URU", "COL", "CHI", "PAR", "ECU", "NGA", "MAR", "EGY", "SEN", "ALG", "CMR", "GHA", "JPN", "KOR",
        "KSA", "IRN", "AUS", "QAT", "MEX", "CAN", "GEO", "SWE", "GRE", "ROU", "WAL",
    };
    // Guards the hand-written list against a code dropped or added by accident.
    ASSERT_EQ(badge_codes.size(), 71u);
    const std::set<std::string> aliases = {"FB", "TS", "GS", "MC"};  // second names of club badge files
    const std::set<std::string> codes = team_codes();
    for (const std::string& code : badge_codes) {
        // An alias must not be the code of any team, while every other entry must be. An alias
        // that became a real team code would fail here too.
        EXPECT_EQ(codes.count(code), aliases.count(code) ? 0u : 1u) << code;
    }
    // Every national side gets its flag through the badge table.
    const std::set<std::string> badge_set(badge_codes.begin(), badge_codes.end());
    // Goes the other way round for national sides only; a club whose code is not in the list is
    // allowed.
    for (const TeamRecord* side : teams_in_league("NATIONAL")) {
        EXPECT_TRUE(badge_set.count(side->short_code)) << side->name;
    }
}

TEST(LocalizedText, LooksUpTheFiveCodesExactlyAndOthersByTheFallback) {
    // Five different letters, so the returned text reveals which slot was read.
    const LocalizedText text{{"a", "b", "c", "d", "e"}};
    for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
        EXPECT_EQ(language_index(LANGUAGE_CODES[i]), i);
        // A known code returns its own text whichever fallback is passed.
        for (LanguageFallback fallback : {LanguageFallback::None, LanguageFallback::English, LanguageFallback::Turkish})
            EXPECT_EQ(text.in_language(LANGUAGE_CODES[i], fallback), text.texts[i]);
    }
    for (const char* unknown : {"", "tr", "EN", "DE", "TR "}) {
        EXPECT_EQ(language_index(unknown), std::nullopt) << '"' << unknown << '"';
        // With no fallback named, an unknown code gives no text at all. The two lines below then
        // show English reading slot 1 and Turkish slot 0.
        EXPECT_EQ(text.in_language(unknown), std::nullopt) << '"' << unknown << '"';
        EXPECT_EQ(text.in_language(unknown, LanguageFallback::English), "b") << '"' << unknown << '"';
        EXPECT_EQ(text.in_language(unknown, LanguageFallback::Turkish), "a") << '"' << unknown << '"';
    }
    EXPECT_EQ(language_index(DEFAULT_LANGUAGE), 0u);
}

TEST(TextTable, FindsKeysExactlyAndAppliesItsFallbackToUnknownCodes) {
    const TextRow rows[] = {{"YES", {{"EVET", "YES", "SÍ", "SIM", "SÌ"}}},
                            {"NO", {{"HAYIR", "NO", "NO", "NÃO", "NO"}}}};
    const TextTable english{rows, LanguageFallback::English};
    const TextTable turkish{rows, LanguageFallback::Turkish};
    EXPECT_EQ(english.text("ITA", "YES"), "SÌ");
    EXPECT_EQ(english.text("DE", "NO"), "NO");
    EXPECT_EQ(turkish.text("DE", "NO"), "HAYIR");
    // The fallback stands in for an unknown language, never for an unknown key: "yes" differs from
    // "YES" in case, so even a known language gives nothing.
    EXPECT_EQ(turkish.text("TR", "yes"), std::nullopt);
    EXPECT_EQ(english.find("MAYBE"), nullptr);
}

TEST(ContentTexts, EveryTableHasAllFiveLanguagesFilled) {
    // Texts from three kinds of table are put into one list, each with its id or key, so a failure
    // names the entry to fill in.
    std::vector<std::pair<std::string, LocalizedText>> texts;
    for (const LeagueRecord& league : leagues()) texts.emplace_back(std::string(league.id), league.name);
    for (const HatRecord& hat : hats()) texts.emplace_back(std::string(hat.id), hat.name);
    for (const TextRow& row : match_texts().rows) texts.emplace_back(std::string(row.key), row.text);
    // 10 leagues, 4 hats and 3 match texts. Without this check an empty table would pass, as the
    // loop would have nothing to look at.
    ASSERT_EQ(texts.size(), 10u + 4u + 3u);
    for (const auto& [owner, text] : texts) {
        for (std::string_view code : LANGUAGE_CODES) {
            // Asked for without a fallback, so a missing translation cannot hide behind another
            // language.
            const std::optional<std::string_view> value = text.in_language(code);
            ASSERT_TRUE(value.has_value());
            // Trimming first makes a text of nothing but blanks count as empty.
            EXPECT_FALSE(text_trim(*value).empty()) << owner << " " << code;
        }
    }
}

TEST(ContentTexts, MatchTextsByKeyAndLanguage) {
    struct Case {
        std::string key, language;
        // Left empty where no text is expected: for an unknown language, which match texts do not
        // replace with another one, and for an unknown key.
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"GOAL", "TR", "GOL!"},  {"GOAL", "ESP", "\u00A1GOL!"}, {"GOAL", "POR", "GOLO!"},
        {"HT", "TR", "IY"},      {"HT", "POR", "INT"},           {"HT", "ITA", "PT"},
        {"FT", "ENG", "FT"},     {"FT", "ESP", "FINAL"},         {"FT", "ITA", "FINALE"},
        {"GOAL", "DE", {}},      {"GOAL", "tr", {}},             {"HALF", "TR", {}},
        {"goal", "TR", {}},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> text = match_text(c.key, c.language);
        EXPECT_EQ(text.has_value(), c.expected.has_value()) << c.key << " " << c.language;
        // Both sides must hold a value before either is read; a mismatch in presence was already
        // reported above.
        if (text && c.expected) {
            EXPECT_EQ(*text, *c.expected) << c.key << " " << c.language;
        }
    }
}

TEST(Themes, SixThemesInMenuOrderWithTranslucentPanels) {
    const std::vector<std::string> order = {"Pembe", "Turkuaz", "Ye\u015Fil", "Mavi", "Mor", "Siyah"};
    ASSERT_EQ(themes().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const ThemeRecord& theme = themes()[i];
        EXPECT_EQ(theme.name, order[i]);
        EXPECT_EQ(find_theme(order[i]), &theme);
        // The panel is the one colour here with an alpha below 255; the loop below requires the
        // other five to be fully opaque.
        EXPECT_EQ(channel_byte(theme.panel.a), 230) << theme.name;
        for (const Color& opaque : {theme.bg_top, theme.bg_bottom, theme.pitch_1, theme.pitch_2, theme.accent}) {
            EXPECT_EQ(channel_byte(opaque.a), 255) << theme.name;
        }
    }
    EXPECT_EQ(find_theme("mavi"), nullptr);
    // The stored name is spelled with ş, and a plain s is not accepted in its place.
    EXPECT_EQ(find_theme("Yesil"), nullptr);
    // Comparing addresses shows that the result is the table's row, whether found by name or
    // through the fallback.
    EXPECT_EQ(&find_theme_or("Mor", "Turkuaz"), find_theme("Mor"));
    EXPECT_EQ(&find_theme_or("Yesil", "Turkuaz"), find_theme("Turkuaz")) << "a name not in the table";

    const ThemeRecord* fallback = find_theme(DEFAULT_THEME);
    // Stops the test before the lines below read through a null pointer.
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->bg_top, Color::rgba8(150, 170, 200));
    EXPECT_EQ(fallback->bg_bottom, Color::rgba8(0, 18, 40));
    EXPECT_EQ(fallback->pitch_1, Color::rgba8(0, 18, 40));
    EXPECT_EQ(fallback->pitch_2, Color::rgba8(0, 35, 75));
    EXPECT_EQ(fallback->panel, Color::rgba8(5, 10, 20, 230));
    EXPECT_EQ(fallback->accent, Color::rgba8(255, 100, 0));
}

TEST(ShopItems, HatAndSkinIdsAreUniqueAndNoneIsNoHat) {
    std::set<std::string_view> hat_ids;
    for (const HatRecord& hat : hats()) {
        EXPECT_TRUE(hat_ids.insert(hat.id).second) << hat.id;
        EXPECT_EQ(find_hat(hat.id), &hat);
        // Checks only the form of the file name, not that the image exists.
        EXPECT_TRUE(hat.texture_path.starts_with("hat_") && hat.texture_path.ends_with(".png")) << hat.id;
    }
    EXPECT_EQ(hat_ids.size(), 4u);
    // Wearing no hat has an id of its own but no row in the table, so callers get null for it just
    // as for an unknown id.
    EXPECT_EQ(find_hat(NO_HAT), nullptr);
    EXPECT_EQ(find_hat("Viking_Helmet"), nullptr);

    const std::set<std::string_view> skin_ids(BALL_SKINS.begin(), BALL_SKINS.end());
    // Repeated ids would collapse in the set and make it smaller than the list.
    EXPECT_EQ(skin_ids.size(), BALL_SKINS.size());
    EXPECT_EQ(BALL_SKINS.front(), "default");
}

}  // namespace
}  // namespace zf
