// The lucky-wheel overlay: the day's free spin and up to three more earned by videos, the
// wheel turning 3.5 s to the drawn prize, and a countdown to the next local midnight, when
// the daily reset gives the spins back (checked every second while the overlay is open).
//
// Every spin is spent, paid and saved before the wheel starts turning, so closing the game
// mid-spin loses nothing. A video's spin is granted in the shared state even when the
// overlay was closed while the video ran.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "features/overlay_frame.h"
#include "features/reward_texts.h"
#include "features/wheel_drawing.h"
#include "features/wheel_geometry.h"
#include "features/wheel_spins.h"
#include "kit/labels.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

// Runs the wheel around one flag, spinning_, and the spin counts in Global.
// MainMenu::_open_lucky_wheel puts a LuckyWheelOverlay under the dimmer; its ready() builds the
// controls, shows the current offer and starts the one-second timer. The offer is not stored:
// wheel_offer works it out anew for the display and again for a press. A press leads to
// perform_spin, which ends in on_spin_finished, to a video that comes back through
// on_video_spin_granted, or to closing the overlay.
constexpr Color LIGHT_GREEN = Color::rgba8(100, 255, 120);
constexpr Color GREEN = Color::rgba8(120, 255, 140);
constexpr Color PALE_BLUE = Color::rgba8(200, 220, 245);
constexpr Color GOLD = Color::rgba8(255, 215, 0);
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SPIN_GREEN = Color::rgba8(40, 155, 75);
constexpr Color SPIN_GREEN_EDGE = Color::rgba8(20, 90, 40);

// Every look of the spin button: raised, white text, in the colours of the spin it offers.
OverlayButtonLook spin_button_look(Color face, Color edge) {
    return {.face = face, .bottom = edge, .radius = 16, .depth = 4.5f, .pad_x = 30, .pad_y = 10};
}

// The overlay's state and steps, a node inside its dimmer: closing the overlay frees the
// dimmer with the wheel, this node, its timer and its animation.
class LuckyWheelOverlay : public Node {
public:
    // Only stores what it is given. The label, wheel and button pointers stay null until ready()
    // has called build().
    LuckyWheelOverlay(MainMenu& menu, ColorRect& dimmer) : Node("WheelState"), menu_(menu), dimmer_(&dimmer) {}

    // build() must come first, since update_wheel_status writes to the controls it makes.
    void ready() override {
        build();
        update_wheel_status();
        // The callback is stored in the menu, outside this node, so it holds a handle and does
        // nothing once the overlay is gone.
        menu_.current_wheel_status_callback = [overlay = Handle<LuckyWheelOverlay>(this)] {
            if (overlay) overlay->update_wheel_status();
        };
        auto* second = make_child<Timer>(1.0, false, true);
        second->timeout.connect(this, [this] {
            global().check_daily_reset();  // a new local day gives the spins back
            // During a spin the tick still checks for a new day but leaves the spinning text and
            // the disabled buttons alone.
            if (!spinning_) update_wheel_status();
        });
    }

    void exit_tree() override { menu_.current_wheel_status_callback = nullptr; }

private:
    MainMenu& menu_;
    Handle<ColorRect> dimmer_;
    Label* status_ = nullptr;
    Label* countdown_ = nullptr;
    WheelDrawing* wheel_ = nullptr;
    Button* spin_btn_ = nullptr;
    Button* close_btn_ = nullptr;
    // True from perform_spin until on_spin_finished. Meanwhile a second spin, the close button and
    // the redrawing of the offer are all held back.
    bool spinning_ = false;

    static std::string lang_text(std::string_view key) { return reward_text(global().current_lang, key); }

    void build();
    void update_wheel_status();
    void show_offer(WheelOffer offer, const std::string& countdown);
    void set_spin_look(const std::string& text, Color face, Color edge);
    void set_buttons_disabled(bool disabled);
    void on_spin_pressed();
    void on_video_spin_granted();
    void perform_spin(WheelSpinKind kind);
    void on_spin_finished(int64_t coins);
    void close() {
        if (dimmer_) dimmer_->queue_free();
    }
};

void LuckyWheelOverlay::build() {
    const ThemeRecord& theme = *menu_.active_theme;
    VBoxContainer* column = menu_.add_dialog_column(
        *dimmer_, accent_panel_look(theme, {.corner = 24, .margins = {20, 18, 20, 18}}), overlay_width(0.96f, 720), 10);
    const std::shared_ptr<Font>& font = menu_.custom_font;
    Label* title = add_label(*column, "Title", menu_.LANG("LUCKY_WHEEL_TITLE"), {44, WHITE}, font);
    // Status and countdown start empty; ready() fills them through update_wheel_status right after
    // build().
    status_ = add_label(*column, "Status", {}, {25, WHITE}, font);
    countdown_ = add_label(*column, "Countdown", {}, {20, WHITE}, font);
    for (Label* line : {title, status_, countdown_}) line->set_h_align(HorizontalAlign::Center);

    auto* wheel_box = column->make_child<CenterContainer>("WheelBox");
    wheel_box->set_custom_minimum_size({430, 430});
    wheel_box->set_h_size_flags(SIZE_SHRINK_CENTER);
    wheel_ = wheel_box->add_child(std::make_unique<WheelDrawing>(
        font, texture_load_cached(files_game_root() + "jeton_icon.svg"), theme.accent));

    OverlayButtonLook spin_look = spin_button_look(SPIN_GREEN, SPIN_GREEN_EDGE);
    spin_look.min_size = {380, 66};
    spin_look.font_size = 30;
    spin_btn_ = add_overlay_button(*column, "SpinButton", {}, spin_look, font);
    spin_btn_->pressed.connect(this, [this] { on_spin_pressed(); });

    close_btn_ = column->make_child<Button>(menu_.LANG("CLOSE"), "CloseButton");
    close_btn_->set_flat(true);
    close_btn_->set_custom_minimum_size({160, 48});
    close_btn_->set_h_size_flags(SIZE_SHRINK_CENTER);
    if (font) close_btn_->add_theme_font_override("font", font);
    close_btn_->add_theme_font_size_override("font_size", 22);
    close_btn_->add_theme_color_override("font_color", WHITE);
    close_btn_->add_theme_color_override("font_hover_color", WHITE);
    close_btn_->add_theme_color_override("font_pressed_color", WHITE);
    close_btn_->pressed.connect(this, [this] {
        global().play_click();
        // Checked here as well as through the disabled state, so a press that arrives during a
        // spin cannot close the overlay.
        if (!spinning_) close();
    });
}

// --- Status ----------------------------------------------------------------------------------

void LuckyWheelOverlay::update_wheel_status() {
    if (spinning_) {
        set_buttons_disabled(true);
        return;
    }
    close_btn_->set_disabled(false);
    // The countdown is recomputed from the local clock at each call, not counted down, so a late
    // or missed tick causes no drift.
    show_offer(wheel_offer(global()), format_countdown(seconds_to_local_midnight(clock_current().local_time())));
}

// Writes both lines and the spin button together for each offer, so no text or colour of the
// previous offer is left behind. A free spin and an earned video spin share the same status line;
// they differ in the countdown line and the button's text.
void LuckyWheelOverlay::show_offer(WheelOffer offer, const std::string& countdown) {
    const Global& g = global();
    const ThemeRecord& theme = *menu_.active_theme;
    const std::string next_spin = lang_text("WHEEL_NEXT_SPIN_PREFIX") + countdown;
    const std::string free_status = "1 " + menu_.LANG("LUCKY_WHEEL_FREE") + std::string(WHEEL_READY_SUFFIX);
    auto show = [this](const std::string& status, Color status_color, const std::string& count, Color count_color) {
        status_->set_text(status);
        status_->add_theme_color_override("font_color", status_color);
        countdown_->set_text(count);
        countdown_->add_theme_color_override("font_color", count_color);
    };
    switch (offer) {
        case WheelOffer::FreeSpin:
            show(free_status, LIGHT_GREEN, lang_text("WHEEL_READY"), GREEN);
            set_spin_look(menu_.LANG("LUCKY_WHEEL_FREE"), SPIN_GREEN, SPIN_GREEN_EDGE);
            break;
        case WheelOffer::VideoSpinPending:
            show(free_status, LIGHT_GREEN, next_spin, PALE_BLUE);
            set_spin_look(lang_text("WHEEL_SPIN_NOW"), SPIN_GREEN, SPIN_GREEN_EDGE);
            break;
        // With 2 video spins left of 3 the status ends in ": 2 / 3".
        case WheelOffer::VideoSpinsLeft:
            show(menu_.LANG("REMAINING_AD_SPINS") + ": " + std::to_string(wheel_video_spins_left(g)) + " / " +
                     std::to_string(WHEEL_VIDEO_SPINS_PER_DAY),
                 GOLD, next_spin, PALE_BLUE);
            set_spin_look(menu_.LANG("LUCKY_WHEEL_AD"), theme.accent, theme.accent.darkened(0.35f));
            break;
        // The spin button becomes a second close button here, matching the NothingLeft case in
        // on_spin_pressed.
        case WheelOffer::NothingLeft:
            show(menu_.LANG("LUCKY_WHEEL_NO_SPINS"), WHITE, next_spin, GOLD);
            set_spin_look(menu_.LANG("CLOSE"), theme.bg_top.lightened(0.1f), theme.bg_bottom.darkened(0.3f));
            break;
    }
    // Enabled for every offer, even with no spins left, because the button then closes the
    // overlay.
    spin_btn_->set_disabled(false);
}

void LuckyWheelOverlay::set_spin_look(const std::string& text, Color face, Color edge) {
    restyle_overlay_button(*spin_btn_, spin_button_look(face, edge));
    spin_btn_->set_text(text);
}

void LuckyWheelOverlay::set_buttons_disabled(bool disabled) {
    spin_btn_->set_disabled(disabled);
    close_btn_->set_disabled(disabled);
}

// --- Spinning ---------------------------------------------------------------------------------

void LuckyWheelOverlay::on_spin_pressed() {
    global().play_click();
    if (spinning_) return;
    // The offer is worked out again at the press, so what happens follows the shared state even if
    // it changed since the last redraw.
    switch (wheel_offer(global())) {
        case WheelOffer::FreeSpin: perform_spin(WheelSpinKind::Free); break;
        case WheelOffer::VideoSpinPending: perform_spin(WheelSpinKind::Video); break;
        case WheelOffer::VideoSpinsLeft: {
            // Without the service the continuation has run (and enabled the buttons) by the
            // time this returns; the next one-second tick enables them again.
            auto reward = wheel_video_reward(Bound<>(dimmer_.get(), [this] { on_video_spin_granted(); }));
            // True leaves the buttons disabled for the video; false redraws them from the shared
            // state, which already counts a spin granted during the call.
            if (menu_._show_admob_rewarded_for_wheel(std::move(reward))) {
                set_buttons_disabled(true);
            } else {
                update_wheel_status();
            }
            break;
        }
        case WheelOffer::NothingLeft: close(); break;
    }
}

// The overlay's steps after a video paid its spin (the spin itself is in the shared state).
void LuckyWheelOverlay::on_video_spin_granted() {
    set_buttons_disabled(false);
    update_wheel_status();
    menu_._show_toast(lang_text("WHEEL_SPIN_EARNED"));
}

void LuckyWheelOverlay::perform_spin(WheelSpinKind kind) {
    if (spinning_) return;
    // Set before the spin is taken, so anything that refreshes the status from here on finds the
    // wheel busy.
    spinning_ = true;
    set_buttons_disabled(true);
    const std::string spinning_text = lang_text("WHEEL_SPINNING");
    spin_btn_->set_text(spinning_text);
    status_->set_text(spinning_text);
    status_->add_theme_color_override("font_color", menu_.active_theme->accent);

    // The prize is settled here; the animation below only shows it. The index picks where the
    // wheel stops, and the coins of the same result go to the prize dialog.
    const WheelSpinResult spin = take_wheel_spin(global(), kind);  // paid and saved before it turns
    // Starts from the wheel's present angle, so a second spin goes on from where the first one
    // stopped, without a jump.
    const double from = wheel_->wheel_angle();
    const double to = wheel_stop_angle(from, spin.index, static_cast<int>(WHEEL_SEGMENTS.size()));
    auto turn = engine()->create_tween(this);
    Handle<WheelDrawing> wheel(wheel_);
    turn->tween_method<double>([wheel](double angle) { if (wheel) wheel->set_wheel_angle(angle); }, from, to,
                               WHEEL_SPIN_SECONDS);
    // A cubic ease-out follows 1 - (1 - t)³: halfway through the time it has covered 87.5 % of the
    // turn, which leaves a slow run-out onto the prize.
    turn->set_trans(Trans::Cubic).set_ease(Ease::Out);
    // The coins are copied into the callback because the spin result is a local that is gone long
    // before the wheel stops.
    turn->tween_callback([this, coins = spin.segment.coins] { on_spin_finished(coins); });
}

void LuckyWheelOverlay::on_spin_finished(int64_t coins) {
    // Must be cleared before update_wheel_status below, which would otherwise disable both buttons
    // again and return without showing the next offer.
    spinning_ = false;
    close_btn_->set_disabled(false);
    const std::string currency = menu_.LANG("CURRENCY");
    // The balance shown already includes the prize, since it was paid in perform_spin; nothing is
    // added here.
    menu_._show_prize_dialog(lang_text("WHEEL_PRIZE_TITLE"), "+" + std::to_string(coins) + " " + currency,
                             lang_text("BALANCE_PREFIX") + std::to_string(global().ad_credits) + " " + currency);
    update_wheel_status();
    menu_._refresh_shop_tab();
}

}  // namespace

void MainMenu::_open_lucky_wheel() {
    Global& g = global();
    g.play_click();
    // Runs before the overlay is made, so the first offer shown already counts a new day's spins.
    g.check_daily_reset();
    ColorRect* dimmer = add_dimmer(0.85f, "LuckyWheel");
    // The dimmer owns the node and is also the overlay it closes, so freeing the dimmer ends both.
    dimmer->add_child(std::make_unique<LuckyWheelOverlay>(*this, *dimmer));
}

}  // namespace zf
