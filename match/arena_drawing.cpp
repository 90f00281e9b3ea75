// Arena drawing and the goal pop-up.
//
// The arena comes in two parts: the still pitch (StaticPitch, drawn once at set-up) and the
// match screen's own drawing, redone every tick: the goal at the travelling gap (net, frame,
// posts), then the cards and the sparks. The goal mouth lies 30 px inside the rim and the
// back of the net 74 px further out, so the goal stands 44 px out of the arena; the net's
// side panels follow the rim between the points where the posts' outward rays cross it.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui.h"
#include "match/arena_drawing.h"
#include "match/match_screen.h"

namespace zf {

namespace {

constexpr int STRIPE_ROWS = 30;       // striped rows, then as many plain ones
constexpr float RIM_WIDTH = 5.0f;
constexpr int RIM_POINTS = 128;
constexpr float LINE_WIDTH = 3.5f;
constexpr float HALFWAY_INSET = 4.0f;
constexpr float CENTRE_CIRCLE_RADIUS = 65.0f;
constexpr int CENTRE_CIRCLE_POINTS = 64;
constexpr float CENTRE_SPOT_RADIUS = 5.0f;

constexpr Color NET_COLOR = Color::rgba8(200, 200, 200);
constexpr Color WHITE{1, 1, 1, 1};
constexpr int NET_ROWS = 5;            // polylines from the rim towards the back edge
constexpr int NET_COLUMNS = 10;        // pieces along each polyline
constexpr float NET_WIDTH = 1.0f;
constexpr float FRAME_WIDTH = 7.0f;
constexpr double RIM_MISS_DEPTH = 20.0;  // used when a post's ray misses the rim

constexpr Vec2 CARD_HALF{8, 12};
constexpr double CARD_BLINK_TICKS = 10.0;

constexpr int POPUP_OUTLINE = 10;
constexpr Color POPUP_SHADOW = Color::rgba8(0, 0, 0, 240);
constexpr float POPUP_SHADOW_DROP = 6.0f;
constexpr float POPUP_START_SCALE = 0.35f;
constexpr float POPUP_OVERSHOOT_SCALE = 1.25f;
constexpr double POPUP_GROW_SECONDS = 0.16;
constexpr double POPUP_SETTLE_SECONDS = 0.1;
constexpr double POPUP_SECONDS = 1.3;

struct Point {
    double x, y;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
Point to_point(Vec2 v) { return {v.x, v.y}; }
Vec2 to_vec(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// How far along the unit direction u from p the ray leaves the circle of radius r around c.
double rim_crossing(Point p, Point u, Point c, double r) {
    const Point q = p - c;
    const double b = 2 * (q.x * u.x + q.y * u.y);
    const double k = q.x * q.x + q.y * q.y - r * r;
    const double d = b * b - 4 * k;
    return d < 0 ? RIM_MISS_DEPTH : (-b + std::sqrt(d)) / 2;
}

double direction_of(Point p, Point c) { return std::atan2(p.y - c.y, p.x - c.x); }

}  // namespace

// --- The still pitch -------------------------------------------------------------------------

StaticPitch::StaticPitch(const ThemeRecord& theme, float radius, Color rim, Color lines)
    : Node2D("StaticPitch"), theme_dict(theme), scream(rim), swhite(lines), arena_radius(radius) {
    set_z_index(-1);
}

void StaticPitch::draw(DrawList& list) {
    const float r = arena_radius;
    const int whole_radius = static_cast<int>(r);
    list.add_disc({0, 0}, r, theme_dict.pitch_1);
    for (int y = -whole_radius; y < whole_radius; ++y) {
        if ((y + whole_radius) % (2 * STRIPE_ROWS) >= STRIPE_ROWS) continue;
        const float x = std::sqrt(r * r - static_cast<float>(y * y));
        list.add_line({-x, static_cast<float>(y)}, {x, static_cast<float>(y)}, theme_dict.pitch_2, 1.0f, false);
    }
    list.add_arc({0, 0}, r, 0, TAU, RIM_POINTS, scream, RIM_WIDTH, true);
    list.add_line({-(r - HALFWAY_INSET), 0}, {r - HALFWAY_INSET, 0}, swhite, LINE_WIDTH, true);
    list.add_arc({0, 0}, CENTRE_CIRCLE_RADIUS, 0, TAU, CENTRE_CIRCLE_POINTS, swhite, LINE_WIDTH, true);
    list.add_disc({0, 0}, CENTRE_SPOT_RADIUS, swhite);
}

// --- The match screen's own drawing ----------------------------------------------------------

void MatchScreen::draw(DrawList& list) {
    draw_goal(list);
    draw_cards(list);
    draw_sparks(list);
}

void MatchScreen::draw_goal(DrawList& list) const {
    const GoalPosts posts = calculate_goal_posts(CENTER.x, CENTER.y, ARENA_RADIUS, goal_angle, GOAL_WIDTH_RADIANS);
    const Point c = to_point(CENTER), u{std::cos(goal_angle), std::sin(goal_angle)};
    const Point p1 = to_point(posts.p1), p2 = to_point(posts.p2);
    const Point b1 = p1 + u * GOAL_DEPTH, b2 = p2 + u * GOAL_DEPTH;
    const Point e1 = p1 + u * rim_crossing(p1, u, c, ARENA_RADIUS);
    const Point e2 = p2 + u * rim_crossing(p2, u, c, ARENA_RADIUS);
    const double g1 = direction_of(e1, c);
    double span = direction_of(e2, c) - g1;
    if (span > std::numbers::pi) span -= 2 * std::numbers::pi;
    if (span < -std::numbers::pi) span += 2 * std::numbers::pi;

    const auto rim_at = [&](double l) {
        return c + Point{std::cos(g1 + span * l), std::sin(g1 + span * l)} * ARENA_RADIUS;
    };
    const auto back_at = [&](double l) { return b1 + (b2 - b1) * l; };
    std::vector<Vec2> row(NET_COLUMNS + 1);
    for (int j = 1; j <= NET_ROWS; ++j) {
        const double f = static_cast<double>(j) / NET_ROWS;
        for (int i = 0; i <= NET_COLUMNS; ++i) {
            const double l = static_cast<double>(i) / NET_COLUMNS;
            const Point rim = rim_at(l);
            row[static_cast<size_t>(i)] = to_vec(rim + (back_at(l) - rim) * f);
        }
        list.add_polyline(row, NET_COLOR, NET_WIDTH, false, true);
    }
    for (int i = 1; i < NET_COLUMNS; ++i) {
        const double l = static_cast<double>(i) / NET_COLUMNS;
        list.add_line(to_vec(rim_at(l)), to_vec(back_at(l)), NET_COLOR, NET_WIDTH, true);
    }
    const Vec2 frame[] = {posts.p1, to_vec(b1), to_vec(b2), posts.p2};
    list.add_polyline(frame, WHITE, FRAME_WIDTH, false, true);
    list.add_disc(posts.p1, POST_RADIUS, WHITE);
    list.add_disc(posts.p2, POST_RADIUS, WHITE);
}

void MatchScreen::draw_cards(DrawList& list) const {
    for (const PitchCard& card : active_cards) {
        if (card.life < card.blink_start && static_cast<int>(card.life / CARD_BLINK_TICKS) % 2 == 0) continue;
        const Rect box{card.pos.x - CARD_HALF.x, card.pos.y - CARD_HALF.y, CARD_HALF.x * 2, CARD_HALF.y * 2};
        list.add_rect_filled(box, card.type == CardType::Red ? RED_CARD_COLOR : YELLOW_CARD_COLOR);
        list.add_rect_outline(box, WHITE, 1.0f);
    }
}

void MatchScreen::draw_sparks(DrawList& list) const {
    for (const Particle& spark : particles) {
        const double alpha = spark.life < spark.fade_start ? spark.life / spark.fade_start : 1.0;
        list.add_disc(spark.pos, spark.radius, spark.color.with_alpha(static_cast<float>(alpha)));
    }
}

// --- The goal pop-up -------------------------------------------------------------------------

void MatchScreen::trigger_popup(const std::string& msg, Color color, Color outline_col) {
    Label* label = event_lbl.get();
    if (!label) return;
    label->set_text(msg);
    label->add_theme_color_override("font_color", color);
    label->add_theme_color_override("font_outline_color", outline_col);
    label->add_theme_constant_override("outline_size", POPUP_OUTLINE);
    label->add_theme_color_override("font_shadow_color", POPUP_SHADOW);
    label->add_theme_constant_override("shadow_offset_x", 0);
    label->add_theme_constant_override("shadow_offset_y", POPUP_SHADOW_DROP);

    label->reset_size();
    label->set_pivot(label->size() / 2);
    label->set_position(CENTER - label->size() / 2);
    label->set_scale({POPUP_START_SCALE, POPUP_START_SCALE});
    label->set_opacity(1);

    if (popup_tween_) popup_tween_->kill();
    popup_tween_ = engine()->create_tween(label);
    popup_tween_->tween_property(static_cast<Control*>(label), &Control::scale, &Control::set_scale,
                                 Vec2{POPUP_OVERSHOOT_SCALE, POPUP_OVERSHOOT_SCALE}, POPUP_GROW_SECONDS);
    popup_tween_->set_trans(Trans::Back).set_ease(Ease::Out);
    popup_tween_->tween_property(static_cast<Control*>(label), &Control::scale, &Control::set_scale, Vec2{1, 1},
                                 POPUP_SETTLE_SECONDS);
    popup_tween_->set_trans(Trans::Sine).set_ease(Ease::Out);
    event_timer = POPUP_SECONDS;
}

}  // namespace zf
