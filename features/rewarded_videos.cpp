// Rewarded videos: loading ahead, showing, and the service's events.
#include "features/rewarded_videos.h"

#include <utility>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/platform/clock.h"
#include "features/reward_texts.h"
#include "features/wheel_spins.h"
#include "state/global.h"

namespace zf {

namespace {

// Begins the flow's console lines.
constexpr std::string_view TAG = "[AdMob] ";

void log_tagged(std::string_view text) { log_line(std::string(TAG) + std::string(text)); }

}  // namespace

RewardedVideos::RewardedVideos(RewardedVideoHooks hooks) : hooks_(std::move(hooks)) {}

RewardedVideos::~RewardedVideos() { disconnect_service(); }

// --- Loading and showing -----------------------------------------------------------------

void RewardedVideos::_request_rewarded_ad() {
    if (is_rewarded_loading) return;
    Advertising* service = global().get_admob();
    if (!service || service->is_rewarded_loaded()) return;
    is_rewarded_loading = true;
    service->load_rewarded(settings::REWARDED_AD_UNIT_ID);
}

void RewardedVideos::_show_admob_rewarded() {
    Global& g = global();
    g.play_click();
    active_reward_purpose = "general";
    if (!g.is_rewarded_ad_ready()) {
        const auto left = static_cast<int64_t>(g.get_rewarded_ad_cooldown_left());
        // Minutes above 59 are written as they are (a clock set back waits longer).
        hooks_.show_toast(text_format(hooks_.menu_text("AD_COOLDOWN_WAIT"), left / 60, left % 60));
        return;
    }
    if (Advertising* service = g.get_admob()) {
        if (service->is_rewarded_loaded()) {
            service->show_rewarded();  // the reward comes later, as an event
        } else {
            hooks_.show_toast(hooks_.menu_text("AD_PREPARING"));
            _request_rewarded_ad();
        }
        return;
    }
    log_line("AdMob not loaded. Mocking reward +50 credits.");
    _on_rewarded_video_earned();
}

bool RewardedVideos::_show_admob_rewarded_for_wheel(std::function<void()> on_reward_callback) {
    if (Advertising* service = global().get_admob()) {
        if (!service->is_rewarded_loaded()) {
            hooks_.show_toast(hooks_.menu_text("AD_PREPARING"));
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
    _on_rewarded_video_earned();
    return true;
}

// --- Connecting to the service -------------------------------------------------------------

void RewardedVideos::bind_service(Advertising& service) {
    if (service_ != &service) disconnect_service();
    service_ = &service;
}

void RewardedVideos::connect_service(Advertising& service) {
    _connect_admob_signals(service);
    connect_initialized(service, false);
    _request_rewarded_ad();
}

void RewardedVideos::_setup_admob() {
    Advertising* service = global().get_admob();
    if (!service) return;
    if (!service->is_initialised()) {
        bind_service(*service);
        connect_initialized(*service, true);
        return;
    }
    _connect_admob_signals(*service);
    _request_rewarded_ad();
}

void RewardedVideos::connect_initialized(Advertising& service, bool once) {
    if (service.initialized.contains(listeners_.initialized)) return;
    listeners_.initialized = service.initialized.add([this, &service, once](const std::string& status) {
        if (once) service.initialized.remove(listeners_.initialized);
        _on_admob_initialized(status);
    });
}

void RewardedVideos::_connect_admob_signals(Advertising& service) {
    bind_service(service);
    auto connect_once = [](auto& event, ListenerId& id, auto handler) {
        if (!event.contains(id)) id = event.add(handler);
    };
    connect_once(service.rewarded_loaded, listeners_.loaded, [this] { _on_rewarded_ad_loaded(); });
    connect_once(service.reward_earned, listeners_.earned,
                 [this](const std::string&, int) { _on_rewarded_video_earned(); });
    connect_once(service.rewarded_dismissed, listeners_.dismissed, [this] { _on_rewarded_dismissed(); });
    connect_once(service.rewarded_failed_to_show, listeners_.failed_to_show,
                 [this](const AdError&) { _on_rewarded_failed_to_show(); });
    connect_once(service.rewarded_failed_to_load, listeners_.failed_to_load,
                 [this](const AdError& error) { _on_rewarded_failed_to_load(error); });
}

void RewardedVideos::disconnect_service() {
    if (!service_) return;
    service_->initialized.remove(listeners_.initialized);
    service_->rewarded_loaded.remove(listeners_.loaded);
    service_->reward_earned.remove(listeners_.earned);
    service_->rewarded_dismissed.remove(listeners_.dismissed);
    service_->rewarded_failed_to_show.remove(listeners_.failed_to_show);
    service_->rewarded_failed_to_load.remove(listeners_.failed_to_load);
    service_ = nullptr;
    listeners_ = {};
}

// --- The service's events ------------------------------------------------------------------

void RewardedVideos::_on_admob_initialized(const std::string&) {
    if (Advertising* service = global().get_admob()) {
        _connect_admob_signals(*service);
        _request_rewarded_ad();
    }
    hooks_.update_shop_notification();
}

void RewardedVideos::_on_rewarded_ad_loaded() {
    is_rewarded_loading = false;
    log_tagged("Rewarded ad loaded and ready.");
}

void RewardedVideos::_on_rewarded_video_earned() {
    is_rewarded_loading = false;
    if (active_reward_purpose == "wheel") {
        // A wheel video pays no coins and leaves the cooldown alone.
        active_reward_purpose = "general";
        if (wheel_on_reward_callback) {
            std::function<void()> grant = std::exchange(wheel_on_reward_callback, nullptr);
            grant();
        } else {
            grant_wheel_spin_here();
        }
        _request_rewarded_ad();
        return;
    }
    pay_coins();
    show_coins_prize();
    _request_rewarded_ad();
}

void RewardedVideos::_on_rewarded_dismissed() {
    is_rewarded_loading = false;
    cancel_wheel_video();
    _request_rewarded_ad();
}

void RewardedVideos::_on_rewarded_failed_to_show() {
    is_rewarded_loading = false;
    log_tagged("Rewarded ad failed to show.");
    cancel_wheel_video();
    _request_rewarded_ad();
}

void RewardedVideos::_on_rewarded_failed_to_load(const AdError& error) {
    // No retry here: the next press, reward, closing or start-up asks again.
    is_rewarded_loading = false;
    log_tagged("Rewarded ad failed to load. Code: " + std::to_string(error.code) + " Message: " + error.message);
}

// --- Rewards -------------------------------------------------------------------------------

void RewardedVideos::pay_coins() {
    Global& g = global();
    g.ad_credits = saturating_add(g.ad_credits, REWARDED_VIDEO_COINS);
    g.last_rewarded_ad_time = clock_current().unix_time();
    g.save_progression();
    hooks_.refresh_shop_tab();
    hooks_.update_start_button_display();
}

void RewardedVideos::show_coins_prize() {
    const Global& g = global();
    const std::string currency = hooks_.menu_text("CURRENCY");
    hooks_.show_prize_dialog(std::string(inline_text(VIDEO_PRIZE_TITLE, g.current_lang)),
                             "+" + std::to_string(REWARDED_VIDEO_COINS) + " " + currency,
                             std::string(inline_text(BALANCE_PREFIX, g.current_lang)) + std::to_string(g.ad_credits) +
                                 " " + currency);
}

void RewardedVideos::grant_wheel_spin_here() {
    grant_wheel_video_spin(global());
    if (current_wheel_status_callback) current_wheel_status_callback();
}

void RewardedVideos::cancel_wheel_video() {
    if (active_reward_purpose != "wheel") return;  // already back to "general" after a reward
    active_reward_purpose = "general";
    wheel_on_reward_callback = nullptr;
    if (current_wheel_status_callback) current_wheel_status_callback();
}

}  // namespace zf
