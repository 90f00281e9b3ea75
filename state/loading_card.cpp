// Loading card.
//
// The change of screen, frame by frame: the card appears at opacity 0 and fades in
// linearly; one frame after the fade-in has finished the screen is replaced; two frames
// later, once the new screen has been built and drawn under the card, the card fades out;
// when that has finished the spinner stops and the card hides.
#include "state/loading_card.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/style_box.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/container.h"

namespace zf {

namespace {

// The card's look.
const Color BACKDROP_COLOR = Color::rgba8(5, 9, 18, 225);
const Color CARD_COLOR = Color::rgba8(12, 20, 36, 240);
const Color CARD_SHADOW = Color::rgba8(0, 0, 0, 160);
constexpr float CARD_CORNER_RADIUS = 24;
constexpr BoxSides CARD_BORDER{1.5f, 1.5f, 1.5f, 3.5f};
constexpr BoxSides CARD_MARGINS{38, 30, 38, 28};
constexpr float CARD_SHADOW_SIZE = 24;
constexpr Vec2 CARD_SHADOW_OFFSET{0, 8};
constexpr float CARD_BORDER_LIGHTEN = 0.15f;
constexpr float COLUMN_SEPARATION = 14;
constexpr float LABEL_FONT_SIZE = 30;
const Color LABEL_SHADOW = Color::rgba8(0, 0, 0, 180);
constexpr float LABEL_SHADOW_DROP = 2;
constexpr std::string_view SUBLABEL_TEXT = "\u25CF  \u25CF  \u25CF";
constexpr float SUBLABEL_FONT_SIZE = 18;
constexpr float SUBLABEL_LIGHTEN = 0.2f;

// The spinner's look, around the centre of its 84 x 84 box.
constexpr float SPINNER_SIZE = 84;
constexpr Vec2 SPINNER_CENTRE{42, 42};
constexpr int RING_POINTS = 64;
constexpr int ARC_POINTS = 32;
const Color BALL_WHITE = Color::rgba8(248, 250, 252);
const Color BALL_INK = Color::rgba8(15, 23, 42);
constexpr int BALL_SPOKES = 5;

constexpr TextRow LOADING_TEXT_ROWS[] = {
    {"LOADING", {{"Y\u00DCKLEN\u0130YOR...", "LOADING...", "CARGANDO...", "A CARREGAR...", "CARICAMENTO..."}}},
};
constexpr TextTable LOADING_TEXTS{LOADING_TEXT_ROWS, LanguageFallback::Turkish};

// Nothing inside the overlay takes the pointer itself: the overlay catches every press.
template <class T>
T* passive(T* control) {
    control->set_mouse_filter(MouseFilter::Ignore);
    return control;
}

std::shared_ptr<StyleBoxFlat> card_style(const ThemeRecord& theme) {
    auto style = flat_box(CARD_COLOR, theme.accent.lightened(CARD_BORDER_LIGHTEN), CARD_BORDER, CARD_CORNER_RADIUS,
                          CARD_MARGINS);
    style->shadow_color = CARD_SHADOW;
    style->shadow_size = CARD_SHADOW_SIZE;
    style->shadow_offset = CARD_SHADOW_OFFSET;
    return style;
}

// The theme the source names; one it does not name, or none, reads the default theme.
const ThemeRecord& theme_of(const LoadingCardSource& source) {
    return find_theme_or(source.current_theme ? source.current_theme() : std::string(), DEFAULT_THEME);
}

}  // namespace

// The spinning ball of the card: two accent arcs chasing round a faint track, a white arc
// turning the other way inside them, and a small ball in the middle. The accent comes from
// the theme in force at each redraw.
class LoadingSpinner : public Control {
public:
    LoadingSpinner(std::function<Color()> accent, std::string name)
        : Control(std::move(name)), accent_(std::move(accent)) {
        set_custom_minimum_size({SPINNER_SIZE, SPINNER_SIZE});
        set_h_size_flags(SIZE_SHRINK_CENTER);
        set_mouse_filter(MouseFilter::Ignore);
    }

    float angle() const { return angle_; }
    void set_angle(float angle) {
        angle_ = angle;
        if (is_visible_in_tree()) queue_redraw();
    }

    void draw(DrawList& list) override {
        const Color accent = accent_();
        const float a = angle_;
        list.add_disc(SPINNER_CENTRE, 38, accent.with_alpha(accent.a * 0.08f));
        list.add_arc(SPINNER_CENTRE, 34, 0, TAU, RING_POINTS, Color{1, 1, 1, 0.12f}, 3.0f, true);
        list.add_arc(SPINNER_CENTRE, 34, a, a + 0.85f * PI, ARC_POINTS, accent, 4.2f, true);
        list.add_arc(SPINNER_CENTRE, 34, a + PI, a + 1.45f * PI, ARC_POINTS, accent.lightened(0.35f), 3.2f, true);
        const float inner = -1.35f * a;
        list.add_arc(SPINNER_CENTRE, 24, inner, inner + 0.65f * PI, ARC_POINTS, Color::rgba8(255, 255, 255, 220), 2.4f,
                     true);
        draw_ball(list);
    }

private:
    std::function<Color()> accent_;
    float angle_ = 0;

    // A small football: white disc, dark hub, five spokes (the first straight up), dark rim.
    static void draw_ball(DrawList& list) {
        list.add_disc(SPINNER_CENTRE, 14, BALL_WHITE);
        list.add_disc(SPINNER_CENTRE, 6, BALL_INK);
        for (int k = 0; k < BALL_SPOKES; ++k) {
            const float angle = float(k) * TAU / BALL_SPOKES - PI / 2;
            const Vec2 d{std::cos(angle), std::sin(angle)};
            list.add_line(SPINNER_CENTRE + d * 5.8f, SPINNER_CENTRE + d * 13.5f, BALL_INK, 1.8f, true);
        }
        list.add_arc(SPINNER_CENTRE, 14, 0, TAU, RING_POINTS, BALL_INK.with_alpha(180 / 255.0f), 1.2f, true);
    }
};

const TextTable& loading_texts() { return LOADING_TEXTS; }

std::string_view loading_text_for_language(std::string_view lang) { return *LOADING_TEXTS.text(lang, "LOADING"); }

LoadingCard::LoadingCard(Node& owner, LoadingCardSource source) : owner_(owner), source_(std::move(source)) {}

LoadingCard::~LoadingCard() { stop_spinner(); }

Control* LoadingCard::spinner() const { return spinner_.get(); }

float LoadingCard::spin_angle() const { return spinner_ ? spinner_->angle() : 0.0f; }

Engine* LoadingCard::engine() const {
    if (Engine* engine = owner_.engine()) return engine;
    return Engine::instance();
}

Color LoadingCard::current_accent() const {
    return theme_of(source_).accent;
}

// --- Building ------------------------------------------------------------------------------

void LoadingCard::ensure_loading_overlay() {
    if (canvas_) return;
    const ThemeRecord& theme = theme_of(source_);
    CanvasLayer* canvas = owner_.make_child<CanvasLayer>(LAYER, "_loading_canvas");
    Control* overlay = canvas->make_child<Control>("_loading_overlay");
    overlay->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    overlay->set_mouse_filter(MouseFilter::Stop);
    overlay->hide();
    canvas_ = canvas;
    overlay_ = overlay;
    build_card(*overlay, theme);
}

// The backdrop and the centred card; the border and the dots keep the colours of the theme
// they were built with.
void LoadingCard::build_card(Control& overlay, const ThemeRecord& theme) {
    auto* backdrop = passive(overlay.make_child<ColorRect>(BACKDROP_COLOR, "Backdrop"));
    backdrop->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* centre = passive(overlay.make_child<CenterContainer>("Centre"));
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* card = passive(centre->make_child<PanelContainer>("Card"));
    card->add_theme_style_override("panel", card_style(theme));
    card_ = card;
    auto* column = passive(card->make_child<VBoxContainer>("Column"));
    column->add_theme_constant_override("separation", COLUMN_SEPARATION);

    spinner_ = column->make_child<LoadingSpinner>([this] { return current_accent(); }, "_loading_spinner");

    const std::shared_ptr<Font> font = source_.custom_font ? source_.custom_font() : nullptr;
    auto* label = column->make_child<Label>(std::string(), "_loading_label");
    label->set_h_align(HorizontalAlign::Center);
    if (font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", LABEL_FONT_SIZE);
    label->add_theme_color_override("font_color", Color{1, 1, 1, 1});
    label->add_theme_color_override("font_shadow_color", LABEL_SHADOW);
    label->add_theme_constant_override("shadow_offset_x", 0);
    label->add_theme_constant_override("shadow_offset_y", LABEL_SHADOW_DROP);
    label_ = label;

    auto* sublabel = column->make_child<Label>(std::string(SUBLABEL_TEXT), "_loading_sublabel");
    sublabel->set_h_align(HorizontalAlign::Center);
    if (font) sublabel->add_theme_font_override("font", font);
    sublabel->add_theme_font_size_override("font_size", SUBLABEL_FONT_SIZE);
    sublabel->add_theme_color_override("font_color", theme.accent.lightened(SUBLABEL_LIGHTEN));
    sublabel_ = sublabel;
}

// --- The change of screen ------------------------------------------------------------------

void LoadingCard::change_scene_with_loading(const std::string& target_scene_path, const std::string& custom_message) {
    if (transitioning_) return;
    Engine* running = engine();
    if (!running) {
        log_line("[Global] no running engine: cannot open " + target_scene_path);
        return;
    }
    transitioning_ = true;
    ensure_loading_overlay();
    const std::string lang = source_.current_lang ? source_.current_lang() : std::string();
    label_->set_text(custom_message.empty() ? std::string(loading_text_for_language(lang)) : custom_message);

    overlay_->set_opacity(0);
    overlay_->show();
    fade_overlay(*running, 1.0f, FADE_IN_SECONDS, [this, target_scene_path] {
        auto replace = [this, target_scene_path] { replace_screen(target_scene_path); };
        if (Engine* e = engine()) e->wait_frames(&owner_, FRAMES_BEFORE_REPLACE, std::move(replace));
    });
    restart_spinner(*running);
}

void LoadingCard::replace_screen(const std::string& target_scene_path) {
    Engine* running = engine();
    if (!running) {
        finish();
        return;
    }
    // An unknown path is reported by the engine and leaves the screen as it is; the card
    // goes away all the same.
    running->change_screen(target_scene_path);
    running->wait_frames(&owner_, FRAMES_BEFORE_FADE_OUT, [this] {
        if (Engine* e = engine()) fade_overlay(*e, 0.0f, FADE_OUT_SECONDS, [this] { finish(); });
    });
}

void LoadingCard::finish() {
    stop_spinner();
    if (overlay_) overlay_->hide();
    transitioning_ = false;
}

void LoadingCard::fade_overlay(Engine& engine, float to, double seconds, std::function<void()> then) {
    Handle<Control> overlay = overlay_;
    std::shared_ptr<Tween> fade = engine.create_tween(&owner_);
    fade->tween_value<float>([overlay] { return overlay ? overlay->opacity() : 0.0f; },
                             [overlay](float alpha) {
                                 if (overlay) overlay->set_opacity(alpha);
                             },
                             to, seconds)
        .set_trans(Trans::Linear);
    fade->finished.connect(&owner_, std::move(then));
}

void LoadingCard::restart_spinner(Engine& engine) {
    stop_spinner();
    Handle<LoadingSpinner> spinner = spinner_;
    spin_tween_ = engine.create_tween(&owner_);
    spin_tween_
        ->tween_method<float>(
            [spinner](float angle) {
                if (spinner) spinner->set_angle(angle);
            },
            0.0f, TAU, SPIN_SECONDS)
        .set_trans(Trans::Linear)
        .set_loops(0);
}

void LoadingCard::stop_spinner() {
    if (spin_tween_) spin_tween_->kill();
    spin_tween_.reset();
}

}  // namespace zf
