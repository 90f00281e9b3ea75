// Match HUD: the controls over the arena, on a layer of their own so the shake never moves
// them: the header (back button, score panel with the card slots and the clock, scorer
// banner, pause button), the goal pop-up label, the intro overlay with both team names and
// the restart button shown after full time. Built once per screen; the other parts of the
// match only write into it. The back button's leaving is here too.
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "kit/raised_button.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr int HUD_LAYER = 1;
// Two top margins for the header; build_header picks the larger one when the shared state is in
// automation mode.
constexpr float HEADER_TOP = 58.0f;
constexpr float HEADER_TOP_AUTOMATION = 115.0f;
constexpr float HEADER_SIDE = 16.0f;
constexpr float HEADER_GAP = 24.0f;
constexpr Vec2 SIDE_BUTTON_SIZE{72, 72};
constexpr float SCORE_ROW_GAP = 18.0f;
// Pixels by which the scorer banner rides up over the score panel. The centre column uses it as a
// negative separation and the banner adds it to its top margin, so both must change together.
constexpr float BANNER_OVERLAP = 8.0f;
constexpr Color CODE_OUTLINE = Color::rgba8(12, 18, 28, 240);
constexpr Color TEXT_SHADOW = Color::rgba8(0, 0, 0, 140);
constexpr Color CLOCK_TEXT = Color::rgba8(255, 235, 120);
constexpr Color BANNER_TEXT = Color::rgba8(255, 230, 100);
constexpr Color POPUP_SHADOW = Color::rgba8(0, 0, 0, 230);
constexpr Vec2 POPUP_MIN_SIZE{600, 160};
constexpr Vec2 RESTART_SIZE{108, 108};
constexpr float RESTART_BELOW_ARENA = 115.0f;
constexpr Color WHITE{1, 1, 1, 1};
constexpr const char* MAIN_MENU_SCREEN = "main_menu";

// The name is joined to the root with no separator, so files_game_root() has to end in one.
TextureId icon(const char* name) { return texture_load_cached(files_game_root() + name); }

// An empty control with no size of its own, so it takes no width beyond the row's gaps until cards
// are put in it. draw_stacked_cards works on such a slot.
Control* add_card_slot(Node& row, const std::string& name) {
    auto* slot = row.make_child<Control>(name);
    slot->set_v_size_flags(SIZE_SHRINK_CENTER);
    slot->set_mouse_filter(MouseFilter::Ignore);
    return slot;
}

void set_margins(Control& box, float left, float top, float right, float bottom) {
    box.add_theme_constant_override("margin_left", left);
    box.add_theme_constant_override("margin_top", top);
    box.add_theme_constant_override("margin_right", right);
    box.add_theme_constant_override("margin_bottom", bottom);
}

// Sets only the colours and the side border; the bottom edge (4 up, 2 pressed), the corner of 18
// and the margins stay at RaisedLook's defaults.
RaisedLook side_button_look(const ThemeRecord& theme) {
    RaisedLook look;
    look.face = theme.bg_bottom.darkened(0.2f);
    look.hover_face = theme.bg_bottom.lightened(0.1f);
    look.border = theme.accent;
    look.side_border = 2;
    return look;
}

Button* add_side_button(Node& parent, const std::string& name, const ThemeRecord& theme) {
    auto* button = parent.make_child<Button>("", name);
    button->set_custom_minimum_size(SIDE_BUTTON_SIZE);
    button->set_v_size_flags(SIZE_SHRINK_CENTER);
    apply_raised_look(*button, side_button_look(theme), WHITE, global().custom_font);
    return button;
}

}  // namespace

// Relies on what ready() has done by now: active_theme and CENTER are set, and both balls have
// been through init_ball, since the builders read their colours and short names. The centre column
// must exist before the panel and the banner, and the panel goes in first because the column
// stacks its children in order. The intro overlay is added after the header and the pop-up so that
// it covers them; the restart button comes later still but starts hidden.
void MatchScreen::setup_scoreboard() {
    auto* layer = make_child<CanvasLayer>(HUD_LAYER, "main_ui_layer");
    main_ui_layer = layer;
    Node& column = build_header(*layer);
    build_score_panel(column);
    build_scorer_banner(column);
    build_goal_popup(*layer);
    build_intro_overlay(*layer);
    build_restart_button(*layer);
}

// The header row: back button, the centre column (returned) and the pause button.
Node& MatchScreen::build_header(CanvasLayer& layer) {
    const ThemeRecord& theme = *active_theme;
    auto* header = layer.make_child<MarginContainer>("Header");
    header->set_anchors_and_offsets_preset(LayoutPreset::TopWide);
    header->set_mouse_filter(MouseFilter::Ignore);
    const float top = global().is_automation_mode ? HEADER_TOP_AUTOMATION : HEADER_TOP;
    set_margins(*header, HEADER_SIDE, top, HEADER_SIDE, 0);
    auto* row = header->make_child<HBoxContainer>("HeaderRow");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", HEADER_GAP);

    // The row lays its children out in the order they are made, so back button, column and pause
    // button must be created in this sequence to stand left, centre and right.
    Button* back = add_side_button(*row, "AbandonButton", theme);
    back->set_text("<");
    back->add_theme_font_size_override("font_size", 42);
    back->pressed.connect(this, [this] { _on_abandon_pressed(); });
    abandon_btn = back;

    auto* column = row->make_child<VBoxContainer>("CentreColumn");
    // A negative gap of 8 px pulls the banner up against the score panel.
    column->add_theme_constant_override("separation", -BANNER_OVERLAP);
    // The column keeps to the top of the row at its own height, while the two side buttons are
    // centred vertically.
    column->set_v_size_flags(SIZE_SHRINK_BEGIN);

    Button* pause = add_side_button(*row, "PauseButton", theme);
    pause->set_icon_placement(IconPlacement::Centered);
    pause->add_theme_constant_override("icon_max_width", 38);
    // The click is played here because it belongs to the button; the back button's handler plays
    // its own.
    pause->pressed.connect(this, [this] {
        global().play_click();
        _toggle_pause();
    });
    pause_btn = pause;
    // Must follow the assignment above: set_pause_icon returns without doing anything while
    // pause_btn is empty.
    set_pause_icon(false);
    return *column;
}

// Score row (card slots, short codes, scores) over the clock pill.
void MatchScreen::build_score_panel(Node& column) {
    const ThemeRecord& theme = *active_theme;
    const std::shared_ptr<Font>& font = global().custom_font;
    auto* panel = column.make_child<PanelContainer>("ScorePanel");
    panel->add_theme_style_override("panel", flat_box(theme.bg_bottom.darkened(0.28f).with_alpha(0.94f), theme.accent,
                                                      BoxSides::all(2), 18, {22, 4, 22, 10}));
    auto* stack = panel->make_child<VBoxContainer>("ScoreStack");
    stack->add_theme_constant_override("separation", 0);

    auto* row = stack->make_child<HBoxContainer>("ScoreRow");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", SCORE_ROW_GAP);
    // front() needs at least one team colour, so init_ball must have filled the list. The colour
    // goes through side_text_color to stay readable on the darkened panel.
    const LabelLook home{38, side_text_color(ball1->team_colors.front()), 4, CODE_OUTLINE, TEXT_SHADOW, 3};
    const LabelLook away{38, side_text_color(ball2->team_colors.front()), 4, CODE_OUTLINE, TEXT_SHADOW, 3};
    LabelLook home_score = home, away_score = away;
    home_score.size = away_score.size = 48;
    // The row is mirrored around the dash: yellow slot, code, red slot, score, then score, red
    // slot, code, yellow slot. Red cards therefore sit next to the scores on both sides.
    t1_yellow_box = add_card_slot(*row, "t1_yellow_box");
    add_label(*row, "t1_name", ball1->team_short_name, home, font)->set_v_size_flags(SIZE_SHRINK_CENTER);
    t1_red_box = add_card_slot(*row, "t1_red_box");
    s1_lbl = add_label(*row, "s1_lbl", "", home_score, font);
    add_label(*row, "Dash", "-", {40, WHITE.with_alpha(0.7f)}, font)->set_v_size_flags(SIZE_SHRINK_CENTER);
    s2_lbl = add_label(*row, "s2_lbl", "", away_score, font);
    t2_red_box = add_card_slot(*row, "t2_red_box");
    add_label(*row, "t2_name", ball2->team_short_name, away, font)->set_v_size_flags(SIZE_SHRINK_CENTER);
    t2_yellow_box = add_card_slot(*row, "t2_yellow_box");
    for (Label* score : {s1_lbl.get(), s2_lbl.get()}) {
        score->set_custom_minimum_size({28, 0});  // the row keeps still when a score reaches 10
        score->set_h_align(HorizontalAlign::Center);
    }

    auto* pill = stack->make_child<PanelContainer>("ClockPill");
    pill->set_h_size_flags(SIZE_SHRINK_CENTER);
    pill->add_theme_style_override("panel", flat_box(Color{0, 0, 0, 0.45f}, theme.accent.darkened(0.25f),
                                                     BoxSides::all(1.5f), 12, {20, 0, 20, 0}));
    time_lbl = add_label(*pill, "time_lbl", "", {24, CLOCK_TEXT}, font);
    time_lbl->set_h_align(HorizontalAlign::Center);
    // The minimum width stops the pill from shrinking and growing between short texts such as "9'"
    // and "10'"; a longer one like "45+2'" can still widen it.
    time_lbl->set_custom_minimum_size({64, 0});
}

// The scorer banner, hanging from the score panel; transparent until a goal.
void MatchScreen::build_scorer_banner(Node& column) {
    const ThemeRecord& theme = *active_theme;
    auto* banner = column.make_child<PanelContainer>("goal_banner_panel");
    // Sides run left, top, right, bottom. There is no top border, and the top margin is 4 + 8 =
    // 12, so the text starts 4 px below the strip that overlaps the panel.
    auto box = flat_box(theme.bg_bottom.darkened(0.2f), theme.accent, {2, 0, 2, 2}, 14,
                        {18, 4 + BANNER_OVERLAP, 18, 4});
    // flat_box takes one radius for all four corners, so the top two are squared afterwards to sit
    // flush with the panel.
    box->corner_radius.top_left = box->corner_radius.top_right = 0;
    banner->add_theme_style_override("panel", box);
    banner->set_h_size_flags(SIZE_SHRINK_CENTER);
    banner->set_custom_minimum_size({260, 0});
    // Shown and hidden through opacity, not hide(); _reset_match_for_replay clears it the same
    // way.
    banner->set_opacity(0);
    banner->set_mouse_filter(MouseFilter::Ignore);
    goal_banner_panel = banner;
    goal_banner_lbl = add_label(*banner, "goal_banner_lbl", "", {26, BANNER_TEXT}, global().custom_font);
    goal_banner_lbl->set_h_align(HorizontalAlign::Center);
}

// The label hangs directly on the layer, with no container to place it, so its size, pivot and
// position are all set by hand.
void MatchScreen::build_goal_popup(CanvasLayer& layer) {
    auto* popup = add_label(layer, "event_lbl", "", {125, WHITE, 8, Color{0, 0, 0, 1}, POPUP_SHADOW, 6},
                             global().custom_font);
    popup->set_custom_minimum_size(POPUP_MIN_SIZE);
    popup->set_h_align(HorizontalAlign::Center);
    popup->set_v_align(VerticalAlign::Center);
    popup->set_size(POPUP_MIN_SIZE);
    // The pivot is the middle of the box, {300, 80}, so any scaling grows evenly around the arena
    // centre and not from the top left corner.
    popup->set_pivot(POPUP_MIN_SIZE / 2);
    // Reads CENTER once. With CENTER.x at 360 the box runs from 60 to 660.
    popup->set_position(CENTER - POPUP_MIN_SIZE / 2);
    popup->set_opacity(0);
    event_lbl = popup;
}

// Black over everything with both full team names; it takes every touch while shown.
void MatchScreen::build_intro_overlay(CanvasLayer& layer) {
    const Global& g = global();
    // Unlike the header and the banner, no MouseFilter::Ignore is set here, since the overlay has
    // to stop touches from reaching the buttons below.
    auto* overlay = layer.make_child<ColorRect>(Color{0, 0, 0, 1}, "intro_overlay");
    overlay->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* centre = overlay->make_child<CenterContainer>("IntroCentre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* names = centre->make_child<VBoxContainer>("IntroNames");
    names->add_theme_constant_override("separation", 6);
    // Team colours are used as they are, without side_text_color; the white outline keeps a dark
    // name visible on black.
    add_label(*names, "HomeName", g.home_team_name, {46, ball1->team_colors.front(), 4, WHITE}, g.custom_font)
        ->set_h_align(HorizontalAlign::Center);
    add_label(*names, "Versus", "VS", {60, WHITE}, g.custom_font)->set_h_align(HorizontalAlign::Center);
    add_label(*names, "AwayName", g.away_team_name, {46, ball2->team_colors.front(), 4, WHITE}, g.custom_font)
        ->set_h_align(HorizontalAlign::Center);
    intro_overlay = overlay;
}

// Centred under the arena, hidden until full time has lasted two seconds.
void MatchScreen::build_restart_button(CanvasLayer& layer) {
    const ThemeRecord& theme = *active_theme;
    // side_border stays 0, so only the bottom edge is drawn. It goes from 6 to 0 when pressed,
    // which moves the icon down by 6.
    RaisedLook look;
    look.face = theme.accent;
    look.hover_face = theme.accent.lightened(0.12f);
    look.border = theme.accent.darkened(0.35f);
    look.bottom = 6;
    look.pressed_bottom = 0;
    look.corner = 26;
    look.margins = {18, 14, 18, 14};
    auto* restart = layer.make_child<Button>("", "restart_btn");
    apply_raised_look(*restart, look, WHITE, global().custom_font);
    restart->set_icon(icon("replayicon.svg"));
    restart->set_icon_placement(IconPlacement::Centered);
    restart->add_theme_constant_override("icon_max_width", 54);
    restart->set_custom_minimum_size(RESTART_SIZE);
    restart->set_size(RESTART_SIZE);
    // Needs the size set just above. On a view 720 wide, x is 360 - 54 = 306; the top edge lies
    // 279 + 115 = 394 px below the arena centre.
    restart->set_position({gui_viewport_size().x / 2 - restart->size().x / 2,
                           CENTER.y + ARENA_RADIUS + RESTART_BELOW_ARENA});
    restart->pressed.connect(this, [this] {
        global().play_click();
        _on_restart_pressed();
    });
    restart->hide();
    restart_btn = restart;
}

// Stops the match before asking for the menu, so nothing in this screen moves on while the loading
// screen takes over.
void MatchScreen::_on_abandon_pressed() {
    Global& g = global();
    g.play_click();
    set_process(false);
    set_tick_process(false);
    // The time scale belongs to the engine, not to this screen, and would carry over into the menu
    // if left changed.
    engine()->set_time_scale(1.0);
    ball1->velocity = {0, 0};
    ball2->velocity = {0, 0};
    // Set only when the match was played to its end; leaving earlier does not touch the flag.
    if (state == MatchState::FULLTIME) g.came_from_completed_match = true;
    if (stadium_player) stadium_player->stop();
    // Brings back the music that ready() stopped, without restarting it if it is already playing.
    if (g.bg_music_player && !g.bg_music_player->is_playing()) g.bg_music_player->play();
    // A second tap during the change of scene would otherwise ask for the menu again.
    if (abandon_btn) abandon_btn->set_disabled(true);
    g.change_scene_with_loading(MAIN_MENU_SCREEN);
}

}  // namespace zf
