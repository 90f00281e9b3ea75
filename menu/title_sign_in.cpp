// The title screen's sign-in button: idle, connecting (with moving dots, at most 10 s) or
// connected. Each attempt has a number, so that a time-out ends only the attempt that
// started it, never a later one.
//
// Without a sign-in client (no game-services platform on this build, or one that offers no
// sign-in) nobody can sign the player in: the attempt shows briefly and ends as a failure
// with a console line, and the player plays as a guest.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/platform/files.h"
#include "engine/platform/game_services.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "kit/game_images.h"
#include "menu/title_looks.h"
#include "menu/title_screen.h"
#include "menu/title_texts.h"
#include "state/global.h"

namespace zf {

namespace {

// Builds the sign-in button and moves it between its states. A press sets is_connecting_google and
// takes a new sign_in_attempt_; the client's answer, the time-out or the no-client timer clears
// the flag again. Both of those timers compare the number they captured with the current one
// before they act. Failures end in _on_sign_in_failed, which makes the button pressable again,
// while success ends in _set_gp_btn_connected, which leaves it disabled. The dots move as long as
// advance_connecting_dots keeps being called with the elapsed time.
constexpr float ICON_SIZE = 26;
constexpr float ICON_GAP = 10;
constexpr float POP_SCALE = 1.06f;
constexpr double POP_GROW_SEC = 0.16;
constexpr double POP_SETTLE_SEC = 0.14;

// dots must not be negative, since the cast would turn -1 into an enormous length; the callers
// here pass 0 to 3.
std::string connecting_text(const std::string& lang, int dots) {
    return title_text("CONNECTING", lang) + std::string(static_cast<size_t>(dots), '.');
}

}  // namespace

void TitleScreen::build_sign_in_button(Control& column, float width) {
    gp_btn = column.make_child<Button>("", "SignInButton");
    gp_btn->set_custom_minimum_size({width, 56});
    gp_btn->set_h_size_flags(SIZE_SHRINK_CENTER);
    apply_sign_in_idle_look(*gp_btn);
    gp_btn->pressed.connect(this, [this] { _on_google_play_pressed(); });

    // The other methods find the label and icon by the paths "GPHBox/GPLabel" and "GPHBox/GPIcon",
    // so these node names must change together with those lookups.
    auto* row = gp_btn->make_child<HBoxContainer>("GPHBox");
    row->add_theme_constant_override("separation", ICON_GAP);
    row->set_mouse_filter(MouseFilter::Ignore);
    row->set_anchors_and_offsets_preset(LayoutPreset::Center);
    auto* icon = row->make_child<TextureRect>(0, "GPIcon");
    icon->set_expand(true);
    icon->set_stretch_mode(StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_v_size_flags(SIZE_SHRINK_CENTER);
    icon->set_mouse_filter(MouseFilter::Ignore);
    Label* label = add_title_label(*row, "GPLabel", "", 24, SIGN_IN_IDLE_TEXT);
    label->set_v_size_flags(SIZE_SHRINK_CENTER);
}

void TitleScreen::_on_google_play_pressed() {
    global().play_click();
    if (is_connecting_google) return;
    is_connecting_google = true;
    // Example: attempt 1 fails after 2 s and the player presses again. When the first timer fires
    // at 10 s the flag is set once more, but 1 differs from the current 2, so attempt 2 goes on.
    const uint64_t attempt = ++sign_in_attempt_;
    connecting_dots_count = 0;
    connecting_dots_timer = 0;
    gp_btn->set_disabled(true);
    _update_gp_btn_text(connecting_text(global().current_lang, 0));

    engine()->create_timer(this, SIGN_IN_TIMEOUT_SEC, [this, attempt] {
        if (!is_connecting_google || attempt != sign_in_attempt_) return;
        log_line("[Welcome] Google Play sign-in timed out or dismissed.");
        _on_sign_in_failed();
    });
    // The flag and the timer are already in place here, so an answer that came during the call
    // itself would still count as the player's attempt.
    if (sign_in_client) {
        sign_in_client->sign_in();  // the answer arrives as the client's authenticated result
    } else {
        engine()->create_timer(this, NO_CLIENT_ANSWER_SEC, [this, attempt] { end_attempt_without_client(attempt); });
    }
}

void TitleScreen::end_attempt_without_client(uint64_t attempt) {
    if (!is_connecting_google || attempt != sign_in_attempt_) return;
    if (game_services_platform()) {
        log_line("[Welcome] Google Play sign-in failed: the game-services platform offers no sign-in.");
    } else {
        log_line("[Welcome] Google Play sign-in failed: no game-services platform is present on this build.");
    }
    _on_sign_in_failed();
}

void TitleScreen::_on_sign_in_result(bool is_authenticated, bool is_manual_click) {
    // Read before the flag is cleared, because the last line needs it to decide whether to go on
    // to the main menu.
    const bool players_attempt = is_connecting_google || is_manual_click;
    if (players_attempt) is_connecting_google = false;
    if (!is_authenticated) {
        _on_sign_in_failed();
        return;
    }
    Global& g = global();
    g.login_method = "google";
    g.save_progression();
    _set_gp_btn_connected(true);
    // An answer to the start-up question leaves the player on the title screen.
    if (players_attempt) engine()->create_timer(this, CONNECTED_HOLD_SEC, [this] { goto_main_menu(); });
}

void TitleScreen::_on_sign_in_failed() {
    is_connecting_google = false;
    // The connected state recolours the label separately from the button's look, so the idle
    // colour is put back separately too.
    if (auto* label = gp_btn->get_node_as<Label>("GPHBox/GPLabel"))
        label->add_theme_color_override("font_color", SIGN_IN_IDLE_TEXT);
    apply_sign_in_idle_look(*gp_btn);
    _update_gp_btn_text(title_text("LOGIN_PLAY", global().current_lang), GOOGLE_PLAY_ICON);
    gp_btn->set_disabled(false);
}

void TitleScreen::_update_gp_btn_text(const std::string& new_text, const std::string& new_icon_path) {
    if (auto* label = gp_btn->get_node_as<Label>("GPHBox/GPLabel")) {
        label->set_text(new_text);
    } else {
        gp_btn->set_text(new_text);
    }
    // An empty path means a change of text alone, as for each step of the dots; the icon stays as
    // it was.
    if (new_icon_path.empty()) return;
    auto* icon = gp_btn->get_node_as<TextureRect>("GPHBox/GPIcon");
    // A missing icon node and a missing image both give 0, so past the check below icon cannot be
    // null.
    const TextureId image = icon ? optional_game_image(new_icon_path) : 0;
    if (!image) {
        // Without the platform's logo the text stands alone, centred.
        if (icon) icon->set_visible(false);
        return;
    }
    icon->set_texture(image);
    icon->set_visible(true);
}

void TitleScreen::_set_gp_btn_connected(bool animate) {
    _update_gp_btn_text(title_text("PLAY_CONNECTED", global().current_lang), CONNECTED_ICON);
    gp_btn->set_disabled(true);
    if (auto* label = gp_btn->get_node_as<Label>("GPHBox/GPLabel"))
        label->add_theme_color_override("font_color", SIGN_IN_CONNECTED_TEXT);
    apply_sign_in_connected_look(*gp_btn);
    if (!animate) return;
    // Scaling works around the pivot; with half the size the button grows evenly from its centre.
    // The pop lasts 0.16 + 0.14 = 0.30 s.
    gp_btn->set_pivot(gp_btn->size() / 2);
    auto pop = engine()->create_tween(this);
    Control* button = gp_btn;
    pop->tween_property(button, &Control::scale, &Control::set_scale, Vec2{POP_SCALE, POP_SCALE}, POP_GROW_SEC)
        .set_trans(Trans::Back)
        .set_ease(Ease::Out);
    pop->tween_property(button, &Control::scale, &Control::set_scale, Vec2{1, 1}, POP_SETTLE_SEC);
}

void TitleScreen::advance_connecting_dots(double dt) {
    if (!is_connecting_google) return;
    connecting_dots_timer += dt;
    if (connecting_dots_timer < DOTS_STEP_SEC) return;
    // Time beyond the step is dropped, so a long frame adds one dot and not several. The count
    // runs 0, 1, 2, 3 and back to 0.
    connecting_dots_timer = 0;
    connecting_dots_count = (connecting_dots_count + 1) % 4;
    _update_gp_btn_text(connecting_text(global().current_lang, connecting_dots_count));
}

}  // namespace zf
