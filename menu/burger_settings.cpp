// The burger menu and the settings overlay.
//
// The burger menu is a small list under the burger button, built afresh at every opening,
// whose five entries open the settings, the squad editor, the daily quests, the lucky wheel
// and the leaderboard. The settings overlay edits the working copy `temp_settings`
// (settings_copy.h): theme swatches preview their theme on the whole menu at once, the volume
// sliders are heard at once, SAVE commits everything and CLOSE puts back what was in force.
#include <algorithm>
#include <array>
#include <memory>

#include "build_settings.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/game_images.h"
#include "kit/labels.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "menu/studio_pages.h"
#include "menu/settings_copy.h"
#include "state/global.h"

namespace zf {

namespace {

// --- Burger menu ---------------------------------------------------------------------------

constexpr float BURGER_WIDTH = 290;
constexpr float BURGER_SCREEN_MARGIN = 16;
constexpr float BURGER_DROP = 10;
// The width is the panel's 290 less the 12 px given to its box on the left and on the right: 290 -
// 24 = 266. A change to the panel's width or margin has to be carried over here by hand.
constexpr Vec2 BURGER_ENTRY_SIZE{266, 54};
constexpr float BURGER_ICON = 28;

// One row of the list. The key does double duty: it is looked up for the translated text and also
// becomes the button's node name, so it must differ from row to row. The icon is a file name
// relative to the game root.
struct BurgerEntry {
    const char* icon;
    const char* key;
    // A pointer to a member function, so the table stays constexpr and needs no menu to exist; the
    // menu is supplied at the press with this->*open.
    void (MainMenu::*open)();
};

// The rows appear from top to bottom in this order.
constexpr std::array<BurgerEntry, 5> BURGER_ENTRIES = {{
    {"settingsicon.svg", "SETTINGS", &MainMenu::_open_settings},
    {"squad_icon.svg", "PLAYER_LIST_BTN", &MainMenu::_open_player_list},
    {"quest_icon.svg", "DAILY_QUESTS_BTN", &MainMenu::_open_daily_quests},
    {"wheel_icon.svg", "LUCKY_WHEEL_BTN", &MainMenu::_open_lucky_wheel},
    {"trophy_icon.svg", "LEADERBOARD_BTN", &MainMenu::_open_leaderboard},
}};

// Where the list's panel stands: under the burger button, its right edges lined up, kept
// 16 px inside the screen.
Vec2 burger_panel_position(const MainMenu& menu) {
    const float screen_w = menu.size().x;
    // Without a burger button, an empty rectangle in the top right corner takes its place: the
    // list then hangs 16 + 0 + 10 = 26 px from the top, its right edge 16 px from the screen's.
    Rect button{screen_w - BURGER_SCREEN_MARGIN, BURGER_SCREEN_MARGIN, 0, 0};
    if (menu.burger_btn) {
        button = menu.burger_btn->global_rect();
        // The button's rectangle is global, while the panel is placed inside a layer that fills
        // the menu, so the menu's own origin is taken off both coordinates.
        button.x -= menu.global_rect().x;
        button.y -= menu.global_rect().y;
    }
    // On a menu 1080 wide the limits are 16 and 1080 - 290 - 16 = 774. A button ending at x = 1070
    // asks for 780 and gets 774. Below a width of 322 the upper limit would drop under the lower
    // one, which std::clamp does not allow; the inner max prevents that, and the list then starts
    // at 16 and may run past the right margin.
    const float left = std::clamp(button.x + button.w - BURGER_WIDTH, BURGER_SCREEN_MARGIN,
                                  std::max(BURGER_SCREEN_MARGIN, screen_w - BURGER_WIDTH - BURGER_SCREEN_MARGIN));
    return {left, button.y + button.h + BURGER_DROP};
}

// Requires active_theme to be set, as it is dereferenced at once. The caller connects the press,
// so this function settles only the looks.
Button* add_burger_entry(MainMenu& menu, Node& column, const BurgerEntry& entry) {
    const ThemeRecord& theme = *menu.active_theme;
    // The text is translated once and not registered under its key, unlike the buttons of the
    // settings overlay. That is enough because the list is rebuilt at each opening and
    // _change_language discards an open one.
    auto* button = column.make_child<Button>(menu.LANG(entry.key), std::string(entry.key));
    button->set_custom_minimum_size(BURGER_ENTRY_SIZE);
    apply_3d_style_to_button(*button, theme.bg_bottom.darkened(0.32f), theme.bg_bottom.darkened(0.52f), 12, 3, 10, 6);
    button->set_icon(texture_load_cached(files_game_root() + entry.icon));
    button->add_theme_constant_override("icon_max_width", BURGER_ICON);
    button->add_theme_constant_override("h_separation", 12);
    button->set_h_align(HorizontalAlign::Left);
    menu.use_menu_font(*button, 24);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        button->add_theme_color_override(colour, menu.white);
    button->add_theme_color_override("font_shadow_color", Color{0, 0, 0, 0.45f});
    button->add_theme_constant_override("shadow_offset_y", 2);
    return button;
}

// --- Settings overlay ----------------------------------------------------------------------

constexpr float SETTINGS_MIN_WIDTH = 660;
constexpr float SETTINGS_DROP = 30;
constexpr float SCROLL_WIDTH = 600;
constexpr float SCROLL_MAX_HEIGHT = 800;
// Share of the menu's height given to the scrolling part, until SCROLL_MAX_HEIGHT takes over at a
// height of about 1231 (800 / 0.65).
constexpr float SCROLL_HEIGHT_SHARE = 0.65f;
constexpr Vec2 SWATCH_SIZE{80, 80};
constexpr Vec2 FOOTER_BUTTON_SIZE{250, 75};
constexpr Vec2 ACHIEVEMENTS_SIZE{400, 60};
constexpr Vec2 LINK_BUTTON_SIZE{400, 55};
constexpr Color ACHIEVEMENTS_GREEN = Color::rgba8(34, 160, 80);
constexpr Color CLOSE_EDGE = Color::rgba8(200, 40, 40);
constexpr Color VERSION_GREY = Color::rgba8(150, 155, 165);
constexpr const char* VERSION_LINE = "Zorvan Futbol v1.0.8";

// The three channel volumes sit one level down, inside the vol_settings value, unlike the master
// volume. When that value is absent the caller's fallback is the answer.
double channel_or(const ValueMap& temp, std::string_view channel, double fallback) {
    const Value* channels = temp.find("vol_settings");
    return channels ? (*channels)[channel].as_real(fallback) : fallback;
}

// The studio's address without scheme or path, as the web-site button shows it.
std::string web_host(std::string_view address) {
    // Three characters are skipped past the start of the separator, the length of "://". Without a
    // slash after the host, find gives npos and substr keeps the whole rest; an empty address
    // stays empty, which makes build_account_section leave the button out.
    if (const size_t scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    return std::string(address.substr(0, address.find('/')));
}


// Sets what the overlay's text buttons share. The face and edge colours are left to
// apply_3d_style_to_button, which each caller runs afterwards. The shrink flag keeps a button at
// its given width instead of stretching it across the column.
void style_menu_button(MainMenu& menu, Button& button, Vec2 size, float font_size) {
    button.set_custom_minimum_size(size);
    button.set_h_size_flags(SIZE_SHRINK_CENTER);
    menu.use_menu_font(button, font_size);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        button.add_theme_color_override(colour, menu.white);
}

// The chosen swatch differs by its white edge alone. Both variants use the same widths and
// margins, so choosing a theme does not shift the grid.
std::shared_ptr<StyleBoxFlat> swatch_box(const ThemeRecord& theme, bool chosen) {
    return flat_box(theme.pitch_1, chosen ? Color{1, 1, 1, 1} : theme.pitch_2.lightened(0.3f), BoxSides::all(8), 10,
                    BoxSides::all(8));
}

// A column that keeps its children centred.
VBoxContainer* add_centred_column(Node& parent, const std::string& name, float separation) {
    auto* column = parent.make_child<VBoxContainer>(name);
    column->set_alignment(BoxAlignment::Center);
    column->add_theme_constant_override("separation", separation);
    return column;
}

// The order matters: the overlay reads temp_settings and active_theme while it is being built, so
// the choice is stored and the theme applied before the rebuild. Nothing is written to the
// progression file here; the global theme is changed only as a preview until SAVE or CLOSE.
void on_theme_swatch_pressed(MainMenu& menu, const std::string& theme_name) {
    menu.temp_settings.set("current_theme", theme_name);
    global().current_theme = theme_name;
    menu.update_theme_visuals();
    // The pressed swatch is a child of this overlay and its handler is still running, so the
    // overlay is queued for freeing, not deleted on the spot.
    if (menu.settings_overlay) menu.settings_overlay->queue_free();
    menu.setup_settings_overlay();  // in the new colours, every unsaved choice kept
    // setup_settings_overlay leaves the new layer hidden, so it has to be shown again.
    menu.settings_overlay->show();
}

// The commit comes first because save_progression is called on Global, not on the working copy;
// saving earlier would miss the new choices. The theme and both music volumes are then refreshed
// from the committed state.
void save_settings(MainMenu& menu) {
    Global& g = global();
    commit_settings(menu.temp_settings, g);
    g.save_progression();
    menu.update_theme_visuals();
    g._update_bg_music_volume();
    g._update_goal_music_volume();
    if (menu.settings_overlay) menu.settings_overlay->hide();
}

void build_theme_section(MainMenu& menu, VBoxContainer& content) {
    auto* section = add_centred_column(content, "ThemeSection", 12);
    menu.add_section_header(*section, "SEC_THEME");
    // Six swatches to a row take 6 * 80 + 5 * 12 = 540 px, which fits the 600 px scroll area; a
    // seventh column would need 632.
    auto* grid = section->make_child<GridContainer>(6, "Swatches");
    grid->set_h_size_flags(SIZE_SHRINK_CENTER);
    grid->add_theme_constant_override("h_separation", 12);
    // Read from the working copy, so the mark follows the theme being previewed.
    const std::string chosen = menu.temp_settings["current_theme"].as_string();
    for (const ThemeRecord& theme : themes()) {
        auto* swatch = grid->make_child<Button>("", "Swatch_" + std::string(theme.name));
        swatch->set_custom_minimum_size(SWATCH_SIZE);
        auto look = swatch_box(theme, theme.name == chosen);
        // One box is shared by the three states, so hovering or pressing does not hide which
        // swatch is chosen.
        for (const char* state : {"normal", "hover", "pressed"}) swatch->add_theme_style_override(state, look);
        swatch->pressed.connect(&menu, [&menu, name = std::string(theme.name)] { on_theme_swatch_pressed(menu, name); });
    }
}

// The controls start from temp_settings, not from Global. This is what lets the overlay be rebuilt
// after a theme press without losing edits; the literals are fallbacks for values that cannot be
// read.
void build_game_section(MainMenu& menu, VBoxContainer& content) {
    auto* section = add_centred_column(content, "GameSection", 12);
    menu.add_section_header(*section, "SEC_GAME");
    auto* column = add_centred_column(*section, "GameSettings", 30);
    menu.add_magnetic_slider_to_vbox(*column, "SPEED", "LBL_SPEED", menu.temp_settings["match_duration"].as_real(1));
    menu.add_centered_toggle_to_vbox(*column, "SHAKE", "LBL_SHAKE", menu.temp_settings["shake_enabled"].as_bool(true));
    menu.add_centered_toggle_to_vbox(*column, "VIBRATION", "LBL_VIBRATION",
                                menu.temp_settings["vibration_enabled"].as_bool(true));
}

void build_audio_section(MainMenu& menu, VBoxContainer& content) {
    auto* section = add_centred_column(content, "AudioSection", 12);
    menu.add_section_header(*section, "SEC_AUDIO");
    auto* grid = section->make_child<GridContainer>(2, "Volumes");
    grid->set_h_size_flags(SIZE_SHRINK_CENTER);  // clear of the scroll bar
    grid->add_theme_constant_override("h_separation", 20);
    grid->add_theme_constant_override("v_separation", 18);
    // The master volume has a key of its own in the working copy, whereas the other three go
    // through channel_or. Each channel brings its own fallback, and all four sliders run from 0 to
    // 1.
    menu.add_slider_to_grid(*grid, "MASTER", "LBL_MASTER", menu.temp_settings["master_vol"].as_real(1.0), 0.0, 1.0);
    menu.add_slider_to_grid(*grid, "menu_music", "LBL_MENU_MUSIC", channel_or(menu.temp_settings, "menu_music", 0.4), 0.0, 1.0);
    menu.add_slider_to_grid(*grid, "stadium", "LBL_STADIUM", channel_or(menu.temp_settings, "stadium", 0.55), 0.0, 1.0);
    menu.add_slider_to_grid(*grid, "music", "LBL_MUSIC", channel_or(menu.temp_settings, "music", 0.85), 0.0, 1.0);
}

void build_account_section(MainMenu& menu, VBoxContainer& content) {
    auto* section = add_centred_column(content, "AccountSection", 12);
    menu.add_section_header(*section, "SEC_ACCOUNT");
    auto* column = add_centred_column(*section, "Account", 15);

    // The button's own text is empty: the icon and the words are children in a row, centred
    // together as one group.
    auto* achievements = column->make_child<Button>("", "AchievementsButton");
    style_menu_button(menu, *achievements, ACHIEVEMENTS_SIZE, 26);
    apply_3d_style_to_button(*achievements, ACHIEVEMENTS_GREEN, std::nullopt, 14, 4, 14, 6);
    auto* inside = achievements->make_child<HBoxContainer>("Content");
    inside->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    inside->set_alignment(BoxAlignment::Center);
    // The row covers the whole button, so it must ignore the mouse or it would take the presses
    // meant for the button.
    inside->set_mouse_filter(MouseFilter::Ignore);
    // The logo is optional; without it the row holds the text alone, still centred.
    if (const TextureId logo = optional_game_image("google_play_logo.svg")) {
        auto* icon = inside->make_child<TextureRect>(logo, "Icon");
        icon->set_expand(true);
        icon->set_stretch_mode(StretchMode::KeepAspectCentered);
        icon->set_custom_minimum_size({26, 26});
        icon->set_v_size_flags(SIZE_SHRINK_CENTER);
    }
    Label* text = add_label(*inside, "Text", menu.LANG("ACHIEVEMENTS_BTN"), {26, menu.white}, menu.custom_font);
    text->set_v_size_flags(SIZE_SHRINK_CENTER);
    // The inner label is registered, not the button, because the translated words are in the
    // label.
    menu.register_label(*text, "ACHIEVEMENTS_BTN");
    achievements->pressed.connect(&menu, [] {
        global().play_click();
        global().show_achievements();
    });

    auto* privacy = column->make_child<Button>(menu.LANG("PRIVACY_POLICY"), "PrivacyButton");
    style_menu_button(menu, *privacy, LINK_BUTTON_SIZE, 26);
    apply_3d_style_to_button(*privacy, menu.active_theme->bg_bottom.lightened(0.12f), std::nullopt, 14, 4, 14, 6);
    menu.register_label(*privacy, "PRIVACY_POLICY", LabelKind::button);
    privacy->pressed.connect(&menu, [] {
        global().play_click();
        open_studio_page(settings::STUDIO_WEB_URL, STUDIO_PRIVACY_PATH, "[MainMenu] ", "privacy page");
    });

    // The web-site button shows the studio's address, so a build without one has none.
    if (const std::string host = web_host(settings::STUDIO_WEB_URL); !host.empty()) {
        // This text is an address and not a translated phrase, so it is not registered under a key
        // as the privacy button's is.
        auto* site = column->make_child<Button>(host + " \u2197", "WebSiteButton");
        style_menu_button(menu, *site, LINK_BUTTON_SIZE, 24);
        apply_3d_style_to_button(*site, menu.active_theme->bg_bottom.lightened(0.12f), std::nullopt, 14, 4, 14, 6);
        site->pressed.connect(&menu, [] {
            global().play_click();
            open_studio_page(settings::STUDIO_WEB_URL, {}, "[MainMenu] ", "studio web site");
        });
    }
    add_label(*column, "Version", VERSION_LINE, {20, VERSION_GREY}, menu.custom_font)->set_h_align(HorizontalAlign::Center);
}

// The footer goes into the dialog's column, beside the scroll area and not inside it, so CLOSE and
// SAVE stay in view however far the sections are scrolled.
void build_settings_footer(MainMenu& menu, VBoxContainer& column) {
    const ThemeRecord& theme = *menu.active_theme;
    auto* row = column.make_child<HBoxContainer>("Footer");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    auto* close_btn = row->make_child<Button>(menu.LANG("CLOSE"), "CloseButton");
    auto* save_btn = row->make_child<Button>(menu.LANG("SAVE"), "SaveButton");
    for (Button* button : {close_btn, save_btn}) style_menu_button(menu, *button, FOOTER_BUTTON_SIZE, 30);
    apply_3d_style_to_button(*close_btn, theme.bg_bottom.lightened(0.12f), CLOSE_EDGE, 14, 5);
    apply_3d_style_to_button(*save_btn, theme.bg_bottom.lightened(0.12f), theme.accent, 14, 5);
    menu.register_label(*close_btn, "CLOSE", LabelKind::button);
    menu.register_label(*save_btn, "SAVE", LabelKind::button);
    close_btn->pressed.connect(&menu, [&menu] { menu._close_settings(); });
    save_btn->pressed.connect(&menu, [&menu] { save_settings(menu); });
}

}  // namespace

// --- Burger menu ---------------------------------------------------------------------------

void MainMenu::_toggle_burger_menu() {
    // This pointer is the only record of whether the list is open. It is cleared along with
    // queue_free, so the next call builds a new list instead of freeing the old one twice.
    if (burger_menu_overlay) {
        burger_menu_overlay->queue_free();
        burger_menu_overlay = {};
        return;
    }
    global().play_click();
    auto* layer = make_child<Control>("BurgerMenu");
    layer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    // A press anywhere outside the list closes it without running an entry.
    layer->on_gui_input.connect(this, [this](const InputEvent& event) {
        // Only the pointer going down counts; a move or a release over the layer leaves the list
        // open.
        if (event.type == InputType::PointerDown) _toggle_burger_menu();
    });
    burger_menu_overlay = layer;

    const ThemeRecord& theme = *active_theme;
    auto* panel = layer->make_child<PanelContainer>("Panel");
    auto box = flat_box(theme.bg_bottom.darkened(0.24f), theme.accent, {2, 2, 2, 4}, 18, BoxSides::all(12));
    box->shadow_color = Color{0, 0, 0, 0.55f};
    box->shadow_size = 18;
    box->shadow_offset = {0, 6};
    panel->add_theme_style_override("panel", box);
    panel->set_position(burger_panel_position(*this));
    // The minimum height is zero, so the entries decide how tall the panel is.
    panel->set_custom_minimum_size({BURGER_WIDTH, 0});

    auto* column = panel->make_child<VBoxContainer>("Entries");
    column->add_theme_constant_override("separation", 8);
    for (const BurgerEntry& entry : BURGER_ENTRIES) {
        Button* button = add_burger_entry(*this, *column, entry);
        // An entry can be pressed while the list is open, so the toggle closes it here. The
        // handler belongs to a button in that list and goes on to call the entry's function, which
        // relies on the list being queued for freeing and not destroyed at once.
        button->pressed.connect(this, [this, open = entry.open] {
            _toggle_burger_menu();  // closes it first
            (this->*open)();
        });
    }
}

// --- Settings overlay ----------------------------------------------------------------------

void MainMenu::_open_settings() {
    // The working copy is renewed before the overlay is built, since the builders take their
    // starting values from it. SAVE and CLOSE merely hide the overlay, so the one from the last
    // visit is discarded here.
    temp_settings = settings_working_copy(global());
    if (settings_overlay) settings_overlay->queue_free();
    setup_settings_overlay();
    settings_overlay->show();
}

// Builds the overlay hidden and points settings_overlay at it without freeing a previous one: the
// caller must do that first and call show afterwards. Both active_theme and temp_settings must be
// ready.
void MainMenu::setup_settings_overlay() {
    const ThemeRecord& theme = *active_theme;
    // A clear full-screen layer: nothing behind the overlay takes a press while it is shown.
    ColorRect* layer = add_dimmer(0.0f, "SettingsOverlay");
    layer->hide();
    settings_overlay = layer;
    auto box = flat_box(theme.bg_bottom.darkened(0.2f), theme.accent, BoxSides::all(4), 25, {30, 24, 30, 24});
    box->shadow_color = Color{0, 0, 0, 0.6f};
    box->shadow_size = 40;
    box->shadow_offset = {0, 12};
    // The column stands inside a node named Centre under the layer. The offset below finds it by
    // that name, so the two must agree.
    VBoxContainer* column = add_dialog_column(*layer, box, SETTINGS_MIN_WIDTH, 18);
    // The centring box starts twice the drop lower, so the panel's centre moves down by the drop.
    layer->get_node_as<Control>("Centre")->set_offset(Side::Top, 2 * SETTINGS_DROP);
    Label* title = column->add_child(create_label_node("SETTINGS", white, 55));
    title->set_h_align(HorizontalAlign::Center);

    auto* scroll = column->make_child<ScrollArea>("Scroll");
    // The height is fixed when the overlay is built: a menu 1000 high gives 650, one 1400 high
    // would give 910 and is held at 800.
    scroll->set_custom_minimum_size({SCROLL_WIDTH, std::min(SCROLL_MAX_HEIGHT, SCROLL_HEIGHT_SHARE * size().y)});
    scroll->set_h_size_flags(SIZE_SHRINK_CENTER);
    scroll->set_h_mode(ScrollMode::Disabled);
    scroll->v_bar()->add_theme_constant_override("thickness", 5);
    scroll->v_bar()->add_theme_style_override("grabber", flat_box(theme.accent.lightened(0.1f), 2.5f, {}));
    auto* content = scroll->make_child<VBoxContainer>("Content");
    content->set_h_size_flags(SIZE_EXPAND_FILL);
    content->add_theme_constant_override("separation", 40);
    build_theme_section(*this, *content);
    build_game_section(*this, *content);
    build_audio_section(*this, *content);
    build_account_section(*this, *content);
    build_settings_footer(*this, *column);
}

// The old values go back first, so that the repaint uses the restored theme. No save is made here.
void MainMenu::_close_settings() {
    restore_settings_in_force(temp_settings, global());
    update_theme_visuals();
    if (settings_overlay) settings_overlay->hide();
}

}  // namespace zf
