// The burger menu, the settings overlay with a previewed theme, the squad editor's team
// picker with a search, and the favourite confirmation, drawn by the headless renderer in a
// short and a tall window (PNGs in <build>/menu_shots/).
#include "menu_pictures.h"
#include "menu/squad_editor.h"

namespace zf::test {
namespace {

class OverlayPictures : public MenuPictures {};

TEST_P(OverlayPictures, BurgerMenu) {
    world.tap(menu->burger_btn.get());
    ASSERT_TRUE(menu->burger_menu_overlay.alive());
    ASSERT_TRUE(take("burger_menu").valid());
}

TEST_P(OverlayPictures, SettingsWithAPreviewedTheme) {
    menu->_open_settings();
    world.frames();
    ASSERT_TRUE(take("settings").valid());
    world.tap(menu->settings_overlay->get_node_as<Control>("Centre/Panel/Column/Scroll/Content/ThemeSection/Swatches/Swatch_Pembe"));
    world.frames();
    ASSERT_TRUE(take("settings_theme_pembe").valid());
    auto* scroll = menu->settings_overlay->get_node_as<ScrollArea>("Centre/Panel/Column/Scroll");
    scroll->set_v_scroll(scroll->v_scroll_max());
    ASSERT_TRUE(take("settings_audio_account").valid());
}

TEST_P(OverlayPictures, SquadEditorAndItsSearch) {
    menu->_open_player_list();
    world.frames();
    ASSERT_TRUE(take("squad_editor").valid());
    world.tap(menu->player_list_overlay->get_node_as<Control>("Centre/Panel/Column/TeamNameButton"));
    world.tap(menu->player_list_overlay->get_node_as<Control>("TeamPicker/Centre/Panel/Column/Search"));
    world.type("fk");
    ASSERT_TRUE(take("squad_picker_search").valid());
}

TEST_P(OverlayPictures, FavouriteConfirmation) {
    world.g->favorite_team = "FENER FK";
    menu->populate_teams();
    world.frames();
    ASSERT_TRUE(take("favourite_buttons").valid());
    world.tap(menu->fav_h_btn.get());
    ASSERT_TRUE(take("favourite_confirmation").valid());
}

INSTANTIATE_TEST_SUITE_P(ShortAndTall, OverlayPictures, ::testing::Values(1280.0f, 1560.0f),
                         [](const auto& info) { return info.param < 1400 ? "Short" : "Tall"; });

}  // namespace
}  // namespace zf::test
