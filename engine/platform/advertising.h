// Advertising: the rewarded-video service as the game uses it. Phone builds supply a
// service; desktop and browser builds have none, and the game checks for that
// (advertising_available(), or a null advertising_create()) and pays rewards at once.
// Tests install a double through advertising_set_factory().
//
// The service answers through events that arrive later on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/listeners.h"

namespace zf {

struct AdError {
    int code = 0;
    std::string message;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    // Starts the service; `initialized` follows with the status it reports.
    virtual void initialise() = 0;
    virtual bool is_initialised() const = 0;
    // Test mode shows the service's test videos instead of the studio's (debug builds).
    virtual void set_test_mode(bool enabled) = 0;

    // Asks for a rewarded video; `rewarded_loaded` or `rewarded_failed_to_load` follows.
    virtual void load_rewarded(const std::string& unit_id) = 0;
    virtual bool is_rewarded_loaded() const = 0;
    // Shows the loaded video; `reward_earned` and then `rewarded_dismissed` follow,
    // or `rewarded_failed_to_show`.
    virtual void show_rewarded() = 0;

    ListenerList<const std::string&> initialized;  // the status text
    ListenerList<> rewarded_loaded;
    ListenerList<const std::string&, int> reward_earned;  // reward type and amount
    ListenerList<> rewarded_dismissed;
    ListenerList<const AdError&> rewarded_failed_to_show;
    ListenerList<const AdError&> rewarded_failed_to_load;
};

using AdvertisingFactory = std::function<std::unique_ptr<Advertising>()>;

// Whether this build (or an installed factory) has an advertising service.
bool advertising_available();
// A new service object, or nullptr where there is none.
std::unique_ptr<Advertising> advertising_create();
// Replaces the build's service; an empty factory restores it.
void advertising_set_factory(AdvertisingFactory factory);

}  // namespace zf
