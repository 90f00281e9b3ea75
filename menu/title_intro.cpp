// The title screen's intro and idle effects. Timeline, counted from its start one frame after
// the screen is built: the splash fades in (0.4 s) while it grows from 95 % (0.5 s), holds
// for 1.1 s, fades out (0.35 s) and is gone at 1.95 s; the panel then grows in with a slight
// overshoot and has arrived 0.6 s later. A tap, a click, a key or the back request ends the
// splash at once and shows the panel at full size. From the reveal on, a light bar sweeps
// across the logo every 4.5 s (the first at once), the logo breathes and PLAY NOW pulses.
#include "engine/core/engine.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/ui/ui.h"
#include "menu/title_looks.h"
#include "menu/title_screen.h"
#include "menu/title_texts.h"
#include "state/global.h"

namespace zf {

namespace {

const Color SPLASH_BACKGROUND = Color::rgba8(6, 12, 20);
const Color SKIP_HINT_COLOUR = Color::rgba8(140, 160, 180, 170);
constexpr float STUDIO_LOGO_SIZE = 120;
constexpr float SPLASH_SEPARATION = 16;
constexpr float SKIP_HINT_LIFT = 48;

constexpr float PANEL_START_SCALE = 0.92f;
constexpr float SPLASH_START_SCALE = 0.95f;
constexpr double SPLASH_FADE_IN_SEC = 0.4;
constexpr double SPLASH_GROW_SEC = 0.5;
constexpr double SPLASH_HOLD_SEC = 1.1;
constexpr double SPLASH_FADE_OUT_SEC = 0.35;
constexpr double REVEAL_SEC = 0.6;

constexpr double SHINE_FROM = -0.3;
constexpr double SHINE_TO = 1.4;
constexpr double SHINE_SWEEP_SEC = 0.75;
constexpr double BREATH_SEC = 1.6;
constexpr float BREATH_IN = 1.04f, BREATH_OUT = 0.98f;
constexpr double PULSE_SEC = 1.3;
constexpr float PULSE_SCALE = 1.02f;

Vec2 uniform(float s) { return {s, s}; }

Tween& fade(Tween& tween, CanvasItem* item, float to, double seconds) {
    return tween.tween_property(item, &CanvasItem::opacity, &CanvasItem::set_opacity, to, seconds);
}

Tween& grow(Tween& tween, Control* control, float to, double seconds) {
    return tween.tween_property(control, &Control::scale, &Control::set_scale, uniform(to), seconds);
}

// A scale that goes to `first` and then to `second`, sine in and out, for ever.
void breathe(Engine& engine, Node& owner, Control& target, float first, float second, double each) {
    auto tween = engine.create_tween(&owner);
    grow(*tween, &target, first, each).set_trans(Trans::Sine).set_ease(Ease::InOut);
    grow(*tween, &target, second, each);
    tween->set_loops(0);
}

}  // namespace

void TitleScreen::_build_splash_overlay() {
    const std::string& lang = global().current_lang;
    splash_overlay = make_child<ColorRect>(SPLASH_BACKGROUND, "SplashOverlay");
    splash_overlay->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    splash_overlay->set_mouse_filter(MouseFilter::Stop);
    splash_overlay->on_gui_input.connect(this, [this](const InputEvent& event) {
        if (event.type == InputType::PointerDown) _skip_splash();
    });

    auto* centre = splash_overlay->make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);
    auto* column = centre->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", SPLASH_SEPARATION);
    column->set_mouse_filter(MouseFilter::Ignore);
    if (studio_texture) {
        auto* logo = column->make_child<TextureRect>(studio_texture, "StudioLogo");
        logo->set_expand(true);
        logo->set_stretch_mode(StretchMode::KeepAspectCentered);
        logo->set_custom_minimum_size({STUDIO_LOGO_SIZE, STUDIO_LOGO_SIZE});
        logo->set_h_size_flags(SIZE_SHRINK_CENTER);
        logo->set_mouse_filter(MouseFilter::Ignore);
    }
    add_title_label(*column, "StudioName", title_text("STUDIO_NAME", lang), 44, Color{1, 1, 1, 1});
    add_title_label(*column, "Presents", title_text("PRESENTS", lang), 22, active_theme->accent);

    Label* hint = add_title_label(*splash_overlay, "SkipHint", title_text("SKIP_HINT", lang), 18, SKIP_HINT_COLOUR);
    hint->set_anchors_and_offsets_preset(LayoutPreset::BottomWide, {0, SKIP_HINT_LIFT});
}

void TitleScreen::_start_intro_sequence() {
    center_panel->set_opacity(0);
    center_panel->set_scale(uniform(PANEL_START_SCALE));
    engine()->wait_frames(this, 1, [this] {
        if (!is_intro_active) return;  // skipped in the first frame
        center_panel->set_pivot(center_panel->size() / 2);
        splash_overlay->set_opacity(0);
        splash_overlay->set_pivot(splash_overlay->size() / 2);
        splash_overlay->set_scale(uniform(SPLASH_START_SCALE));

        intro_tween = engine()->create_tween(this);
        fade(*intro_tween, splash_overlay, 1, SPLASH_FADE_IN_SEC).set_trans(Trans::Quad).set_ease(Ease::Out);
        grow(intro_tween->parallel(), splash_overlay, 1, SPLASH_GROW_SEC).set_trans(Trans::Linear);
        intro_tween->tween_interval(SPLASH_HOLD_SEC);
        fade(*intro_tween, splash_overlay, 0, SPLASH_FADE_OUT_SEC).set_trans(Trans::Quad).set_ease(Ease::In);
        intro_tween->tween_callback([this] {
            splash_overlay->hide();
            is_intro_active = false;
            _reveal_main_menu();
        });
    });
}

void TitleScreen::_skip_splash() {
    if (!is_intro_active) return;
    is_intro_active = false;
    if (intro_tween) intro_tween->kill();
    splash_overlay->hide();
    _reveal_main_menu(true);
}

void TitleScreen::_reveal_main_menu(bool instant) {
    center_panel->set_pivot(center_panel->size() / 2);
    if (instant) {
        center_panel->set_opacity(1);
        center_panel->set_scale(uniform(1));
    } else {
        auto reveal = engine()->create_tween(this);
        reveal->set_parallel(true);
        fade(*reveal, center_panel, 1, REVEAL_SEC).set_trans(Trans::Back).set_ease(Ease::Out);
        grow(*reveal, center_panel, 1, REVEAL_SEC);
    }
    _trigger_logo_shine();
    _start_logo_idle_effects();
    _start_button_pulse();
}

void TitleScreen::set_shine_progress(double progress) {
    shine_progress = progress;
    shine_overlay->queue_redraw();
}

void TitleScreen::_trigger_logo_shine() {
    if (shine_tween_) shine_tween_->kill();
    shine_tween_ = engine()->create_tween(this);
    shine_tween_->tween_method<double>([this](double p) { set_shine_progress(p); }, SHINE_FROM, SHINE_TO,
                                       SHINE_SWEEP_SEC)
        .set_trans(Trans::Quad)
        .set_ease(Ease::InOut);
    shine_tween_->tween_callback([this] { set_shine_progress(-1.0); });
}

void TitleScreen::_start_logo_idle_effects() {
    if (!logo_rect) return;
    breathe(*engine(), *this, *logo_rect, BREATH_IN, BREATH_OUT, BREATH_SEC);
    shine_timer_ = make_child<Timer>(SHINE_EVERY_SEC);
    shine_timer_->timeout.connect(this, [this] { _trigger_logo_shine(); });
    shine_timer_->start();
}

void TitleScreen::_start_button_pulse() {
    if (!play_now_btn) return;
    play_now_btn->set_pivot(play_now_btn->size() / 2);
    breathe(*engine(), *this, *play_now_btn, PULSE_SCALE, 1.0f, PULSE_SEC);
}

}  // namespace zf
