// What the title screen's buttons and keys do once the splash is gone: the language cycle
// and its saves, PLAY NOW and the guest login, Space and Enter, and the privacy page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_world.h"

namespace zf::test {
namespace {

// Opens the title screen, mostly past its splash, presses a button or key and compares the state
// in memory, the profile on disk and the screen that follows. The helper that opens the title
// takes the login method to start from and, if given, a language. A title reloads the profile as
// it opens, so a test that prepares other state has to save it first. Tests that leave for the
// main menu build a new world per case, since the press changes both the profile and the screen.
class TitleActionsTest : public ::testing::Test {
protected:
    TitleWorld world;

    std::string saved(const char* key) const { return world.saved_profile()[key].as_string(); }
};

TEST_F(TitleActionsTest, LanguageButtonCyclesAndSavesAtEveryPress) {
    TitleScreen* title = world.open_title_past_splash("");
    EXPECT_EQ(title->lang_btn->text(), " TR");
    // The rows are consecutive presses, so their order is the cycle itself: starting from TR, the
    // fifth press comes back to TR. The button shows its own short form, such as PT for POR.
    const struct {
        const char* code;
        const char* shown;
        const char* play_now;
    } presses[] = {
        {"ENG", " EN", "PLAY NOW"},   {"ESP", " ES", "JUGAR AHORA"}, {"POR", " PT", "JOGAR AGORA"},
        {"ITA", " IT", "GIOCA ORA"}, {"TR", " TR", "HEMEN OYNA"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.code);
        world.tap(title->lang_btn);
        EXPECT_EQ(world.g->current_lang, press.code);
        EXPECT_EQ(saved("current_lang"), press.code) << "saved at once";
        EXPECT_EQ(title->lang_btn->text(), press.shown);
        EXPECT_EQ(title->play_now_btn->text(), press.play_now);
    }
}

TEST_F(TitleActionsTest, ASavedLanguageOutsideTheCycleMovesToEnglish) {
    TitleScreen* title = world.open_title_past_splash("", "DE");
    // The button and the texts fall back differently: the button shows TR, the texts are English.
    // The next press acts as if the cycle stood at TR and therefore gives ENG.
    EXPECT_EQ(title->lang_btn->text(), " TR");
    EXPECT_EQ(title->play_now_btn->text(), "PLAY NOW") << "the English column serves unknown codes";
    world.tap(title->lang_btn);
    EXPECT_EQ(saved("current_lang"), "ENG");
}

TEST_F(TitleActionsTest, LanguageChangeKeepsTheConnectedSignInButton) {
    TitleScreen* title = world.open_title_past_splash("google");
    world.tap(title->lang_btn);
    // The caption is a label nested in the button, so it is read there and not from the button's
    // own text.
    auto* label = title->gp_btn->get_node_as<Label>("GPHBox/GPLabel");
    EXPECT_EQ(label->text(), "Google Play Connected");
    EXPECT_TRUE(title->gp_btn->disabled());
}

TEST_F(TitleActionsTest, PlayNowSavesAGuestLoginButKeepsASignedInOne) {
    const struct {
        const char* before;
        // Of these four starting values only "google" survives the press; an empty or unrecognised
        // method is replaced by "guest".
        const char* after;
    } cases[] = {{"", "guest"}, {"guest", "guest"}, {"other", "guest"}, {"google", "google"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        TitleWorld fresh;
        TitleScreen* title = fresh.open_title_past_splash(c.before);
        fresh.tap(title->play_now_btn);
        EXPECT_EQ(fresh.saved_profile()["login_method"].as_string(), c.after);
        EXPECT_TRUE(title->play_now_btn->disabled());
        EXPECT_TRUE(fresh.g->loading_card().is_transitioning()) << "the main menu opens behind the loading card";
        EXPECT_TRUE(fresh.engine->step_until([&] { return fresh.on_main_menu(); }, 30));
    }
}

TEST_F(TitleActionsTest, SpaceOrEnterDoesWhatPlayNowDoesOnlyAfterTheSplash) {
    for (Key key : {Key::Space, Key::Enter}) {
        TitleWorld fresh;
        TitleScreen* title = fresh.open_title();
        fresh.frames(30);
        // The first press finds the splash at frame 30 and is used up by skipping it. The same key
        // must be pressed again to start the game.
        fresh.key(key);
        EXPECT_FALSE(title->is_intro_active);
        EXPECT_FALSE(fresh.g->loading_card().is_transitioning()) << "during the splash a key only skips it";
        fresh.key(key);
        EXPECT_EQ(fresh.g->login_method, "guest");
        EXPECT_TRUE(fresh.g->loading_card().is_transitioning());
        // Again while the card covers the change (the button is disabled by now): the card
        // ignores the second request and the menu opens once.
        fresh.key(key);
        EXPECT_TRUE(fresh.engine->step_until([&] { return fresh.on_main_menu(); }, 30));
    }
}

TEST_F(TitleActionsTest, PrivacyOpensTheStudiosPageOrSaysWhyNot) {
    std::vector<std::string> opened;
    // The hook is global and holds a reference to the local vector, so it has to be cleared before
    // the test returns. The checks in between are EXPECTs, which do not return early, so the
    // clearing line is reached after a failed check too.
    device_set_open_url_hook([&opened](const std::string& url) { opened.push_back(url); });
    TitleScreen* title = world.open_title_past_splash("");
    // With no base address nothing is opened and the reason goes to the console; with one,
    // "/privacy.html" is appended to it.
    title->studio_web_url = "";
    world.tap(title->privacy_btn);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(world.console.has_line_starting("[Welcome] No privacy page to open"));

    title->studio_web_url = "https://velmor.example";
    world.tap(title->privacy_btn);
    EXPECT_EQ(opened, std::vector<std::string>{"https://velmor.example/privacy.html"});
    device_set_open_url_hook(nullptr);
}

TEST_F(TitleActionsTest, TitleReloadsTheSavedProfileAndRunsAtNormalSpeed) {
    world.g->current_lang = "ITA";
    world.g->save_progression();
    world.g->current_lang = "TR";  // memory only: the file on disk is the truth
    // A stopped clock stands for what an earlier screen may leave behind; the title has to set it
    // back to 1, or its timed intro would not advance.
    world.engine->set_time_scale(0);
    TitleScreen* title = world.open_title();
    EXPECT_EQ(world.g->current_lang, "ITA");
    EXPECT_EQ(title->play_now_btn->text(), "GIOCA ORA");
    EXPECT_DOUBLE_EQ(world.engine->time_scale(), 1.0);
    EXPECT_TRUE(world.g->bg_music_player->is_playing()) << "the menu music starts with the title";
}

TEST_F(TitleActionsTest, UnknownThemeFallsBackToTurkuaz) {
    world.g->current_theme = "Eflatun";
    // The title reads the theme from the file, so the unknown name must be saved to reach the
    // fallback.
    world.g->save_progression();
    TitleScreen* title = world.open_title();
    EXPECT_EQ(title->active_theme, find_theme("Turkuaz"));
}

}  // namespace
}  // namespace zf::test
