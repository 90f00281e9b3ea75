// Clock: the system clock, the hand-stepped test clock and the current-clock slot.
#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zf {

namespace {

using namespace std::chrono;

// Taken at program start so that msec_since_start counts from there.
const steady_clock::time_point g_start = steady_clock::now();

SystemClock g_system_clock;
// Never null, since clock_set() swaps a null argument for the system clock; clock_current() can
// therefore dereference it unchecked.
Clock* g_current = &g_system_clock;

std::tm local_now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

// Whole seconds at or before a Unix time, so that -0.5 falls on 1969-12-31 23:59:59.
sys_seconds whole_seconds(double unix_time) {
    // The cast alone would cut -0.5 to 0 and land on 1970-01-01; floor gives -1.
    return sys_seconds(seconds(static_cast<long long>(std::floor(unix_time))));
}

}  // namespace

double SystemClock::unix_time() const {
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDate SystemClock::local_date() const {
    std::tm parts = local_now();
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

LocalTime SystemClock::local_time() const {
    std::tm parts = local_now();
    return {parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t SystemClock::msec_since_start() const {
    return duration_cast<milliseconds>(steady_clock::now() - g_start).count();
}

void TestClock::advance(double seconds) {
    unix_time_ += seconds;
    // Each step is rounded to the nearest millisecond on its own: 0.0166 s adds 17 ms, while the
    // wall clock keeps the exact fraction.
    if (seconds > 0) msec_since_start_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

LocalDate TestClock::local_date() const {
    year_month_day date{floor<days>(whole_seconds(unix_time_))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

LocalTime TestClock::local_time() const {
    sys_seconds now = whole_seconds(unix_time_);
    // Flooring to the day also holds before 1970: -1 s belongs to the day starting at -86400 s,
    // which leaves 86399 s, or 23:59:59.
    hh_mm_ss<seconds> parts{now - floor<days>(now)};
    return {static_cast<int>(parts.hours().count()), static_cast<int>(parts.minutes().count()),
            static_cast<int>(parts.seconds().count())};
}

Clock& clock_current() { return *g_current; }

void clock_set(Clock* clock) { g_current = clock ? clock : &g_system_clock; }

}  // namespace zf
