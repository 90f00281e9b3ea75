// The lucky-wheel draw: roll boundaries, proportions, payment, quests and saving.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "state/daily_quests.h"
#include "state/lucky_wheel.h"
#include "state/save_format.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

using LuckyWheelTest = StateTest;

TEST_F(LuckyWheelTest, RollsWinTheSegmentWhoseRunningWeightReachesThem) {
    struct Case {
        int64_t roll;
        int index;
        int64_t coins;
    };
    // Each pair holds the first and the last roll of a segment. The weights 150, 200 and 175 run
    // up to 150, 350 and 525, so roll 350 still belongs to segment 1 and 351 is the first to reach
    // segment 2.
    const std::vector<Case> cases = {
        {1, 0, 10},    {150, 0, 10},  {151, 1, 20},  {350, 1, 20},  {351, 2, 30},  {525, 2, 30},
        {526, 3, 50},  {725, 3, 50},  {726, 4, 100}, {875, 4, 100}, {876, 5, 200}, {925, 5, 200},
        {926, 6, 300}, {975, 6, 300}, {976, 7, 500}, {1000, 7, 500},
    };
    EXPECT_EQ(wheel_total_weight(), 1000);
    for (const Case& c : cases) {
        const int index = wheel_segment_for_roll(c.roll);
        EXPECT_EQ(index, c.index) << c.roll;
        EXPECT_EQ(WHEEL_SEGMENTS[static_cast<size_t>(index)].coins, c.coins) << c.roll;
    }
    EXPECT_EQ(wheel_segment_for_roll(1001), 0);  // beyond the table: the first segment
}

// The wheel is painted from the table: a wrong colour shows on every wheel.
TEST(WheelTable, EightSegmentsWithTheirPrizesWeightsAndColours) {
    struct Row {
        int64_t coins, weight;
        int r, g, b;
    };
    const Row rows[] = {
        {10, 150, 20, 35, 55},    {20, 200, 30, 55, 85},    {30, 175, 45, 110, 140}, {50, 200, 34, 160, 75},
        {100, 150, 50, 225, 110}, {200, 50, 255, 145, 0},   {300, 50, 255, 65, 80},  {500, 25, 255, 215, 0},
    };
    // Stops the test when the segment count has changed, so that the loop cannot index past the
    // end of rows.
    ASSERT_EQ(WHEEL_SEGMENTS.size(), std::size(rows));
    for (size_t i = 0; i < WHEEL_SEGMENTS.size(); ++i) {
        EXPECT_EQ(WHEEL_SEGMENTS[i].coins, rows[i].coins) << i;
        EXPECT_EQ(WHEEL_SEGMENTS[i].weight, rows[i].weight) << i;
        EXPECT_EQ(WHEEL_SEGMENTS[i].color, Color::rgba8(rows[i].r, rows[i].g, rows[i].b)) << i;
        EXPECT_EQ(WHEEL_SEGMENTS[i].color.a, 1.0f) << i;
    }
}

TEST_F(LuckyWheelTest, SegmentsComeUpInProportionToTheirWeights) {
    // Over many uniform rolls from 1 to the total weight.
    constexpr int ROLLS = 200000;
    std::array<int, 8> hits{};
    for (int i = 0; i < ROLLS; ++i) {
        const int index = wheel_segment_for_roll(rand_int(1, wheel_total_weight()));
        ++hits[static_cast<size_t>(index)];
    }
    for (size_t i = 0; i < hits.size(); ++i) {
        // A weight of 25 gives 200000 * 25 / 1000 = 5000 expected hits and a margin of 250. The
        // standard deviation of such a count is about 70, so chance alone rarely breaks the bound;
        // far fewer rolls would make 5 percent too tight.
        const double expected = ROLLS * WHEEL_SEGMENTS[i].weight / 1000.0;
        EXPECT_NEAR(hits[i], expected, expected * 0.05) << "segment " << i;
    }
}

TEST_F(LuckyWheelTest, ASpinDrawsItsSegmentFromOneUniformRoll) {
    constexpr int SPINS = 200;
    rand_seed(99);
    std::vector<int> expected;
    for (int i = 0; i < SPINS; ++i) expected.push_back(wheel_segment_for_roll(rand_int(1, 1000)));

    Global& g = bare();
    g.check_daily_reset();
    // The same seed gives the same segments only if a spin takes exactly one number from the
    // generator. The daily reset runs before the seeding, so no number it might draw can shift the
    // sequence.
    rand_seed(99);
    std::vector<int> drawn;
    int64_t paid = 0;
    for (int i = 0; i < SPINS; ++i) {
        const WheelSpinResult spin = g.spin_lucky_wheel();
        drawn.push_back(spin.index);
        paid += spin.segment.coins;
    }
    EXPECT_EQ(drawn, expected);
    // Equality with the sum of the prizes leaves no room for a second payment during the spins.
    EXPECT_EQ(g.ad_credits, paid);
}

TEST_F(LuckyWheelTest, ASpinPaysCompletesWheelQuestsAndIsSavedAtOnce) {
    Global& g = bare();
    g.check_daily_reset();
    // Set after the reset, which fills daily_quests itself. With a target of 1, a single spin
    // completes the quest.
    g.daily_quests = {ValueMap{{"id", "easy_wheel_spin"}, {"type", "wheel_spin"}, {"target", 1}, {"reward", 25},
                               {"progress", 0}, {"claimed", false}}};
    g.ad_credits = 5;
    g.lucky_wheel_free_spins_used = 99;  // the draw itself enforces no limit

    const WheelSpinResult spin = g.spin_lucky_wheel();
    const WheelSegment& segment = WHEEL_SEGMENTS[static_cast<size_t>(spin.index)];
    EXPECT_EQ(spin.segment.coins, segment.coins);
    EXPECT_EQ(spin.segment.weight, segment.weight);
    EXPECT_EQ(spin.segment.color, segment.color);
    // The quest's reward of 25 is not part of the sum: reaching the target does not pay it out.
    EXPECT_EQ(g.ad_credits, 5 + segment.coins);
    EXPECT_TRUE(quest_reached(g.daily_quests[0]));

    // The test makes no save of its own, so what the file holds was written by the spin.
    const Value saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["ad_credits"], 5 + segment.coins);
    EXPECT_EQ(saved["daily_quests"][0]["progress"], 1);
}

}  // namespace
}  // namespace zf::test
