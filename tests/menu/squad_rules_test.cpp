// The squad editor's rules: the rows a team opens with, the numbers new rows are offered and
// what SAVE stores from the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/squad_rules.h"

namespace zf {
namespace {

using Rows = std::vector<SquadRow>;

// Exercises the squad rules as plain functions, with no editor or engine running. A stored value
// becomes rows through squad_rows_from_stored, next_shirt_number proposes a number from those in
// use, and squad_from_rows turns rows back into a map from number to name. That map keeps row
// order, so numbers_of lets a test check order as well as content.
std::vector<std::string> numbers_of(const ValueMap& squad) {
    std::vector<std::string> numbers;
    for (const auto& entry : squad) numbers.push_back(entry.key);
    return numbers;
}

struct OpenCase {
    const char* what;
    Value stored;
    Rows rows;
};

TEST(SquadRules, ATeamOpensWithItsStoredRowsOrTwoFreshOnes) {
    // An opened squad has at least two rows. The blank one added to a single entry is 9, or 10
    // when 9 is taken. Unusable names still hold their place: the blank second list entry uses up
    // 9, so "Bora" gets 7.
    const std::vector<OpenCase> cases = {
        {"no names", Value(), {{"10", ""}, {"9", ""}}},
        {"an empty map", ValueMap{}, {{"10", ""}, {"9", ""}}},
        {"something that is no squad", "Ali", {{"10", ""}, {"9", ""}}},
        {"one entry numbered 9", ValueMap{{"9", "Ali"}}, {{"9", "Ali"}, {"10", ""}}},
        {"one other entry", ValueMap{{"7", " Ali "}}, {{"7", "Ali"}, {"9", ""}}},
        {"stored order, names trimmed", ValueMap{{"4", "Can"}, {"10", "Veli "}, {"1", "Ada"}},
         {{"4", "Can"}, {"10", "Veli"}, {"1", "Ada"}}},
        {"a name that is not text", ValueMap{{"4", 5.0}, {"10", "Veli"}}, {{"4", ""}, {"10", "Veli"}}},
        {"the older list form, numbered like new rows", ValueList{"Ada", " ", "Bora"},
         {{"10", "Ada"}, {"9", ""}, {"7", "Bora"}}},
        {"a list of one", ValueList{"Ada"}, {{"10", "Ada"}, {"9", ""}}},
    };
    for (const OpenCase& c : cases) EXPECT_EQ(squad_rows_from_stored(c.stored), c.rows) << c.what;
}

TEST(SquadRules, AnOlderListKeepsEveryNameThroughSave) {
    ValueList names;
    for (int i = 1; i <= 20; ++i) names.emplace_back("Player " + std::to_string(i));
    const ValueMap squad = squad_from_rows(squad_rows_from_stored(names));
    // Numbers are the map's keys, so two rows left with the same number would lose a name and
    // bring the size below 20.
    ASSERT_EQ(squad.size(), 20u);
    EXPECT_EQ(squad.begin()->key, "10");
    EXPECT_EQ(squad.begin()->value, "Player 1");
    // The 19th row is offered "19" (the row count plus one), already taken: SAVE moves it on.
    EXPECT_EQ(*squad.find("24"), "Player 19");
    // Offered "20", this row finds 20 to 23 in use and 24 just given to Player 19, so it lands on
    // 25.
    EXPECT_EQ(*squad.find("25"), "Player 20");
}

// Numbers in use are compared as exact text: " 9" with its space does not occupy 9, so "9" is
// still offered.
TEST(SquadRules, NewRowsAreOfferedThePreferredNumbersInOrder) {
    std::vector<std::string> used = {"10", "9", "7"};
    std::vector<std::string> offered;
    for (int i = 0; i < 4; ++i) {
        offered.push_back(next_shirt_number(used));
        used.push_back(offered.back());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"11", "8", "6", "5"}));

    // Numbers typed over are not offered again; once all 18 are taken, the row count plus one.
    EXPECT_EQ(next_shirt_number({"10", " 9", "x"}), "9");
    std::vector<std::string> all(pref_numbers.begin(), pref_numbers.end());
    EXPECT_EQ(next_shirt_number(all), "19");
    all.push_back("50");
    all.push_back("");
    // Every entry counts, even "50" and the empty one: 18 + 2 rows in use, plus one, is 21. The
    // highest number plays no part.
    EXPECT_EQ(next_shirt_number(all), "21");
}

struct SaveCase {
    const char* what;
    Rows rows;
    std::vector<std::string> numbers;  // stored, in this order
};

TEST(SquadRules, SaveResolvesNumbersAsTheyWereTyped) {
    // A typed number is kept unless an earlier row holds the same text; then it counts up to the
    // next free one. "07" and "7" differ as text, but a second "07" counts on from 7 and becomes
    // "8". Bumped numbers stay within -99 to 999, which fits three characters: past 999 the search
    // restarts at 1, and -5000 rises to -99. The first "-5000" or overlong number is stored as
    // typed.
    const std::vector<SaveCase> cases = {
        {"duplicates move up", {{"7", "A"}, {"7", "B"}, {"7", "C"}}, {"7", "8", "9"}},
        {"past numbers in use", {{"8", "A"}, {"7", "B"}, {"7", "C"}}, {"8", "7", "9"}},
        {"compared as text", {{"07", "A"}, {"7", "B"}, {"07", "C"}}, {"07", "7", "8"}},
        {"a bump is written as plain digits", {{"+5", "A"}, {"+5", "B"}, {"-1", "C"}, {"-1", "D"}},
         {"+5", "6", "-1", "0"}},
        {"the first row without a number is 10", {{"", "A"}, {"10", "B"}}, {"10", "11"}},
        {"a later row: the names so far plus one", {{"4", "A"}, {" ", "B"}, {"x1", "C"}}, {"4", "2", "3"}},
        {"that count may be taken", {{"2", "A"}, {"", "B"}}, {"2", "3"}},
        {"blank names are left out", {{"10", " "}, {"9", "B"}, {"", "C"}}, {"9", "2"}},
        {"numbers are trimmed", {{" 12 ", "A"}}, {"12"}},
        {"a bump never outgrows the field", {{"999", "A"}, {"999", "B"}, {"1", "C"}}, {"999", "1", "2"}},
        {"nor does one from a number too long for it", {{"99999999999999999999", "A"}, {"99999999999999999999", "B"}},
         {"99999999999999999999", "1"}},
        {"a very low number climbs into the field", {{"-5000", "A"}, {"-5000", "B"}}, {"-5000", "-99"}},
    };
    for (const SaveCase& c : cases) EXPECT_EQ(numbers_of(squad_from_rows(c.rows)), c.numbers) << c.what;
}

TEST(SquadRules, SaveStoresTrimmedNamesInRowOrder) {
    const ValueMap squad = squad_from_rows({{"9", "  Kerem "}, {"10", "Arda"}, {"", "   "}});
    EXPECT_EQ(Value(squad).to_text(), R"({"9": "Kerem", "10": "Arda"})");
    // With no names left the result is an empty map, which opens again as two fresh rows.
    EXPECT_TRUE(squad_from_rows({{"10", ""}, {"9", " "}}).empty());
}

}  // namespace
}  // namespace zf
