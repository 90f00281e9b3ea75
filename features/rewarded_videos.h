// Rewarded videos: one video kept loaded ahead of time, shown on request, and the reward
// paid when the advertising service says it was earned.
//
// A video has one of two purposes. "general" (the shop's buttons) pays 50 coins and waits
// out the shared state's 600-second cooldown between paid videos; "wheel" (the lucky-wheel
// overlay) grants one pending wheel spin and ignores the cooldown. One video is shown at a
// time, so one purpose slot serves. Where the build has no advertising service (desktop,
// browser) a press pays its reward at once, as if a video had been watched.
//
// The main menu owns one of these and forwards its video entries here; the hooks are the
// menu's own steps that the flow calls (texts, toast, prize dialog, shop and start-button
// refreshes). The service's events arrive on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/advertising.h"

namespace zf {

inline constexpr int64_t REWARDED_VIDEO_COINS = 50;

struct RewardedVideoHooks {
    std::function<std::string(std::string_view key)> menu_text;
    std::function<void(const std::string& text)> show_toast;
    std::function<void(const std::string& title, const std::string& amount, const std::string& sub)> show_prize_dialog;
    std::function<void()> refresh_shop_tab;
    std::function<void()> update_shop_notification;
    std::function<void()> update_start_button_display;
};

class RewardedVideos {
public:
    explicit RewardedVideos(RewardedVideoHooks hooks);
    ~RewardedVideos();
    RewardedVideos(const RewardedVideos&) = delete;
    RewardedVideos& operator=(const RewardedVideos&) = delete;

    // True from a load request until the service reports any rewarded-video event.
    bool is_rewarded_loading = false;
    // "general" or "wheel": the purpose of the video being shown.
    std::string active_reward_purpose = "general";
    // The wheel overlay's step that grants the spin, kept while a wheel video is shown.
    std::function<void()> wheel_on_reward_callback;
    // The open wheel overlay's status refresher; empty while no wheel overlay is open.
    std::function<void()> current_wheel_status_callback;

    // Asks the service for a video unless one is loading or loaded.
    void _request_rewarded_ad();
    // The shop's video and coin-balance buttons: a video for 50 coins.
    void _show_admob_rewarded();
    // The wheel overlay's video button. True when a video was shown or, without the
    // service, the reward was paid at once (on_reward_callback has then already run);
    // false when no video was ready.
    bool _show_admob_rewarded_for_wheel(std::function<void()> on_reward_callback);

    // The menu's start-up: the six events connected (each once) and a video asked for.
    void connect_service(Advertising& service);
    // Near the end of the start-up: connects and loads once the service has initialised.
    void _setup_admob();
    // The five rewarded-video events, each only when not connected to this flow yet.
    void _connect_admob_signals(Advertising& service);
    // Removes every listener this flow added to the service (the menu leaves the tree).
    void disconnect_service();

    // The service's events.
    void _on_admob_initialized(const std::string& status);
    void _on_rewarded_ad_loaded();
    void _on_rewarded_video_earned();
    void _on_rewarded_dismissed();
    void _on_rewarded_failed_to_show();
    void _on_rewarded_failed_to_load(const AdError& error);

private:
    struct Listeners {
        ListenerId initialized = 0, loaded = 0, earned = 0, dismissed = 0, failed_to_show = 0, failed_to_load = 0;
    };

    RewardedVideoHooks hooks_;
    Advertising* service_ = nullptr;  // the service the listeners were added to
    Listeners listeners_;

    void bind_service(Advertising& service);
    void connect_initialized(Advertising& service, bool once);
    void pay_coins();
    void show_coins_prize();
    void grant_wheel_spin_here();
    // A closed or failed video: a wheel request is dropped and the wheel overlay refreshed.
    void cancel_wheel_video();
};

}  // namespace zf
