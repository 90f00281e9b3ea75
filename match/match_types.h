// Plain data of a match: its states, goal events, the goal posts, cards on the pitch and
// sparks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/data/value.h"

namespace zf {

enum class MatchState { INTRO, FIRST_HALF, HALFTIME, SECOND_HALF, FULLTIME };

// "INTRO", "FIRST_HALF", "HALFTIME", "SECOND_HALF" or "FULLTIME".
std::string_view match_state_name(MatchState state);

// One goal, as the runners and the result file read it.
struct GoalEvent {
    int team_id = 1;          // 1 home, 2 away
    std::string team_name;
    std::string scorer;       // a squad name, or "#" and a shirt number
    std::string minute;       // the goal time text without the minute mark
    double sim_minute = 0;    // unrounded
    int score1 = 0;           // home goals after this goal
    int score2 = 0;

    // The keys in the order "team_id", "team_name", "scorer", "minute", "sim_minute",
    // "score1", "score2".
    ValueMap to_value() const;
    bool operator==(const GoalEvent&) const = default;
};

// The two ends of the goal mouth.
struct GoalPosts {
    Vec2 p1;
    Vec2 p2;
};

enum class CardType { Red, Yellow };

// The cards' colours on the pitch, on a ball's marker and in the score row.
inline constexpr Color RED_CARD_COLOR = Color::rgba8(250, 10, 10);
inline constexpr Color YELLOW_CARD_COLOR = Color::rgba8(255, 220, 0);

// A card lying on the pitch.
struct PitchCard {
    CardType type = CardType::Yellow;
    Vec2 pos;
    Vec2 vel;                // drift per running tick
    double life = 0;         // running ticks left
    double blink_start = 0;  // life below which it blinks
};

// A spark flying off a contact.
struct Particle {
    Vec2 pos;
    Vec2 vel;
    Color color;
    double life = 48.0;
    double fade_start = 30.0;
    float radius = 1.0f;
};

}  // namespace zf
