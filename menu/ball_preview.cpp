// A team's ball as the menu shows it (the team columns, the squad editor): colours with
// vertical bands or a flag, the equipped skin, the badge or logo, and the favourite's hat.
// The preview's sizes are its own, not the match ball's.
#include <cmath>

#include "engine/data/text.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "kit/game_images.h"
#include "menu/main_menu.h"
#include "state/ball_skins.h"
#include "state/content/hats.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float BALL_RADIUS = 54;
constexpr float BAND_WIDTH = 18;  // six vertical bands across the ball
constexpr float BADGE_SIZE = 78;
constexpr float LOGO_SIZE = 76;

struct HatSize {
    Vec2 size;
    float overlap;  // how far the hat's bottom edge sits below the top of the ball
};

HatSize hat_size(std::string_view hat_id) {
    if (hat_id == "viking_helmet") return {{72, 48}, 16};
    return {{50, 35}, 12};
}

void draw_image(DrawList& list, TextureId texture, Vec2 centre, Vec2 size) {
    list.add_textured_rect(texture, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}, {0, 0, 1, 1},
                           Color{1, 1, 1, 1});
}

void draw_empty_slot(DrawList& list, Vec2 centre) {
    list.add_disc(centre, BALL_RADIUS, Color{1, 1, 1, 0.1f});
    list.add_arc(centre, BALL_RADIUS, 0, TAU, 64, Color{1, 1, 1, 0.2f}, 1.2f, true);
}

// The body in the first colour with the second, fourth and sixth bands in the second, one
// pixel column at a time.
void draw_striped_body(DrawList& list, Vec2 centre, Color first, Color second) {
    list.add_disc(centre, BALL_RADIUS, first);
    for (int x = -int(BALL_RADIUS); x < int(BALL_RADIUS); ++x) {
        if (int(std::floor((x + BALL_RADIUS) / BAND_WIDTH)) % 2 == 0) continue;
        const float half = std::sqrt(BALL_RADIUS * BALL_RADIUS - float(x) * float(x));
        list.add_rect_filled({centre.x + float(x), centre.y - half, 1, half * 2}, second);
    }
}

// The favourite's hat, on the favourite and any team sharing its short code.
bool wears_hat(const Global& g, const std::string& team, const TeamRecord& record) {
    if (g.favorite_team.empty()) return false;
    if (team == g.favorite_team) return true;
    const TeamRecord* favourite = find_team(g.favorite_team);
    return favourite && favourite->short_code == record.short_code;
}

void draw_hat(DrawList& list, Vec2 centre, const Global& g) {
    const HatRecord* hat = find_hat(g.equipped_hat);
    if (!hat) return;
    const TextureId texture = optional_game_image(std::string(hat->texture_path));
    if (!texture) return;
    const HatSize sized = hat_size(hat->id);
    const float top = centre.y - BALL_RADIUS - sized.size.y + sized.overlap;
    list.add_textured_rect(texture, {centre.x - sized.size.x * 0.5f, top, sized.size.x, sized.size.y}, {0, 0, 1, 1},
                           Color{1, 1, 1, 1});
}

}  // namespace

void MainMenu::draw_ball_preview(const Control& control, DrawList& list, bool is_home, const std::string& team_name) {
    Global& g = global();
    const Vec2 size = control.size().x <= 1 ? control.custom_minimum_size() : control.size();
    const Vec2 centre = size * 0.5f;
    const std::string team = !team_name.empty() ? team_name : is_home ? g.home_team_name : g.away_team_name;
    const TeamRecord* record = find_team(team);
    if (!record) {
        draw_empty_slot(list, centre);
        return;
    }
    const TextureId badge = get_badge_texture(record->short_code);
    const bool flag_ball = record->national && badge;
    if (flag_ball) {
        draw_image(list, badge, centre, {BALL_RADIUS * 2, BALL_RADIUS * 2});
        list.add_arc(centre, BALL_RADIUS - 0.5f, 0, TAU, 64, Color{0, 0, 0, 0.25f}, 1.2f, true);
    } else {
        draw_striped_body(list, centre, record->primary, record->secondary);
    }
    draw_ball_skin(list, centre, BALL_RADIUS, g.equipped_ball_skin);
    if (!flag_ball) {
        if (badge) {
            draw_image(list, badge, centre, {BADGE_SIZE, BADGE_SIZE});
        } else if (const TextureId logo = g.get_team_logo(team)) {
            draw_image(list, logo, centre, {LOGO_SIZE, LOGO_SIZE});
        }
    }
    if (wears_hat(g, team, *record)) draw_hat(list, centre, g);
}

TextureId MainMenu::get_badge_texture(const std::string& short_code) {
    if (auto cached = badge_textures.find(short_code); cached != badge_textures.end()) return cached->second;
    const std::string path = files_game_root() + text_to_lower(short_code) + "1.png";
    const TextureId badge = image_exists(path) ? texture_load_cached(path) : 0;
    badge_textures[short_code] = badge;  // none is cached too: the disk is asked once
    return badge;
}

}  // namespace zf
