// Team ball drawing, around the ball's centre, bottom to top: the fading trail, the drop
// shadow, the body (a round flag, or the primary colour with three stripes of the
// secondary), the equipped skin, the logo and badge, the blinking card marker and the hat.
#include <cmath>
#include <vector>

#include "match/match_types.h"
#include "match/team_ball.h"
#include "state/ball_skins.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float TRAIL_SIZE = 0.8f;       // the newest trail disc against the ball
constexpr float TRAIL_ALPHA = 0.5f;
constexpr float SHADOW_RADIUS = TeamBall::BALL_RADIUS - 2.0f;
constexpr float FLAG_RING_RADIUS = TeamBall::BALL_RADIUS - 0.5f;
constexpr float FLAG_RING_WIDTH = 1.2f;
constexpr int FLAG_RING_POINTS = 64;
constexpr int STRIPE_BANDS = 6;
constexpr float STRIPE_STEP = 4.0f;       // px between outline samples along x
constexpr float LOGO_SIZE = 80.0f;
constexpr float BADGE_SIZE = 82.0f;
constexpr Vec2 CARD_MARKER_SIZE{12, 18};
constexpr float CARD_MARKER_REACH = (TeamBall::BALL_RADIUS + 4.0f) / 1.414f;
constexpr int CARD_BLINK_FROM = 300;      // timers below this blink
constexpr double CARD_BLINK_TICKS = 7.5;
constexpr Color WHITE{1, 1, 1, 1};
constexpr Rect FULL_UV{0, 0, 1, 1};

struct HatSize {
    float width, height, overlap;
};

// The hat's box by the hat equipped now (a change of hat shows at once).
HatSize hat_size(const std::string& hat_id) {
    if (hat_id == "viking_helmet") return {78, 52, 18};
    if (hat_id == "magic_hat") return {50, 42, 12};
    return {46, 32, 10};
}

Rect centred_square(float side) { return {-side / 2, -side / 2, side, side}; }

}  // namespace

void TeamBall::draw(DrawList& list) {
    draw_trail(list);
    list.add_disc(shadow_offset, SHADOW_RADIUS, shadow_color);
    draw_body(list);
    const std::string& skin = ball_skin.empty() ? global().equipped_ball_skin : ball_skin;
    draw_ball_skin(list, {0, 0}, BALL_RADIUS, skin);
    if (!is_flag_ball()) draw_emblems(list);
    draw_card_marker(list);
    draw_hat(list);
}

void TeamBall::draw_trail(DrawList& list) const {
    const Color primary = team_colors.front();
    const float steps = static_cast<float>(max_history);
    for (size_t i = 0; i < history.size(); ++i) {
        const float ratio = (steps - static_cast<float>(i)) / steps;
        const float radius = std::floor(BALL_RADIUS * ratio * TRAIL_SIZE);
        list.add_disc(history[i] - position(), radius, primary.with_alpha(ratio * TRAIL_ALPHA));
    }
}

void TeamBall::draw_body(DrawList& list) const {
    if (is_flag_ball()) {
        list.add_textured_rect(badge_texture, centred_square(BALL_RADIUS * 2), FULL_UV, WHITE);
        list.add_arc({0, 0}, FLAG_RING_RADIUS, 0, TAU, FLAG_RING_POINTS, Color{0, 0, 0, 0.25f}, FLAG_RING_WIDTH,
                     true);
        return;
    }
    list.add_disc({0, 0}, BALL_RADIUS, team_colors.front());
    draw_stripes(list);
}

// Bands 1, 3 and 5 of six across the diameter, each cut to the circle.
void TeamBall::draw_stripes(DrawList& list) const {
    const Color secondary = team_colors.size() > 1 ? team_colors[1] : WHITE;
    const float band = BALL_RADIUS * 2 / STRIPE_BANDS;
    const auto half_height = [](float x) { return std::sqrt(std::max(0.0f, BALL_RADIUS * BALL_RADIUS - x * x)); };
    std::vector<Vec2> outline;
    for (int b = 1; b < STRIPE_BANDS; b += 2) {
        const float left = -BALL_RADIUS + band * static_cast<float>(b);
        const float right = left + band;
        outline.clear();
        for (float x = left; x < right; x += STRIPE_STEP) outline.push_back({x, -half_height(x)});
        outline.push_back({right, -half_height(right)});
        // The bottom edge mirrors the top one, walked back from right to left.
        const size_t top_points = outline.size();
        for (size_t i = top_points; i-- > 0;) outline.push_back({outline[i].x, -outline[i].y});
        list.add_polygon(outline, secondary);
    }
}

void TeamBall::draw_emblems(DrawList& list) const {
    if (logo_texture) list.add_textured_rect(logo_texture, centred_square(LOGO_SIZE), FULL_UV, WHITE);
    if (badge_texture) list.add_textured_rect(badge_texture, centred_square(BADGE_SIZE), FULL_UV, WHITE);
}

void TeamBall::draw_card_marker(DrawList& list) const {
    if (nerf_timer <= 0 && yellow_nerf_timer <= 0) return;
    const bool red = nerf_timer > 0;
    const int left = red ? nerf_timer : yellow_nerf_timer;
    if (left < CARD_BLINK_FROM && static_cast<int>(left / CARD_BLINK_TICKS) % 2 == 0) return;
    const Rect card{CARD_MARKER_REACH, -CARD_MARKER_REACH - CARD_MARKER_SIZE.y, CARD_MARKER_SIZE.x,
                    CARD_MARKER_SIZE.y};
    list.add_rect_filled(card, red ? RED_CARD_COLOR : YELLOW_CARD_COLOR);
    list.add_rect_outline(card, WHITE, 1.0f);
}

void TeamBall::draw_hat(DrawList& list) const {
    if (!hat_texture) return;
    const HatSize hat = hat_size(global().equipped_hat);
    const Rect box{-hat.width / 2, -BALL_RADIUS - hat.height + hat.overlap, hat.width, hat.height};
    list.add_textured_rect(hat_texture, box, FULL_UV, WHITE);
}

}  // namespace zf
