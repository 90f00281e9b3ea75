// The bridges to the game-services platform and the advertising service, and achievements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "state/achievements.h"
#include "state/save_format.h"
#include "state_test_util.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

using ServicesTest = StateTest;

// Needs FIRST_WIN to stay in the table, because find_achievement returns nullptr for a key it does
// not know and this runs before the first test. Taking the id from the table keeps the expected
// calls below in step with it.
const std::string FIRST_WIN_ID(find_achievement("FIRST_WIN")->id);

// Matches whole entries, so a call recorded with arguments, such as "unlock " plus an id, counts
// only when its full text is given.
int count_of(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(ServicesTest, AchievementTableHasTheNineKeysInOrderWithEveryText) {
    const std::vector<std::string_view> keys = {"FIRST_WIN", "CLEAN_SHEET", "FIVE_GOALS",  "HAT_TRICK",
                                                "COMEBACK_KING", "ROYALTY", "COLLECTOR", "TEN_MATCHES",
                                                "FAVORITE_CHAMPION"};
    // An assertion that stops the test here, since the loop uses one index for both lists and
    // would read past the end of a shorter table.
    ASSERT_EQ(ACHIEVEMENTS.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(ACHIEVEMENTS[i].key, keys[i]);
        // The texts sit in the same order as LANGUAGE_CODES, so an added language fails here until
        // each achievement has a title and a description in it.
        for (size_t lang = 0; lang < LANGUAGE_CODES.size(); ++lang) {
            EXPECT_FALSE(ACHIEVEMENTS[i].title.texts[lang].empty()) << keys[i];
            EXPECT_FALSE(ACHIEVEMENTS[i].desc.texts[lang].empty()) << keys[i];
        }
    }
    EXPECT_EQ(*find_achievement("TEN_MATCHES")->title.in_language("ENG"), "Dedicated Player");
    EXPECT_EQ(*find_achievement("ROYALTY")->desc.in_language("ENG"), "Equip a crown on your favorite team");
    // Keys are matched with case: the lower-case spelling finds nothing.
    EXPECT_EQ(find_achievement("first_win"), nullptr);
}

TEST_F(ServicesTest, WithoutEitherComponentNothingIsReportedAndTheGameGoesOn) {
    Global& g = start();
    EXPECT_EQ(g.play_games_sign_in_client, nullptr);
    EXPECT_EQ(g.init_admob(), nullptr);
    EXPECT_EQ(g.get_admob(), nullptr);
    // Drops the start-up lines so that the whole log can be compared. Three calls follow but only
    // two lines are expected, which also shows that submit_score stays silent without a platform.
    lines.clear();
    g.show_achievements();
    g.show_leaderboards();
    g.submit_score(12);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Global] Play Games Achievements not available on this platform.",
                                               "[Global] Play Games Leaderboards not available on this platform."}));
    // Recording still works: the key is kept in the profile.
    g.unlock_achievement("FIRST_WIN");
    EXPECT_EQ(g.unlocked_achievements, std::vector<std::string>{"FIRST_WIN"});
    // Read back from disk, so this proves that unlocking saved the profile at once and did not
    // only change memory.
    EXPECT_EQ(stored_profile(read_user_file(PROGRESSION_FILE))["unlocked_achievements"], ValueList{"FIRST_WIN"});
}

TEST_F(ServicesTest, ClientsAreMadeOnceAndThePlatformInitialisedAtEveryCall) {
    // Must exist before start(), which already initialises the platform and makes the clients: one
    // "initialise" comes from there and the second from the explicit call below.
    FakeGameServices platform;
    Global& g = start();
    g.init_google_play_services();  // the title screen again
    EXPECT_EQ(count_of(platform.calls, "initialise"), 2);
    EXPECT_EQ(count_of(platform.calls, "make_sign_in_client"), 1);
    EXPECT_EQ(count_of(platform.calls, "make_achievements_client"), 1);
    EXPECT_EQ(count_of(platform.calls, "make_leaderboards_client"), 1);
    // The shared state owns the client and the fake keeps a plain pointer to the one it handed
    // out. Equal pointers mean the second call did not replace it.
    EXPECT_EQ(g.play_games_sign_in_client.get(), platform.sign_in);
    EXPECT_EQ(count_logged("[Global] Google Play Achievements client initialized successfully."), 1);
    EXPECT_EQ(count_logged("[Global] Google Play Leaderboards client initialized successfully."), 1);
}

TEST_F(ServicesTest, AnAchievementIsRecordedOnceAndReportedEveryTime) {
    FakeGameServices platform;
    Global& g = start();
    platform.calls.clear();
    // With the file gone, its return can only come from the save inside unlock_achievement. The
    // same trick below shows the opposite for a repeated key.
    remove_user_file(PROGRESSION_FILE);
    g.unlock_achievement("FIRST_WIN");
    EXPECT_EQ(g.unlocked_achievements, std::vector<std::string>{"FIRST_WIN"});
    ASSERT_TRUE(user_file_exists(PROGRESSION_FILE));

    remove_user_file(PROGRESSION_FILE);
    g.unlock_achievement("FIRST_WIN");
    EXPECT_EQ(g.unlocked_achievements, std::vector<std::string>{"FIRST_WIN"});
    EXPECT_FALSE(user_file_exists(PROGRESSION_FILE));  // nothing new to save
    // Two equal entries for two calls: the report to the platform does not depend on whether the
    // key was new to the profile.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"unlock " + FIRST_WIN_ID, "unlock " + FIRST_WIN_ID}));
    EXPECT_EQ(count_logged("[Global] Unlocked Google Play Achievement: FIRST_WIN (" + FIRST_WIN_ID + ")"), 2);

    // A key outside the table: nothing recorded, saved, reported or logged.
    lines.clear();
    g.unlock_achievement("SECRET_WIN");
    EXPECT_EQ(g.unlocked_achievements.size(), 1u);
    EXPECT_FALSE(user_file_exists(PROGRESSION_FILE));
    // Still the two reports from before, so the unknown key was stopped ahead of the platform call
    // as well as ahead of the profile.
    EXPECT_EQ(platform.calls.size(), 2u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ServicesTest, ViewsAndScoresGoThroughTheClientsThePlatformOffers) {
    struct Case {
        const char* what;
        bool achievements, leaderboards;
        std::vector<std::string> calls;
        std::vector<std::string> log;
    };
    // Both lists are compared whole and in order. The three calls together sign in once, before
    // anything is shown, and that sign-in is expected even when the platform offers neither of the
    // other clients.
    const std::vector<Case> cases = {
        {"all clients",
         true,
         true,
         {"sign_in", "show_achievements", "show_leaderboards",
          "submit_score " + std::string(settings::LEADERBOARD_ID) + " 42"},
         {"[Global] Score submitted to Google Play Leaderboard: 42"}},
        // The platform is there but offers no such client: nothing, and no line either.
        {"sign-in only", false, false, {"sign_in"}, {}},
    };
    for (const Case& c : cases) {
        // A new platform and a new start for each case. The two flags have to be set before
        // start(), because the clients are made there and later changes would not reach them.
        FakeGameServices platform;
        platform.offers_achievements = c.achievements;
        platform.offers_leaderboards = c.leaderboards;
        Global& g = start();
        platform.calls.clear();
        lines.clear();
        g.show_achievements();
        g.show_leaderboards();
        g.submit_score(42);
        EXPECT_EQ(platform.calls, c.calls) << c.what;
        EXPECT_EQ(lines, c.log) << c.what;
    }
}

TEST_F(ServicesTest, TheAdvertisingServiceIsMadeOnceAndInitialised) {
    FakeAdvertisingFactory ads;
    Global& g = start();
    // Stops the test if start-up made no service, since front() on an empty list is undefined.
    ASSERT_EQ(ads.made.size(), 1u);
    // A borrowed pointer: the service belongs to g.admob_instance and is usable only as long as
    // that holds it.
    FakeAdvertising* service = ads.made.front();
    EXPECT_EQ(g.admob_instance.get(), service);
    EXPECT_EQ(g.init_admob(), service);
    EXPECT_EQ(g.get_admob(), service);
    // Neither init_admob() nor get_admob() went back to the factory; both gave out the service
    // made at start-up.
    EXPECT_EQ(ads.made.size(), 1u);
    EXPECT_EQ(count_logged("[Global] AdMob node instanced as child of Global"), 1);

    // The expectation follows the kind of build running the tests: a debug build must show both
    // the call and the log line, any other build neither of them.
    const bool test_mode = std::find(service->calls.begin(), service->calls.end(), "set_test_mode on") !=
                           service->calls.end();
    EXPECT_EQ(test_mode, device_is_debug_build());
    EXPECT_EQ(logged_starting("[Global] DEBUG BUILD detected: AdMob is_real zorla FALSE yapildi"),
              device_is_debug_build());
    // Being last means that test mode, where it applies, was set before the service was
    // initialised.
    EXPECT_EQ(service->calls.back(), "initialise");

    // The fake finishes only when told to, so the test decides when the callback runs. The status
    // text is passed through unchanged to the log line.
    service->finish_initialising("READY");
    EXPECT_TRUE(logged("[Global] AdMob initialized globally! Status: READY"));
}

}  // namespace
}  // namespace zf::test
