// The outside services this build has. Desktop and browser builds have neither the
// advertising service nor a game-services platform; the slots below stay empty unless a
// test (or, later, a phone build) fills them.
#include "engine/platform/advertising.h"
#include "engine/platform/game_services.h"

namespace zf {

namespace {

AdvertisingFactory g_advertising_factory;
GameServicesPlatform* g_game_services = nullptr;

}  // namespace

bool advertising_available() { return static_cast<bool>(g_advertising_factory); }

std::unique_ptr<Advertising> advertising_create() {
    return g_advertising_factory ? g_advertising_factory() : nullptr;
}

void advertising_set_factory(AdvertisingFactory factory) { g_advertising_factory = std::move(factory); }

GameServicesPlatform* game_services_platform() { return g_game_services; }

void game_services_set_platform(GameServicesPlatform* platform) { g_game_services = platform; }

}  // namespace zf
