// Loading card: the full-screen card with a spinning ball and "LOADING..." that covers a change
// of screen. It fades in, the screen is replaced behind it, and it fades out over the new one.
//
// The card lives on its own drawing layer (order 128, above every screen) under the node that
// owns it, the shared game state, so it stays on top while screens come and go. Its fades,
// its spinner and its frame waits all belong to that owner. The fades run on scaled time:
// callers that froze the game (the match's pause) put the time scale back to 1 first.
//
// While a change runs the card swallows every press, from its first drawn frame (at opacity 0
// too) until it has faded out, and any further request is dropped, not queued.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/types.h"
#include "engine/render/canvas_item.h"
#include "engine/render/font.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "state/content/languages.h"
#include "state/content/themes.h"

namespace zf {

class Engine;
class LoadingSpinner;
class Tween;

// What the card reads from the shared state when it needs it.
struct LoadingCardSource {
    std::function<std::string()> current_theme;  // a THEMES name; an unknown one reads "Mavi"
    std::function<std::string()> current_lang;   // a language code
    std::function<std::shared_ptr<Font>()> custom_font;
};

// The card's texts: "LOADING", Turkish for a language code outside the five.
const TextTable& loading_texts();

// The label text for a language code; Turkish for any code it does not know.
std::string_view loading_text_for_language(std::string_view lang);

class LoadingCard {
public:
    static constexpr int LAYER = 128;
    static constexpr double FADE_IN_SECONDS = 0.14;
    static constexpr double FADE_OUT_SECONDS = 0.22;
    static constexpr double SPIN_SECONDS = 0.95;      // one full turn of the spinner
    static constexpr int FRAMES_BEFORE_REPLACE = 1;   // after the fade-in has finished
    static constexpr int FRAMES_BEFORE_FADE_OUT = 2;  // the new screen is built and drawn under the card

    // owner holds the card's layer and owns its animations; it must outlive the card's use.
    // Nothing is built until the first change of screen.
    LoadingCard(Node& owner, LoadingCardSource source);
    ~LoadingCard();
    LoadingCard(const LoadingCard&) = delete;
    LoadingCard& operator=(const LoadingCard&) = delete;

    // Opens the screen registered under target_scene_path behind the card. Returns at once;
    // the change runs over the next frames. custom_message, when not empty, replaces the
    // localised label. Ignored while a change is running. An unknown path leaves the current
    // screen in place, and the card still fades out so the next request works.
    void change_scene_with_loading(const std::string& target_scene_path, const std::string& custom_message = {});

    // Builds the layer, the overlay and the card once; does nothing afterwards.
    void ensure_loading_overlay();

    bool is_transitioning() const { return transitioning_; }

    // The built parts (nullptr until the first change of screen).
    CanvasLayer* canvas() const { return canvas_.get(); }
    Control* overlay() const { return overlay_.get(); }
    Control* card() const { return card_.get(); }
    Control* spinner() const;
    Label* label() const { return label_.get(); }
    Label* sublabel() const { return sublabel_.get(); }
    float spin_angle() const;

private:
    Node& owner_;
    LoadingCardSource source_;
    bool transitioning_ = false;
    Handle<CanvasLayer> canvas_;
    Handle<Control> overlay_;
    Handle<Control> card_;
    Handle<LoadingSpinner> spinner_;
    Handle<Label> label_;
    Handle<Label> sublabel_;
    std::shared_ptr<Tween> spin_tween_;

    Engine* engine() const;
    Color current_accent() const;
    void build_card(Control& overlay, const ThemeRecord& theme);
    void fade_overlay(Engine& engine, float to, double seconds, std::function<void()> then);
    void restart_spinner(Engine& engine);
    void stop_spinner();
    void replace_screen(const std::string& target_scene_path);
    void finish();
};

}  // namespace zf
