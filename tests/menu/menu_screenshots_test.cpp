// The main menu drawn by the real headless renderer, in a short (720 x 1280, 16:9) and a tall
// (720 x 1560, 19.5:9) window: the team page in Turkish and Italian, a filtered and a searched
// list, the language list, the sign-in prompt, a toast, the exit confirmation and both
// skeleton pages. Each picture is written to <build>/menu_shots/ for a person to open.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "menu_world.h"
#include "support/headless_pictures.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

class MenuPictures : public ::testing::TestWithParam<float> {
protected:
    MenuWorld world{GetParam()};
    HeadlessPictures pictures;
    MainMenu* menu = nullptr;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, 720, int(GetParam()), "menu_shots"))
            GTEST_SKIP() << "no headless renderer here";
        menu = world.open_menu();
    }

    // Draws one more frame and keeps it, also as a PNG named after the state and the height.
    const Image& take(const std::string& name) { return pictures.take(name + "_" + std::to_string(int(GetParam()))); }
    Vec2 inside(const Control* control, Vec2 offset) const { return control->global_rect().pos() + offset; }
};

TEST_P(MenuPictures, TeamPageInTurkishAndItalian) {
    const Image& turkish = take("team_page_tr");
    ASSERT_TRUE(turkish.valid());
    const ThemeRecord& theme = *menu->active_theme;
    expect_near(pixel_at(turkish, {4, 4}), pixel_of(theme.bg_top), 3, "background top");
    // The start button's face is the theme's top colour, away from its text.
    expect_near(pixel_at(turkish, inside(menu->start_match_btn.get(), {24, 10})), pixel_of(theme.bg_top), 3,
                "start button");
    menu->_change_language("ITA");
    world.frames();
    ASSERT_TRUE(take("team_page_ita").valid());
}

TEST_P(MenuPictures, FilteredAndSearchedLists) {
    menu->league_dropdown_home->select(2);
    menu->_on_filter_changed();
    world.frames();
    ASSERT_TRUE(take("list_filtered_national").valid());
    world.tap(menu->search_bar_away.get());
    world.type("sk");
    ASSERT_TRUE(take("list_searched_sk").valid());
    EXPECT_FALSE(list_texts(*menu->away_list).empty());
}

TEST_P(MenuPictures, LanguageListOpen) {
    world.tap(menu->lang_btn.get());
    ASSERT_TRUE(menu->lang_popup->is_open());
    const Image& open = take("language_list");
    ASSERT_TRUE(open.valid());
    const Rect panel = menu->lang_popup->global_transform().apply(menu->lang_popup->panel_rect());
    EXPECT_NEAR(panel.y, menu->lang_btn->global_rect().y + 60, 1);
}

TEST_P(MenuPictures, SignInPromptOverTheMenu) {
    world.g->login_method = "guest";
    world.g->matches_played_since_prompt = 3;
    world.g->current_lang = "ENG";
    world.g->save_progression();
    world.g->came_from_completed_match = true;
    menu = world.open_menu();
    const Image& prompt = take("sign_in_prompt");
    ASSERT_TRUE(prompt.valid());
    // The dimmer at 180/255 darkens the background to about 30 % of its colour.
    const Pixel top = pixel_of(menu->active_theme->bg_top);
    expect_near(pixel_at(prompt, {4, 4}), {int(top.r * 75 / 255.0), int(top.g * 75 / 255.0), int(top.b * 75 / 255.0)}, 4,
                "dimmed background");
}

TEST_P(MenuPictures, ToastAndExitConfirmation) {
    menu->_show_toast("Reklam hazırlanıyor, lütfen birkaç saniye sonra tekrar deneyin...");
    world.seconds(0.5);
    const Image& toast = take("toast");
    ASSERT_TRUE(toast.valid());
    auto* panel = menu->find_child("Toast")->get_node_as<Control>("Centre/Panel");
    expect_near(pixel_at(toast, inside(panel, {30, 8})), pixel_of(menu->active_theme->bg_bottom.darkened(0.12f)), 4,
                "toast panel");
    world.seconds(3);
    menu->_show_exit_confirmation();
    world.frames();
    ASSERT_TRUE(take("exit_confirmation").valid());
}

TEST_P(MenuPictures, SkeletonPagesOfTheUnbuiltTabs) {
    world.tap(menu->nav_bar_btns[0].btn.get());
    world.seconds(0.3);
    ASSERT_TRUE(take("skeleton_stats").valid());
    world.tap(menu->nav_bar_btns[2].btn.get());
    world.seconds(0.3);
    ASSERT_TRUE(take("skeleton_shop").valid());
}

INSTANTIATE_TEST_SUITE_P(ShortAndTall, MenuPictures, ::testing::Values(1280.0f, 1560.0f),
                         [](const auto& info) { return info.param < 1400 ? "Short" : "Tall"; });

}  // namespace
}  // namespace zf::test
