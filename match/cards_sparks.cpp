// Match screen: cards and sparks.
//
// Now and then a red or yellow card is put somewhere on the pitch during a running half; it
// drifts, turns back near the rim, blinks before it runs out and slows the first ball that
// touches it for two seconds. Sparks fly out of every contact. Both advance on running
// ticks only, and neither is created during the second after a goal.
#include <cmath>
#include <memory>

#include "engine/platform/random.h"
#include "engine/render/style_box.h"
#include "engine/ui/ui.h"
#include "match/match_screen.h"

namespace zf {

namespace {

// A half has 45 x 60 ticks at the game's first tuning; the rolls keep that rate per tick.
constexpr double TUNED_HALF_TICKS = 45.0 * 60.0;
constexpr double CARD_RATE_SCALE = 13.33;
// Each chance is for one roll, so it multiplies up over the half: 0.015 / 2700 * 13.33 is about
// 0.000074, or about 0.2 expected hits over 2700 rolls. The yellow figure works out at about
// 0.00074, or about 2 hits before the per-half target caps them.
constexpr double RED_CHANCE_FIRST_HALF = 0.015 / TUNED_HALF_TICKS * CARD_RATE_SCALE;
constexpr double RED_CHANCE_SECOND_HALF = 0.035 / TUNED_HALF_TICKS * CARD_RATE_SCALE;
constexpr double YELLOW_CHANCE = 0.15 / TUNED_HALF_TICKS * CARD_RATE_SCALE;

// Cards start at least 10 px inside the turning radius. A tick's drift is at most about 0.75 px
// (0.53 on both axes), so a new card cannot be turned on its first step. Keep this radius the
// smaller of the two.
constexpr float CARD_SPAWN_RADIUS = MatchScreen::ARENA_RADIUS - 60.0f;
constexpr float CARD_TURN_RADIUS = MatchScreen::ARENA_RADIUS - 50.0f;
constexpr double CARD_MAX_DRIFT = 0.53;
constexpr double CARD_LIFE_MINUTES = 10.0;
constexpr double CARD_BLINK_MINUTES = 5.0;
constexpr int CARD_SLOWDOWN_TICKS = 2 * MatchScreen::FPS_TARGET;
constexpr Vec2 CARD_HALF_SIZE{8, 12};
// Measured from the ball's centre to the nearest point of the card, without using the ball's own
// radius; a change of ball size has to be matched here by hand.
constexpr float CARD_TOUCH_DISTANCE = 52.0f;

constexpr double SPARK_MIN_SPEED = 1.33;
constexpr double SPARK_MAX_SPEED = 4.0;
constexpr double SPARK_MIN_RADIUS = 1.0;
constexpr double SPARK_MAX_RADIUS = 3.0;

constexpr Vec2 CHIP_SIZE{16, 24};
constexpr float CHIP_STEP = 8.0f;  // each later chip lies this far right, over the one before

std::shared_ptr<StyleBoxFlat> chip_style(Color color) {
    auto box = flat_box(color, Color{1, 1, 1, 1}, BoxSides::all(1), 2);
    box->shadow_color = Color::rgba8(0, 0, 0, 100);
    box->shadow_size = 2;
    return box;
}

}  // namespace

// --- Card rolls, inside the state step of a running tick -----------------------------------

void MatchScreen::roll_cards() {
    // At most one red card per half: the flag stops further rolls, and the second half rolls at
    // the higher chance.
    if (!red_card_spawned_this_half) {
        const double chance = state == MatchState::SECOND_HALF ? RED_CHANCE_SECOND_HALF : RED_CHANCE_FIRST_HALF;
        if (rand_real() < chance) {
            spawn_card(CardType::Red);
            red_card_spawned_this_half = true;
        }
    }
    // The count is tested first, so no random number is drawn for yellows once the half's target
    // is reached.
    if (yellow_cards_spawned_this_half < target_yellow_cards && rand_real() < YELLOW_CHANCE) {
        spawn_card(CardType::Yellow);
        ++yellow_cards_spawned_this_half;
    }
}

void MatchScreen::spawn_card(CardType type) {
    if (goal_cooldown_timer > 0) return;
    const double angle = rand_range(0.0, 2 * PI);
    // The square root spreads cards evenly over the pitch's area; a plain random distance would
    // crowd them at the centre. A roll of 0.25 gives half the radius, and the inner half of the
    // radius holds just a quarter of the area.
    const double distance = std::sqrt(rand_real()) * CARD_SPAWN_RADIUS;
    const double drift_x = rand_range(-CARD_MAX_DRIFT, CARD_MAX_DRIFT);
    const double drift_y = rand_range(-CARD_MAX_DRIFT, CARD_MAX_DRIFT);
    PitchCard card;
    card.type = type;
    card.pos = CENTER + Vec2{static_cast<float>(std::cos(angle) * distance),
                             static_cast<float>(std::sin(angle) * distance)};
    card.vel = {static_cast<float>(drift_x), static_cast<float>(drift_y)};
    // Lifetimes are kept in ticks, since step_cards takes 1 off per call. Blinking starts when the
    // remaining life falls below blink_start, which is half of the full life.
    card.life = CARD_LIFE_MINUTES * FRAMES_PER_SIM_MINUTE;
    card.blink_start = CARD_BLINK_MINUTES * FRAMES_PER_SIM_MINUTE;
    active_cards.push_back(card);
}

// --- Card and spark steps, after the goal tests ---------------------------------------------

void MatchScreen::step_cards() {
    bool picked_up = false;
    // Walks from the back so that erasing an entry shifts only cards already handled. After an
    // erase the card reference no longer names the same card, so nothing may read it from there
    // on.
    for (size_t i = active_cards.size(); i-- > 0;) {
        PitchCard& card = active_cards[i];
        // Ageing comes before the touch test: a card whose life ends on this tick is removed and
        // can no longer be picked up.
        card.life -= 1;
        if (card.life <= 0) {
            active_cards.erase(active_cards.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        card.pos += card.vel;
        // The whole drift is reversed instead of being mirrored at the rim, so the card goes back
        // along its own path. The next step returns it to the previous position, which lay inside
        // the radius, so it does not flip back and forth outside.
        if (length(card.pos - CENTER) > CARD_TURN_RADIUS) card.vel = -card.vel;

        const bool red = card.type == CardType::Red;
        // When both balls touch the card on the same tick, ball1 takes it, because it is tested
        // first.
        TeamBall* taker = check_card_collision(card, *ball1) ? ball1 : check_card_collision(card, *ball2) ? ball2
                                                                                                          : nullptr;
        // The slowdown is assigned, not added: a second card of the same colour restarts the time
        // instead of lengthening it. Red and yellow run on separate timers, so one does not
        // overwrite the other.
        if (!taker) continue;
        (red ? taker->nerf_timer : taker->yellow_nerf_timer) = CARD_SLOWDOWN_TICKS;
        if (taker == ball1) ++(red ? red_cards_1 : yellow_cards_1);
        else ++(red ? red_cards_2 : yellow_cards_2);
        active_cards.erase(active_cards.begin() + static_cast<std::ptrdiff_t>(i));
        picked_up = true;
    }
    if (picked_up) update_card_ui();
}

// Clamps the ball's centre to the card's rectangle to find the nearest point, then compares
// squared lengths to spare a square root. With a card at (100, 100) and a ball at (160, 100), the
// nearest point is (108, 100), 52 away, which is not yet a touch; at x = 159 it is.
bool MatchScreen::check_card_collision(const PitchCard& card, const TeamBall& ball) const {
    const Vec2 centre = ball.position();
    const Vec2 nearest{std::clamp(centre.x, card.pos.x - CARD_HALF_SIZE.x, card.pos.x + CARD_HALF_SIZE.x),
                       std::clamp(centre.y, card.pos.y - CARD_HALF_SIZE.y, card.pos.y + CARD_HALF_SIZE.y)};
    const Vec2 d = centre - nearest;
    return dot(d, d) < CARD_TOUCH_DISTANCE * CARD_TOUCH_DISTANCE;
}

// Adds a random velocity to base_vel, so a base of 0 gives an even burst and a larger one makes
// the sparks lean its way. Life and fade start are not set here and keep the values a new Particle
// has.
void MatchScreen::create_particle(Vec2 p_pos, Vec2 base_vel, Color p_color) {
    if (goal_cooldown_timer > 0) return;
    const double direction = rand_range(0.0, 2 * PI);
    const double speed = rand_range(SPARK_MIN_SPEED, SPARK_MAX_SPEED);
    Particle spark;
    spark.pos = p_pos;
    spark.vel = Vec2{static_cast<float>(std::cos(direction) * speed), static_cast<float>(std::sin(direction) * speed)} +
                base_vel;
    spark.color = p_color;
    spark.radius = static_cast<float>(rand_range(SPARK_MIN_RADIUS, SPARK_MAX_RADIUS));
    particles.push_back(spark);
}

void MatchScreen::step_sparks() {
    for (size_t i = particles.size(); i-- > 0;) {
        Particle& spark = particles[i];
        spark.pos += spark.vel;
        spark.life -= 1;
        if (spark.life <= 0) particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- The card slots of the score row --------------------------------------------------------

void MatchScreen::update_card_ui() {
    // Each slot is rebuilt from its counter, so calling this again with the same counts gives the
    // same picture.
    draw_stacked_cards(t1_yellow_box.get(), yellow_cards_1, YELLOW_CARD_COLOR);
    draw_stacked_cards(t1_red_box.get(), red_cards_1, RED_CARD_COLOR);
    draw_stacked_cards(t2_red_box.get(), red_cards_2, RED_CARD_COLOR);
    draw_stacked_cards(t2_yellow_box.get(), yellow_cards_2, YELLOW_CARD_COLOR);
}

void MatchScreen::draw_stacked_cards(Control* slot, int count, Color color) {
    if (!slot) return;
    // The old chips go before the count is looked at, so a count back at 0 also empties the slot.
    for (Node* chip : slot->children()) chip->queue_free();
    if (count <= 0) {
        slot->set_custom_minimum_size({0, 0});
        return;
    }
    // One full chip plus a step for each further one: three cards need 16 + 2 * 8 = 32 px, and the
    // height stays 24.
    slot->set_custom_minimum_size({CHIP_SIZE.x + static_cast<float>(count - 1) * CHIP_STEP, CHIP_SIZE.y});
    // One style box is shared by all chips of the slot; altering it through one chip would alter
    // the others.
    const auto style = chip_style(color);
    for (int k = 0; k < count; ++k) {
        auto* chip = slot->make_child<Panel>("Card" + std::to_string(k + 1));
        chip->add_theme_style_override("panel", style);
        chip->set_mouse_filter(MouseFilter::Ignore);
        chip->set_position({static_cast<float>(k) * CHIP_STEP, 0});
        chip->set_size(CHIP_SIZE);
    }
}

}  // namespace zf
