// Title screen: start-up, layout, PLAY NOW, the language button, the privacy page, and
// what keys and the system's back request do.
#include "menu/title_screen.h"

#include <algorithm>
#include <array>

#include "build_settings.h"
#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/game_services.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/game_images.h"
#include "menu/title_backdrop.h"
#include "menu/title_looks.h"
#include "menu/studio_pages.h"
#include "menu/title_texts.h"
#include "state/global.h"

namespace zf {

namespace {

// The title logo: the first of these that loads. (A plain "game_logo.png" read past the asset
// loader is the same file as the first here: every asset is a plain file of the game root.)
constexpr std::array<const char*, 3> LOGO_FILES = {"game_logo.png", "Zorvan Futbol logo 2.1.jpg", "icon.png"};
// Optional: if it does not load, studio_texture stays 0 and the splash is built without a picture.
constexpr const char* STUDIO_LOGO_FILE = "velmor studio 2.png";
constexpr const char* LANGUAGE_ICON = "languageicon.svg";

constexpr float COLUMN_SEPARATION = 14;
constexpr float SUBTITLE_GAP = 6;
// The two caps take over on wider screens: the panel's 0.92 share of the width reaches 480 px at
// about 522 px, the logo's 0.42 share reaches 180 px at about 429 px.
constexpr float PANEL_MAX_WIDTH = 480;
constexpr float LOGO_MAX_SIZE = 180;
constexpr float CORNER_MARGIN = 18;
const Color TITLE_SHADOW{0, 0, 0, 0.55f};
const Color VERSION_COLOUR = Color::rgba8(140, 160, 180, 128);
const Color LOGO_HALO_WARM = Color::rgba8(255, 230, 130, 20);

// Returns its argument so that a call can be chained or wrapped around make_child.
Control* full_screen(Control* control) {
    control->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    return control;
}

// Puts a d x d square at the centre of its parent.
void centre_square(Control& control, float d) {
    // With all four anchors at 0.5 the offsets count from the parent's centre: d = 180 gives edges
    // at -90 and 90 on both axes, whatever the parent's size.
    control.set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
    control.set_offsets(-d / 2, -d / 2, d / 2, d / 2);
    control.set_mouse_filter(MouseFilter::Ignore);
}

}  // namespace

TitleScreen::TitleScreen() : Control("TitleScreen"), studio_web_url(settings::STUDIO_WEB_URL) {
    set_mouse_filter(MouseFilter::Ignore);
    // Keys and the back request arrive through unhandled_input, which this turns on.
    set_unhandled_input(true);
}

TitleScreen::~TitleScreen() = default;

std::unique_ptr<Node> make_title_screen() { return std::make_unique<TitleScreen>(); }

// --- Start-up ------------------------------------------------------------------------------

void TitleScreen::ready() {
    Global& g = global();
    global_ = &g;
    engine()->set_time_scale(1.0);
    g.load_progression();
    g.init_google_play_services();
    g.init_admob();
    choose_images();
    // Music that is already playing goes on instead of starting again.
    if (g.bg_music_player && !g.bg_music_player->is_playing()) g.bg_music_player->play();
    // Only the record's address is kept, so the record must outlive this screen.
    active_theme = &find_theme_or(g.current_theme, SCREEN_FALLBACK_THEME);
    build_screen();
    connect_sign_in_client();
    if (g.login_method == "google") _set_gp_btn_connected(false);
    // The return value is ignored: the answer comes through the authenticated listener, which
    // therefore has to be added first.
    if (sign_in_client) sign_in_client->is_authenticated();
    _start_intro_sequence();
}

// If no file loads, logo_texture stays 0. The layout then leaves out logo_rect, and the idle
// effects, breathing and repeated light bar alike, do not start.
void TitleScreen::choose_images() {
    for (const char* name : LOGO_FILES) {
        logo_texture = optional_game_image(name);
        if (logo_texture) break;
    }
    studio_texture = optional_game_image(STUDIO_LOGO_FILE);
}

void TitleScreen::connect_sign_in_client() {
    // The start-up above has made the client wherever the platform offers one.
    sign_in_client = global().play_games_sign_in_client.get();
    if (!sign_in_client) return;
    // The listener holds a handle instead of this, so a late answer finds a null pointer once the
    // screen is gone and is dropped.
    Handle<TitleScreen> self(this);
    sign_in_listener_ = sign_in_client->authenticated.add([self](bool signed_in) {
        if (TitleScreen* screen = self.get()) screen->_on_sign_in_result(signed_in);
    });
}

void TitleScreen::exit_tree() {
    Control::exit_tree();
    // The client outlives every screen; at the end of the program it may be gone first.
    if (global_ && sign_in_client && sign_in_listener_) sign_in_client->authenticated.remove(sign_in_listener_);
    // Zero means no listener, so a second call removes nothing.
    sign_in_listener_ = 0;
}

// --- Layout --------------------------------------------------------------------------------

void TitleScreen::build_screen() {
    const Vec2 screen = gui_viewport_size();
    full_screen(this);
    full_screen(make_child<TitleBackground>(active_theme->accent));
    particle_canvas = make_child<SparkField>(active_theme->accent, screen);
    full_screen(particle_canvas);
    auto* centre = make_child<CenterContainer>("Centre");
    full_screen(centre)->set_mouse_filter(MouseFilter::Ignore);
    build_panel(*centre);
    build_corner_controls();
    _update_language_texts();
    _build_splash_overlay();
}

void TitleScreen::build_panel(Control& centre) {
    const float w = gui_viewport_size().x;
    center_panel = centre.make_child<PanelContainer>("CenterPanel");
    // A screen 400 px wide gives 368 px, one 720 px wide gives the cap of 480 px. The zero height
    // leaves the height to the contents.
    center_panel->set_custom_minimum_size({std::min(0.92f * w, PANEL_MAX_WIDTH), 0});
    apply_title_panel_look(*center_panel, *active_theme);
    auto* column = center_panel->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", COLUMN_SEPARATION);
    column->set_mouse_filter(MouseFilter::Ignore);

    build_logo_area(*column, std::min(LOGO_MAX_SIZE, 0.42f * w));
    title_lbl = add_title_label(*column, "Title", "", 48, Color{1, 1, 1, 1});
    title_lbl->add_theme_color_override("font_shadow_color", TITLE_SHADOW);
    title_lbl->add_theme_constant_override("shadow_offset_y", 3);
    subtitle_lbl = add_title_label(*column, "Subtitle", "", 20, active_theme->accent);
    column->make_child<Control>("Gap")->set_custom_minimum_size({0, SUBTITLE_GAP});
    build_buttons(*column, w);
}

void TitleScreen::build_logo_area(Control& column, float d) {
    logo_container = column.make_child<Control>("LogoContainer");
    // The 12 extra px leave 6 px above and below the centred square. At its largest breath, 1.04,
    // a 180 px logo grows by 3.6 px on each side and stays within them.
    logo_container->set_custom_minimum_size({d, d + 12});
    logo_container->set_h_size_flags(SIZE_SHRINK_CENTER);
    logo_container->set_mouse_filter(MouseFilter::Ignore);

    auto* backplate = logo_container->make_child<Control>("Backplate");
    centre_square(*backplate, d);
    const Color accent = active_theme->accent;
    // d and accent are captured by value because the drawing happens long after this function has
    // returned. The outer disc's radius of 0.55 d reaches past the square: 99 px against 90 px for
    // d = 180.
    backplate->on_draw.connect(this, [d, accent](DrawList& list) {
        const Vec2 mid{d / 2, d / 2};
        list.add_disc(mid, 0.55f * d, accent.with_alpha(accent.a * 0.16f));
        list.add_disc(mid, 0.42f * d, LOGO_HALO_WARM);
    });
    if (logo_texture) {
        logo_rect = logo_container->make_child<TextureRect>(logo_texture, "Logo");
        logo_rect->set_expand(true);
        logo_rect->set_stretch_mode(StretchMode::KeepAspectCentered);
        centre_square(*logo_rect, d);
        // The breathing scales about this point; without it the logo would not grow evenly around
        // its middle.
        logo_rect->set_pivot({d / 2, d / 2});
    }
    // Made after the logo so that the bar lies over it, and made even without a logo, because
    // set_shine_progress redraws it unconditionally at the reveal.
    shine_overlay = logo_container->make_child<Control>("Shine");
    centre_square(*shine_overlay, d);
    shine_overlay->on_draw.connect(this, [this, d](DrawList& list) {
        const double p = shine_progress;
        // The same limits as SHINE_FROM and SHINE_TO in title_intro.cpp; change them together. The
        // idle value -1 falls below the lower one and draws nothing.
        if (p <= -0.3 || p >= 1.4) return;
        // For d = 180, x runs from about -169 at p = -0.3 through 90 at p = 0.5 to about 382 at p
        // = 1.4, and the slant is 63 px. Both bands so start and end wholly outside the square.
        const float x = float(p) * 1.8f * d - 0.4f * d, slant = 0.35f * d;
        // Two bands leaning left by the slant at the bottom, left unclipped.
        auto band = [&](float left, float width, float alpha) {
            const Vec2 corners[] = {{left, 0}, {left + width, 0}, {left + width - slant, d}, {left - slant, d}};
            list.add_polygon(corners, Color{1, 1, 1, alpha});
        };
        band(x, 26, 0.35f);
        // The thin band starts 34 px along: the 26 px of the first and a gap of 8 px.
        band(x + 34, 6, 0.20f);
    });
}

void TitleScreen::build_buttons(Control& column, float screen_width) {
    // A screen 400 px wide gives 340 px; from about 447 px on the width stays at 380 px.
    const float wide = std::min(0.85f * screen_width, 380.0f);
    play_now_btn = column.make_child<Button>("", "PlayNowButton");
    play_now_btn->set_custom_minimum_size({wide, 76});
    play_now_btn->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_play_now_look(*play_now_btn, *active_theme);
    play_now_btn->pressed.connect(this, [this] { _on_play_now_pressed(); });

    // The column stacks its children in the order they are made, so this call's place puts the
    // sign-in button between PLAY NOW and privacy.
    build_sign_in_button(column, wide);

    privacy_btn = column.make_child<Button>("", "PrivacyButton");
    privacy_btn->set_custom_minimum_size({std::min(0.75f * screen_width, 280.0f), 48});
    privacy_btn->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_privacy_look(*privacy_btn, *active_theme);
    privacy_btn->pressed.connect(this, [this] { _show_privacy_policy(); });
}

void TitleScreen::build_corner_controls() {
    lang_btn = make_child<Button>("", "LanguageButton");
    lang_btn->set_custom_minimum_size({64, 48});
    apply_language_look(*lang_btn, *active_theme);
    lang_btn->set_icon(optional_game_image(LANGUAGE_ICON));
    lang_btn->set_anchors_and_offsets_preset(LayoutPreset::TopRight, {CORNER_MARGIN, CORNER_MARGIN});
    lang_btn->pressed.connect(this, [this] { _cycle_language(); });

    Label* version = add_title_label(*this, "Version", VERSION_TEXT, 16, VERSION_COLOUR);
    // Undoes the centring that add_title_label applies.
    version->set_h_align(HorizontalAlign::Left);
    version->set_anchors_and_offsets_preset(LayoutPreset::BottomLeft, {16, 12});
}

// --- The four actions ----------------------------------------------------------------------

void TitleScreen::_on_play_now_pressed() {
    Global& g = global();
    g.play_click();
    play_now_btn->set_disabled(true);
    // Any method other than google becomes guest, and it is saved before the scene change.
    if (g.login_method != "google") g.login_method = "guest";
    g.save_progression();
    goto_main_menu();
}

void TitleScreen::goto_main_menu() { global().change_scene_with_loading(MAIN_MENU_PATH); }

void TitleScreen::_cycle_language() {
    Global& g = global();
    g.play_click();
    g.current_lang = std::string(next_lang(g.current_lang));
    g.save_progression();
    _update_language_texts();
}

// Called once while the screen is built and again after each language change. The splash is not
// included: it takes its texts once, from the language in force when it is built.
void TitleScreen::_update_language_texts() {
    const Global& g = global();
    const std::string& lang = g.current_lang;
    title_lbl->set_text(title_text("TITLE", lang));
    subtitle_lbl->set_text(title_text("SUBTITLE", lang, studio_web_url));
    play_now_btn->set_text(title_text("PLAY_NOW", lang));
    privacy_btn->set_text(title_text("PRIVACY", lang));
    if (g.login_method == "google") {
        _set_gp_btn_connected(false);
    } else {
        _update_gp_btn_text(title_text("LOGIN_PLAY", lang), GOOGLE_PLAY_ICON);
    }
    // The leading space widens the gap between the icon and the language's name.
    lang_btn->set_text(" " + std::string(lang_display(lang)));
}

void TitleScreen::_show_privacy_policy() {
    global().play_click();
    open_studio_page(studio_web_url, STUDIO_PRIVACY_PATH, "[Welcome] ", "privacy page");
}

// --- Frames and input ----------------------------------------------------------------------

void TitleScreen::process(double dt) {
    particle_canvas->step();
    advance_connecting_dots(dt);
}

// Returning true marks the event as used. During the splash only key and pointer presses and the
// back request are taken; a release or a move returns false.
bool TitleScreen::unhandled_input(const InputEvent& event) {
    if (event.type == InputType::Back) {
        // Back first ends the splash; only a further back request quits the program.
        if (is_intro_active) {
            _skip_splash();
        } else {
            device_quit(0);
        }
        return true;
    }
    if (is_intro_active) {
        const bool press = event.type == InputType::KeyDown || event.type == InputType::PointerDown;
        if (press) _skip_splash();
        return press;
    }
    // Repeats are left out so that an Enter held down to skip the splash does not go on to start
    // the game; that takes a fresh press.
    if (event.type == InputType::KeyDown && !event.repeat && (event.key == Key::Space || event.key == Key::Enter)) {
        _on_play_now_pressed();
        return true;
    }
    return false;
}

}  // namespace zf
