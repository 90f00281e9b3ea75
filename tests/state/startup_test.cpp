// The start-up sequence of the shared state: its order, the players it makes, the delayed
// menu music and a first start without files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_volume.h"
#include "state/save_format.h"
#include "state_test_util.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

// A short mono 16-bit WAV tone; the mixer reads the format from the content, whatever the
// file's name says.
std::string tone_wav(double seconds) {
    // Rounds down to whole frames: 0.2 s gives 4410 frames, which at two bytes each makes 8820
    // bytes of sound data.
    const uint32_t frames = static_cast<uint32_t>(seconds * 22050);
    std::string out;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 22050
    // is 0x5622 and goes out in four bytes as 22 56 00 00.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes. The 36 is "WAVE" (4), the format chunk with
    // its header (24) and the data chunk's header (8); 4410 frames give 8856.
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(22050, 4);
    // Bytes per second, followed by bytes per frame and bits per sample. The three must agree with
    // one channel of 16 bits.
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(frames * 2, 4);
    // Goes through int16_t first because converting a negative floating-point value straight to an
    // unsigned type is undefined. A sample of -8000 becomes 57536, or 0xE0C0, the bit pattern the
    // file needs.
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / 22050))), 2);
    return out;
}

class StartupTest : public StateTest {
protected:
    // The engine goes before the audio device closes. Leaving this to the base class would be too
    // late, as its members are destroyed only after this body has run.
    ~StartupTest() override {
        engine.reset();
        if (audio_opened_) audio_shutdown();
    }
    // Keeps the result so that the destructor shuts audio down only in tests that opened it with
    // success.
    void open_audio() { audio_opened_ = audio_init(true); }

private:
    bool audio_opened_ = false;
};

TEST_F(StartupTest, AFirstStartWithoutFilesKeepsTheDefaultsAndWritesTheDay) {
    Global& g = start();
    SavedProfile expected;
    expected.daily_date = "2025-03-14";
    // The quests are drawn at start-up, so they are copied into the expected profile and the
    // comparison cannot check them; their number is tested separately.
    expected.daily_quests = g.daily_quests;
    // The cast limits the comparison to the saved part of the state, leaving out players, clients
    // and other run-time members.
    EXPECT_TRUE(static_cast<const SavedProfile&>(g) == expected);
    EXPECT_EQ(g.daily_quests.size(), 3u);
    EXPECT_EQ(parse_progression(read_user_file(PROGRESSION_FILE), settings::SAVE_SALT).read,
              ProgressionRead::signed_ok);
    EXPECT_TRUE(g.match_history.empty());
    EXPECT_FALSE(user_file_exists(STATS_FILE));

    // The three players live under the shared state; without sound files they stay silent.
    ASSERT_NE(g.bg_music_player, nullptr);
    EXPECT_EQ(g.bg_music_player->parent(), &g);
    EXPECT_TRUE(g.bg_music_player->loop());
    EXPECT_EQ(g.click_player->parent(), &g);
    EXPECT_EQ(g.goal_music_player->parent(), &g);
    EXPECT_EQ(g.goal_music_player->stream(), nullptr);
    g.play_goal_music();
    EXPECT_FALSE(g.goal_music_player->is_playing());
    EXPECT_NE(g.custom_font, nullptr);
}

// Records what the shared state had already done when each outside service was set up.
class OrderProbe final : public GameServicesPlatform {
public:
    // Registers itself for its own lifetime, so it must be created before start(). The journal is
    // held by reference and has to outlive the probe.
    explicit OrderProbe(std::vector<std::string>& journal) : journal_(journal) { game_services_set_platform(this); }
    ~OrderProbe() override { game_services_set_platform(nullptr); }
    void initialise() override {
        // Runs in the middle of start(), before the test has its reference, so the state is
        // reached through global() and recorded as it is at that moment.
        const Global& g = global();
        journal_.push_back("services: coins " + std::to_string(g.ad_credits) + ", history " +
                           std::to_string(g.match_history.size()) + (g.admob_instance ? ", ads made" : ", no ads"));
    }
    std::unique_ptr<SignInClient> make_sign_in_client() override { return nullptr; }
    std::unique_ptr<AchievementsClient> make_achievements_client() override { return nullptr; }
    std::unique_ptr<LeaderboardsClient> make_leaderboards_client() override { return nullptr; }

private:
    std::vector<std::string>& journal_;
};

TEST_F(StartupTest, SaveFilesLoadBeforeTheServicesAndTheMusicStartsAtTheStoredLevel) {
    // A first state writes both files through the game's own save code. It is then dropped, so the
    // values seen after start() can only have come from disk.
    Global& donor = bare();
    donor.check_daily_reset();
    donor.ad_credits = 77;
    donor.vol_settings.set("menu_music", 0.0);
    donor.save_progression();
    donor.match_history = {ValueMap{{"home", "FENER FK"}}, ValueMap{{"home", "GALATA FK"}}};
    donor.save_stats();
    state.reset();

    std::vector<std::string> journal;
    OrderProbe platform(journal);
    // The factory holds the local journal by reference, so it is taken out again right after
    // start() and cannot be called once the test has ended.
    advertising_set_factory([&journal]() -> std::unique_ptr<Advertising> {
        journal.push_back("ads");
        return std::make_unique<FakeAdvertising>();
    });
    Global& g = start();
    advertising_set_factory(nullptr);

    // 77 coins and two matches show that both files were loaded before the services, and the order
    // of the entries puts the advertising service after them.
    EXPECT_EQ(journal, (std::vector<std::string>{"services: coins 77, history 2, no ads", "ads"}));
    EXPECT_EQ(g.bg_music_player->volume_db(), SILENCE_DB);
}

TEST_F(StartupTest, TheMenuMusicStartsHalfASecondAfterStartUp) {
    // Opened before start(), which is when the sounds are loaded into the players.
    open_audio();
    write_bytes(root.file("main_menu.mp3"), tone_wav(0.2));
    Global& g = start();
    ASSERT_NE(g.bg_music_player->stream(), nullptr);
    EXPECT_FALSE(g.bg_music_player->is_playing());
    // Frames last a sixtieth of a second: 27 make 0.45 s and 6 more make 0.55 s, one check on each
    // side of the half second.
    engine->step_frames(27);  // 0.45 s
    EXPECT_FALSE(g.bg_music_player->is_playing());
    engine->step_frames(6);   // 0.55 s
    EXPECT_TRUE(g.bg_music_player->is_playing());
}

TEST_F(StartupTest, TheGoalMusicIsTheFirstSoundThatIsThereAndLoads) {
    open_audio();
    struct Case {
        std::vector<std::pair<std::string, bool>> files;  // name, whether it holds a real sound
        const char* expected;                             // nullptr: no sound
    };
    // A wav goes before an ogg and an mp3 before an m4a. A file that is there but does not load is
    // passed over for the next type, while goal2 never stands in for goal1.
    const std::vector<Case> cases = {
        {{{"goal1.wav", true}, {"goal1.ogg", true}}, "goal1.wav"},
        {{{"goal1.wav", false}, {"goal1.ogg", true}}, "goal1.ogg"},
        {{{"goal1.m4a", true}, {"goal1.mp3", true}}, "goal1.mp3"},
        {{{"goal1.wav", false}, {"goal2.ogg", true}}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        TempFolder case_root;  // loaded sounds are cached by path for the run
        files_set_game_root(case_root.path());
        for (const auto& [name, real] : c.files) write_bytes(case_root.file(name), real ? tone_wav(0.1) : "noise");
        Global& g = start();
        // A reference into the player, valid only for this round: the next start() brings a new
        // state.
        const auto& stream = g.goal_music_player->stream();
        if (!c.expected) {
            EXPECT_EQ(stream, nullptr);
            continue;
        }
        ASSERT_NE(stream, nullptr) << c.expected;
        EXPECT_EQ(stream->path(), case_root.file(c.expected));
        g.play_goal_music();
        EXPECT_TRUE(g.goal_music_player->is_playing());
    }
    // The last case's folder was deleted at the end of its round, so the game root is pointed back
    // at the fixture's own folder.
    files_set_game_root(root.path());
}

}  // namespace
}  // namespace zf::test
