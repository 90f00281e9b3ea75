// Squad names keep the order of their rows, and so their captain, through the progression file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/save_format.h"
#include "state/squad_order.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

using SquadOrderTest = StateTest;

std::vector<std::string> numbers_of(const Value& squad) {
    std::vector<std::string> numbers;
    if (const ValueMap* map = squad.if_map())
        for (const auto& entry : *map) numbers.push_back(entry.key);
    return numbers;
}

TEST_F(SquadOrderTest, TheCaptainTheRowsPutFirstIsStillCaptainAfterARestart) {
    Global& written = bare();
    written.check_daily_reset();
    written.favorite_team = "FENER FK";
    written.custom_player_names.set("FENER FK", ValueMap{{"7", "Ali"}, {"10", "Veli"}, {"1", "Can"}, {"23", "Eren"}});
    written.custom_player_names.set("GALATA FK", ValueMap{{"9", "Kerem"}});
    written.custom_player_names.set("KARTAL FK", ValueMap{{"7", "Mert"}, {"10", "Deniz"}});  // two rows can differ too
    ASSERT_EQ(written.get_active_custom_player_name(), "Ali");
    written.save_progression();

    // The squad map keeps its form (keys sorted like every object the game writes); the row
    // order sits beside it, only for squads where order can differ.
    const Value profile = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(numbers_of(profile["custom_player_names"]["FENER FK"]), (std::vector<std::string>{"1", "10", "23", "7"}));
    EXPECT_EQ(profile["custom_player_names"]["FENER FK"]["7"], "Ali");
    EXPECT_EQ(profile[SQUAD_ORDER_KEY].to_text(), R"({"FENER FK": ["7", "10", "1", "23"], "KARTAL FK": ["7", "10"]})");

    Global& read = bare();
    read.load_progression();
    EXPECT_EQ(numbers_of(read.custom_player_names["FENER FK"]), (std::vector<std::string>{"7", "10", "1", "23"}));
    EXPECT_EQ(read.get_active_custom_player_name(), "Ali");
    EXPECT_EQ(read.custom_player_names["GALATA FK"].to_text(), R"({"9": "Kerem"})");
    EXPECT_EQ(numbers_of(read.custom_player_names["KARTAL FK"]), (std::vector<std::string>{"7", "10"}));
}

struct RestoreCase {
    const char* what;
    Value orders;                       // the stored "custom_player_order"
    std::vector<std::string> expected;  // numbers of the squad {"1","10","23","7"} afterwards
};

TEST(SquadOrder, EveryEntryIsKeptWhateverTheRecordedOrderHolds) {
    const std::vector<RestoreCase> cases = {
        {"the recorded rows", ValueMap{{"FENER FK", ValueList{"7", "23", "10", "1"}}}, {"7", "23", "10", "1"}},
        {"an older file without any order: 10 first", Value(), {"10", "1", "23", "7"}},
        {"another team's order only", ValueMap{{"GALATA FK", ValueList{"7"}}}, {"10", "1", "23", "7"}},
        {"numbers missing from the list follow", ValueMap{{"FENER FK", ValueList{"23"}}}, {"23", "1", "10", "7"}},
        {"unknown, repeated and non-text entries are passed over",
         ValueMap{{"FENER FK", ValueList{"99", "7", 10.0, "7", nullptr, "1"}}}, {"7", "1", "10", "23"}},
        {"a record that is no map", ValueList{"7"}, {"10", "1", "23", "7"}},
        {"a team's order that is no list", ValueMap{{"FENER FK", "7,10"}}, {"10", "1", "23", "7"}},
    };
    for (const RestoreCase& c : cases) {
        ValueMap names{{"FENER FK", ValueMap{{"1", "Can"}, {"10", "Veli"}, {"23", "Eren"}, {"7", "Ali"}}},
                       {"OLD FK", ValueList{"Ada", "Bora"}}};
        restore_squad_row_orders(names, c.orders);
        EXPECT_EQ(numbers_of(names["FENER FK"]), c.expected) << c.what;
        EXPECT_EQ(names["FENER FK"]["7"], "Ali") << c.what;
        EXPECT_TRUE(names["OLD FK"].is_list()) << c.what;  // the older list form is left as it is
    }
}

}  // namespace
}  // namespace zf::test
