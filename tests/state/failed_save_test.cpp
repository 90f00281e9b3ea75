// A save that cannot be written (a read-only folder, a full disk): the progress stays in
// memory, no reload puts the older file over it, the console says so, and the next save
// that works writes all of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "state/save_format.h"
#include "state_test_util.h"
#include "support/child_process.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

constexpr const char* NOT_SAVED_LINE =
    "[Global] Progress could not be saved: progression.json was not written. The game keeps the progress and "
    "writes it with the next save that works.";
constexpr const char* NOT_RELOADED_LINE =
    "[Global] progression.json not reloaded: it lacks progress that could not be saved, which the game keeps.";
constexpr const char* HISTORY_NOT_RELOADED_LINE =
    "[Global] stats.json not reloaded: it lacks progress that could not be saved, which the game keeps.";
constexpr const char* SAVED_AGAIN_LINE =
    "[Global] Progress saved again: progression.json holds everything kept since the failed save.";

class FailedSaveTest : public StateTest {
protected:
    FailedSaveTest() {
        // The player's files: 1000 coins of today, and one finished match.
        Global& player = bare();
        player.check_daily_reset();
        player.ad_credits = 1000;
        write_user_file(PROGRESSION_FILE, write_progression(player, settings::SAVE_SALT));
        write_user_file(STATS_FILE, json_write(Value(ValueList{match_record("FENER FK", "GALATA FK", 2, 0)})));
        state.reset();
        // The folder is the player's own, so that the unprivileged part may make it read-only.
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(user.path().c_str(), NOBODY, NOBODY), 0);
        }
    }
    int64_t stored_coins() const { return stored_profile(read_user_file(PROGRESSION_FILE))["ad_credits"].as_int(); }
};

TEST_F(FailedSaveTest, AReloadKeepsWhatASaveCouldNotWriteAndTheNextSaveWritesIt) {
    run_unprivileged([this] {
        Global& g = start();
        ASSERT_EQ(g.ad_credits, 1000);
        const std::string history_file = read_user_file(STATS_FILE);

        set_folder_writable(user.path(), false);
        const int64_t prize = g.spin_lucky_wheel().segment.coins;
        g.match_history.push_back(match_record("NORDLYS FK", "GALATA FK", 3, 0));
        g.save_stats();
        EXPECT_TRUE(logged(NOT_SAVED_LINE));
        EXPECT_EQ(stored_coins(), 1000);

        // The menu and the title screen reload both files as they open.
        g.load_progression();
        g.load_stats();
        EXPECT_EQ(g.ad_credits, 1000 + prize) << "the coins the player was shown";
        EXPECT_EQ(g.match_history.size(), 2u);
        EXPECT_TRUE(logged(NOT_RELOADED_LINE));
        EXPECT_TRUE(logged(HISTORY_NOT_RELOADED_LINE));
        EXPECT_EQ(read_user_file(STATS_FILE), history_file);

        // Writable again: the next save, whatever made it, writes everything memory holds.
        set_folder_writable(user.path(), true);
        g.current_lang = "ENG";
        g.save_progression();
        EXPECT_TRUE(logged(SAVED_AGAIN_LINE));
        const Value stored = stored_profile(read_user_file(PROGRESSION_FILE));
        EXPECT_EQ(stored["ad_credits"], 1000 + prize);
        EXPECT_EQ(stored["current_lang"], "ENG");
        g.save_stats();
        EXPECT_EQ(json_parse(read_user_file(STATS_FILE)).value.size(), 2u);

        // Memory and file agree again, so reloads follow the file as before.
        lines.clear();
        g.ad_credits = 1;
        g.load_progression();
        EXPECT_EQ(g.ad_credits, 1000 + prize);
        EXPECT_FALSE(logged(NOT_RELOADED_LINE));
    });
}

TEST_F(FailedSaveTest, AStartInAReadOnlyFolderKeepsItsDailyResetThroughTheReloads) {
    // Yesterday's file: the start's daily reset changes the day, and cannot save it.
    Global& yesterday = bare();
    yesterday.daily_date = "2025-03-13";
    yesterday.lucky_wheel_free_spins_used = 1;
    yesterday.ad_credits = 1000;
    write_user_file(PROGRESSION_FILE, write_progression(yesterday, settings::SAVE_SALT));
    state.reset();

    run_unprivileged([this] {
        set_folder_writable(user.path(), false);
        Global& g = start();
        EXPECT_TRUE(logged(NOT_SAVED_LINE));
        const ValueList quests = g.daily_quests;
        g.load_progression();
        EXPECT_EQ(g.daily_date, "2025-03-14");
        EXPECT_EQ(g.lucky_wheel_free_spins_used, 0) << "today's free spin";
        EXPECT_EQ(g.daily_quests, quests) << "the quests drawn at the start, not new ones";
        set_folder_writable(user.path(), true);
    });
}

}  // namespace
}  // namespace zf::test
