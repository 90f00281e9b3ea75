// The statistics and shop pages and the leaderboard overlay drawn by the real headless
// renderer. Each picture is written to <build>/menu_shots/ for a person to open.
#include <gtest/gtest.h>

#include "feature_world.h"
#include "state/daily_quests.h"
#include "support/headless_pictures.h"
#include "support/http_test_server.h"
#include "support/match_records.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

// Opens the menu with a headless renderer, puts chosen state into the shared game object, brings
// up a page or the leaderboard overlay and takes pictures of it. The automatic checks are light:
// that a picture is valid, that the win-rate bar has its colour and that the sync message appears;
// the look is left to a person. State is set before the page is shown, and time must pass in the
// world before a picture, so that slides and fades are over. SetUp skips the test where no
// renderer can be opened.
class FeaturePictures : public ::testing::Test {
protected:
    MenuWorld world;
    HeadlessPictures pictures;
    MainMenu* menu = nullptr;

    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, so menu staying null does no
        // harm.
        if (!pictures.open(*world.engine, world.frame_list, "menu_shots")) GTEST_SKIP() << "no headless renderer here";
        // Lets the HTTP client move on as frames pass; the leaderboard test needs it to receive
        // its answer.
        poll_http_in_frames(world);
        menu = world.open_menu();
        ASSERT_NE(menu, nullptr);
    }
    Image take(const std::string& name) { return pictures.take(name); }
    // Shows a tab as the navigation bar does and lets its slide and fade finish.
    void show_tab(int idx) {
        menu->_switch_tab(idx, true);
        world.seconds(0.5);
    }
    // A hundred matches of the favourite, 66 at home and 34 away. By the score formulas the rival
    // never scores: 53 home wins, 25 away wins and 22 goalless draws, which puts the win rate well
    // above 50.
    void long_history() {
        Global& g = *world.g;
        g.favorite_team = "GALATA FK";
        const char* rivals[] = {"FENER FK", "KARTAL SK", "BORDO FK", "TRABZON FK"};
        for (int i = 0; i < 100; ++i) {
            const bool home = i % 3 != 0;
            const std::string rival = rivals[i % 4];
            // For example, i = 1 is a 2-0 home win (7 % 5 = 2) and i = 3 a 1-0 away win (33 % 4 =
            // 1).
            g.match_history.push_back(home ? match_record("GALATA FK", rival, (i * 7) % 5, (i * 3) % 3, i % 3, i % 2)
                                           : match_record(rival, "GALATA FK", (i * 5) % 3, (i * 11) % 4, i % 2, 0));
        }
        // Neither side is the favourite, so the history also holds a match that is not the
        // favourite's own.
        g.match_history.push_back(match_record("ARJANTİN", "PORTEKİZ", 2, 2));
    }
};

TEST_F(FeaturePictures, StatisticsWithoutHistory) {
    world.g->current_lang = "ENG";
    show_tab(0);
    EXPECT_TRUE(take("stats_no_history_eng").valid());
}

TEST_F(FeaturePictures, StatisticsWithAFavourite) {
    world.g->current_lang = "TR";
    world.g->favorite_team = "GALATA FK";
    // One win, one defeat and one draw, with the favourite both at home and away.
    world.g->match_history = {match_record("GALATA FK", "FENER FK", 3, 1, 2, 1),
                              match_record("KARTAL SK", "GALATA FK", 2, 0),
                              match_record("GALATA FK", "BORDO FK", 1, 1)};
    show_tab(0);
    EXPECT_TRUE(take("stats_favourite_tr").valid());
}

TEST_F(FeaturePictures, StatisticsWithALongHistoryInTwoLanguages) {
    long_history();
    for (const char* lang : {"ENG", "TR"}) {
        menu->_change_language(lang);
        show_tab(0);
        take(std::string("stats_long_history_") + lang);
        // Far more than the page's height, to reach its end.
        if (menu->stats_scroll) menu->stats_scroll->set_v_scroll(100000);
        world.frames();
        take(std::string("stats_long_history_scrolled_") + lang);
        // Back to the top, so that the win-rate bar is in view for the picture after the loop.
        menu->stats_scroll->set_v_scroll(0);
    }
    // The win rate is 50 or more: its bar fills in green from the left.
    auto* bar = menu->tabs_hbox->child(0)->get_node_as<Control>(
        "Body/Scroll/Cards/FavouriteCard/Column/Cells/WinRate/Column/RateBar");
    ASSERT_NE(bar, nullptr);
    const Image& shot = take("stats_long_history_bar");
    const Rect r = bar->global_rect();
    // Two pixels in from the left edge, at half height, lies inside the filled part. The 24 leaves
    // room for small differences in the drawn colour.
    expect_near(pixel_at(shot, {r.x + 2, r.y + r.h / 2}), pixel_of(Color::rgba8(34, 197, 94)), 24, "win-rate bar");
}

TEST_F(FeaturePictures, ShopWithASkinAndAHatOnAndAQuestToClaim) {
    Global& g = *world.g;
    g.current_lang = "ENG";
    // Makes today's quests before one is changed; a daily reset coming later would replace them
    // and lose the progress set below.
    g.check_daily_reset();
    g.equipped_ball_skin = "neon";
    g.equipped_hat = "kings_crown";
    g.ad_credits = 275;
    // Progress equal to the target makes the quest finished but not yet claimed.
    if (!g.daily_quests.empty()) g.daily_quests[0].set("progress", quest_target(g.daily_quests[0]));
    show_tab(2);
    EXPECT_TRUE(take("shop_equipped_and_claimable").valid());
    menu->shop_scroll_node->set_v_scroll(100000);
    world.frames();
    EXPECT_TRUE(take("shop_equipped_and_claimable_scrolled").valid());
}

TEST_F(FeaturePictures, LeaderboardBeforeDuringAndAfterASync) {
    // The answer is held back for a second, long enough to take a picture while the sync is under
    // way.
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{.status = 200, .delay_seconds = 1}; });
    menu->score_service_url = server.url("");
    Global& g = *world.g;
    g.current_lang = "ENG";
    g.favorite_team = "GALATA FK";
    g.match_history = {match_record("GALATA FK", "FENER FK", 3, 1), match_record("KARTAL SK", "GALATA FK", 1, 2)};
    // The favourite's goals are 3 at home and 2 away, the 5 in the message awaited below.
    g.recalculate_favorite_team_goals();
    show_tab(0);
    menu->_open_leaderboard();
    world.frames(2);
    EXPECT_TRUE(take("leaderboard_before_sync").valid());
    // The first tap starts the sync; the later ones come while its request still waits for the
    // delayed answer.
    for (int press = 0; press < 5; ++press)
        world.tap(menu->get_node_as<Control>("LeaderboardOverlay/Centre/Panel/Column/GlobalCard/Column/SyncButton"));
    EXPECT_TRUE(take("leaderboard_sync_under_way").valid()) << "the overlay as before: presses now send nothing";
    // Waits for the message itself, because the moment of the answer depends on the real server
    // and not on the number of frames.
    ASSERT_TRUE(
        frames_until(world, [&] { return label_with_text(*menu, "Score successfully synchronized! (5 Goals)"); }));
    world.seconds(0.5);
    EXPECT_TRUE(take("leaderboard_after_sync").valid());
}

}  // namespace
}  // namespace zf::test
