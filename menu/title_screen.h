// The title screen: the first screen of the game. It loads the saved profile again, starts
// the game services, shows the studio splash and then the title panel, and offers PLAY NOW,
// the sign-in to the game-services platform, the language button and the privacy page.
// PLAY NOW and a successful sign-in lead to the main menu behind the loading card.
//
// The implementation is split by concern: title_screen.cpp (start-up, layout, PLAY NOW,
// language, privacy, keys and the back request), title_sign_in.cpp (the sign-in button's
// states), title_intro.cpp (splash, intro timeline, reveal and idle effects),
// title_backdrop.cpp (the drawn pitch and the sparks) and title_looks.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/platform/listeners.h"
#include "engine/render/draw_list.h"
#include "engine/ui/control.h"
#include "state/content/themes.h"

namespace zf {

class Button;
class Global;
class Label;
class PanelContainer;
class SignInClient;
class SparkField;
class TextureRect;
class Timer;
class Tween;

class TitleScreen : public Control {
public:
    static constexpr double SIGN_IN_TIMEOUT_SEC = 10.0;
    static constexpr double NO_CLIENT_ANSWER_SEC = 1.2;  // how long an attempt without a client shows
    static constexpr double CONNECTED_HOLD_SEC = 0.85;   // the connected button before the menu
    static constexpr double DOTS_STEP_SEC = 0.35;
    static constexpr double SHINE_EVERY_SEC = 4.5;
    static constexpr const char* VERSION_TEXT = "v1.1.2";
    static constexpr const char* MAIN_MENU_PATH = "main_menu";
    static constexpr const char* GOOGLE_PLAY_ICON = "google_play_logo.svg";
    static constexpr const char* CONNECTED_ICON = "checkmark_icon.svg";

    TitleScreen();
    ~TitleScreen() override;

    // --- State ---------------------------------------------------------------------------
    TextureId logo_texture = 0;    // 0: no logo
    TextureId studio_texture = 0;  // 0: the splash shows only its texts
    const ThemeRecord* active_theme = nullptr;
    SignInClient* sign_in_client = nullptr;  // held by the shared state
    bool is_connecting_google = false;
    double connecting_dots_timer = 0;
    int connecting_dots_count = 0;
    bool is_intro_active = true;
    double shine_progress = -1.0;  // -0.3 to 1.4 while the light bar sweeps, -1 when idle
    std::string studio_web_url;    // the studio's address (a build setting); empty: no privacy page

    // --- Controls ------------------------------------------------------------------------
    Button* play_now_btn = nullptr;
    Button* gp_btn = nullptr;
    Button* privacy_btn = nullptr;
    Button* lang_btn = nullptr;
    Label* title_lbl = nullptr;
    Label* subtitle_lbl = nullptr;
    PanelContainer* center_panel = nullptr;
    Control* logo_container = nullptr;
    TextureRect* logo_rect = nullptr;  // nullptr without a logo
    Control* shine_overlay = nullptr;
    Control* splash_overlay = nullptr;
    SparkField* particle_canvas = nullptr;
    std::shared_ptr<Tween> intro_tween;

    // --- Press handlers and screen changes (title_screen.cpp) ----------------------------
    void _on_play_now_pressed();
    void _cycle_language();
    void _show_privacy_policy();
    void goto_main_menu();
    void _update_language_texts();

    // --- Sign-in (title_sign_in.cpp) -----------------------------------------------------
    void _on_google_play_pressed();
    void _on_sign_in_result(bool is_authenticated, bool is_manual_click = false);
    void _on_sign_in_failed();
    void _update_gp_btn_text(const std::string& new_text, const std::string& new_icon_path = {});
    void _set_gp_btn_connected(bool animate = false);

    // --- Intro and effects (title_intro.cpp) ---------------------------------------------
    void _build_splash_overlay();
    void _start_intro_sequence();
    void _skip_splash();
    void _reveal_main_menu(bool instant = false);
    void _trigger_logo_shine();
    void _start_logo_idle_effects();
    void _start_button_pulse();
    void set_shine_progress(double progress);

    // --- Engine hooks --------------------------------------------------------------------
    void ready() override;
    void process(double dt) override;
    bool unhandled_input(const InputEvent& event) override;
    void exit_tree() override;

private:
    uint64_t sign_in_attempt_ = 0;  // counts attempts, so a time-out ends only its own
    ListenerId sign_in_listener_ = 0;
    Handle<Global> global_;         // gone at the end of the program, before this screen
    std::shared_ptr<Tween> shine_tween_;
    Timer* shine_timer_ = nullptr;

    // Start-up and layout (title_screen.cpp).
    void choose_images();
    void build_screen();
    void build_panel(Control& centre);
    void build_logo_area(Control& column, float d);
    void build_buttons(Control& column, float screen_width);
    void build_corner_controls();
    void connect_sign_in_client();

    // Sign-in steps (title_sign_in.cpp).
    void build_sign_in_button(Control& column, float width);
    void end_attempt_without_client(uint64_t attempt);
    void advance_connecting_dots(double dt);
};

std::unique_ptr<Node> make_title_screen();

}  // namespace zf
