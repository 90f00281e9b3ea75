// The language change from the language pill, the start button's text, and the start of a
// match with the two chosen teams.
#include "engine/audio/audio_player.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr const char* MATCH_SCREEN = "match";

}  // namespace

void MainMenu::_change_language(const std::string& lang_code) {
    Global& g = global();
    g.current_lang = lang_code;
    // The menu reloads the progression file each time it opens: an unsaved choice would be
    // lost at the next visit.
    g.save_progression();
    if (lang_btn) lang_btn->set_text(" " + lang_code);
    update_theme_visuals();
    setup_filters();
    populate_teams();
    _update_fav_buttons();
    _update_start_button_display();
    _refresh_stats_tab();
    _refresh_shop_tab();
    if (tabs_hbox) tabs_hbox->set_position({-float(current_tab) * gui_viewport_size().x, 0});
    if (burger_menu_overlay) burger_menu_overlay->queue_free();
    burger_menu_overlay = {};
}

void MainMenu::_update_start_button_display() {
    if (!start_match_btn) return;
    if (auto* text = start_match_btn->get_node_as<Label>("ButtonLabel")) text->set_text(LANG("START_MATCH", "MAÇI BAŞLAT"));
}

void MainMenu::_on_start_match() {
    Global& g = global();
    g.check_daily_reset();
    _update_start_button_display();
    if (g.bg_music_player) g.bg_music_player->stop();
    g.change_scene_with_loading(MATCH_SCREEN);
}

}  // namespace zf
