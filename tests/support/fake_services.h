// Scriptable stand-ins for the outside services. They record every call the game makes
// (as short lines such as "load_rewarded <unit>") and let a test deliver each event the
// real service would send. Each factory installs itself for its lifetime, so the game
// finds the double through the same calls it uses in a real build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/advertising.h"
#include "engine/platform/game_services.h"

namespace zf {

class FakeAdvertising final : public Advertising {
public:
    std::vector<std::string> calls;
    bool initialised = false;
    bool loaded = false;

    void initialise() override { calls.push_back("initialise"); }
    bool is_initialised() const override { return initialised; }
    void set_test_mode(bool enabled) override { calls.push_back(enabled ? "set_test_mode on" : "set_test_mode off"); }
    void load_rewarded(const std::string& unit_id) override { calls.push_back("load_rewarded " + unit_id); }
    bool is_rewarded_loaded() const override { return loaded; }
    // Showing uses the loaded video up, as the real service does.
    void show_rewarded() override {
        calls.push_back("show_rewarded");
        loaded = false;
    }

    // The service's events.
    void finish_initialising(const std::string& status = "ready") {
        initialised = true;
        initialized.emit(status);
    }
    void finish_loading() {
        loaded = true;
        rewarded_loaded.emit();
    }
    void fail_loading(const AdError& error) {
        loaded = false;
        rewarded_failed_to_load.emit(error);
    }
    void earn_reward(const std::string& type = "coins", int amount = 1) { reward_earned.emit(type, amount); }
    void dismiss() { rewarded_dismissed.emit(); }
    void fail_showing(const AdError& error) { rewarded_failed_to_show.emit(error); }
};

// Installed as the advertising factory while it exists; `made` lists what it handed out
// (owned by whoever took them).
class FakeAdvertisingFactory {
public:
    FakeAdvertisingFactory() {
        advertising_set_factory([this] {
            auto service = std::make_unique<FakeAdvertising>();
            made.push_back(service.get());
            return service;
        });
    }
    ~FakeAdvertisingFactory() { advertising_set_factory(nullptr); }
    FakeAdvertisingFactory(const FakeAdvertisingFactory&) = delete;
    FakeAdvertisingFactory& operator=(const FakeAdvertisingFactory&) = delete;

    std::vector<FakeAdvertising*> made;
};

class FakeSignInClient final : public SignInClient {
public:
    explicit FakeSignInClient(std::vector<std::string>& calls) : calls_(calls) {}
    void sign_in() override { calls_.push_back("sign_in"); }
    void is_authenticated() override { calls_.push_back("is_authenticated"); }
    // The platform's answer to is_authenticated().
    void answer_authenticated(bool signed_in) { authenticated.emit(signed_in); }

private:
    std::vector<std::string>& calls_;
};

class FakeAchievementsClient final : public AchievementsClient {
public:
    explicit FakeAchievementsClient(std::vector<std::string>& calls) : calls_(calls) {}
    void unlock(const std::string& achievement_id) override { calls_.push_back("unlock " + achievement_id); }
    void show() override { calls_.push_back("show_achievements"); }

private:
    std::vector<std::string>& calls_;
};

class FakeLeaderboardsClient final : public LeaderboardsClient {
public:
    explicit FakeLeaderboardsClient(std::vector<std::string>& calls) : calls_(calls) {}
    void submit_score(const std::string& leaderboard_id, std::int64_t score) override {
        calls_.push_back("submit_score " + leaderboard_id + " " + std::to_string(score));
    }
    void show_all() override { calls_.push_back("show_leaderboards"); }

private:
    std::vector<std::string>& calls_;
};

// Installed as the game-services platform while it exists. All its clients write to one
// call list, so a test sees the order across them. A test can leave a client out.
class FakeGameServices final : public GameServicesPlatform {
public:
    std::vector<std::string> calls;
    bool offers_sign_in = true, offers_achievements = true, offers_leaderboards = true;
    FakeSignInClient* sign_in = nullptr;  // the last ones made, owned by whoever took them
    FakeAchievementsClient* achievements = nullptr;
    FakeLeaderboardsClient* leaderboards = nullptr;

    FakeGameServices() { game_services_set_platform(this); }
    ~FakeGameServices() override { game_services_set_platform(nullptr); }
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    void initialise() override { calls.push_back("initialise"); }
    std::unique_ptr<SignInClient> make_sign_in_client() override {
        return made(offers_sign_in, sign_in, "make_sign_in_client");
    }
    std::unique_ptr<AchievementsClient> make_achievements_client() override {
        return made(offers_achievements, achievements, "make_achievements_client");
    }
    std::unique_ptr<LeaderboardsClient> make_leaderboards_client() override {
        return made(offers_leaderboards, leaderboards, "make_leaderboards_client");
    }

private:
    template <typename Client>
    std::unique_ptr<Client> made(bool offered, Client*& last, const char* call) {
        calls.push_back(call);
        if (!offered) return nullptr;
        auto client = std::make_unique<Client>(calls);
        last = client.get();
        return client;
    }
};

}  // namespace zf
