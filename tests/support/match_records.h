// Match records as the match screen stores them, for the tests' histories.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/value.h"

namespace zf::test {

inline Value match_record(std::string_view home, std::string_view away, int64_t home_score, int64_t away_score,
                          int64_t home_yellow = 0, int64_t away_red = 0) {
    return ValueMap{{"home", home},
                    {"away", away},
                    {"home_score", home_score},
                    {"away_score", away_score},
                    {"home_yellow", home_yellow},
                    {"away_red", away_red}};
}

}  // namespace zf::test
