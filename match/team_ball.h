// Team ball: the one moving body of a team, a disc in its colours with its logo or badge.
//
// The match screen moves, collides and redraws both balls once per fixed tick and reads and
// writes their fields directly; the ball itself owns its motion step, its bounces off the
// arena rim and the goal posts, its re-spawn and its look. Positions are screen pixels in
// the match screen's frame, velocities pixels per tick, timers ticks. The ball draws around
// its own centre.
//
// Sparks of its bounces go to the parent's create_particle (see spark_sink.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/canvas_item.h"
#include "engine/render/draw_list.h"

namespace zf {

class TeamBall : public Node2D {
public:
    static constexpr float BALL_RADIUS = 56.5f;
    static constexpr float SPEED = 7.8f;          // given at every (re)spawn
    static constexpr float MIN_SPEED = 5.8f;      // floor applied before friction
    static constexpr float FRICTION = 0.999f;
    static constexpr float GRAVITY = 0.001f;      // pull towards the arena centre, per tick
    static constexpr float BOUNCE_DAMPING = 0.965f;
    static constexpr float POST_RADIUS = 4.0f;    // the posts as the ball feels them
    static constexpr float POST_ELASTICITY = 1.04f;
    static constexpr int DRAW_ORDER = 2;
    static constexpr int DRAW_ORDER_WITH_HAT = 6;  // the favourite's hatted ball lies on top
    static constexpr Vec2 NO_AVOID{-9999, -9999};

    explicit TeamBall(std::string name = "TeamBall");

    // --- State the match screen reads and writes ------------------------------------------
    Vec2 ARENA_CENTER{0, 0};
    std::string current_team_name;
    std::vector<Color> team_colors{Color{1, 1, 1, 1}, Color{0, 0, 0, 1}};  // primary, secondary
    std::string team_short_name;
    TextureId logo_texture = 0;
    TextureId badge_texture = 0;
    TextureId hat_texture = 0;
    bool is_favorite_team = false;
    std::string ball_skin;  // overrides the equipped skin when not empty
    Vec2 velocity{0, 0};
    float mass = 1.0f;
    int nerf_timer = 0;         // red card slow-down ticks left
    int yellow_nerf_timer = 0;  // yellow card slow-down ticks left
    float speed_multiplier = 1.0f;
    Color shadow_color = Color::rgba8(0, 0, 0, 80);
    Vec2 shadow_offset{8, 8};
    int max_history = 10;
    std::vector<Vec2> history;  // trail, newest first

    float radius() const { return BALL_RADIUS; }

    // Loads the team's look and spawns 20-80 px from center_pos, heading roughly for it.
    // With avoid_pos given, up to 100 tries look for a spot 2.2 radii away from it.
    void init_ball(const std::string& team_name, Vec2 center_pos, Vec2 avoid_pos = NO_AVOID);
    // Re-spawn after a goal (overlap with the other ball allowed) with a burst of 20 sparks.
    void reset_and_explode(Vec2 center);
    // One motion step: card slow-down, speed floor, friction, pull, displacement, trail.
    void move();
    // Bounce off the inside of a circle; true on contact.
    bool collide_wall(Vec2 center, float radius_limit);
    // Bounce off a goal post; true on contact.
    bool collide_post(Vec2 post_pos);

    // A national side with a badge image is drawn as its round flag.
    bool is_flag_ball() const { return national_ && badge_texture != 0; }

    void draw(DrawList& list) override;

private:
    bool national_ = false;

    void load_team_record(const std::string& team_name);
    void load_hat();
    void load_badge();
    void spawn_near(Vec2 center_pos, Vec2 avoid_pos);
    Color pick_team_color() const;
    void emit_sparks(int count, Vec2 at, Vec2 base_vel, Color color);

    void draw_trail(DrawList& list) const;
    void draw_body(DrawList& list) const;
    void draw_stripes(DrawList& list) const;
    void draw_emblems(DrawList& list) const;
    void draw_card_marker(DrawList& list) const;
    void draw_hat(DrawList& list) const;
};

// The badge file of a short code at the game root ("FB" -> "fb1.png", aliases such as
// "FEN" -> "fb1.png"); empty for a code outside the badge map.
std::string badge_file_for(std::string_view short_code);

}  // namespace zf
