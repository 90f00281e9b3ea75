// Rewarded videos: one video kept loaded ahead of time, shown on request, and the reward paid
// when the advertising service says it was earned.
//
// A video has one of two purposes. "general" (the shop's buttons) pays 50 coins and waits out
// the shared state's 600-second cooldown between paid videos; "wheel" (the lucky-wheel
// overlay) grants one pending wheel spin and ignores the cooldown. One video is shown at a
// time, so one purpose slot serves. Where the build has no advertising service (desktop,
// browser) a press pays its reward at once, as if a video had been watched.
#include <utility>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "engine/data/value.h"
#include "engine/platform/advertising.h"
#include "engine/platform/clock.h"
#include "features/reward_texts.h"
#include "features/wheel_spins.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr int64_t REWARDED_VIDEO_COINS = 50;

// Begins the flow's console lines.
constexpr std::string_view TAG = "[AdMob] ";

void log_tagged(std::string_view text) { log_line(std::string(TAG) + std::string(text)); }

// A video for coins that paid: balance, cooldown and file first, then what the menu shows.
void pay_video_coins(MainMenu& menu) {
    Global& g = global();
    g.ad_credits = saturating_add(g.ad_credits, REWARDED_VIDEO_COINS);
    g.last_rewarded_ad_time = clock_current().unix_time();
    g.save_progression();
    menu._refresh_shop_tab();
    menu._update_start_button_display();
    const std::string currency = menu.LANG("CURRENCY");
    menu._show_prize_dialog(reward_text(g.current_lang, "VIDEO_PRIZE_TITLE"),
                            "+" + std::to_string(REWARDED_VIDEO_COINS) + " " + currency,
                            reward_text(g.current_lang, "BALANCE_PREFIX") +
                                std::to_string(g.ad_credits) + " " + currency);
}

// A closed or failed video: a wheel request is dropped and the wheel overlay refreshed.
// After a reward the purpose is already "general" and nothing happens.
void cancel_wheel_video(MainMenu& menu) {
    if (menu.active_reward_purpose != "wheel") return;
    menu.active_reward_purpose = "general";
    menu.wheel_on_reward_callback = nullptr;
    if (menu.current_wheel_status_callback) menu.current_wheel_status_callback();
}

}  // namespace

// --- Loading and showing -------------------------------------------------------------------

void MainMenu::_request_rewarded_ad() {
    if (is_rewarded_loading) return;
    Advertising* service = global().get_admob();
    if (!service || service->is_rewarded_loaded()) return;
    is_rewarded_loading = true;
    service->load_rewarded(settings::REWARDED_AD_UNIT_ID);
}

void MainMenu::_show_admob_rewarded() {
    Global& g = global();
    g.play_click();
    active_reward_purpose = "general";
    if (!g.is_rewarded_ad_ready()) {
        const int64_t left = real_to_int(g.get_rewarded_ad_cooldown_left());
        _show_toast(text_format(LANG("AD_COOLDOWN_WAIT"), left / 60, left % 60));
        return;
    }
    if (Advertising* service = g.get_admob()) {
        if (service->is_rewarded_loaded()) {
            service->show_rewarded();  // the reward comes later, as an event
        } else {
            _show_toast(LANG("AD_PREPARING"));
            _request_rewarded_ad();
        }
        return;
    }
    log_line("AdMob not loaded. Mocking reward +50 credits.");
    _on_rewarded_video_earned({}, 0);
}

bool MainMenu::_show_admob_rewarded_for_wheel(std::function<void()> on_reward_callback) {
    if (Advertising* service = global().get_admob()) {
        if (!service->is_rewarded_loaded()) {
            _show_toast(LANG("AD_PREPARING"));
            _request_rewarded_ad();
            return false;
        }
        active_reward_purpose = "wheel";
        wheel_on_reward_callback = std::move(on_reward_callback);
        service->show_rewarded();
        return true;
    }
    log_tagged("Rewarded ad fallback for Lucky Wheel...");
    active_reward_purpose = "wheel";
    wheel_on_reward_callback = std::move(on_reward_callback);
    _on_rewarded_video_earned({}, 0);
    return true;
}

// --- Connecting to the service -------------------------------------------------------------

void MainMenu::_setup_admob() {
    Advertising* service = global().get_admob();
    if (!service) return;
    if (!service->is_initialised()) {
        if (!ad_listeners_.initialized.active()) {
            ad_listeners_.initialized = service->initialized.add_scoped([this](const std::string& status) {
                ad_listeners_.initialized.reset();  // one delivery only
                _on_admob_initialized(status);
            });
        }
        return;
    }
    _connect_admob_signals(*service);
    _request_rewarded_ad();
}

void MainMenu::_connect_admob_signals(Advertising& service) {
    auto connect_once = [](ListenerScope& scope, auto& event, auto handler) {
        if (!scope.active()) scope = event.add_scoped(std::move(handler));
    };
    connect_once(ad_listeners_.loaded, service.rewarded_loaded, [this] { _on_rewarded_ad_loaded(); });
    connect_once(ad_listeners_.earned, service.reward_earned,
                 [this](const std::string& type, int amount) { _on_rewarded_video_earned(type, amount); });
    connect_once(ad_listeners_.dismissed, service.rewarded_dismissed, [this] { _on_rewarded_dismissed(); });
    connect_once(ad_listeners_.failed_to_show, service.rewarded_failed_to_show,
                 [this](const AdError& error) { _on_rewarded_failed_to_show(error); });
    connect_once(ad_listeners_.failed_to_load, service.rewarded_failed_to_load,
                 [this](const AdError& error) { _on_rewarded_failed_to_load(error); });
}

// --- The service's events ------------------------------------------------------------------

void MainMenu::_on_admob_initialized(const std::string& /*status*/) {
    if (Advertising* service = global().get_admob()) {
        _connect_admob_signals(*service);
        _request_rewarded_ad();
    }
    _update_shop_notification();
}

void MainMenu::_on_rewarded_ad_loaded() {
    is_rewarded_loading = false;
    log_tagged("Rewarded ad loaded and ready.");
}

void MainMenu::_on_rewarded_video_earned(const std::string& /*reward_type*/, int /*amount*/) {
    is_rewarded_loading = false;
    if (active_reward_purpose == "wheel") {
        // A wheel video pays no coins and leaves the cooldown alone.
        active_reward_purpose = "general";
        if (wheel_on_reward_callback) {
            std::function<void()> grant = std::exchange(wheel_on_reward_callback, nullptr);
            grant();
        } else {
            grant_wheel_video_spin(global());
            if (current_wheel_status_callback) current_wheel_status_callback();
        }
    } else {
        pay_video_coins(*this);
    }
    _request_rewarded_ad();
}

void MainMenu::_on_rewarded_dismissed() {
    is_rewarded_loading = false;
    cancel_wheel_video(*this);
    _request_rewarded_ad();
}

void MainMenu::_on_rewarded_failed_to_show(const AdError& /*error*/) {
    is_rewarded_loading = false;
    log_tagged("Rewarded ad failed to show.");
    cancel_wheel_video(*this);
    _request_rewarded_ad();
}

void MainMenu::_on_rewarded_failed_to_load(const AdError& error) {
    // No retry here: the next press, reward, closing or start-up asks again.
    is_rewarded_loading = false;
    log_tagged("Rewarded ad failed to load. Code: " + std::to_string(error.code) + " Message: " + error.message);
}

}  // namespace zf
