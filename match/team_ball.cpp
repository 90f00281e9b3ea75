// Team ball: spawning, the motion step and the bounces off the rim and the posts.
// Every random draw goes through the engine's seeded source, in a fixed order, so a
// seeded match replays exactly.
#include "match/team_ball.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "match/spark_sink.h"
#include "state/content/hats.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

// Gives a ball its look and starting motion, then moves and bounces it when the match screen asks.
// init_ball() loads the team record first, since hat and badge depend on it, and then sets
// position and velocity, the pair that move() and both collide methods work on. Each bounce
// corrects the position as well as the velocity, so the ball does not stay inside what it hit.
// Sparks leave through the parent if that is a SparkSink.
constexpr int SPAWN_TRIES = 100;
constexpr float SPAWN_MIN_DISTANCE = 20.0f;
constexpr float SPAWN_MAX_DISTANCE = 80.0f;
constexpr float SPAWN_CLEARANCE = 2.2f;     // radii kept from the ball to avoid
constexpr float SPAWN_MAX_TURN = 0.5f;      // radians off the line to the centre
constexpr float RED_SLOWDOWN = 0.35f;
constexpr float YELLOW_SLOWDOWN = 0.65f;
constexpr double STRONG_HIT_CHANCE = 0.1;
constexpr int RIM_SPARKS = 8;
constexpr int STRONG_RIM_SPARKS = 12;
constexpr float RIM_SPARK_SPEED = 3.33f;
constexpr float STRONG_RIM_SPARK_SPEED = 6.67f;
constexpr int POST_SPARKS = 8;
constexpr float POST_SPARK_SPEED = 4.0f;
constexpr int RESPAWN_SPARKS = 20;

// Short codes with a badge image; four club codes share another code's file.
constexpr std::array<std::string_view, 71> BADGE_CODES = {
    "FB",  "FEN", "TS",  "TRA", "GS",  "GAL", "BJK", "BAR", "RMA", "ATM", "JUV", "INT", "MIL", "NAP", "TOR",
    "MC",  "MCI", "MUN", "CHE", "ARS", "LIV", "TUR", "ARG", "POR", "ENG", "USA", "ITA", "PSG", "BAY", "BVB",
    "MIA", "FRA", "ESP", "GER", "BEL", "NED", "CRO", "DEN", "SUI", "AUT", "POL", "SRB", "CZE", "SCO", "NOR",
    "BRA", "URU", "COL", "CHI", "PAR", "ECU", "NGA", "MAR", "EGY", "SEN", "ALG", "CMR", "GHA", "JPN", "KOR",
    "KSA", "IRN", "AUS", "QAT", "MEX", "CAN", "GEO", "SWE", "GRE", "ROU", "WAL",
};
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> BADGE_ALIASES = {{
    {"FEN", "fb1.png"}, {"TRA", "ts1.png"}, {"GAL", "gs1.png"}, {"MCI", "mc1.png"},
}};

// A positive angle turns x towards y: {1, 0} by a quarter turn becomes {0, 1}, which is clockwise
// on a screen whose y points down.
Vec2 rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vec2 polar(float angle, float distance) { return {std::cos(angle) * distance, std::sin(angle) * distance}; }
// Mirror of v about the unit normal n.
Vec2 reflected(Vec2 v, Vec2 n) { return v - n * (2.0f * dot(v, n)); }

std::string game_file(std::string_view name) { return files_game_root() + std::string(name); }

// The image at the game root, or 0 when the file is not there.
TextureId load_if_present(const std::string& name) {
    // Tested first, so a missing image ends as texture 0, which is_flag_ball() reads as no badge.
    const std::string path = game_file(name);
    return image_exists(path) ? texture_load_cached(path) : 0;
}

// Favourite by name, or by sharing the favourite's short code (an unknown favourite has "").
bool is_favourite(const std::string& team_name, const std::string& short_code, const std::string& favorite) {
    if (team_name == favorite) return true;
    // With no favourite set, the comparison below could match a team whose short code is empty
    // too.
    if (favorite.empty()) return false;
    const TeamRecord* fav = find_team(favorite);
    return short_code == (fav ? fav->short_code : std::string());
}

}  // namespace

std::string badge_file_for(std::string_view short_code) {
    // The aliases have to be searched first: their four codes also stand in BADGE_CODES, where
    // "FEN" would turn into "fen1.png".
    for (const auto& [code, file] : BADGE_ALIASES)
        if (code == short_code) return std::string(file);
    for (std::string_view code : BADGE_CODES)
        if (code == short_code) return text_to_lower(code) + "1.png";
    return {};
}

TeamBall::TeamBall(std::string name) : Node2D(std::move(name)) { set_z_index(DRAW_ORDER); }

// --- Spawning ------------------------------------------------------------------------------

void TeamBall::init_ball(const std::string& team_name, Vec2 center_pos, Vec2 avoid_pos) {
    ARENA_CENTER = center_pos;
    // reset_and_explode() passes this very member as team_name, so it must not be cleared before
    // this point.
    current_team_name = team_name;
    // Has to precede the loaders below: load_hat() reads is_favorite_team and load_badge() reads
    // team_short_name, and both are set here.
    load_team_record(team_name);
    load_hat();
    logo_texture = global().get_team_logo(current_team_name);
    load_badge();
    spawn_near(center_pos, avoid_pos);
    const float turn = static_cast<float>(rand_range(-SPAWN_MAX_TURN, SPAWN_MAX_TURN));
    // The spot lies at least 20 px from the centre, so there is a direction to normalise. The ball
    // starts at 7.8 px per tick, up to 0.5 radians (about 29 degrees) off the centre line.
    velocity = rotated(normalized(center_pos - position()), turn) * SPEED;
    speed_multiplier = 1.0f;
    // A new spawn ends both card slow-downs, also when it follows a goal.
    nerf_timer = 0;
    yellow_nerf_timer = 0;
    history.clear();
    queue_redraw();
}

void TeamBall::load_team_record(const std::string& team_name) {
    const TeamRecord* team = find_team(team_name);
    if (!team) {
        log_line("[Match] unknown team \"" + team_name + "\": the ball plays in plain colours");
        // The list must not be empty, because pick_team_color() draws an index from its size.
        team_colors = {Color{1, 1, 1, 1}, Color{0, 0, 0, 1}};
        team_short_name.clear();
        national_ = false;
        is_favorite_team = false;
        return;
    }
    team_colors = {team->primary, team->secondary};
    team_short_name = team->short_code;
    national_ = team->national;
    is_favorite_team = is_favourite(team_name, team_short_name, global().favorite_team);
}

void TeamBall::load_hat() {
    hat_texture = 0;
    const HatRecord* hat = is_favorite_team ? find_hat(global().equipped_hat) : nullptr;
    // The raised order stays even when the image is missing.
    set_z_index(hat ? DRAW_ORDER_WITH_HAT : DRAW_ORDER);
    if (hat) hat_texture = load_if_present(std::string(hat->texture_path));
}

void TeamBall::load_badge() {
    badge_texture = 0;
    if (team_short_name.empty()) return;
    const std::string mapped = badge_file_for(team_short_name);
    // A code outside the map still gets a try under its own name: "ABC" looks for "abc1.png".
    badge_texture = load_if_present(mapped.empty() ? text_to_lower(team_short_name) + "1.png" : mapped);
}

void TeamBall::spawn_near(Vec2 center_pos, Vec2 avoid_pos) {
    const bool avoiding = avoid_pos != NO_AVOID;
    // 2.2 * 56.5 = 124.3 px between the centres. Spots reach at most 80 px from center_pos, so a
    // try can succeed only if avoid_pos is at least 44.3 px from it.
    const float least_gap = SPAWN_CLEARANCE * BALL_RADIUS;
    Vec2 spot = center_pos;
    for (int attempt = 0; attempt < SPAWN_TRIES; ++attempt) {
        const float angle = static_cast<float>(rand_range(0.0, TAU));
        const float distance = static_cast<float>(rand_range(SPAWN_MIN_DISTANCE, SPAWN_MAX_DISTANCE));
        spot = center_pos + polar(angle, distance);
        if (!avoiding || length(spot - avoid_pos) >= least_gap) break;
    }
    set_position(spot);  // after 100 failures: the last spot tried
}

void TeamBall::reset_and_explode(Vec2 center) {
    init_ball(current_team_name, center);
    for (int i = 0; i < RESPAWN_SPARKS; ++i) {
        // Drawn per spark, so the burst can mix the team's colours; a bounce draws one colour for
        // all its sparks.
        const Color color = pick_team_color();
        if (auto* sink = dynamic_cast<SparkSink*>(parent())) sink->create_particle(position(), {0, 0}, color);
    }
}

// --- Motion --------------------------------------------------------------------------------

void TeamBall::move() {
    speed_multiplier = 1.0f;
    // Red goes before yellow, and the yellow timer stands still meanwhile: 100 red and 50 yellow
    // ticks slow the ball for 150 ticks in all.
    if (nerf_timer > 0) {
        speed_multiplier = RED_SLOWDOWN;
        --nerf_timer;
    } else if (yellow_nerf_timer > 0) {
        speed_multiplier = YELLOW_SLOWDOWN;
        --yellow_nerf_timer;
    }
    if (length(velocity) < MIN_SPEED) {
        // A zero vector has no direction to scale up, so a ball at rest is sent along x.
        if (velocity == Vec2{0, 0}) velocity = {1, 0};
        velocity = normalized(velocity) * MIN_SPEED;
    }
    velocity *= FRICTION;
    velocity += normalized(ARENA_CENTER - position()) * GRAVITY;
    // The slow-down scales the step and not the velocity, so full speed returns when the timer
    // ends. Under a red card a speed of 7.8 covers about 2.7 px per tick.
    set_position(position() + velocity * speed_multiplier);
    history.insert(history.begin(), position());
    if (static_cast<int>(history.size()) > max_history) history.pop_back();
}

bool TeamBall::collide_wall(Vec2 center, float radius_limit) {
    const float distance = length(position() - center);
    // Written as a negated comparison, so a distance that is not a number counts as no contact.
    if (!(distance > radius_limit - BALL_RADIUS)) return false;
    const Vec2 inward = normalized(center - position());
    // Moves the ball in by its overlap. With a limit of 300 and a distance of 250 that is 250 +
    // 56.5 - 300 = 6.5, which leaves the ball just touching the rim.
    set_position(position() + inward * (distance + BALL_RADIUS - radius_limit));
    velocity = reflected(velocity, inward) * BOUNCE_DAMPING;

    // Uses the corrected position, so the sparks start on the rim itself.
    const Vec2 hit_point = position() - inward * BALL_RADIUS;
    const Color color = pick_team_color();
    // Affects only the number and speed of the sparks, not the bounce. Colour first, then this
    // roll: swapping the draws would change a seeded match.
    const bool strong = rand_real() < STRONG_HIT_CHANCE;
    emit_sparks(strong ? STRONG_RIM_SPARKS : RIM_SPARKS, hit_point,
                inward * (strong ? STRONG_RIM_SPARK_SPEED : RIM_SPARK_SPEED), color);
    return true;
}

bool TeamBall::collide_post(Vec2 post_pos) {
    const float reach = BALL_RADIUS + POST_RADIUS;
    const float distance = length(position() - post_pos);
    if (!(distance < reach)) return false;
    // A ball centred exactly on the post is pushed off along x.
    const Vec2 normal = distance > 0 ? (position() - post_pos) / distance : Vec2{1, 0};
    // A factor above 1 makes the post speed the ball up, 7.8 to about 8.1, while the rim takes
    // speed away, 7.8 to about 7.5.
    velocity = reflected(velocity, normal) * POST_ELASTICITY;
    // Reach is 56.5 + 4 = 60.5, so a ball 58 px from the post is pushed out by 2.5.
    set_position(position() + normal * (reach - distance));

    const Color color = pick_team_color();
    emit_sparks(POST_SPARKS, position() - normal * BALL_RADIUS, normal * POST_SPARK_SPEED, color);
    return true;
}

Color TeamBall::pick_team_color() const {
    const auto index = rand_int(0, static_cast<int64_t>(team_colors.size()) - 1);
    return team_colors[static_cast<size_t>(index)];
}

void TeamBall::emit_sparks(int count, Vec2 at, Vec2 base_vel, Color color) {
    // Looked up at each burst instead of stored, so the ball may change parents.
    auto* sink = dynamic_cast<SparkSink*>(parent());
    if (!sink) return;
    for (int i = 0; i < count; ++i) sink->create_particle(at, base_vel, color);
}

}  // namespace zf
