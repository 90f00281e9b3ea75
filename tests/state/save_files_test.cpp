// The progression file (format, signature, every case of the load, conversions) and the
// match-history file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/daily_quests.h"
#include "state/save_format.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

constexpr const char* CORRUPTED_LINE = "[Global] Corrupted progression.json detected.";
constexpr const char* TAMPERED_LINE = "[Global] SECURITY ERROR: Savegame tampering detected! Resetting ad_credits.";

class SaveFilesTest : public StateTest {
protected:
    // A state whose day is already current, so that a load runs no daily reset that writes.
    Global& current_state() {
        Global& g = bare();
        g.check_daily_reset();
        return g;
    }
    // A profile text whose daily state is current, plus the given keys.
    std::string current_profile(ValueMap keys) {
        // The donor has had its daily reset, so a current date and its quests go into the text.
        // The given keys are set last and replace the donor's values. The result is an unsigned
        // payload, to be stored bare or passed to signed_envelope().
        Global& donor = current_state();
        Value profile = assemble_profile(donor);
        for (const auto& entry : keys) profile.set(entry.key, entry.value);
        return json_write(profile);
    }
};

TEST_F(SaveFilesTest, SaveWritesASignedCompactEnvelopeOfTheTwentyNineKeys) {
    Global& g = bare();
    g.ad_credits = 120;
    g.player_name = "Ayşe";
    g.save_progression();

    const std::string text = read_user_file(PROGRESSION_FILE);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '{');  // no byte order mark
    EXPECT_EQ(text.back(), '}');   // no final line break
    JsonParseResult envelope = json_parse(text);
    ASSERT_EQ(envelope.kind, JsonKind::Object);
    EXPECT_EQ(envelope.value.size(), 2u);
    // The payload is itself a JSON text stored as a string. The signature covers exactly these
    // characters followed by the salt, so the hash is taken over the text as it stands, not over a
    // parsed and rewritten copy.
    const std::string payload = envelope.value["payload"].as_string();
    // Compared byte by byte: payload before signature, no spaces, and the inner quotes escaped by
    // the outer writer.
    EXPECT_EQ(text, R"({"payload":)" + json_write(Value(payload)) + R"(,"signature":")" +
                        sha256_hex(payload + settings::SAVE_SALT) + R"("})");
    EXPECT_EQ(g.generate_save_hash(payload), sha256_hex(payload + settings::SAVE_SALT));
    EXPECT_EQ(g.generate_save_hash(payload).size(), 64u);

    const std::vector<std::string> keys = {
        "ad_credits", "last_rewarded_ad_time", "unlocked_ball_skins", "equipped_ball_skin", "unlocked_hats",
        "equipped_hat", "favorite_team", "player_name", "login_method", "matches_played_since_prompt",
        "vibration_enabled", "home_team_name", "away_team_name", "home_selected", "away_selected",
        "custom_player_names", "unlocked_achievements", "favorite_team_goals_scored", "daily_date",
        "lucky_wheel_free_spins_used", "lucky_wheel_ad_spins_used", "lucky_wheel_pending_ad_spins", "daily_quests",
        "current_lang", "master_vol", "vol_settings", "current_theme", "shake_enabled", "match_duration"};
    JsonParseResult profile = json_parse(payload);
    ASSERT_EQ(profile.kind, JsonKind::Object);
    // Equal size together with the presence of each listed key leaves no room for an unlisted one.
    // The order of the list counts in the last check, against profile_keys().
    EXPECT_EQ(profile.value.size(), keys.size());
    for (const std::string& key : keys) EXPECT_TRUE(profile.value.contains(key)) << key;
    EXPECT_EQ(profile.value["ad_credits"], 120);
    EXPECT_EQ(profile.value["player_name"], "Ayşe");
    const std::vector<std::string_view> table = profile_keys();
    EXPECT_EQ(std::vector<std::string>(table.begin(), table.end()), keys);
}

TEST_F(SaveFilesTest, EverySavedMemberComesBackFromTheFile) {
    // Starts from a current day, so that the load further down has no daily reset to make that
    // could change the members compared.
    Global& written = current_state();
    written.ad_credits = 987;
    written.last_rewarded_ad_time = 1741953600.25;
    written.unlocked_ball_skins = {"default", "gold"};
    written.equipped_ball_skin = "lava";
    written.unlocked_hats = {"magic_hat"};
    written.equipped_hat = "kings_crown";
    written.favorite_team = "FENER FK";
    written.player_name = "Deniz";
    written.login_method = "guest";
    written.matches_played_since_prompt = 2;
    written.vibration_enabled = false;
    written.home_team_name = "PORTEKİZ";
    written.away_team_name = "DIKEFALOS FC";
    written.home_selected = false;
    written.away_selected = false;
    written.custom_player_names.set("FENER FK", ValueMap{{"10", "Kaan"}, {"7", "Emre"}});
    written.unlocked_achievements = {"FIRST_WIN", "ROYALTY"};
    written.favorite_team_goals_scored = 41;
    written.lucky_wheel_free_spins_used = 1;
    written.lucky_wheel_ad_spins_used = 2;
    written.lucky_wheel_pending_ad_spins = 3;
    written.current_lang = "ITA";
    written.master_vol = 0.25;
    written.vol_settings.set("music", 0.5);
    written.current_theme = "Mor";
    written.shake_enabled = false;
    written.match_duration = 2;
    written.save_progression();
    // A copy, taken before bare() sets up the state that does the reading, so the expected values
    // do not depend on what `written` refers to afterwards.
    const SavedProfile expected = written;

    Global& read = bare();
    read.load_progression();
    // The cast limits the comparison to the saved part of the state. A member that still has its
    // default would pass even if it were never stored, so a new member needs a value of its own
    // above.
    EXPECT_TRUE(static_cast<const SavedProfile&>(read) == expected);
    EXPECT_EQ(read.custom_player_names["FENER FK"]["7"], "Emre");
    EXPECT_EQ(read.daily_quests.size(), 3u);
    EXPECT_EQ(read.daily_quests, expected.daily_quests);
}

TEST_F(SaveFilesTest, AFileThatIsNoObjectIsCopiedAsideAndTheDayStillResets) {
    // Three groups that are treated alike: text that is no JSON, JSON whose top level is not an
    // object, and envelopes whose payload is not text.
    const std::vector<std::string> damaged = {
        "",                                          // empty
        "[]",                                        // an array
        "42",                                        // a number
        "\"progress\"",                              // a text
        R"({"payload":"{\"ad_credits\":5)",          // truncated
        "not json at all",
        "{\"ad_credits\":\xff\xfe}",                 // invalid UTF-8
        R"({"payload":{"ad_credits":5},"signature":"00"})",  // envelope whose payload is not text
        R"({"payload":null,"signature":null})",
    };
    for (const std::string& bytes : damaged) {
        // Each case starts without the log lines and the copied file of the one before, which
        // could otherwise satisfy the checks by themselves.
        lines.clear();
        write_user_file(PROGRESSION_FILE, bytes);
        remove_user_file(CORRUPTED_PROGRESSION_FILE);
        Global& g = bare();  // program start: defaults and no date yet
        g.load_progression();
        EXPECT_TRUE(logged(CORRUPTED_LINE)) << bytes;
        EXPECT_EQ(read_user_file(CORRUPTED_PROGRESSION_FILE), bytes);
        EXPECT_EQ(g.ad_credits, 0) << bytes;
        // The daily reset found no date and wrote a fresh, valid file at once.
        EXPECT_EQ(g.daily_date, "2025-03-14") << bytes;
        EXPECT_EQ(parse_progression(read_user_file(PROGRESSION_FILE), settings::SAVE_SALT).read,
                  ProgressionRead::signed_ok)
            << bytes;
    }
}

TEST_F(SaveFilesTest, ADamagedFileMetByALaterReloadStaysUntilTheNextSave) {
    // The day is current, so unlike at program start no reset writes a new file over the damaged
    // one.
    Global& g = current_state();
    g.ad_credits = 33;
    write_user_file(PROGRESSION_FILE, "[1,2");
    write_user_file(CORRUPTED_PROGRESSION_FILE, "an older copy");
    g.load_progression();
    EXPECT_EQ(g.ad_credits, 33);
    EXPECT_EQ(read_user_file(PROGRESSION_FILE), "[1,2");
    EXPECT_EQ(read_user_file(CORRUPTED_PROGRESSION_FILE), "[1,2");
    g.save_progression();
    EXPECT_EQ(stored_profile(read_user_file(PROGRESSION_FILE))["ad_credits"], 33);
}

TEST_F(SaveFilesTest, LoadsThatChangeNoMemberStillRunTheDailyReset) {
    struct Case {
        const char* what;
        std::string file;
    };
    // All three can be read and so do not count as corrupted, yet they change no member. The
    // envelope without a signature is not opened: its 500 coins are not applied, nor are the 7 in
    // memory reset.
    const std::vector<Case> cases = {
        {"signed payload that is an array", signed_envelope("[]")},
        {"envelope with only a payload", R"({"payload":"{\"ad_credits\":500}"})"},
        {"bare object of unknown keys", R"({"coins":900,"theme":"Mor"})"},
    };
    for (const Case& c : cases) {
        lines.clear();
        write_user_file(PROGRESSION_FILE, c.file);
        Global& g = bare();
        g.ad_credits = 7;
        g.load_progression();
        // Defaults plus the 7 coins and the two members the daily reset fills. Those two are
        // copied from g and checked on their own below, so the comparison shows that nothing else
        // moved.
        SavedProfile expected;
        expected.ad_credits = 7;
        expected.daily_date = g.daily_date;
        expected.daily_quests = g.daily_quests;
        EXPECT_TRUE(static_cast<const SavedProfile&>(g) == expected) << c.what;
        EXPECT_EQ(g.daily_date, "2025-03-14") << c.what;
        EXPECT_EQ(g.daily_quests.size(), 3u) << c.what;
        EXPECT_FALSE(logged(CORRUPTED_LINE)) << c.what;
    }
}

TEST_F(SaveFilesTest, ABareProfileAppliesEveryKeyItHolds) {
    // The text is built before the write takes place, so a file saved by the donor's daily reset
    // is overwritten by this one and not the other way round.
    write_user_file(PROGRESSION_FILE, current_profile({{"ad_credits", 400.0}, {"current_theme", "Siyah"}}));
    Global& g = bare();
    g.load_progression();
    EXPECT_EQ(g.ad_credits, 400);
    EXPECT_EQ(g.current_theme, "Siyah");
    EXPECT_FALSE(logged(TAMPERED_LINE));
}

TEST_F(SaveFilesTest, TamperingCostsOnlyTheCoinsAndTheNextSaveSignsAgain) {
    const std::string signed_payload = current_profile({{"ad_credits", 50.0}, {"current_lang", "ENG"}});
    std::string edited = signed_envelope(signed_payload);
    // The player raised the coins inside the payload after it was signed.
    const std::string needle = "\\\"ad_credits\\\":50";
    // The payload's quotes are escaped in the file, hence the backslashes in the needle. Without a
    // match find() gives npos and replace() would throw, so the test stops here first.
    ASSERT_NE(edited.find(needle), std::string::npos);
    edited.replace(edited.find(needle), needle.size(), "\\\"ad_credits\\\":99999");
    write_user_file(PROGRESSION_FILE, edited);

    Global& g = bare();
    // Neither the 99999 from the file nor these 12 coins may remain; starting from 0 would not
    // show the second.
    g.ad_credits = 12;
    g.load_progression();
    EXPECT_TRUE(logged(TAMPERED_LINE));
    EXPECT_EQ(g.ad_credits, 0);
    EXPECT_EQ(g.current_lang, "ENG");
    EXPECT_EQ(read_user_file(PROGRESSION_FILE), edited);  // the load does not rewrite

    g.save_progression();
    EXPECT_EQ(parse_progression(read_user_file(PROGRESSION_FILE), settings::SAVE_SALT).read,
              ProgressionRead::signed_ok);
}

TEST_F(SaveFilesTest, AWrongSignatureResetsCoinsEvenWhenThePayloadHasNone) {
    // A signature that is present but not text is a mismatch, unlike a missing one. The coins go
    // from 250 to 0 although neither payload mentions them.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"payload without coins", signed_envelope(R"({"current_theme":"Pembe"})", "another_salt")},
        {"signature that is not text", R"({"payload":"{\"current_theme\":\"Pembe\"}","signature":7})"},
    };
    for (const auto& c : cases) {
        // The state is made current before the file is written, because its daily reset saves and
        // would replace the test's file.
        Global& g = current_state();
        write_user_file(PROGRESSION_FILE, c.file);
        g.ad_credits = 250;
        g.load_progression();
        EXPECT_EQ(g.ad_credits, 0) << c.what;
        EXPECT_EQ(g.current_theme, "Pembe") << c.what;
    }
}

TEST_F(SaveFilesTest, StoredValuesAreConvertedToTheirMembersKinds) {
    write_user_file(PROGRESSION_FILE, signed_envelope(current_profile({
                                          {"match_duration", 2.0},
                                          {"ad_credits", 12.7},
                                          {"favorite_team_goals_scored", -12.7},
                                          {"lucky_wheel_free_spins_used", 1e300},
                                          {"shake_enabled", 0.0},
                                          {"vibration_enabled", 3.0},
                                          {"home_selected", false},
                                          {"player_name", 42.0},
                                          {"master_vol", 0.0},
                                          {"vol_settings", ValueMap{{"music", 1.0}}},
                                          {"custom_player_names", ValueMap{{"FENER FK", ValueList{"Can"}}}},
                                      })));
    Global& g = bare();
    g.load_progression();
    EXPECT_EQ(g.match_duration, 2);
    // The fraction is cut off towards zero, not rounded: 12.7 gives 12 and -12.7 gives -12.
    EXPECT_EQ(g.ad_credits, 12);
    EXPECT_EQ(g.favorite_team_goals_scored, -12);
    // 1e300 does not fit into 64 bits and is held at the limit. A plain cast of such a double is
    // undefined in C++.
    EXPECT_EQ(g.lucky_wheel_free_spins_used, INT64_MAX);
    EXPECT_FALSE(g.shake_enabled);
    EXPECT_TRUE(g.vibration_enabled);
    EXPECT_FALSE(g.home_selected);
    // For this member a number becomes text, decimal part included; home_team_name in the next
    // test refuses a number instead.
    EXPECT_EQ(g.player_name, "42.0");
    EXPECT_EQ(g.master_vol, 0.0);
    // A stored map replaces the whole member: the other channels are gone.
    EXPECT_EQ(g.vol_settings.size(), 1u);
    EXPECT_FALSE(g.vol_settings.contains("collision"));
    // The member has to be a map, but what lies under a team name is not held to a kind: the list
    // stays a list.
    EXPECT_TRUE(g.custom_player_names["FENER FK"].is_list());
}

TEST_F(SaveFilesTest, AValueOfTheWrongKindIsSkippedAndTheOtherKeysStillApply) {
    // One entry of the wrong kind, the 3.0 among the hats, costs the whole list, and the text "2"
    // is not read as a number.
    write_user_file(PROGRESSION_FILE, signed_envelope(current_profile({
                                          {"home_team_name", 5.0},
                                          {"unlocked_hats", ValueList{"magic_hat", 3.0}},
                                          {"vol_settings", ValueList{}},
                                          {"match_duration", "2"},
                                          {"shake_enabled", "yes"},
                                          {"daily_quests", ValueMap{}},
                                          {"away_team_name", "NORDLYS FK"},
                                          {"equipped_hat", "magic_hat"},
                                      })));
    Global& g = bare();
    g.load_progression();
    EXPECT_EQ(g.home_team_name, "GALATA FK");
    EXPECT_TRUE(g.unlocked_hats.empty());
    EXPECT_EQ(g.vol_settings.size(), 5u);
    EXPECT_EQ(g.match_duration, 1);
    EXPECT_TRUE(g.shake_enabled);
    EXPECT_EQ(g.daily_quests.size(), 3u);
    EXPECT_EQ(g.away_team_name, "NORDLYS FK");
    // Applied although the list of unlocked hats was skipped: the keys are taken one by one,
    // without a check of one against another.
    EXPECT_EQ(g.equipped_hat, "magic_hat");
    // Each skipped key has to leave a line that names it.
    for (const char* key : {"home_team_name", "unlocked_hats", "vol_settings", "match_duration", "shake_enabled",
                            "daily_quests"}) {
        EXPECT_TRUE(logged_starting(std::string("[Global] Ignored \"") + key + "\"")) << key;
    }
}

TEST_F(SaveFilesTest, NoFileGivesADailyResetAndAFailedSaveKeepsMemory) {
    // No file: the daily reset runs and writes one.
    Global& fresh = bare();
    fresh.load_progression();
    EXPECT_EQ(fresh.daily_date, "2025-03-14");
    EXPECT_TRUE(user_file_exists(PROGRESSION_FILE));

    // A save that cannot be written (a folder in the file's place) keeps memory as it is.
    remove_user_file(PROGRESSION_FILE);
    // The name has to be free for create_directory(), hence the removal before it. With a folder
    // there the save cannot write a file of that name and has to return without touching the state
    // or the folder.
    std::filesystem::create_directory(user_file(PROGRESSION_FILE));
    fresh.ad_credits = 5;
    fresh.save_progression();
    EXPECT_EQ(fresh.ad_credits, 5);
    EXPECT_TRUE(std::filesystem::is_directory(user_file(PROGRESSION_FILE)));
}

// home_score is the record's index and so serves as its identity: it tells which records were
// kept.
ValueList numbered_records(int count) {
    ValueList records;
    for (int i = 0; i < count; ++i)
        records.push_back(ValueMap{{"home", "FENER FK"}, {"away", "GALATA FK"}, {"home_score", i}, {"away_score", 0}});
    return records;
}

TEST_F(SaveFilesTest, HistoryKeepsTheLastHundredRecords) {
    const std::string long_file = json_write(Value(numbered_records(150)));
    write_user_file(STATS_FILE, long_file);
    Global& g = bare();
    // Set before the load, which counts this team's goals. It is the home side in each record, so
    // the total is the sum of 50 to 149, which is 9950.
    g.favorite_team = "FENER FK";
    g.load_stats();
    ASSERT_EQ(g.match_history.size(), 100u);
    EXPECT_EQ(g.match_history.front()["home_score"], 50);
    EXPECT_EQ(g.match_history.back()["home_score"], 149);
    EXPECT_EQ(g.favorite_team_goals_scored, (50 + 149) * 100 / 2);  // recomputed from the kept records
    EXPECT_EQ(read_user_file(STATS_FILE), long_file);                 // until the next save

    // This is record 101, so the save drops the oldest, in memory as well as in the file, and the
    // one numbered 51 comes first. The key "extra" has to survive the trip.
    g.match_history.push_back(ValueMap{{"home", "X"}, {"score_h", 1.0}, {"extra", "kept"}});
    g.save_stats();
    EXPECT_EQ(g.match_history.size(), 100u);
    JsonParseResult saved = json_parse(read_user_file(STATS_FILE));
    ASSERT_EQ(saved.kind, JsonKind::Array);
    ASSERT_EQ(saved.value.size(), 100u);
    EXPECT_EQ(saved.value[0]["home_score"], 51);
    EXPECT_EQ(saved.value[99]["extra"], "kept");
}

TEST_F(SaveFilesTest, NoHistoryFileLeavesTheHistoryAloneWithoutALine) {
    Global& g = bare();
    // Three records in memory tell a history left alone from one that was emptied.
    g.match_history = numbered_records(3);
    g.load_stats();
    EXPECT_EQ(g.match_history.size(), 3u);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace zf::test
