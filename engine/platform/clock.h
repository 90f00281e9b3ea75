// Clock: wall time, the local calendar date and time of day, and unscaled milliseconds
// since start. The game asks the current clock (clock_current()); tests put a TestClock
// in its place so that dates, cooldowns and daily resets can be stepped by hand.
#pragma once

#include <cstdint>

namespace zf {

struct LocalDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const LocalDate&) const = default;
};

struct LocalTime {
    int hour = 0, minute = 0, second = 0;
    bool operator==(const LocalTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 UTC, with a fraction.
    virtual double unix_time() const = 0;
    virtual LocalDate local_date() const = 0;
    virtual LocalTime local_time() const = 0;
    // Monotonic, unaffected by the game's time scale or by changes of the wall clock.
    virtual std::int64_t msec_since_start() const = 0;
};

// The machine's clocks, in the machine's time zone.
class SystemClock final : public Clock {
public:
    double unix_time() const override;
    LocalDate local_date() const override;
    LocalTime local_time() const override;
    std::int64_t msec_since_start() const override;
};

// A clock that moves only when told. Its local zone is UTC, so the date and time of day
// follow from the set Unix time.
class TestClock final : public Clock {
public:
    explicit TestClock(double unix_time = 0.0) : unix_time_(unix_time) {}

    void set_unix_time(double seconds) { unix_time_ = seconds; }
    // Moves both the wall clock and the milliseconds since start; negative steps move
    // only the wall clock back (a player changing the device time).
    void advance(double seconds);

    double unix_time() const override { return unix_time_; }
    LocalDate local_date() const override;
    LocalTime local_time() const override;
    std::int64_t msec_since_start() const override { return msec_since_start_; }

private:
    double unix_time_ = 0.0;
    std::int64_t msec_since_start_ = 0;
};

// The clock the game reads; the system clock unless replaced.
Clock& clock_current();
// Replaces the current clock (not owned; it must outlive its use); nullptr restores the system clock.
void clock_set(Clock* clock);

}  // namespace zf
