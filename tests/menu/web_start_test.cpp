// The web start screen: one play button that reads "OYNA" in every language, starts the
// menu music and opens the main menu at once; the theme's background with a fallback.
#include <gtest/gtest.h>

#include "title_world.h"
#include "state/content/themes.h"

namespace zf::test {
namespace {

// Opens the web start screen in a fresh TitleWorld for each case, taps its play button where the
// test needs it, and checks the music and the screen that follows. Language and theme are set on
// the shared state before the screen is opened, so that it is built with them.
TEST(WebStart, PlayStartsTheMusicAndOpensTheMenuWithoutTheLoadingCard) {
    for (const char* lang : {"TR", "ENG", "ITA"}) {
        SCOPED_TRACE(lang);
        TitleWorld world;
        world.g->current_lang = lang;
        WebStartScreen* web = world.open_web_start();
        EXPECT_EQ(web->play_btn->text(), "OYNA");
        EXPECT_EQ(web->title_lbl->text(), "ZORVAN FUTBOL");
        EXPECT_GE(web->play_btn->size().x, 320);
        EXPECT_GE(web->play_btn->size().y, 80);
        // Holds because only one frame has run; given 0.6 s, the shared state starts the menu
        // music by itself.
        EXPECT_FALSE(world.g->bg_music_player->is_playing()) << "no sound before the player's first gesture";

        world.tap(web->play_btn);
        EXPECT_TRUE(world.g->bg_music_player->is_playing());
        EXPECT_FALSE(world.g->click_player->is_playing()) << "no click here";
        // The music is checked right after the tap's own frame, while the change of screen is
        // given one more.
        world.frames();
        EXPECT_TRUE(world.on_main_menu());
        EXPECT_FALSE(world.g->loading_card().is_transitioning());
    }
}

TEST(WebStart, MusicAlreadyPlayingKeepsPlaying) {
    TitleWorld world;
    world.seconds(0.6);  // the shared state's own start of the menu music
    // Without music already running, the test would only repeat the case where the tap starts it.
    ASSERT_TRUE(world.g->bg_music_player->is_playing());
    WebStartScreen* web = world.open_web_start();
    world.tap(web->play_btn);
    world.frames();
    EXPECT_TRUE(world.on_main_menu());
    EXPECT_TRUE(world.g->bg_music_player->is_playing());
}

TEST(WebStart, BackgroundIsTheThemesWithTheDefaultForAnUnknownName) {
    const struct {
        const char* saved;
        const char* shown;
    } cases[] = {{"Pembe", "Pembe"}, {"Siyah", "Siyah"}, {"Eflatun", "Mavi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        TitleWorld world;
        world.g->current_theme = c.saved;
        WebStartScreen* web = world.open_web_start();
        auto* background = web->get_node_as<ColorRect>("Background");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->color(), find_theme(c.shown)->bg_bottom);
        EXPECT_NE(web->play_btn, nullptr);
    }
}

TEST(WebStart, WithoutTheDisplayFontTheGameFontServes) {
    TitleWorld world;
    WebStartScreen* web = world.open_web_start();
    // The test's game root is given no such file, so every TitleWorld takes this fallback.
    EXPECT_TRUE(world.console.has_line_starting("[WebStart] IMPACT.TTF is not in the game root"));
    // Compares addresses: the title must use the very font object that the shared state owns, not
    // a second copy loaded from the same file.
    EXPECT_EQ(&web->title_lbl->theme_font(), world.g->custom_font.get());
}

}  // namespace
}  // namespace zf::test
