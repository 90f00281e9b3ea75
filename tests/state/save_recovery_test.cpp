// Save files the game cannot take as they are: whatever the player had stays on disk, set
// aside under "<name>.corrupted", with a console line, before anything writes over it;
// and what interrupted saves leave behind is cleared at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "state/save_format.h"
#include "state_test_util.h"
#include "support/child_process.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* CORRUPTED_PROGRESSION_LINE = "[Global] Corrupted progression.json detected.";
constexpr const char* CORRUPTED_STATS_LINE = "[Global] Corrupted stats.json detected.";
constexpr const char* TAMPERED_LINE = "[Global] SECURITY ERROR: Savegame tampering detected! Resetting ad_credits.";

// `depth` nested arrays, deeper than the JSON reader follows.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class SaveRecoveryTest : public StateTest {
protected:
    SaveRecoveryTest() {
        // The player's own files: a signed profile of today and two finished matches.
        Global& player = bare();
        player.check_daily_reset();
        player.ad_credits = 77;
        player.current_lang = "ITA";
        progression = write_progression(player, settings::SAVE_SALT);
        history = json_write(Value(ValueList{match_record("FENER FK", "GALATA FK", 2, 0), match_record("FENER FK", "GALATA FK", 1, 0)}));
        state.reset();
        remove_user_file(PROGRESSION_FILE);
    }

    // What the game starts with: the defaults, with the day's quests the reset drew.
    void expect_defaults(const Global& g) const {
        SavedProfile expected;
        expected.daily_date = "2025-03-14";
        expected.daily_quests = g.daily_quests;
        EXPECT_TRUE(static_cast<const SavedProfile&>(g) == expected);
        EXPECT_EQ(g.daily_quests.size(), 3u);
    }
    // A fresh progression file, written from what the game holds, is in place.
    void expect_fresh_progression_file() const {
        EXPECT_EQ(parse_progression(read_user_file(PROGRESSION_FILE), settings::SAVE_SALT).read,
                  ProgressionRead::signed_ok);
    }
    // One full time: the new record joins the history and both files are written.
    static void play_full_time(Global& g) {
        g.match_history.push_back(match_record("NORDLYS FK", "GALATA FK", 3, 0));
        g.record_match_result("NORDLYS FK", "GALATA FK", 3, 0);
        g.save_stats();
    }

    std::string progression;
    std::string history;
};

TEST_F(SaveRecoveryTest, SaveFilesTheGameMayNotReadAreMovedAsideBeforeAnythingIsWritten) {
    write_user_file(PROGRESSION_FILE, progression);
    write_user_file(STATS_FILE, history);
    fs::permissions(user.path(), fs::perms::all);
    fs::permissions(user_file(PROGRESSION_FILE), fs::perms::none);
    fs::permissions(user_file(STATS_FILE), fs::perms::none);

    run_unprivileged([this] {
        Global& g = bare();
        g.load_progression();
        g.load_stats();
        EXPECT_TRUE(logged("[Global] Unreadable progression.json detected: Permission denied."));
        EXPECT_TRUE(logged("[Global] Moved progression.json aside as progression.json.corrupted."));
        EXPECT_TRUE(logged("[Global] Unreadable stats.json detected: Permission denied."));
        EXPECT_TRUE(logged("[Global] Moved stats.json aside as stats.json.corrupted."));
        expect_defaults(g);
        EXPECT_TRUE(g.match_history.empty());
        play_full_time(g);
    });

    // The player's files are whole under the damaged-file names; the game saves anew.
    EXPECT_EQ(read_user_file(CORRUPTED_PROGRESSION_FILE), progression);
    EXPECT_EQ(read_user_file(CORRUPTED_STATS_FILE), history);
    expect_fresh_progression_file();
    EXPECT_EQ(json_parse(read_user_file(STATS_FILE)).value.size(), 1u);
}

TEST_F(SaveRecoveryTest, OnlyRegularFilesWithinTheSizeLimitAreRead) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* reason;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "not a regular file"},
        {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "not a regular file"},
        {"a file over the limit",
         [](const std::string& path) {
             write_bytes(path, "[");
             fs::resize_file(path, SAVE_FILE_MAX_BYTES + 1);  // sparse: costs no disk
         },
         "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        for (std::string_view name : {PROGRESSION_FILE, CORRUPTED_PROGRESSION_FILE, STATS_FILE, CORRUPTED_STATS_FILE})
            fs::remove_all(user_file(name));
        c.make(user_file(PROGRESSION_FILE));
        c.make(user_file(STATS_FILE));
        const fs::file_type kind = fs::symlink_status(user_file(PROGRESSION_FILE)).type();

        Global& g = start();
        EXPECT_TRUE(logged("[Global] Unreadable progression.json detected: " + std::string(c.reason) + "."));
        EXPECT_TRUE(logged("[Global] Unreadable stats.json detected: " + std::string(c.reason) + "."));
        expect_defaults(g);
        EXPECT_TRUE(g.match_history.empty());
        // What stood there is kept as it was, under the damaged-file names.
        EXPECT_EQ(fs::symlink_status(user_file(CORRUPTED_PROGRESSION_FILE)).type(), kind);
        EXPECT_EQ(fs::symlink_status(user_file(CORRUPTED_STATS_FILE)).type(), kind);
        expect_fresh_progression_file();
        EXPECT_FALSE(user_file_exists(STATS_FILE));
    }
}

TEST_F(SaveRecoveryTest, AnUnreadableFileThatCannotBeSetAsideIsNeverWrittenOver) {
    // A folder with something in it takes the damaged-file names, so nothing can move there.
    for (std::string_view aside : {CORRUPTED_PROGRESSION_FILE, CORRUPTED_STATS_FILE})
        write_bytes(user_file(aside) + "/kept.txt", "in the way");
    for (std::string_view name : {PROGRESSION_FILE, STATS_FILE}) ::mkfifo(user_file(name).c_str(), 0644);

    Global& g = start();
    EXPECT_TRUE(logged("[Global] Could not set progression.json aside; saves leave it as it is."));
    EXPECT_TRUE(logged("[Global] Could not set stats.json aside; saves leave it as it is."));
    EXPECT_TRUE(logged("[Global] Not saved: progression.json could not be set aside and is left as it is."));
    expect_defaults(g);
    play_full_time(g);
    EXPECT_TRUE(logged("[Global] Not saved: stats.json could not be set aside and is left as it is."));
    EXPECT_TRUE(fs::is_fifo(user_file(PROGRESSION_FILE)));
    EXPECT_TRUE(fs::is_fifo(user_file(STATS_FILE)));

    // Once the way is clear, the next load sets them aside and saves write again.
    fs::remove_all(user_file(CORRUPTED_PROGRESSION_FILE));
    fs::remove_all(user_file(CORRUPTED_STATS_FILE));
    g.load_progression();
    g.load_stats();
    EXPECT_TRUE(fs::is_fifo(user_file(CORRUPTED_PROGRESSION_FILE)));
    EXPECT_TRUE(fs::is_fifo(user_file(CORRUPTED_STATS_FILE)));
    g.save_progression();
    g.save_stats();
    expect_fresh_progression_file();
    EXPECT_EQ(json_parse(read_user_file(STATS_FILE)).value.size(), 1u);
}

TEST_F(SaveRecoveryTest, ADamagedHistoryIsCopiedAsideBeforeTheNextFullTimeWritesOverIt) {
    const std::vector<std::string> damaged = {
        "",                                            // empty
        R"([{"home":"FENER FK","home_score":2},{"ho)",  // cut short
        R"({"home":"FENER FK"})",                       // not an array
        "null",
        nested_arrays(JSON_MAX_DEPTH + 100),
        "[\"\xff\xfe\"]",                               // invalid UTF-8
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 40));
        lines.clear();
        remove_user_file(CORRUPTED_STATS_FILE);
        write_user_file(STATS_FILE, bytes);

        Global& g = start();
        EXPECT_TRUE(logged(CORRUPTED_STATS_LINE));
        EXPECT_EQ(read_user_file(CORRUPTED_STATS_FILE), bytes);
        EXPECT_EQ(read_user_file(STATS_FILE), bytes);  // stays until the next save
        EXPECT_TRUE(g.match_history.empty());

        play_full_time(g);
        EXPECT_EQ(json_parse(read_user_file(STATS_FILE)).value.size(), 1u);
        EXPECT_EQ(read_user_file(CORRUPTED_STATS_FILE), bytes);
    }
}

TEST_F(SaveRecoveryTest, AReloadThatMeetsADamagedHistoryKeepsTheOneInMemory) {
    Global& g = start();
    g.match_history = {match_record("FENER FK", "GALATA FK", 4, 0)};
    write_user_file(STATS_FILE, "[1,");
    g.load_stats();
    EXPECT_TRUE(logged(CORRUPTED_STATS_LINE));
    ASSERT_EQ(g.match_history.size(), 1u);
    EXPECT_EQ(g.match_history[0]["home_score"], 4);
    EXPECT_EQ(read_user_file(CORRUPTED_STATS_FILE), "[1,");
}

TEST_F(SaveRecoveryTest, ASignedPayloadThatDoesNotParseIsADamagedFile) {
    // A profile whose one value the reader cannot hold, signed as the game would.
    std::string too_big = R"({"ad_credits":1e400,"current_lang":"ITA"})";
    std::string too_deep = R"({"current_lang":"ITA","daily_quests":)" + nested_arrays(JSON_MAX_DEPTH + 10) + "}";
    struct Case {
        const char* what;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"number beyond a double", signed_envelope(too_big)},
        {"nesting past the reader's depth", signed_envelope(too_deep)},
        {"cut short, with a wrong signature too", signed_envelope(R"({"ad_credits":77,"current_la)", "other_salt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        remove_user_file(CORRUPTED_PROGRESSION_FILE);
        write_user_file(PROGRESSION_FILE, c.file);

        Global& g = start();
        EXPECT_TRUE(logged(CORRUPTED_PROGRESSION_LINE));
        EXPECT_FALSE(logged(TAMPERED_LINE));  // not just the coins: nothing of the file was taken
        EXPECT_EQ(read_user_file(CORRUPTED_PROGRESSION_FILE), c.file);
        expect_defaults(g);
        expect_fresh_progression_file();
    }
}

TEST_F(SaveRecoveryTest, TheKeptRulesStillHold) {
    // A wrong signature costs only the coins, with its own line and no copy.
    const std::string payload = json_parse(progression).value["payload"].as_string();
    write_user_file(PROGRESSION_FILE, signed_envelope(payload, "other_salt"));
    Global& tampered = start();
    EXPECT_TRUE(logged(TAMPERED_LINE));
    EXPECT_FALSE(logged(CORRUPTED_PROGRESSION_LINE));
    EXPECT_EQ(tampered.ad_credits, 0);
    EXPECT_EQ(tampered.current_lang, "ITA");
    EXPECT_FALSE(user_file_exists(CORRUPTED_PROGRESSION_FILE));

    // The older bare profile is read with every key it holds; huge numbers are held at the limit.
    lines.clear();
    write_user_file(PROGRESSION_FILE, R"({"ad_credits":1e300,"favorite_team_goals_scored":-5,"current_lang":"ESP"})");
    Global& bare_profile = start();
    EXPECT_EQ(bare_profile.ad_credits, INT64_MAX);
    EXPECT_EQ(bare_profile.favorite_team_goals_scored, -5);
    EXPECT_EQ(bare_profile.current_lang, "ESP");
    EXPECT_FALSE(logged(TAMPERED_LINE));
    EXPECT_FALSE(logged(CORRUPTED_PROGRESSION_LINE));
}

TEST_F(SaveRecoveryTest, StartUpClearsWhatInterruptedSavesLeftAndKeepsThePlayersFiles) {
    write_user_file(PROGRESSION_FILE, progression);
    write_user_file(STATS_FILE, history);
    for (const char* leftover : {"progression.json.tmp-31337", "progression.json.tmp-4", "stats.json.tmp-90210"})
        write_user_file(leftover, std::string(progression.size() / 2, 'x'));  // cut off mid-write

    Global& g = start();
    EXPECT_TRUE(logged("[Files] removed 3 temporary file(s) left by interrupted saves"));
    std::vector<std::string> left = user.file_names();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{std::string(USER_DIR_LOCK_FILE), "progression.json", "stats.json"}));
    EXPECT_EQ(g.ad_credits, 77);
    EXPECT_EQ(g.current_lang, "ITA");
    EXPECT_EQ(g.match_history.size(), 2u);
    EXPECT_EQ(read_user_file(PROGRESSION_FILE), progression);
}

}  // namespace
}  // namespace zf::test
