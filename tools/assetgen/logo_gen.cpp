// zf_logo_gen --font TEKO.ttf --ball BALL.png --out DIR
// Paints the title logo (game_logo.png), the app icon (icon.png) and the studio mark
// ("velmor studio 2.png"). BALL.png is our match ball rendered large from its SVG. Each is
// painted large and written at twice the largest box the game fits it into: 180 layout
// pixels for the title logo and the icon (its stand-in), 120 for the studio mark.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace {

using zf::Canvas;
using zf::Mask;
using zf::Path;
using zf::Rgba;

const Rgba kNavy = Rgba::hex(0x0B1733);
const Rgba kWhite = Rgba::hex(0xFFFFFF);
const Rgba kPitchGreen = Rgba::hex(0x00AF7D);
// Written sizes in pixels (the longer side).
constexpr int kTitleLogoSide = 360;
constexpr int kIconSide = 360;
constexpr int kStudioMarkSide = 240;

Mask mask_of(const Canvas& canvas, const Path& path) { return zf::rasterize(path, canvas.width(), canvas.height()); }

// Leans a path to the right about the horizontal line through `cy`, like italic type.
void slant(Path& path, double cy, double amount) { path.transform({1, 0, -amount, 1, amount * cy, 0}); }

// Sticker-style lettering: a white outer edge, a navy inner edge, a gradient face and a
// soft shadow below.
void sticker_text(Canvas& canvas, const Path& text, double outer, double inner, const zf::Paint& face) {
    Mask outer_edge = mask_of(canvas, zf::stroke_outline(text, outer));
    canvas.shadow(outer_edge, Rgba{0, 0, 0, 0.45f}, 0, outer * 0.3, outer * 0.5);
    canvas.fill(outer_edge, zf::solid(kWhite));
    canvas.fill(mask_of(canvas, zf::stroke_outline(text, inner)), zf::solid(kNavy));
    canvas.fill(mask_of(canvas, text), face);
}

// Speed streaks trailing to the left of a moving ball.
void speed_streaks(Canvas& canvas, double right, double cy, double scale) {
    const double rows[][3] = {{-0.55, 0.62, 0.10}, {-0.1, 0.9, 0.13}, {0.38, 0.7, 0.10}};
    for (const auto& row : rows) {
        double y = cy + row[0] * scale, length = row[1] * scale, thickness = row[2] * scale;
        Path streak = Path().rounded_rect(right - length, y - thickness / 2, length, thickness, thickness / 2);
        canvas.fill(streak, zf::linear_gradient({right - length, 0}, {right, 0},
                                                {{0.0, Rgba::hex(0xFFB400, 0.0f)}, {1.0, Rgba::hex(0xFFC940, 0.95f)}}));
    }
}

// The ribbon under the name: a slanted band with folded tails behind it.
void ribbon(Canvas& canvas, double cx, double cy, double w, double h) {
    const double lean = h * 0.28, tail = h * 0.55;
    auto band = [&](double x0, double x1, double y0, double y1) {
        return Path().polygon({{x0 + lean, y0}, {x1 + lean, y0}, {x1 - lean, y1}, {x0 - lean, y1}});
    };
    Path tails;
    tails.polygon({{cx - w / 2 - tail, cy - h * 0.25},
                   {cx - w / 2 + tail, cy - h * 0.25},
                   {cx - w / 2 + tail, cy + h * 0.7},
                   {cx - w / 2 - tail - lean, cy + h * 0.7},
                   {cx - w / 2 - tail * 0.55, cy + h * 0.22}});
    tails.polygon({{cx + w / 2 - tail, cy - h * 0.25},
                   {cx + w / 2 + tail + lean, cy - h * 0.25},
                   {cx + w / 2 + tail * 0.55, cy + h * 0.22},
                   {cx + w / 2 + tail, cy + h * 0.7},
                   {cx + w / 2 - tail, cy + h * 0.7}});
    Mask tail_mask = mask_of(canvas, tails);
    canvas.fill(mask_of(canvas, zf::stroke_outline(tails, 16)), zf::solid(kWhite));
    canvas.fill(mask_of(canvas, zf::stroke_outline(tails, 8)), zf::solid(kNavy));
    canvas.fill(tail_mask, zf::solid(kPitchGreen.darker(0.45f)));
    Path main = band(cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2);
    Mask edge = mask_of(canvas, zf::stroke_outline(main, 18));
    canvas.shadow(edge, Rgba{0, 0, 0, 0.4f}, 0, 6, 10);
    canvas.fill(edge, zf::solid(kWhite));
    canvas.fill(mask_of(canvas, zf::stroke_outline(main, 9)), zf::solid(kNavy));
    canvas.fill(main, zf::linear_gradient(
                          {0, cy - h / 2}, {0, cy + h / 2},
                          {{0.0, kPitchGreen.lighter(0.25f)}, {0.55, kPitchGreen}, {1.0, kPitchGreen.darker(0.3f)}}));
}

// The painting reduced (area-averaged) so that its longer side is `longest` pixels.
Canvas reduced(const Canvas& canvas, int longest) {
    double scale = static_cast<double>(longest) / std::max(canvas.width(), canvas.height());
    int width = std::max(1, static_cast<int>(std::lround(canvas.width() * scale)));
    int height = std::max(1, static_cast<int>(std::lround(canvas.height() * scale)));
    Canvas out(width, height);
    out.draw(canvas, 0, 0, width, height);
    return out;
}

// Crops to the painted area plus a margin, so the logo fills the box it is fitted into.
Canvas trimmed(const Canvas& canvas, int margin) {
    int x, y, w, h;
    if (!canvas.content_bounds(0.01f, x, y, w, h)) return canvas;
    return canvas.cropped(x - margin, y - margin, w + 2 * margin, h + 2 * margin);
}

Canvas title_logo(const zf::Font& font, const Canvas& ball) {
    Canvas canvas(1400, 760);
    const double cx = 700;
    speed_streaks(canvas, cx - 130, 200, 190);
    Mask ball_shadow = mask_of(canvas, Path().circle(cx + 6, 214, 160));
    canvas.shadow(ball_shadow, Rgba{0, 0, 0, 0.4f}, 0, 10, 22);
    canvas.draw(ball, cx - 170, 30, 340, 340);

    Path name = font.outline_centred("ZORVAN", 230, cx, 430, 0.03);
    slant(name, 430, 0.16);
    double left, top, right, bottom;
    name.bounds(left, top, right, bottom);
    sticker_text(canvas, name, 46, 26,
                 zf::linear_gradient({0, top}, {0, bottom},
                                     {{0.0, kWhite}, {0.45, Rgba::hex(0xFFE27A)}, {1.0, Rgba::hex(0xFF9F1C)}}));
    // A light line across the upper letters, as on polished metal.
    Mask shine = zf::mask_intersect(mask_of(canvas, name),
                                    mask_of(canvas, Path().rect(0, top, canvas.width(), (bottom - top) * 0.16)));
    canvas.fill(shine, zf::solid(kWhite.with_alpha(0.55f)));

    ribbon(canvas, cx, 618, 560, 104);
    Path word = font.outline_centred("FUTBOL", 70, cx, 618, 0.28);
    slant(word, 618, 0.16);
    canvas.shadow(mask_of(canvas, word), kNavy.with_alpha(0.8f), 0, 5, 2);
    canvas.fill(word, kWhite);
    return trimmed(canvas, 12);
}

Canvas app_icon(const Canvas& ball) {
    Canvas canvas(512, 512);
    Path tile = Path().rounded_rect(0, 0, 512, 512, 108);
    Mask tile_mask = mask_of(canvas, tile);
    canvas.fill(tile_mask,
                zf::linear_gradient({0, 0}, {0, 512}, {{0.0, Rgba::hex(0x26B873)}, {1.0, Rgba::hex(0x085434)}}));
    Path stripes;
    for (int i = 0; i < 8; i += 2) stripes.rect(0, i * 64, 512, 64);
    canvas.fill(zf::mask_intersect(mask_of(canvas, stripes), tile_mask), zf::solid(kWhite.with_alpha(0.06f)));
    Path lines = zf::stroke_outline(Path().circle(256, 256, 168), 10);
    lines.append(Path().rect(0, 251, 512, 10));
    canvas.fill(zf::mask_intersect(mask_of(canvas, lines), tile_mask), zf::solid(kWhite.with_alpha(0.3f)));
    canvas.fill(
        zf::mask_intersect(mask_of(canvas, Path().circle(256, 250, 230)), tile_mask),
        zf::radial_gradient({256, 250}, 230, {{0.0, Rgba::hex(0xFFE27A, 0.55f)}, {1.0, Rgba::hex(0xFFE27A, 0.0f)}}));
    speed_streaks(canvas, 150, 236, 150);
    canvas.shadow(mask_of(canvas, Path().circle(262, 262, 140)), Rgba{0, 0, 0, 0.5f}, 0, 14, 24);
    canvas.draw(ball, 106, 96, 300, 300);
    // A faint inner edge keeps the tile crisp on any background.
    canvas.fill(zf::mask_subtract(tile_mask, mask_of(canvas, Path().rounded_rect(6, 6, 500, 500, 102))),
                zf::solid(kWhite.with_alpha(0.18f)));
    return canvas;
}

Canvas studio_mark(const zf::Font& font) {
    Canvas canvas(512, 512);
    const Rgba teal = Rgba::hex(0x2EC4B6), gold = Rgba::hex(0xF2C14E);
    std::vector<zf::Point> hexagon;
    for (int i = 0; i < 6; ++i) {
        double angle = -3.14159265358979 / 2 + i * 3.14159265358979 / 3;
        hexagon.push_back({256 + 138 * std::cos(angle), 188 + 138 * std::sin(angle)});
    }
    Path hex = Path().polygon(hexagon);
    Mask hex_mask = mask_of(canvas, hex);
    canvas.shadow(hex_mask, Rgba{0, 0, 0, 0.6f}, 0, 8, 18);
    canvas.fill(hex_mask,
                zf::linear_gradient({0, 50}, {0, 326}, {{0.0, Rgba::hex(0x16263D)}, {1.0, Rgba::hex(0x0A1220)}}));
    canvas.fill(mask_of(canvas, zf::stroke_outline(hex, 12)),
                zf::linear_gradient({130, 60}, {380, 320}, {{0.0, teal}, {1.0, gold}}));
    // The monogram: two strokes meeting in a V, teal and gold, the gold one in front.
    Path left_stroke = Path().polygon({{170, 104}, {222, 104}, {270, 262}, {244, 296}});
    Path right_stroke = Path().polygon({{290, 104}, {342, 104}, {268, 296}, {242, 262}});
    canvas.fill(left_stroke,
                zf::linear_gradient({0, 104}, {0, 296}, {{0.0, teal.lighter(0.3f)}, {1.0, teal.darker(0.25f)}}));
    canvas.shadow(mask_of(canvas, right_stroke), Rgba{0, 0, 0, 0.5f}, -3, 3, 6);
    canvas.fill(right_stroke,
                zf::linear_gradient({0, 104}, {0, 296}, {{0.0, gold.lighter(0.35f)}, {1.0, gold.darker(0.2f)}}));

    canvas.fill(font.outline_centred("VELMOR", 76, 256, 404, 0.16),
                zf::linear_gradient({0, 366}, {0, 442}, {{0.0, kWhite}, {1.0, Rgba::hex(0xC9D6E3)}}));
    Path studio = font.outline_centred("STUDIO", 32, 256, 470, 0.75);
    canvas.fill(studio, teal.lighter(0.2f));
    double left, top, right, bottom;
    studio.bounds(left, top, right, bottom);
    Path rules = Path().rect(left - 70, 468, 52, 3).rect(right + 18, 468, 52, 3);
    canvas.fill(rules, teal.with_alpha(0.8f));
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font_path, ball_path, out_dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--font")
            font_path = argv[i + 1];
        else if (arg == "--ball")
            ball_path = argv[i + 1];
        else if (arg == "--out")
            out_dir = argv[i + 1];
    }
    if (font_path.empty() || ball_path.empty() || out_dir.empty()) {
        zf::log_line("[Assets] usage: zf_logo_gen --font TEKO.ttf --ball BALL.png --out DIR");
        return 2;
    }
    zf::Font font;
    Canvas ball;
    if (!font.load(font_path) || !Canvas::read_png(ball_path, ball)) return 1;
    bool ok = reduced(title_logo(font, ball), kTitleLogoSide).write_png(out_dir + "/game_logo.png");
    ok = reduced(app_icon(ball), kIconSide).write_png(out_dir + "/icon.png") && ok;
    ok = reduced(studio_mark(font), kStudioMarkSide).write_png(out_dir + "/velmor studio 2.png") && ok;
    zf::log_line(ok ? "[Assets] logos written" : "[Assets] some logos could not be written");
    return ok ? 0 : 1;
}
