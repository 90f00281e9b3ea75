// Match screen: the steps that take both balls or the goal: the ball-ball collision, the
// goal posts of the travelling gap, the goal test and the goal sequence (score, trailing
// flags, music, vibration, pop-up, scorer banner, goal event, gap travel, shake, cooldown
// and the re-spawn of both balls).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "engine/platform/random.h"
#include "engine/ui/ui.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float COINCIDENT_DISTANCE = 0.1f;  // centres that coincide count as this far apart
constexpr int CONTACT_SPARKS = 5;            // per ball
constexpr float CONTACT_SPARK_SPEED = 4.0f;
constexpr float NEAR_RIM_MARGIN = 5.0f;
constexpr int SHIRT_NUMBERS[] = {7, 8, 9, 10, 11, 14, 17, 19, 21, 23};
constexpr int GOAL_VIBRATION_MS = 500;
constexpr int BANNER_OUTLINE = 3;
constexpr double GOAL_COOLDOWN_SECONDS = 1.0;

// The list must not be empty: the upper bound is the last index, which would be -1 for an empty
// one.
Color pick_from(const std::vector<Color>& colors) {
    return colors[static_cast<size_t>(rand_int(0, static_cast<int64_t>(colors.size()) - 1))];
}

// A squad's names in stored order, trimmed, blanks left out; none without a squad.
std::vector<std::string> squad_names(const ValueMap* squad) {
    std::vector<std::string> names;
    if (!squad) return names;
    for (const auto& [shirt, name] : *squad) {
        std::string text = text_trim(name.to_text());
        if (!text.empty()) names.push_back(std::move(text));
    }
    return names;
}

}  // namespace

// Lays the gap's arc length (width_rad * radius) as a straight line across the goal direction,
// centred on the mouth. With centre (0, 0), radius 300, angle 0, width 0.5 and an inward offset of
// 30, the half width is 75 and the posts stand at (270, -75) and (270, 75). The first post is on
// the side of the smaller angle; draw_goal pairs its rays and rim points in the same order.
GoalPosts calculate_goal_posts(float center_x, float center_y, float radius, double angle, double width_rad) {
    const double mouth = radius - MatchScreen::INWARD_OFFSET;
    const double half_width = width_rad * radius / 2.0;
    const double gx = center_x + std::cos(angle) * mouth, gy = center_y + std::sin(angle) * mouth;
    const double tx = std::cos(angle + std::numbers::pi / 2), ty = std::sin(angle + std::numbers::pi / 2);
    return {{static_cast<float>(gx - tx * half_width), static_cast<float>(gy - ty * half_width)},
            {static_cast<float>(gx + tx * half_width), static_cast<float>(gy + ty * half_width)}};
}

// Pushes overlapping balls apart and exchanges an impulse if they are closing. Returns true only
// when the velocities were changed, so a false result can still mean that both positions moved.
bool MatchScreen::resolve_collisions(TeamBall& b1, TeamBall& b2) {
    const Vec2 gap = b2.position() - b1.position();
    float distance = length(gap);
    const float reach = b1.radius() + b2.radius();
    // Written as a negated "less than" so that a distance that is not a number also leaves here,
    // before it can reach positions and velocities.
    if (!(distance < reach)) return false;
    // Coinciding centres give no direction, and dividing by their distance would divide by zero;
    // the x axis then serves as the normal.
    Vec2 normal{1, 0};
    if (distance == 0) distance = COINCIDENT_DISTANCE;
    else normal = gap / distance;

    // The overlap is shared in inverse proportion to mass, the heavier ball giving way less. With
    // masses 1 and 3 and an overlap of 8, the first ball moves 6 and the second 2.
    const float overlap = reach - distance;
    const float total_mass = b1.mass + b2.mass;
    b1.set_position(b1.position() - normal * (overlap * b2.mass / total_mass));
    b2.set_position(b2.position() + normal * (overlap * b1.mass / total_mass));

    // Negative while the balls close in on each other, since the normal points from b1 to b2. With
    // both masses 1 and an approach of -6, the impulse is 3 * (1 + ELASTICITY), and the balls part
    // at 6 * ELASTICITY. Both get the same impulse in opposite directions, which keeps the total
    // momentum.
    const float approach = dot(b2.velocity - b1.velocity, normal);
    if (approach > 0) return false;  // already parting: separated, velocities kept
    const float impulse = -(1 + ELASTICITY) * approach / (1 / b1.mass + 1 / b2.mass);
    b1.velocity -= normal * (impulse / b1.mass);
    b2.velocity += normal * (impulse / b2.mass);

    // Uses the corrected position, so the sparks start on b1's edge after the push. Each ball's
    // colours fly back towards its own side.
    const Vec2 contact = b1.position() + normal * b1.radius();
    for (int i = 0; i < CONTACT_SPARKS; ++i)
        create_particle(contact, -normal * CONTACT_SPARK_SPEED, pick_from(b1.team_colors));
    for (int i = 0; i < CONTACT_SPARKS; ++i)
        create_particle(contact, normal * CONTACT_SPARK_SPEED, pick_from(b2.team_colors));
    return true;
}

void MatchScreen::check_goal(TeamBall& b, int team_id) {
    const Vec2 from_center = b.position() - CENTER;
    // The ball has to be within 5 px of touching the rim before its angle counts. With an arena
    // radius of 300 and a ball radius of 20, its centre must be more than 275 px out.
    if (!(length(from_center) > ARENA_RADIUS - b.radius() - NEAR_RIM_MARGIN)) return;
    if (in_goal_gap(std::atan2(from_center.y, from_center.x), goal_angle, GOAL_WIDTH_RADIANS)) trigger_goal(b, team_id);
}

// Runs the whole goal sequence for the team whose ball went in. The score has to rise first,
// because the trailing flags and the stored goal event both read the new score. The ball needs at
// least one team colour; white stands in for a missing second.
void MatchScreen::trigger_goal(TeamBall& b, int team_id) {
    Global& g = global();
    g.play_goal_music();
    g.trigger_vibration(GOAL_VIBRATION_MS);
    const std::string word = match_word("GOAL", g.current_lang);
    const Color primary = b.team_colors.front();
    const Color secondary = b.team_colors.size() > 1 ? b.team_colors[1] : Color{1, 1, 1, 1};
    const Color outline = popup_outline_color(primary, secondary);
    (team_id == 1 ? score1 : score2) += 1;
    trigger_popup(word, primary, outline);
    // These flags are set here but not cleared, so a team that was 0-1 down still counts as having
    // trailed after winning 2-1. The comeback test at full time relies on that.
    if (score1 < score2) team1_trailed = true;
    if (score2 < score1) team2_trailed = true;

    const std::string minute = goal_time_text(state, sim_minute, display_added_time);
    const std::string& team_name = team_id == 1 ? g.home_team_name : g.away_team_name;
    const std::string scorer = pick_scorer(team_id, team_name);
    goal_events.push_back({team_id, team_name, scorer, minute, sim_minute, score1, score2});
    show_scorer_banner(b, scorer, minute);

    goal_rotating = true;
    if (g.shake_enabled) screen_shake_timer = SHAKE_TICKS;
    // While this is above 0, spawn_card and create_particle return without adding anything.
    goal_cooldown_timer = GOAL_COOLDOWN_SECONDS;
    ball1->reset_and_explode(CENTER);
    ball2->reset_and_explode(CENTER);
}

std::string MatchScreen::pick_scorer(int team_id, const std::string& team_name) const {
    // The team's entry counts only when it is a map.
    const std::optional<ValueMap>& side = side_squads[team_id == 1 ? 0 : 1];
    // A squad set for the side wins over the names stored for the team, even if it holds only
    // blanks; the scorer is then a shirt number such as "#9", not a stored name.
    const Value* entry = global().custom_player_names.find(team_name);
    const std::vector<std::string> names = squad_names(side ? &*side : entry ? entry->if_map() : nullptr);
    if (!names.empty()) return names[static_cast<size_t>(rand_int(0, static_cast<int64_t>(names.size()) - 1))];
    const auto shirt = rand_int(0, static_cast<int64_t>(std::size(SHIRT_NUMBERS)) - 1);
    return "#" + std::to_string(SHIRT_NUMBERS[shirt]);
}

// Scorer "#9" and minute "12" show as "#9 (12')". Without a label the timer is left alone too.
void MatchScreen::show_scorer_banner(const TeamBall& b, const std::string& scorer, const std::string& minute) {
    if (!goal_banner_lbl) return;
    const BannerColors colors = banner_colors(b.team_colors.front());
    goal_banner_lbl->set_text(scorer + " (" + minute + "')");
    goal_banner_lbl->add_theme_color_override("font_color", colors.text);
    goal_banner_lbl->add_theme_color_override("font_outline_color", colors.outline);
    goal_banner_lbl->add_theme_constant_override("outline_size", BANNER_OUTLINE);
    goal_banner_timer = BANNER_SECONDS;
}

}  // namespace zf
