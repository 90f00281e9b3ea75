// The shared state object: its one instance, the rewarded-video cooldown and the guest's
// match counter.
#include "state/global.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/data/numbers.h"
#include "engine/platform/clock.h"

namespace zf {

namespace {

Global* g_instance = nullptr;

}  // namespace

Global::Global() : Node("Global") {
    if (g_instance) log_line("[Global] a second shared state replaces the first");
    g_instance = this;
}

Global::~Global() {
    if (g_instance == this) g_instance = nullptr;
}

Global& global() {
    if (!g_instance) {
        log_line("[Global] the shared state was asked for before the app created it");
        std::abort();
    }
    return *g_instance;
}

double Global::get_rewarded_ad_cooldown_left() const {
    const double now = clock_current().unix_time();
    // A stored time later than now (a clock set back, a damaged file) counts as now, so the
    // wait is never longer than the cooldown itself.
    const double elapsed = now - std::min(last_rewarded_ad_time, now);
    return elapsed < REWARDED_AD_COOLDOWN_SEC ? REWARDED_AD_COOLDOWN_SEC - elapsed : 0.0;
}

bool Global::is_rewarded_ad_ready() const { return get_rewarded_ad_cooldown_left() <= 0.0; }

void Global::increment_matches_played() {
    if (login_method != "guest") return;
    matches_played_since_prompt = saturating_add(matches_played_since_prompt, 1);
    save_progression();
}

}  // namespace zf
