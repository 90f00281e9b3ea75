// Which teams a side lists under its league filter and search text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "menu/league_filter.h"
#include "state/content/teams.h"

namespace zf {
namespace {

std::vector<std::string> all_names() {
    std::vector<std::string> names;
    for (const TeamRecord& team : teams()) names.push_back(team.name);
    return names;
}

TEST(LeagueFilter, EachRowListsItsLeagueAndTheTwoCatchAllRowsListEveryTeam) {
    const std::vector<std::string> names = all_names();
    ASSERT_EQ(names.size(), 232u);
    const struct {
        std::string_view id;
        size_t count;
    } rows[] = {{"SELECT", 232}, {"TURKEY", 22}, {"NATIONAL", 46}, {"ENGLAND", 20}, {"SPAIN", 20}, {"GERMANY", 18},
                {"ITALY", 20},   {"FRANCE", 18}, {"USA", 30},      {"SAUDI", 18},   {"WORLD", 20}, {"ALL", 232}};
    ASSERT_EQ(std::size(rows), LEAGUE_FILTER_CONFIG.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(rows[i].id));
        EXPECT_EQ(LEAGUE_FILTER_CONFIG[i].id, rows[i].id);
        const std::vector<std::string> listed = listed_teams(names, rows[i].id, "");
        EXPECT_EQ(listed.size(), rows[i].count);
        // Table order is kept.
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [&](const std::string& a, const std::string& b) {
            return std::find(names.begin(), names.end(), a) < std::find(names.begin(), names.end(), b);
        }));
    }
    EXPECT_EQ(listed_teams(names, "TURKEY", "").front(), "GALATA FK");
}

TEST(LeagueFilter, ANameWithoutARecordCountsAsAWorldClub) {
    EXPECT_EQ(team_league("NO SUCH TEAM"), "WORLD");
    EXPECT_TRUE(team_listed("NO SUCH TEAM", "WORLD", ""));
    EXPECT_FALSE(team_listed("NO SUCH TEAM", "TURKEY", ""));
}

TEST(LeagueFilter, SearchIgnoresCaseTurkishCapitalsIncludedButNotBlanks) {
    const std::vector<std::string> names = all_names();
    const std::vector<std::string> lower = listed_teams(names, "ALL", "fk");
    EXPECT_FALSE(lower.empty());
    EXPECT_EQ(listed_teams(names, "ALL", "FK"), lower);
    EXPECT_EQ(listed_teams(names, "ALL", "Fk"), lower);
    // A leading blank is part of the search: only names with a blank before "fk".
    for (const std::string& name : listed_teams(names, "ALL", " fk"))
        EXPECT_TRUE(text_contains(text_to_lower(name), " fk")) << name;
    EXPECT_TRUE(listed_teams(names, "ALL", "fk ").empty());
    // The dotted capital İ and plain I both lower to i, in the names as in the search.
    for (const char* search : {"İKONİON", "ikonion", "IKONION", "İkon"})
        EXPECT_EQ(listed_teams(names, "TURKEY", search), std::vector<std::string>{"İKONİON FK"}) << search;
    EXPECT_EQ(listed_teams(names, "NATIONAL", "italya"), std::vector<std::string>{"İTALYA"});
    EXPECT_TRUE(listed_teams(names, "ALL", "zzzz").empty());
    // The filter still holds while searching.
    EXPECT_TRUE(listed_teams(names, "ENGLAND", "galata").empty());
}

// I, ı, İ and i are one letter, in the names as in the search; every other letter keeps its
// own case pair (ğ is not g, ş is not s).
TEST(LeagueFilter, TurkishDottedAndDotlessIAreOneLetterInTheSearch) {
    const std::vector<std::string> names = all_names();
    const std::vector<std::string> stan = {"HIRVATİSTAN", "SIRBİSTAN", "SUUDİ ARABİSTAN", "GÜRCİSTAN", "YUNANİSTAN",
                                           "ARSENALISTAS"};
    const std::vector<std::string> firtina = {"FIRTINA FK"};
    const struct {
        const char* search;
        const std::vector<std::string>& expected;
    } cases[] = {
        {"İST", stan},         {"ist", stan},         {"ıst", stan},          {"IST", stan},
        {"İst", stan},         {"ıSt", stan},         {"fırtına", firtina},   {"FIRTINA", firtina},
        {"firtina", firtina},  {"FİRTİNA", firtina},  {"FıRTiNA fk", firtina}, {"fIrtİna", firtina},
    };
    for (const auto& c : cases) EXPECT_EQ(listed_teams(names, "ALL", c.search), c.expected) << c.search;
    EXPECT_TRUE(listed_teams(names, "ALL", "bogaz").empty());  // BOĞAZ FK: ğ stays apart from g
    EXPECT_EQ(listed_teams(names, "ALL", "boğaz"), std::vector<std::string>{"BOĞAZ FK"});
    EXPECT_EQ(listed_teams(names, "TURKEY", "FIRTINA"), firtina);  // with a league filter too
    EXPECT_TRUE(listed_teams(names, "ENGLAND", "fırtına").empty());
}

}  // namespace
}  // namespace zf
