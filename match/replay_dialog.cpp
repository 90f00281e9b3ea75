// Match screen: the dialog behind the restart button that asks whether to play the same
// pairing again. Yes replays on this screen after the daily reset; no leaves the finished
// match as it is.
#include <algorithm>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "kit/raised_button.h"
#include "match/match_screen.h"
#include "match/replay_texts.h"
#include "state/global.h"

namespace zf {

namespace {

// Builds the dialog anew on each press of the restart button, as one branch of nodes: a dimmer
// holds a centring box, the box holds the panel, and the panel holds icon, question and answers.
// Each helper adds one level and returns the node that the next step works on; only the centring
// box is fetched by its name. The screen stores no pointer to the dialog. The two answer handlers
// share a handle to the dimmer, and freeing that node takes the whole branch with it.
constexpr Color DIMMER = Color::rgba8(0, 0, 0, 191);
constexpr float PANEL_WIDTH_SHARE = 0.92f;
constexpr float PANEL_MAX_WIDTH = 620.0f;
constexpr float POP_PIVOT_Y = 160.0f;
constexpr float POP_START_SCALE = 0.85f;
constexpr double POP_SECONDS = 0.26;
constexpr Vec2 ICON_SIZE{56, 56};
constexpr Vec2 ANSWER_SIZE{170, 58};
constexpr Color NO_TEXT = Color::rgba8(220, 230, 245);
constexpr Color YES_FACE = Color::rgba8(34, 197, 94);
constexpr Color YES_HOVER = Color::rgba8(45, 215, 110);
constexpr Color YES_EDGE = Color::rgba8(20, 130, 60);

// The dialog's text of a key in the current language.
std::string replay_text(std::string_view key) {
    // A key without a row comes back as the key itself, so a gap in the table shows on screen as
    // "QUESTION" or the like.
    return std::string(replay_texts().text(global().current_lang, key).value_or(key));
}

Button* add_answer(Node& row, const std::string& name, const std::string& text, const RaisedLook& look,
                   Color text_color) {
    // make_child takes the shown text first and the node name second, the reverse of this helper's
    // own parameters.
    auto* button = row.make_child<Button>(text, name);
    button->set_custom_minimum_size(ANSWER_SIZE);
    apply_raised_look(*button, look, text_color, global().custom_font);
    button->add_theme_font_size_override("font_size", 30);
    return button;
}

RaisedLook answer_look(Color face, Color hover, Color edge) {
    RaisedLook look;
    look.face = face;
    look.hover_face = hover;
    look.border = edge;
    look.bottom = 4;
    look.pressed_bottom = 0;
    look.corner = 16;
    look.margins = {20, 8, 20, 8};
    return look;
}

// A full-screen dimmer that takes every touch, with the dialog's centring box.
ColorRect* add_dimmer(Node& host) {
    auto* dimmer = host.make_child<ColorRect>(DIMMER, "ReplayDialog");
    dimmer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    // _on_restart_pressed() looks the box up by this name, so both places have to change together.
    auto* centre = dimmer->make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    // The box covers the screen as well. Ignoring input lets touches beside the panel reach the
    // dimmer, which has no handler, so they do not close the dialog.
    centre->set_mouse_filter(MouseFilter::Ignore);
    return dimmer;
}

// The dialog's panel, popping in from 85 % of its size.
PanelContainer* add_popping_panel(Node& centre, const ThemeRecord& theme, Engine& engine) {
    // A view 600 wide gives a panel of 552; a view 1080 wide would give 993.6 and is capped at
    // 620.
    const float width = std::min(gui_viewport_size().x * PANEL_WIDTH_SHARE, PANEL_MAX_WIDTH);
    auto* panel = centre.make_child<PanelContainer>("Panel");
    auto box = flat_box(theme.bg_bottom.darkened(0.15f), theme.accent, {3, 3, 3, 5}, 22, {36, 32, 36, 32});
    box->shadow_color = Color::rgba8(0, 0, 0, 150);
    box->shadow_size = 30;
    box->shadow_offset = {0, 10};
    panel->add_theme_style_override("panel", box);
    // The minimum height of 0 leaves the height to the content, so a longer translation makes the
    // panel taller.
    panel->set_custom_minimum_size({width, 0});
    // Halfway across the width, so the panel grows evenly to the left and right.
    panel->set_pivot({width / 2, POP_PIVOT_Y});
    panel->set_scale({POP_START_SCALE, POP_START_SCALE});
    auto pop = engine.create_tween(panel);
    // Runs from the scale set above, 0.85, up to 1. The cast gives the target the class that the
    // two member pointers belong to.
    pop->tween_property(static_cast<Control*>(panel), &Control::scale, &Control::set_scale, Vec2{1, 1}, POP_SECONDS);
    // This easing overshoots full size a little before it settles.
    pop->set_trans(Trans::Back).set_ease(Ease::Out);
    return panel;
}

// Icon, question and the answer row (returned).
HBoxContainer* add_content(Node& panel, const ThemeRecord& theme) {
    auto* column = panel.make_child<VBoxContainer>("Content");
    column->add_theme_constant_override("separation", 24);
    auto* picture = column->make_child<TextureRect>(texture_load_cached(files_game_root() + "replayicon.svg"), "Icon");
    picture->set_expand(true);
    picture->set_stretch_mode(StretchMode::KeepAspectCentered);
    picture->set_custom_minimum_size(ICON_SIZE);
    picture->set_h_size_flags(SIZE_SHRINK_CENTER);
    picture->set_self_modulate(theme.accent);
    Label* question = add_label(*column, "Question", replay_text("QUESTION"), {34, Color{1, 1, 1, 1}},
                                 global().custom_font);
    question->set_wrap(TextWrap::Word);
    question->set_h_align(HorizontalAlign::Center);
    auto* answers = column->make_child<HBoxContainer>("Answers");
    answers->set_alignment(BoxAlignment::Center);
    answers->add_theme_constant_override("separation", 20);
    return answers;
}

}  // namespace

void MatchScreen::_on_restart_pressed() {
    const ThemeRecord& theme = *active_theme;
    // Without a UI layer the dialog hangs under the screen itself. The casts give both branches of
    // the conditional the same type.
    Node& host = main_ui_layer ? static_cast<Node&>(*main_ui_layer.get()) : static_cast<Node&>(*this);
    ColorRect* dimmer = add_dimmer(host);
    PanelContainer* panel = add_popping_panel(*dimmer->find_child("Centre"), theme, *engine());
    HBoxContainer* answers = add_content(*panel, theme);
    Button* no = add_answer(*answers, "NoButton", replay_text("NO"),
                            answer_look(theme.bg_top.lightened(0.12f), theme.bg_top.lightened(0.2f),
                                        theme.bg_bottom.darkened(0.35f)),
                            NO_TEXT);
    Button* yes =
        add_answer(*answers, "YesButton", replay_text("YES"), answer_look(YES_FACE, YES_HOVER, YES_EDGE), {1, 1, 1, 1});

    // The handlers run long after this function has returned. The handle can tell that the dimmer
    // is gone, where a raw pointer would dangle.
    Handle<ColorRect> dialog(dimmer);
    no->pressed.connect(this, [dialog] {
        global().play_click();
        // Deferred, because the pressed button belongs to this branch and its signal is still
        // running.
        if (dialog) dialog->queue_free();
    });
    yes->pressed.connect(this, [this, dialog] {
        Global& g = global();
        g.play_click();
        if (dialog) dialog->queue_free();
        // Runs before the match is reset, so the replay starts from the state the daily reset
        // leaves behind.
        g.check_daily_reset();
        _reset_match_for_replay();
    });
}

}  // namespace zf
