// The reward overlays drawn by the real headless renderer: the lucky wheel before, during and
// after a spin with its prize dialog, and the daily quests in their three states. Each
// picture is also written to <build>/feature_shots/ for a person to open.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "features/wheel_drawing.h"
#include "features/wheel_geometry.h"
#include "feature_world.h"
#include "support/headless_pictures.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

class RewardPictures : public ::testing::Test {
protected:
    FeatureWorld world;
    HeadlessPictures pictures;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, 720, 1280, "feature_shots"))
            GTEST_SKIP() << "no headless renderer here";
        world.g->current_lang = "ENG";
        world.g->ad_credits = 120;
    }

    const Image& take(const std::string& name) { return pictures.take(name); }
};

TEST_F(RewardPictures, TheWheelBeforeDuringAndAfterASpin) {
    MainMenu& menu = *world.save_and_open_menu();
    menu._open_lucky_wheel();
    world.seconds(0.5);
    const Image before = take("wheel_before");
    auto* wheel = world.newest<WheelDrawing>("Wheel");
    ASSERT_NE(wheel, nullptr);
    const Vec2 centre = wheel->global_rect().center();
    // Segment 6 (red) lies up and to the right of the centre at angle 0; the hub in the accent.
    const Vec2 in_segment_6 = centre + Vec2{std::cos(-1.18f), std::sin(-1.18f)} * 90;
    expect_near(pixel_at(before, in_segment_6), pixel_of(WHEEL_SEGMENTS[6].color), 12, "segment 6");
    expect_near(pixel_at(before, centre + Vec2{0, 15}), pixel_of(menu.active_theme->accent), 12, "hub");

    world.tap(world.newest<Button>("SpinButton"));
    world.seconds(1.2);
    take("wheel_spinning");
    world.seconds(3);
    const Image after = take("wheel_prize");
    EXPECT_EQ(world.count("PrizeDialog"), 1);
    // The prize dialog dims the wheel's panel beside it.
    const Pixel dimmed = pixel_at(after, {40, 300}), plain = pixel_at(before, {40, 300});
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, plain.r + plain.g + plain.b);
}

TEST_F(RewardPictures, TheQuestsOverlayWithAClaimedAClaimableAndAnUnfinishedQuest) {
    world.g->check_daily_reset();
    ValueList& quests = world.g->daily_quests;
    ASSERT_EQ(quests.size(), 3u);
    quests[0].set("progress", quests[0]["target"]);
    quests[0].set("claimed", true);
    quests[1].set("progress", quests[1]["target"]);
    quests[2].set("progress", 0);
    MainMenu& menu = *world.save_and_open_menu();
    menu._open_daily_quests();
    world.seconds(0.3);
    take("quests_overlay");
    EXPECT_EQ(world.count("QuestCard"), 3);
}

}  // namespace
}  // namespace zf::test
