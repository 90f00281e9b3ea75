// Rewarded videos: one video kept loaded ahead, shown on request, and the service's events.
// Not built yet: the handlers hear the events and do nothing with them.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_setup_admob() {}

void MainMenu::_connect_admob_signals(Advertising& /*service*/) {}

void MainMenu::_request_rewarded_ad() {}

void MainMenu::_show_admob_rewarded() {}

bool MainMenu::_show_admob_rewarded_for_wheel(std::function<void()> /*on_reward_callback*/) { return false; }

void MainMenu::_on_admob_initialized(const std::string& /*status*/) {}

void MainMenu::_on_rewarded_ad_loaded() {}

void MainMenu::_on_rewarded_video_earned(const std::string& /*reward_type*/, int /*amount*/) {}

void MainMenu::_on_rewarded_dismissed() {}

void MainMenu::_on_rewarded_failed_to_show(const AdError& /*error*/) {}

void MainMenu::_on_rewarded_failed_to_load(const AdError& /*error*/) {}

}  // namespace zf
