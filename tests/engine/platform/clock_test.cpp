/*
 * Tests the replaceable clock, the hook that makes it current, and the system clock. The test
 * clock is built from a fixed Unix time and moved by hand, so its dates can be compared with
 * constants. The system clock is instead held against the C library's view of the same moment.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zf {
namespace {

TEST(TestClock, CalendarFollowsTheUnixTimeInUtc) {
    struct Case {
        double unix_time;
        LocalDate date;
        LocalTime time;
    };
    // Times before 1970 must round down: cutting -0.5 to 0 would give the first second of 1970
    // instead of the last one of 1969.
    const Case cases[] = {
        {0.0, {1970, 1, 1}, {0, 0, 0}},
        {-0.5, {1969, 12, 31}, {23, 59, 59}},         // a fraction before midnight is still the old day
        {951782399.75, {2000, 2, 28}, {23, 59, 59}},  // 2000 is a leap year
        {951782400.0, {2000, 2, 29}, {0, 0, 0}},
        {1709251199.0, {2024, 2, 29}, {23, 59, 59}},
        {1709251200.0, {2024, 3, 1}, {0, 0, 0}},
        {1735689599.0, {2024, 12, 31}, {23, 59, 59}},
        {4102444800.0, {2100, 1, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unix_time);
        TestClock clock(c.unix_time);
        EXPECT_EQ(clock.local_date(), c.date);
        EXPECT_EQ(clock.local_time(), c.time);
    }
}

TEST(TestClock, AdvanceMovesWallClockAndMillisecondsButNeverRunsTheLatterBack) {
    TestClock clock(1709251199.0);
    // Takes the clock from 23:59:59 on the leap day over midnight, so the date has to move on to 1
    // March.
    clock.advance(1.5);
    EXPECT_DOUBLE_EQ(clock.unix_time(), 1709251200.5);
    EXPECT_EQ(clock.local_date(), (LocalDate{2024, 3, 1}));
    EXPECT_EQ(clock.msec_since_start(), 1500);

    clock.advance(-3600.0);  // the player sets the device clock back an hour
    EXPECT_DOUBLE_EQ(clock.unix_time(), 1709247600.5);
    // Adding the negative step here would give 1500 - 3600000 = -3598500, and a duration measured
    // across the change would come out negative.
    EXPECT_EQ(clock.msec_since_start(), 1500);
}

TEST(ClockCurrent, TestsCanReplaceTheSystemClockAndRestoreIt) {
    TestClock fixed(86400.0 * 3);
    clock_set(&fixed);
    EXPECT_EQ(&clock_current(), &fixed);
    // Three days after 1 January is 4 January.
    EXPECT_EQ(clock_current().local_date(), (LocalDate{1970, 1, 4}));

    // The current clock is held by address, so it has to be put back before the local clock goes
    // out of scope. Null selects a clock that follows real time.
    clock_set(nullptr);
    EXPECT_NE(&clock_current(), &fixed);
    EXPECT_NEAR(clock_current().unix_time(), static_cast<double>(std::time(nullptr)), 2.0);
}

std::tm machine_local_now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

TEST(SystemClock, DateAndTimeMatchTheMachinesLocalCalendar) {
    SystemClock clock;
    // Read between two looks at the machine's calendar that agree, so a second ticking
    // over in between cannot make the readings differ.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::tm before = machine_local_now();
        LocalDate date = clock.local_date();
        LocalTime time = clock.local_time();
        std::tm after = machine_local_now();
        if (before.tm_sec != after.tm_sec) continue;
        // tm_year counts from 1900 and tm_mon from 0, while the date holds the full year and
        // months from 1.
        EXPECT_EQ(date, (LocalDate{after.tm_year + 1900, after.tm_mon + 1, after.tm_mday}));
        EXPECT_EQ(time, (LocalTime{after.tm_hour, after.tm_min, after.tm_sec}));
        break;
    }
    std::int64_t first = clock.msec_since_start();
    EXPECT_GE(first, 0);
    EXPECT_GE(clock.msec_since_start(), first);
}

}  // namespace
}  // namespace zf
