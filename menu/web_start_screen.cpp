// The web start screen.
#include "menu/web_start_screen.h"

#include "build_settings.h"
#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "menu/studio_pages.h"
#include "menu/title_texts.h"
#include "state/loading_card.h"
#include "state/content/themes.h"
#include "state/global.h"

namespace zf {

namespace {

// Builds the browser build's opening screen in ready() and leaves it when the play button is
// pressed. The font is chosen once and shared by the title, the button and the address, and the
// background colour comes from the theme held in the global state. The press handler starts the
// music before it asks the engine for the main menu.
constexpr float COLUMN_SEPARATION = 24;
const Color WHITE{1, 1, 1, 1};

// The display font when the game root has it, else the game font.
std::shared_ptr<Font> display_font() {
    // The root is joined to the file names with no separator between, so it has to end with one.
    // files_exists takes the bare name, because the area argument already says where to look.
    const std::string root = files_game_root();
    if (files_exists(WebStartScreen::DISPLAY_FONT, FileArea::game_root))
        return font_load({root + WebStartScreen::DISPLAY_FONT, root + "DejaVuSans-Bold.ttf"});
    log_line(std::string("[WebStart] ") + WebStartScreen::DISPLAY_FONT + " is not in the game root; the game font serves.");
    return global().custom_font;
}

// The saved theme's background; a name this build does not know (from another build of the
// game) shows the default theme's.
Color background_colour(const std::string& theme_name) {
    return find_theme_or(theme_name, DEFAULT_THEME).bg_bottom;
}

// A null font is allowed: the override is left out and the label keeps the font it would have
// anyway.
Label* add_label(Control& parent, const char* name, const std::string& text, const std::shared_ptr<Font>& font,
                 float size, Color colour) {
    auto* label = parent.make_child<Label>(text, name);
    if (font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", colour);
    label->set_h_align(HorizontalAlign::Center);
    return label;
}

}  // namespace

// The address is copied from the build setting here and read once in ready(), so a change to
// studio_web_url has to come between the two to be seen.
WebStartScreen::WebStartScreen() : Control("WebStartScreen"), studio_web_url(settings::STUDIO_WEB_URL) {
    set_mouse_filter(MouseFilter::Ignore);
}

std::unique_ptr<Node> make_web_start_screen() { return std::make_unique<WebStartScreen>(); }

void WebStartScreen::ready() {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    const std::shared_ptr<Font> font = display_font();
    auto* background = make_child<ColorRect>(background_colour(global().current_theme), "Background");
    background->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    background->set_mouse_filter(MouseFilter::Ignore);

    // The container fills the screen and centres the column in it, so the content needs no
    // positions of its own when the window size changes.
    auto* centre = make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);
    auto* column = centre->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", COLUMN_SEPARATION);

    title_lbl = add_label(*column, "Title", "ZORVAN FUTBOL", font, 72, WHITE);
    play_btn = column->make_child<Button>(PLAY_TEXT, "PlayButton");
    play_btn->set_custom_minimum_size({320, 80});
    play_btn->set_h_size_flags(SIZE_SHRINK_CENTER);
    if (font) play_btn->add_theme_font_override("font", font);
    play_btn->add_theme_font_size_override("font_size", 36);
    play_btn->pressed.connect(this, [this] { _on_start_pressed(); });
    address_lbl = add_label(*column, "Address", studio_address_for_display(studio_web_url), font, 18,
                            WHITE.with_alpha(0.4f));
}

void WebStartScreen::_on_start_pressed() {
    // Without a music player the menu still opens, and music that is already playing is not
    // started again from the beginning. The player belongs to the global state, not to this
    // screen.
    if (AudioPlayer* music = global().bg_music_player; music && !music->is_playing()) music->play();
    engine()->change_screen(MAIN_MENU_PATH);
}

}  // namespace zf
