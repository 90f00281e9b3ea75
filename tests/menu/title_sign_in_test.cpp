// The title's sign-in button: its three states, the answers of the platform's sign-in
// client, the 10 s time-out tied to its own attempt, and a build without any platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_world.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

// Drives the title's sign-in button with simulated taps and hand-fed platform answers, then checks
// its text, colour, disabled flag and the saved profile. The fixture's FakeGameServices records
// the title's calls and stays silent until a test answers, so each test sets the wait in frames.
// The same answer has different effects by what came before: after the start-up question it only
// sets the button and login, while after a tap it also ends the attempt and, when positive, leads
// to the menu. The last test uses a bare TitleWorld, where the client is null.
std::string sign_in_text(TitleScreen* title) {
    return title->gp_btn->get_node_as<Label>("GPHBox/GPLabel")->text();
}

Color sign_in_colour(TitleScreen* title) {
    return title->gp_btn->get_node_as<Label>("GPHBox/GPLabel")->theme_color("font_color");
}

// Matched in both directions: present after an attempt runs out of time, absent where an answer or
// a failure ended it first.
constexpr const char* TIMED_OUT = "[Welcome] Google Play sign-in timed out or dismissed.";

// A build with a game-services platform whose sign-in client the test answers for.
class TitleSignInTest : public ::testing::Test {
protected:
    FakeGameServices services;  // outlives the world: its clients write to its call list
    TitleWorld world;

    // Counts requests to sign in apart from the is_authenticated question, which goes into the
    // same list.
    int sign_in_calls() const { return static_cast<int>(std::count(services.calls.begin(), services.calls.end(), "sign_in")); }
    // The title handles the answer before this returns, so is_connecting_google can be checked at
    // once; tests that read the button's text step a frame first.
    void answer(bool signed_in) { services.sign_in->answer_authenticated(signed_in); }
};

TEST_F(TitleSignInTest, TitleAsksWhetherThePlayerIsSignedIn) {
    TitleScreen* title = world.open_title_past_splash("");
    EXPECT_EQ(title->sign_in_client, world.g->play_games_sign_in_client.get());
    // Being the last call, it also shows that opening the title sent no sign_in after the
    // question.
    EXPECT_EQ(services.calls.back(), "is_authenticated");
    EXPECT_EQ(sign_in_text(title), "Google Play ile Ba\u011Flan");
    EXPECT_FALSE(title->gp_btn->disabled());
}

TEST_F(TitleSignInTest, APositiveAnswerToTheStartUpQuestionConnectsAndStays) {
    TitleScreen* title = world.open_title_past_splash("");
    answer(true);
    world.frames();
    EXPECT_EQ(sign_in_text(title), "Google Play Ba\u011Fland\u0131");
    EXPECT_TRUE(title->gp_btn->disabled());
    EXPECT_EQ(sign_in_colour(title), Color::rgba8(100, 255, 140));
    EXPECT_EQ(world.saved_profile()["login_method"].as_string(), "google");
    // Three seconds is well past the 0.85 s after which a player's own sign-in moves on, so a
    // still loading card means that this answer scheduled no move.
    world.seconds(3);
    EXPECT_FALSE(world.g->loading_card().is_transitioning()) << "the screen stays until PLAY NOW";
    EXPECT_FLOAT_EQ(title->gp_btn->scale().x, 1) << "the pop has settled";
}

TEST_F(TitleSignInTest, ANegativeStartUpAnswerShowsIdleButKeepsTheSavedLogin) {
    TitleScreen* title = world.open_title_past_splash("google");
    EXPECT_EQ(sign_in_text(title), "Google Play Ba\u011Fland\u0131") << "connected before any answer";
    answer(false);
    world.frames();
    EXPECT_EQ(sign_in_text(title), "Google Play ile Ba\u011Flan");
    EXPECT_FALSE(title->gp_btn->disabled());
    // Only the button falls back to idle; the login in memory and the one in the file both survive
    // the negative answer.
    EXPECT_EQ(world.g->login_method, "google");
    EXPECT_EQ(world.saved_profile()["login_method"].as_string(), "google");
}

TEST_F(TitleSignInTest, PlayersSignInShowsConnectedFor085SecondsThenTheMenu) {
    TitleScreen* title = world.open_title_past_splash("guest");
    world.tap(title->gp_btn);
    EXPECT_EQ(sign_in_calls(), 1);
    EXPECT_TRUE(title->is_connecting_google);
    EXPECT_EQ(sign_in_text(title), "BA\u011ELANILIYOR");
    EXPECT_TRUE(title->gp_btn->disabled());

    world.tap(title->gp_btn);  // disabled while connecting
    title->_on_google_play_pressed();  // and the handler itself refuses a second attempt
    EXPECT_EQ(sign_in_calls(), 1);

    world.seconds(0.5);
    answer(true);
    EXPECT_FALSE(title->is_connecting_google);
    EXPECT_EQ(world.saved_profile()["login_method"].as_string(), "google");
    // 0.85 s is 51 frames, so the check brackets it: after 50 frames (0.833 s) the card must be
    // still, after 52 (0.867 s) it must be moving.
    world.frames(50);
    EXPECT_FALSE(world.g->loading_card().is_transitioning());
    world.frames(2);
    EXPECT_TRUE(world.g->loading_card().is_transitioning());
    EXPECT_TRUE(world.engine->step_until([&] { return world.on_main_menu(); }, 30));
}

TEST_F(TitleSignInTest, ConnectingTextCountsDotsEvery035Seconds) {
    TitleScreen* title = world.open_title_past_splash("");
    world.tap(title->gp_btn);
    // The tap itself shows the text without dots, so the list starts at one dot; after three the
    // count returns to none, a cycle of four steps or 1.4 s.
    const char* expected[] = {"BA\u011ELANILIYOR.", "BA\u011ELANILIYOR..", "BA\u011ELANILIYOR...",
                              "BA\u011ELANILIYOR", "BA\u011ELANILIYOR."};
    for (const char* text : expected) {
        world.seconds(0.35);
        EXPECT_EQ(sign_in_text(title), text);
    }
}

TEST_F(TitleSignInTest, NoAnswerWithinTenSecondsEndsTheAttempt) {
    TitleScreen* title = world.open_title_past_splash("");
    world.tap(title->gp_btn);
    // With the tap's own frame this makes 595 frames, short of the 600 in 10 s; the 12 that follow
    // bring it to 607.
    world.seconds(9.9);
    EXPECT_TRUE(title->is_connecting_google);
    world.seconds(0.2);
    EXPECT_FALSE(title->is_connecting_google);
    EXPECT_TRUE(world.console.has(TIMED_OUT));
    EXPECT_EQ(sign_in_text(title), "Google Play ile Ba\u011Flan");
    EXPECT_EQ(sign_in_colour(title), Color::rgba8(220, 230, 245));
    EXPECT_FALSE(title->gp_btn->disabled());
    // Running out of time chooses nothing for the player: the login stays empty and does not
    // become guest.
    EXPECT_EQ(world.g->login_method, "");
}

TEST_F(TitleSignInTest, AnEarlierAttemptsTimeOutLeavesALaterAttemptRunning) {
    TitleScreen* title = world.open_title_past_splash("");
    world.tap(title->gp_btn);
    world.seconds(2);
    answer(false);  // the player dismissed the platform's sign-in
    world.frames();
    EXPECT_FALSE(title->is_connecting_google);
    world.seconds(3);
    world.tap(title->gp_btn);  // a second attempt at 5 s
    world.seconds(6);          // past the first attempt's 10 s
    // About 11 s after the first tap but only 6 s into the second attempt. A time-out that looked
    // at is_connecting_google alone, and not at which attempt it belonged to, would end the wrong
    // one here.
    EXPECT_TRUE(title->is_connecting_google);
    EXPECT_FALSE(world.console.has(TIMED_OUT));
    world.seconds(4.1);  // the second attempt's own 10 s
    EXPECT_FALSE(title->is_connecting_google);
    EXPECT_EQ(world.console.count(TIMED_OUT), 1);
}

// The desktop and browser builds have no game-services platform.
TEST(TitleWithoutPlatform, SignInEndsAsAFailureAndThePlayerStaysAGuest) {
    TitleWorld world;
    TitleScreen* title = world.open_title_past_splash("guest");
    EXPECT_EQ(title->sign_in_client, nullptr);

    world.tap(title->gp_btn);
    EXPECT_EQ(sign_in_text(title), "BA\u011ELANILIYOR");
    // The failure arrives between 1.1 and 1.3 s after the tap, not at once, so the connecting text
    // is on screen for a while first.
    world.seconds(1.1);
    EXPECT_TRUE(title->is_connecting_google);
    world.seconds(0.2);
    EXPECT_FALSE(title->is_connecting_google);
    EXPECT_FALSE(title->gp_btn->disabled());
    EXPECT_EQ(sign_in_text(title), "Google Play ile Ba\u011Flan");
    EXPECT_TRUE(world.console.has(
        "[Welcome] Google Play sign-in failed: no game-services platform is present on this build."));
    EXPECT_EQ(world.saved_profile()["login_method"].as_string(), "guest");
    // Runs past 10 s from the tap, where a time-out still pending would write its line.
    world.seconds(10);
    EXPECT_FALSE(world.console.has(TIMED_OUT)) << "the attempt has already ended";
    EXPECT_FALSE(world.g->loading_card().is_transitioning());

    world.tap(title->play_now_btn);  // the player still plays, as a guest
    EXPECT_TRUE(world.engine->step_until([&] { return world.on_main_menu(); }, 30));
}

}  // namespace
}  // namespace zf::test
