// The leaderboard overlay: the player's scorecard, the global leaderboard's card with the
// sync button and the link to the studio's web leaderboard, and the close button. Syncing
// sends the favourite team's goal total to the game-services leaderboard and to the studio's
// score service; the web request's outcome is told in a toast.
#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/ui/ui.h"
#include "features/leaderboard_texts.h"
#include "features/overlay_frame.h"
#include "features/score_sync.h"
#include "features/tab_page.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "menu/studio_pages.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float DIMMER_ALPHA = 0.85f;
constexpr Color HINT_TEXT = Color::rgba8(220, 230, 245);
constexpr Color SCORE_GOLD = Color::rgba8(255, 215, 0);
constexpr Color DARK_BUTTON_TEXT = Color::rgba8(20, 15, 0);
constexpr Color CLOSE_FACE = Color::rgba8(200, 45, 45);
constexpr Color CLOSE_EDGE = Color::rgba8(130, 25, 25);
constexpr float PANEL_WIDTH_SHARE = 0.94f;
constexpr float PANEL_MAX_WIDTH = 620;

// One of the overlay's own texts in the player's language.
std::string overlay_text(std::string_view key) {
    return std::string(leaderboard_texts().text(global().current_lang, key).value_or(key));
}

// The panel: the overlays' accent panel with a thinner rim and a softer shadow.
constexpr AccentPanel PANEL{.margins = {30, 26, 30, 26},
                            .border = {2, 2, 2, 4},
                            .shadow = Color::rgba8(0, 0, 0, 150),
                            .shadow_size = 26,
                            .shadow_offset = {0, 8}};

void add_scorecard(VBoxContainer& column, const MainMenu& menu) {
    const Global& g = global();
    auto* card = column.make_child<PanelContainer>("Scorecard");
    card->add_theme_style_override("panel",
                                   flat_box(menu.active_theme->bg_bottom.darkened(0.35f), 16, {18, 12, 18, 14}));
    auto* inner = card->make_child<VBoxContainer>("Column");
    inner->add_theme_constant_override("separation", 6);
    add_menu_label(*inner, menu, menu.LANG("LEADERBOARD_LOCAL_TITLE"), 20, menu.active_theme->accent, "Header");
    auto* row = inner->make_child<HBoxContainer>("Row");
    const std::string& team = g.favorite_team.empty() ? g.home_team_name : g.favorite_team;
    Label* who =
        add_menu_label(*row, menu, g.get_active_custom_player_name() + " - " + team, 26, Color{1, 1, 1, 1}, "Who");
    who->set_h_size_flags(SIZE_EXPAND_FILL);
    who->set_ellipsis(true);
    add_menu_label(*row, menu, std::to_string(g.favorite_team_goals_scored) + " " + menu.LANG("GOALS_SUFFIX"), 26,
                   SCORE_GOLD, "Goals");
}

// The sync and web buttons: raised in the accent, with text that reads on it.
Button* add_accent_button(VBoxContainer& column, const MainMenu& menu, const std::string& text, Vec2 min_size,
                          float bottom_darken, const std::string& name) {
    const Color accent = menu.active_theme->accent;
    const Color text_colour = accent.luminance() > 0.5f ? DARK_BUTTON_TEXT : Color{1, 1, 1, 1};
    Button* button = add_menu_button(column, menu, text, 22, text_colour, min_size, name);
    button->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_3d_style_to_button(*button, accent, accent.darkened(bottom_darken), 14, 4.5f, 20, 10);
    return button;
}

// The sync button: the goal total recounted, then sent to both leaderboards; a press while
// the last sync still waits for its answer sends nothing, so presses cannot pile up requests.
void sync_favourite_score(MainMenu& menu) {
    Global& g = global();
    g.play_click();
    if (score_sync_under_way(menu)) {
        log_line("[LeaderboardSync] A sync is under way: this press sends nothing");
        return;
    }
    g.recalculate_favorite_team_goals();
    if (g.favorite_team.empty()) {
        menu._show_toast(overlay_text("NO_FAVOURITE"));
        return;
    }
    const std::string name = score_sync_player_name(g.player_name, g.get_active_custom_player_name(), g.favorite_team);
    const int64_t goals = g.favorite_team_goals_scored;
    g.submit_score(goals);
    menu._sync_score_to_web(name, g.favorite_team, goals);
}

void open_web_leaderboard(const MainMenu& menu) {
    open_studio_page(menu.studio_web_url, STUDIO_LEADERBOARD_PATH, "[Leaderboard] ", "web leaderboard");
}

void add_global_card(VBoxContainer& column, MainMenu& menu) {
    auto* card = column.make_child<PanelContainer>("GlobalCard");
    card->add_theme_style_override("panel",
                                   flat_box(menu.active_theme->bg_bottom.darkened(0.35f), 16, {18, 16, 18, 18}));
    auto* inner = card->make_child<VBoxContainer>("Column");
    inner->add_theme_constant_override("separation", 14);
    menu.add_dialog_text(*inner, menu.LANG("LEADERBOARD_GLOBAL_TITLE"), 24, menu.active_theme->accent)
        ->set_name("Title");
    menu.add_dialog_text(*inner, menu.LANG("LEADERBOARD_HINT"), 20, HINT_TEXT)->set_name("Hint");
    Button* sync = add_accent_button(*inner, menu, menu.LANG("LEADERBOARD_SYNC"), {320, 52}, 0.4f, "SyncButton");
    sync->pressed.connect(&menu, [&menu] { sync_favourite_score(menu); });
    Button* web =
        add_accent_button(*inner, menu, overlay_text("WEB_PAGE_BUTTON"), {340, 54}, 0.45f, "WebLeaderboardButton");
    web->pressed.connect(&menu, [&menu] {
        global().play_click();
        open_web_leaderboard(menu);
    });
}

void add_close_button(VBoxContainer& column, MainMenu& menu, Handle<Control> overlay) {
    Button* close = add_menu_button(column, menu, menu.LANG("CLOSE"), 24, Color{1, 1, 1, 1}, {180, 52}, "CloseButton");
    close->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_3d_style_to_button(*close, CLOSE_FACE, CLOSE_EDGE, 14, 4.5f, 24, 10);
    close->pressed.connect(&menu, [overlay] {
        global().play_click();
        if (overlay) overlay->queue_free();
    });
}

}  // namespace

void MainMenu::_open_leaderboard() {
    global().play_click();
    ColorRect* dimmer = add_dimmer(DIMMER_ALPHA, "LeaderboardOverlay");
    const float width = std::min(gui_viewport_size().x * PANEL_WIDTH_SHARE, PANEL_MAX_WIDTH);
    VBoxContainer* column = add_dialog_column(*dimmer, accent_panel_look(*active_theme, PANEL), width, 18);
    add_dialog_text(*column, LANG("LEADERBOARD_TITLE"), 38, white)->set_name("Title");
    add_scorecard(*column, *this);
    add_global_card(*column, *this);
    add_close_button(*column, *this, Handle<Control>(dimmer));
}

void MainMenu::_sync_score_to_web(const std::string& player_name, const std::string& team_name, int64_t goals) {
    const ScoreSyncEntry entry{player_name, team_name, goals, device_id()};
    send_score_sync(*this, score_service_url, entry, [this, goals](bool synced) {
        _show_toast(synced ? text_format(overlay_text("SYNCED"), goals) : overlay_text("SYNC_FAILED"));
    });
}

}  // namespace zf
