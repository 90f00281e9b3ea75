// The main menu screen ("main_menu"): three tab pages side by side (0 statistics, 1 team
// selection, 2 shop) in a clipped row that slides sideways, the bottom navigation bar, and
// the overlays that open over them. Everything is built in code when the screen enters the
// tree; leaving the menu (a match, the title screen) frees it all, and the shared state keeps
// what lasts. Texts come from the menu text table in the current language, colours from the
// theme in force (`active_theme`), and every text uses the menu font (`custom_font`).
//
// The implementation is split by concern, frame in menu/, tabs and overlays in features/:
//   menu/main_menu_startup.cpp      start-up, outside-service listeners, leaving the tree
//   menu/team_page.cpp              page 1: top row, team columns, list box, start button
//   menu/page_sizes.h               page 1's sizes in the wide and the tall layout
//   menu/menu_styles.cpp            labelled-control registry, theme and text refresh
//   menu/menu_dialogs.cpp           dimmer, centred panel and flat buttons of every dialog
//   menu/settings_widgets.cpp       labels, section headers, sliders and toggles
//   menu/ball_preview.cpp           a team's ball in the menu and the badge cache
//   menu/team_lists.cpp             league filters, search, both team lists, RANDOM
//   menu/league_filter.*            the filter rows and which teams a side lists
//   menu/click_wiring.cpp           the click sound on every button built at start-up
//   menu/sign_in_prompt.cpp         the guest's sign-in prompt (texts: sign_in_texts.h)
//   menu/menu_texts.*               the menu's text table, read through LANG
//   menu/language_start.cpp         language change, start button, start of a match
//   menu/tabs_nav.cpp               tab row, skeleton pages, tab switch, navigation bar
//   menu/burger_settings.cpp        burger menu and settings overlay (its working copy:
//                                   settings_copy.cpp)
//   menu/squad_editor.cpp           squad editor (its rules: squad_rules.cpp; its team
//                                   picker and look: squad_team_picker.cpp, squad_editor_look.cpp)
//   menu/favorite_team.cpp          favourite buttons and the favourite change
//   features/stats_tab.cpp          statistics page (its cards: stats_cards.cpp, stats_blocks.*;
//                                   its figures: stats_figures.*)
//   features/shop_tab.cpp           shop page and the shop's notification dot (its shelves:
//                                   shop_items.cpp; quests: shop_quests.cpp; rules: shop_rules.*)
//   features/tab_page.*             the frame and builders both pages share
//   features/menu_input.cpp         arrow keys, swipes and the back request (the swipe
//                                   rule: menu/menu_swipe.cpp)
//   features/rewarded_videos.cpp    rewarded videos and their events
//   features/prize_dialog.cpp       prize dialog
//   features/daily_quests_overlay.cpp, features/lucky_wheel_overlay.cpp,
//   features/leaderboard_overlay.cpp  the overlays of the burger menu (the leaderboard's own
//                                   texts: leaderboard_texts.*; its web request: score_sync.*)
//   features/toast_exit.cpp         toasts and the exit confirmation
// The later features read and write these members directly, as the frame does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "build_settings.h"
#include "engine/data/value.h"
#include "engine/platform/listeners.h"
#include "engine/ui/control.h"
#include "menu/menu_swipe.h"
#include "state/content/themes.h"

namespace zf {

class Advertising;
struct AdError;
class Button;
class ColorRect;
class DropDown;
class Font;
class GridContainer;
class HBoxContainer;
class HSlider;
class Label;
class Panel;
class PanelContainer;
class PopupList;
class ScrollArea;
class Separator;
class StyleBoxFlat;
class TextField;
class Tween;
class VBoxContainer;

// How a labelled control is re-texted when the language or the theme changes.
enum class LabelKind {
    label,             // a label: the key's text
    label_upper,       // a label: the key's text in capitals
    label_team_stats,  // a label: the key's text with the favourite's name, in capitals
    button,            // a button: the key's text
    placeholder,       // a text field's placeholder: the key's text
    button_lang,       // a button: a blank and the current language code
    currency_val,      // a label: the coin balance
    currency,          // a label: the coin balance and the coin word
};

// One entry of the labelled-control registry.
struct LabelEntry {
    Handle<Control> node;
    std::string key;  // a key of the menu text table (unused by the three last kinds)
    LabelKind type = LabelKind::label;
    bool on_bg = false;  // stands on the background: gets the on-background text colours
};

// The two stops of the full-screen background.
struct BackgroundGradient {
    Color top, bottom;
};

// One button of the navigation bar and the bar under it.
struct NavBarButton {
    Handle<Button> btn;
    Handle<Control> indicator;
};

// The text table of the menu, read in the current language of the shared state.
struct MenuLang {
    // The key's text; the key itself when the table lacks it.
    std::string operator()(std::string_view key) const;
    // The key's text; the caller's default when the table lacks it.
    std::string operator()(std::string_view key, std::string_view fallback) const;
};

class MainMenu : public Control {
public:
    static constexpr const char* SCREEN_PATH = "main_menu";

    MainMenu();
    ~MainMenu() override;

    // --- Shared members (read by every part of the menu) -----------------------------------
    MenuLang LANG;
    std::shared_ptr<Font> custom_font;
    const ThemeRecord* active_theme = nullptr;
    Color white{1, 1, 1, 1};
    BackgroundGradient bg_grad;
    std::vector<LabelEntry> ui_labels;
    std::vector<Handle<Separator>> ui_separators;
    int current_tab = 1;
    bool is_tablet = false;       // wide screen (height / width below 1.9), chosen again on a resize
    float content_width = 660;    // of the team lists' box and the start button
    std::unordered_map<std::string, TextureId> badge_textures;  // short code -> badge, 0 for none

    // --- Tab row and navigation bar --------------------------------------------------------
    Handle<Control> background;
    Handle<Control> tab_container;
    Handle<HBoxContainer> tabs_hbox;
    Handle<PanelContainer> nav_bar_panel;
    std::vector<NavBarButton> nav_bar_btns;
    Handle<Panel> shop_notification_dot;

    // --- Swipes (menu input) ---------------------------------------------------------------
    MenuSwipe swipe;  // swipe_start, swipe_active, gesture_direction, swipe_threshold

    // --- Pages built later -----------------------------------------------------------------
    Handle<ScrollArea> stats_scroll;
    Handle<ScrollArea> shop_scroll_node;
    Handle<ScrollArea> shop_balls_scroll;
    Handle<ScrollArea> shop_hats_scroll;
    bool is_refreshing_stats = false;
    bool is_refreshing_shop = false;

    // --- Rewarded videos -------------------------------------------------------------------
    bool is_rewarded_loading = false;
    std::string active_reward_purpose = "general";  // "general" or "wheel"
    std::function<void()> wheel_on_reward_callback;
    std::function<void()> current_wheel_status_callback;

    // --- Team-selection page ---------------------------------------------------------------
    Handle<Button> lang_btn;
    Handle<PopupList> lang_popup;
    Handle<Button> burger_btn;
    Handle<Control> burger_menu_overlay;
    Handle<Control> home_lbl, away_lbl;
    Handle<Control> home_preview, away_preview;
    Handle<Button> fav_h_btn, fav_a_btn;
    Handle<DropDown> league_dropdown_home, league_dropdown_away;
    Handle<TextField> search_bar_home, search_bar_away;
    Handle<Button> rand_h_btn, rand_a_btn;
    Handle<ScrollArea> main_scroll;
    Handle<VBoxContainer> home_list, away_list;
    Handle<Button> start_match_btn;
    std::vector<std::string> TEAM_NAMES;
    bool home_selected = false;
    bool away_selected = false;

    // --- Leaderboard and web score sync (features/leaderboard_overlay.cpp) ------------------
    std::string score_service_url = settings::SCORE_SERVICE_URL;  // empty: a sync fails with a line
    std::string studio_web_url = settings::STUDIO_WEB_URL;        // the web leaderboard's site

    // --- Overlays --------------------------------------------------------------------------
    Handle<Control> settings_overlay;
    Handle<Control> player_list_overlay;
    ValueMap temp_settings;

    // --- Start-up and leaving (main_menu_startup.cpp, team_page.cpp) ------------------------
    void ready() override;
    void exit_tree() override;
    void process(double dt) override;
    bool unhandled_input(const InputEvent& event) override;

    // --- Styles, theme and text refresh (menu_styles.cpp) ----------------------------------
    void register_label(Control& node, std::string key, LabelKind type = LabelKind::label, bool on_bg = false);
    // Text that reads on a face: dark on a light face, white otherwise.
    Color text_on_face(Color face) const;
    // The menu font at a size, for a control's text.
    void use_menu_font(Control& control, float size) const;
    void update_theme_visuals();
    // The separators, statistics values and labelled controls under `within` (everywhere when
    // null) get the looks and texts of the theme and language in force: what the refresh gives
    // a page's first build, given also to a page built again in place (after an equip, a
    // claim, with fresh figures).
    void restyle_texts(const Node* within);
    void style_popup_menu(PopupList* popup);

    // --- Dialog parts (menu_dialogs.cpp) ----------------------------------------------------
    // A full-screen dimmer above everything shown now, taking every touch meant for the menu.
    ColorRect* add_dimmer(float alpha, const std::string& name = "Dimmer");
    // A panel of the given look centred on the dimmer, at least min_width wide; returns the
    // centred column inside it.
    VBoxContainer* add_dialog_column(Control& dimmer, std::shared_ptr<StyleBoxFlat> look, float min_width,
                                     float separation);
    // A centred text that wraps between words.
    Label* add_dialog_text(Control& parent, const std::string& text, float size, Color color);
    // A button with one flat look (corner radius 12) in every state.
    Button* add_flat_button(Control& parent, const std::string& text, Vec2 min_size, float text_size, Color face,
                            Color text_color);

    // --- Settings widgets (settings_widgets.cpp) -------------------------------------------
    // A new label for the caller to place, registered as a labelled control on the background.
    std::unique_ptr<Label> create_label_node(const std::string& key, Color color, float font_size);
    void add_section_header(VBoxContainer& column, const std::string& key);
    void add_slider_to_grid(GridContainer& grid, const std::string& id, const std::string& key, double value,
                            double min_value, double max_value);
    void add_magnetic_slider_to_vbox(Control& parent, const std::string& id, const std::string& key, double value);
    void apply_modern_slider(HSlider& slider);
    void add_centered_toggle_to_vbox(Control& parent, const std::string& id, const std::string& key, bool state);

    // --- Ball preview (ball_preview.cpp) ---------------------------------------------------
    void draw_ball_preview(const Control& control, DrawList& list, bool is_home = true,
                           const std::string& team_name = {});
    TextureId get_badge_texture(const std::string& short_code);

    // --- Team lists (team_lists.cpp) -------------------------------------------------------
    void setup_filters();
    void _on_filter_changed();
    void populate_teams();
    void _on_random_team_pressed(bool is_home);

    // --- Click wiring and sign-in prompt (click_wiring.cpp, sign_in_prompt.cpp) -------------
    void _connect_all_buttons(Node& node);
    void show_google_play_prompt();

    // --- Language change and start of a match (language_start.cpp) ------------------------
    void _change_language(const std::string& lang_code);
    void _update_start_button_display();
    void _on_start_match();

    // --- Tabs and navigation (tabs_nav.cpp) ------------------------------------------------
    void _init_tab_sizes();
    std::unique_ptr<Control> _create_skeleton_loader(const std::string& tab_type = "stats");
    void _switch_tab(int idx, bool instant = false);
    void _refresh_stats_tab();
    void _build_bottom_nav();

    // --- Burger menu and settings (burger_settings.cpp) ------------------------------------
    void _toggle_burger_menu();
    void _open_settings();
    void setup_settings_overlay();
    // CLOSE and the back request: the theme and the music levels in force at opening return.
    void _close_settings();

    // --- Squad editor (squad_editor.cpp) ---------------------------------------------------
    void _open_player_list();
    void setup_player_list_overlay();

    // --- Favourite team (favorite_team.cpp) ------------------------------------------------
    void _update_fav_buttons();
    void _set_favorite_team(bool is_home);
    void show_fav_change_confirmation(const std::string& target_team);
    void _execute_favorite_team_change(const std::string& target_team);

    // --- Statistics and shop pages (features/stats_tab.cpp, features/shop_tab.cpp) ----------
    // A new page, built afresh from the shared state each time.
    std::unique_ptr<Control> _build_stats_tab();
    std::unique_ptr<Control> _build_shop_tab();
    void _refresh_shop_tab();
    void _update_shop_notification();

    // --- Menu input and back request (features/menu_input.cpp) -----------------------------
    void _input(const InputEvent& event);
    void _on_back_request();
    bool _is_pos_in_shop_carousels(Vec2 pos) const;

    // --- Rewarded videos and prize dialog (features/rewarded_videos.cpp, prize_dialog.cpp) ---
    void _setup_admob();
    void _connect_admob_signals(Advertising& service);
    void _request_rewarded_ad();
    void _show_admob_rewarded();
    bool _show_admob_rewarded_for_wheel(std::function<void()> on_reward_callback);
    void _on_admob_initialized(const std::string& status);
    void _on_rewarded_ad_loaded();
    void _on_rewarded_video_earned(const std::string& reward_type, int amount);
    void _on_rewarded_dismissed();
    void _on_rewarded_failed_to_show(const AdError& error);
    void _on_rewarded_failed_to_load(const AdError& error);
    void _show_prize_dialog(const std::string& title_txt, const std::string& amount_txt,
                            const std::string& sub_txt = {});

    // --- Overlays of the burger menu (features/*_overlay.cpp) ------------------------------
    void _open_daily_quests();
    void _open_lucky_wheel();
    void _open_leaderboard();
    void _sync_score_to_web(const std::string& player_name, const std::string& team_name, int64_t goals);

    // --- Toast and exit confirmation (features/toast_exit.cpp) -----------------------------
    void _show_toast(const std::string& text);
    void _show_exit_confirmation();

private:
    // The outside-service listeners of this visit, removed when the menu leaves the tree.
    struct AdListeners {
        ListenerScope initialized, loaded, earned, dismissed, failed_to_show, failed_to_load;
    } ad_listeners_;

    // Start-up, before and after its one-frame wait.
    void start_up();
    void build_after_first_frame();
    // The wide or tall sizes and the content width for the layout in force; true when they
    // differ from those the pages were built with.
    bool choose_page_sizes();
    void connect_advertising();
    void build_background();
    void build_tab_strip();
    void fill_temp_settings();
    void request_sign_in_prompt();

    // Parts of the theme and text refresh (menu_styles.cpp).
    void retext(const LabelEntry& entry);
    void recolour(const LabelEntry& entry);
    void restyle_corner_buttons();
    void restyle_nav_bar();
    void restyle_filters();
    void restyle_start_button();
    void restyle_random_buttons();
    void restyle_list_scroll_bar();

    // Tab row (tabs_nav.cpp).
    std::shared_ptr<Tween> tab_slide_;
    Vec2 sized_for_{0, 0};  // the screen size the pages were last sized to
    void size_page(Control& page) const;
    // Puts a newly built page in the row at idx in place of the page there (freed), sized to
    // the screen and wired to the click; returns it.
    Control* place_page(int idx, std::unique_ptr<Control> page);
    void replace_skeleton(int idx);
    void show_tab_position(int idx, bool instant);
    void build_nav_column(HBoxContainer& row, int idx);

    // Page 1, team selection (team_page.cpp).
    std::unique_ptr<Control> build_team_page();
    void rebuild_team_page();
    void build_language_list();
    void build_top_row(VBoxContainer& page);
    void build_team_columns(VBoxContainer& page);
    void build_team_column(HBoxContainer& row, bool is_home);
    void build_team_scroll(VBoxContainer& page);
    void build_start_button(VBoxContainer& page);
};

// The theme of a name, the "Turkuaz" theme for a name that is not in the table.
const ThemeRecord& menu_theme(std::string_view name);

// A new main menu screen (registered as "main_menu").
std::unique_ptr<Node> make_main_menu();

}  // namespace zf
