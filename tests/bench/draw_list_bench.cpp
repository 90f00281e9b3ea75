// CPU cost of building draw lists: a busy frame of mixed shapes, and a screen full of buttons.
// The list is reused between iterations, as a node's recorded list is between redraws.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/style_box.h"

namespace zf {
namespace {

// Times how long the CPU takes to record draw lists, from input prepared before the timed loop so
// that generating it costs nothing there. Both benchmarks clear one DrawList and fill it again in
// each iteration. The first sends Shape records through draw_shape, which picks the DrawList call
// by kind; the second draws a grid of rectangles through three StyleBoxFlat styles. As the clear
// comes first in an iteration, the last frame is still in the list when the counters are read.
constexpr float SCREEN_W = 720, SCREEN_H = 1280;

// Small deterministic generator so every run draws the same frame.
class Lcg {
public:
    float next() {
        // Unsigned overflow wraps modulo 2^64, which is the generator's modulus.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the top 24 bits, which a float holds exactly, so the result runs from 0
        // to 16777215/16777216 and never rounds up to 1.
        return float(state_ >> 40) / float(1 << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }
    Vec2 on_screen() { return {between(0, SCREEN_W), between(0, SCREEN_H)}; }

private:
    uint64_t state_ = 12345;
};

struct Shape {
    int kind;
    Vec2 at;
    float size, width;
    Color color;
};

// Tied to the switch in draw_shape: kinds 0 to 8 have their own case and 9 takes the default.
constexpr int SHAPE_KINDS = 10;

std::vector<Shape> mixed_shapes(int count) {
    Lcg rng;
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        // Braced initialisers are evaluated left to right, so the eight draws per shape (x, y,
        // size, width, three colour channels, alpha) keep a fixed order. Adding or moving a draw
        // changes the shapes that follow.
        shapes.push_back({i % SHAPE_KINDS, rng.on_screen(), rng.between(6, 60), rng.between(0.8f, 6),
                          {rng.next(), rng.next(), rng.next(), rng.between(0.5f, 1)}});
    }
    return shapes;
}

// The caller lends pts as scratch space, so the point cases reuse its capacity instead of
// allocating for each shape; its old contents are replaced.
void draw_shape(DrawList& dl, const Shape& s, std::vector<Vec2>& pts) {
    const Vec2 c = s.at;
    const float r = s.size;
    switch (s.kind) {
        case 0: dl.add_disc(c, r, s.color); break;
        case 1: dl.add_arc(c, r, 0, TAU, 48, s.color, s.width, true); break;
        case 2: dl.add_arc(c, r, -PI / 2, PI * 0.35f, 24, s.color, s.width, true); break;
        case 3: dl.add_line(c, c + Vec2{r * 2, r}, s.color, s.width, true); break;
        case 4: {
            pts.assign({c, c + Vec2{r, -r}, c + Vec2{2 * r, 0}, c + Vec2{3 * r, -r}, c + Vec2{4 * r, 0}});
            dl.add_polyline(pts, s.color, s.width, false, true);
            break;
        }
        case 5: {
            pts.clear();
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart alternate between the full radius and 0.45 of it,
                // giving a five-pointed star. With r = 20, k = 0 lies 20 from the centre and k = 1
                // lies 9.
                const float a = float(k) * PI / 5, rr = k % 2 ? r * 0.45f : r;
                pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            dl.add_polygon(pts, s.color);  // concave: ear clipped
            break;
        }
        case 6: {
            pts.assign({c, c + Vec2{r, 0}, c + Vec2{r * 1.3f, r}, c + Vec2{0, r * 1.2f}});
            dl.add_polygon(pts, s.color);  // convex: fanned
            break;
        }
        case 7: dl.add_rect_filled({c.x, c.y, r * 2, r}, s.color); break;
        case 8: dl.add_gradient_rect({c.x, c.y, r * 2, r}, s.color, s.color.darkened(0.5f)); break;
        default: dl.add_rect_outline({c.x, c.y, r * 2, r}, s.color, s.width); break;
    }
}

void BM_BuildDrawList_2000Mixed(benchmark::State& state) {
    const std::vector<Shape> shapes = mixed_shapes(2000);
    std::vector<Vec2> pts;
    DrawList dl;
    for (auto _ : state) {
        dl.clear();
        for (const Shape& s : shapes) draw_shape(dl, s, pts);
        // Together with ClobberMemory, this makes the compiler treat the vertices as read, so it
        // can't drop the writes.
        benchmark::DoNotOptimize(dl.vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(shapes.size()));
    state.counters["vertices"] = double(dl.vertices.size());
    state.counters["triangles"] = double(dl.indices.size() / 3);
}
BENCHMARK(BM_BuildDrawList_2000Mixed)->Unit(benchmark::kMicrosecond);

// The styles a menu screen uses: raised buttons with a depth border and a drop shadow, framed
// panels, and glowing badges.
std::vector<StyleBoxFlat> button_styles() {
    StyleBoxFlat raised;
    raised.bg_color = Color::hex("#3a86ff");
    raised.border_color = Color::hex("#1f4fa8");
    raised.border_width = {0, 0, 0, 6};
    raised.corner_radius = BoxCorners::all(14);
    raised.shadow_color = {0, 0, 0, 0.45f};
    raised.shadow_size = 8;
    raised.shadow_offset = {0, 4};

    StyleBoxFlat panel;
    panel.bg_color = Color::hex("#1b263b");
    panel.border_color = Color::hex("#ffc83d");
    panel.border_width = BoxSides::all(2);
    panel.corner_radius = {20, 20, 6, 6};
    panel.shadow_color = {0, 0, 0, 0.3f};
    panel.shadow_size = 4;

    StyleBoxFlat badge;
    badge.bg_color = Color::hex("#2a9d8f");
    badge.border_color = Color::hex("#f1faee");
    badge.border_width = BoxSides::all(3);
    badge.corner_radius = BoxCorners::all(40);
    badge.shadow_color = Color::hex("#ffc83d").with_alpha(0.6f);
    badge.shadow_size = 14;
    return {raised, panel, badge};
}

void BM_StyleBoxes_232(benchmark::State& state) {
    const std::vector<StyleBoxFlat> styles = button_styles();
    std::vector<Rect> rects;
    for (int i = 0; i < 232; ++i) {
        const int col = i % 4, row = i / 4;
        // Columns are 176 apart for boxes 160 wide, leaving gaps of 16, but rows are only 22 apart
        // for boxes 64 high, so they overlap. Box 5 is column 1, row 1, at (188, 30).
        rects.push_back({12.0f + float(col) * 176, 8.0f + float(row) * 22, 160, 64});
    }
    DrawList dl;
    for (auto _ : state) {
        dl.clear();
        // Styles take turns by index: 232 boxes give 78 raised, 77 panels and 77 badges.
        for (size_t i = 0; i < rects.size(); ++i) styles[i % styles.size()].draw(dl, rects[i]);
        benchmark::DoNotOptimize(dl.vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rects.size()));
    state.counters["vertices"] = double(dl.vertices.size());
    state.counters["triangles"] = double(dl.indices.size() / 3);
}
BENCHMARK(BM_StyleBoxes_232)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zf
