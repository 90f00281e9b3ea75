// Developer sheet of the ball skins: one row per skin, with the skin on a striped match ball
// (radius 56.5), on the settings' ball preview (54) and on a shop card's white ball (34). The
// sheet redraws every frame and passes no time, so the skins move as they do in the game.
#include "app/skins_sheet_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/canvas_item.h"
#include "engine/render/font.h"
#include "engine/render/style_box.h"
#include "engine/ui/gui.h"
#include "state/ball_skins.h"
#include "state/content/ball_skins.h"

namespace zf {
namespace {

// Sizes of the three places that paint a skin.
constexpr float MATCH_RADIUS = 56.5f;
constexpr float PREVIEW_RADIUS = 54.0f;
constexpr float SHOP_RADIUS = 34.0f;

// Sheet layout (layout pixels); the block is centred vertically in taller windows.
constexpr float SHEET_HEIGHT = 1280;
constexpr float TITLE_BASELINE = 78;
constexpr float HEADINGS_BASELINE = 138;
constexpr float FIRST_ROW_TOP = 156;
constexpr float ROW_HEIGHT = 160;
constexpr float ROW_MARGIN_X = 16;
constexpr float NAME_X = 36;
constexpr float MATCH_X = 300;
constexpr float PREVIEW_X = 470;
constexpr float SHOP_X = 624;
constexpr Vec2 SHOP_CARD_SIZE{112, 136};

const Color BG_TOP = Color::rgba8(0, 35, 75);
const Color BG_BOTTOM = Color::rgba8(0, 12, 28);
const Color ROW_FILL = Color::rgba8(5, 10, 20, 200);
const Color ACCENT = Color::rgba8(255, 100, 0);
const Color INK = Color::rgba8(255, 255, 255);
const Color MUTED = Color::rgba8(150, 170, 200);
const Color TEXT_SHADOW = Color::rgba8(0, 0, 0, 150);
const Color BALL_SHADOW = Color::rgba8(0, 0, 0, 80);

// How the shop names each skin, and the swatch its card is edged with.
struct SkinRow {
    const char* title;
    Color swatch;
};

const SkinRow SKIN_ROWS[] = {
    {"CLASSIC", Color::rgba8(255, 255, 255)}, {"GOLD", Color::rgba8(255, 190, 0)},
    {"NEON", Color::rgba8(90, 255, 50)},      {"CHROME", Color::rgba8(180, 190, 210)},
    {"LAVA", Color::rgba8(255, 80, 20)},      {"ICE", Color::rgba8(100, 230, 255)},
    {"OBSIDIAN", Color::rgba8(140, 60, 220)},
};
static_assert(std::size(SKIN_ROWS) == BALL_SKINS.size());

// Club colours for the striped balls, one pair per row, so each skin is seen on a different kit.
struct Kit {
    Color primary, secondary;
};

const Kit KITS[] = {
    {Color::rgba8(200, 16, 46), Color::rgba8(255, 255, 255)}, {Color::rgba8(10, 49, 97), Color::rgba8(108, 172, 228)},
    {Color::rgba8(20, 20, 24), Color::rgba8(60, 60, 66)},     {Color::rgba8(0, 102, 51), Color::rgba8(255, 255, 255)},
    {Color::rgba8(40, 40, 40), Color::rgba8(255, 196, 0)},    {Color::rgba8(0, 82, 180), Color::rgba8(255, 255, 255)},
    {Color::rgba8(90, 20, 120), Color::rgba8(235, 235, 235)},
};
static_assert(std::size(KITS) == BALL_SKINS.size());

// A ball body: a disc in the primary colour with bands 1, 3 and 5 of six in the secondary,
// each band's top and bottom following the circle.
void draw_striped_ball(DrawList& dl, Vec2 c, float radius, const Kit& kit) {
    dl.add_disc(c, radius, kit.primary, 72);
    const float band = 2 * radius / 6;
    std::vector<Vec2> outline;
    for (int b = 1; b < 6; b += 2) {
        const float x0 = -radius + b * band, x1 = x0 + band;
        outline.clear();
        const int samples = 12;
        for (int i = 0; i <= samples; ++i) {
            const float x = x0 + (x1 - x0) * float(i) / samples;
            outline.push_back(c + Vec2{x, -std::sqrt(std::max(0.0f, radius * radius - x * x))});
        }
        for (int i = samples; i >= 0; --i) {
            const float x = x0 + (x1 - x0) * float(i) / samples;
            outline.push_back(c + Vec2{x, std::sqrt(std::max(0.0f, radius * radius - x * x))});
        }
        dl.add_polygon(outline, kit.secondary);
    }
}

class SkinsSheet : public Node2D {
public:
    SkinsSheet() : Node2D("SkinsSheet") {
        const Engine* engine = Engine::instance();
        const std::string root = engine ? engine->config().root : std::string(".");
        font_ = font_load({root + "/Teko-Bold.ttf", root + "/DejaVuSans-Bold.ttf"});
    }

    // The skins follow the running clock, so the sheet is painted anew every frame.
    void process(double) override { queue_redraw(); }

    void draw(DrawList& dl) override {
        const Vec2 viewport = gui_viewport_size();
        dl.add_gradient_rect({0, 0, viewport.x, viewport.y}, BG_TOP, BG_BOTTOM);
        const float top = std::max(0.0f, (viewport.y - SHEET_HEIGHT) / 2);
        draw_headings(dl, top);
        for (size_t i = 0; i < BALL_SKINS.size(); ++i) draw_row(dl, i, top + FIRST_ROW_TOP + float(i) * ROW_HEIGHT);
    }

private:
    std::shared_ptr<Font> font_;

    void text(DrawList& dl, Vec2 baseline, const std::string& line, float size, Color colour, bool centred = false) {
        if (centred) baseline.x -= font_->width(line, size) / 2;
        font_->draw(dl, baseline + Vec2{0, 2}, line, size, TEXT_SHADOW);
        font_->draw(dl, baseline, line, size, colour);
    }

    void draw_headings(DrawList& dl, float top) {
        text(dl, {360, top + TITLE_BASELINE}, "BALL SKINS", 64, INK, true);
        const float y = top + HEADINGS_BASELINE;
        text(dl, {MATCH_X, y}, "MATCH  56.5", 24, ACCENT, true);
        text(dl, {PREVIEW_X, y}, "SETTINGS  54", 24, ACCENT, true);
        text(dl, {SHOP_X, y}, "SHOP  34", 24, ACCENT, true);
    }

    void draw_row(DrawList& dl, size_t index, float row_top) {
        StyleBoxFlat panel;
        panel.bg_color = ROW_FILL;
        panel.corner_radius = BoxCorners::all(18);
        panel.border_width = {0, 0, 0, 2};
        panel.border_color = SKIN_ROWS[index].swatch.darkened(0.2f).with_alpha(0.7f);
        panel.draw(dl, {ROW_MARGIN_X, row_top + 4, 720 - 2 * ROW_MARGIN_X, ROW_HEIGHT - 8});

        const std::string_view skin = BALL_SKINS[index];
        const float mid = row_top + ROW_HEIGHT / 2;
        text(dl, {NAME_X, mid + 6}, SKIN_ROWS[index].title, 40, INK);
        text(dl, {NAME_X, mid + 36}, "\"" + std::string(skin) + "\"", 22, MUTED);

        const Vec2 match{MATCH_X, mid};
        dl.add_disc(match + Vec2{8, 8}, MATCH_RADIUS - 2, BALL_SHADOW);
        draw_striped_ball(dl, match, MATCH_RADIUS, KITS[index]);
        draw_ball_skin(dl, match, MATCH_RADIUS, skin);

        const Vec2 preview{PREVIEW_X, mid};
        draw_striped_ball(dl, preview, PREVIEW_RADIUS, KITS[(index + 3) % BALL_SKINS.size()]);
        draw_ball_skin(dl, preview, PREVIEW_RADIUS, skin);

        draw_shop_card(dl, index, {SHOP_X, mid});
    }

    // A shop card: a dark card edged in the skin's swatch, holding a white ball with the skin.
    void draw_shop_card(DrawList& dl, size_t index, Vec2 centre) {
        StyleBoxFlat card;
        card.bg_color = Color::rgba8(10, 18, 34, 235);
        card.corner_radius = BoxCorners::all(14);
        card.border_width = BoxSides::all(2);
        card.border_color = SKIN_ROWS[index].swatch.darkened(0.2f);
        card.draw(dl, {centre.x - SHOP_CARD_SIZE.x / 2, centre.y - SHOP_CARD_SIZE.y / 2, SHOP_CARD_SIZE.x,
                       SHOP_CARD_SIZE.y});
        const Vec2 ball = centre + Vec2{0, -14};
        dl.add_disc(ball, SHOP_RADIUS, INK, 64);
        draw_ball_skin(dl, ball, SHOP_RADIUS, BALL_SKINS[index]);
        text(dl, centre + Vec2{0, 54}, SKIN_ROWS[index].title, 20, INK, true);
    }
};

}  // namespace

std::unique_ptr<Node> make_skins_sheet_screen() { return std::make_unique<SkinsSheet>(); }

}  // namespace zf
