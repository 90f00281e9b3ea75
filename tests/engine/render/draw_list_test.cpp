// Draw list tessellation and clipping, checked through geometry: the area the triangles cover,
// the alpha they carry (area times mean vertex alpha is exactly what a rasteriser would blend,
// with the drawer's edge fade worked out as the drawer does), and where their vertices sit.
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zf {
namespace {

float alpha_of(const DrawVertex& v) {
    uint8_t bytes[4];
    std::memcpy(bytes, &v.color, 4);
    return bytes[3] / 255.0f;
}

double triangle_area(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) * 0.5;
}

template <typename F>
void for_each_triangle(const DrawList& dl, F f) {
    for (size_t i = 0; i + 2 < dl.indices.size(); i += 3)
        f(dl.vertices[dl.indices[i]], dl.vertices[dl.indices[i + 1]], dl.vertices[dl.indices[i + 2]]);
}

double geometric_area(const DrawList& dl) {
    double sum = 0;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) { sum += triangle_area(a.pos, b.pos, c.pos); });
    return sum;
}

// What a drawer keeps of a pixel's alpha where a straight stroke's edge coordinates are
// (distance x, core y), and where any shape's are e.
double fade(double x, double y) { return 1 - std::clamp(std::fabs(x) - y, 0.0, 1.0); }
double fade(const EdgeFade& e) {
    return 1 - std::clamp(std::fabs(std::hypot(double(e.at.x), double(e.at.y)) - e.radius) - e.core, 0.0, 1.0);
}

// A round shape's fade (a circle's rim) is not linear across a triangle, unlike a straight one's.
bool round_fade(const DrawVertex& v) { return v.edge.radius != 0 || v.edge.at.y != 0; }
bool drawn_round(const DrawList& dl) { return std::any_of(dl.vertices.begin(), dl.vertices.end(), round_fade); }

EdgeFade mix(const EdgeFade& a, const EdgeFade& b, const EdgeFade& c, double wa, double wb, double wc) {
    auto m = [&](float x, float y, float z) { return float(wa * x + wb * y + wc * z); };
    return {{m(a.at.x, b.at.x, c.at.x), m(a.at.y, b.at.y, c.at.y)}, m(a.radius, b.radius, c.radius),
            m(a.core, b.core, c.core)};
}

// Alpha times a round fade over a triangle: summed over a fine subdivision of it (n x n smaller
// triangles, each valued at its centroid, their sides about half a pixel).
double sampled_triangle_coverage(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    const double longest = std::max({std::hypot(b.pos.x - a.pos.x, b.pos.y - a.pos.y),
                                     std::hypot(c.pos.x - b.pos.x, c.pos.y - b.pos.y),
                                     std::hypot(a.pos.x - c.pos.x, a.pos.y - c.pos.y)});
    const int n = std::clamp(int(longest * 2), 40, 2000);
    const double piece = triangle_area(a.pos, b.pos, c.pos) / (double(n) * n);
    double sum = 0;
    auto add = [&](double u, double v) {  // barycentric weights of b and c at a centroid
        const double w = 1 - u - v;
        const double alpha = w * alpha_of(a) + u * alpha_of(b) + v * alpha_of(c);
        sum += alpha * fade(mix(a.edge, b.edge, c.edge, w, u, v)) * piece;
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; i + j < n; ++j) {
            add((i + 1.0 / 3) / n, (j + 1.0 / 3) / n);
            if (i + j + 1 < n) add((i + 2.0 / 3) / n, (j + 2.0 / 3) / n);
        }
    return sum;
}

// A point of a triangle with what is interpolated there: alpha and the edge coordinate x.
struct Corner {
    Vec2 pos;
    double alpha, x;
};

Corner lerp(const Corner& a, const Corner& b, double t) {
    return {a.pos + (b.pos - a.pos) * float(t), a.alpha + (b.alpha - a.alpha) * t, a.x + (b.x - a.x) * t};
}

// Keeps the part of a convex polygon where sign * (x - bound) >= 0.
std::vector<Corner> clip_by_edge(const std::vector<Corner>& poly, double bound, double sign) {
    std::vector<Corner> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Corner &p = poly[i], &q = poly[(i + 1) % poly.size()];
        const double dp = sign * (p.x - bound), dq = sign * (q.x - bound);
        if (dp >= 0) out.push_back(p);
        if ((dp < 0) != (dq < 0)) out.push_back(lerp(p, q, dp / (dp - dq)));
    }
    return out;
}

// Alpha times fade over a triangle, exactly: the fade is linear between the breaks of the clamp,
// and the integral of a product of two linear functions over a triangle has a closed form.
double triangle_coverage(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    if (round_fade(a) || round_fade(b) || round_fade(c)) return sampled_triangle_coverage(a, b, c);
    const double y = a.edge.core;  // the core is the same all over a stroke
    const double area = triangle_area(a.pos, b.pos, c.pos);
    if (a.edge.at.x == b.edge.at.x && a.edge.at.x == c.edge.at.x)  // no breaks to split at
        return area * (alpha_of(a) + alpha_of(b) + alpha_of(c)) / 3 * fade(a.edge.at.x, y);
    const double breaks[] = {-1e30, -y - 1, -y, y, y + 1, 1e30};
    double sum = 0;
    for (int band = 0; band + 1 < 6; ++band) {
        if (breaks[band] == breaks[band + 1]) continue;
        std::vector<Corner> poly{{a.pos, alpha_of(a), a.edge.at.x}, {b.pos, alpha_of(b), b.edge.at.x},
                                 {c.pos, alpha_of(c), c.edge.at.x}};
        poly = clip_by_edge(clip_by_edge(poly, breaks[band], 1), breaks[band + 1], -1);
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            const Corner* t[3] = {&poly[0], &poly[i], &poly[i + 1]};
            double alphas = 0, fades = 0, products = 0;
            for (const Corner* k : t) {
                const double f = fade(k->x, y);
                alphas += k->alpha, fades += f, products += k->alpha * f;
            }
            sum += triangle_area(t[0]->pos, t[1]->pos, t[2]->pos) * (products + alphas * fades) / 12;
        }
    }
    return sum;
}

// The alpha a rasteriser would lay down, integrated over the list.
double coverage(const DrawList& dl) {
    double sum = 0;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) { sum += triangle_coverage(a, b, c); });
    return sum;
}

// Alpha times fade interpolated at q, in the first triangle that holds it (-1 outside them all).
double coverage_at(const DrawList& dl, Vec2 q) {
    double found = -1;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) {
        const double whole = triangle_area(a.pos, b.pos, c.pos);
        const double wa = triangle_area(q, b.pos, c.pos), wb = triangle_area(a.pos, q, c.pos),
                     wc = triangle_area(a.pos, b.pos, q);
        if (found >= 0 || whole <= 0 || wa + wb + wc > whole * (1 + 1e-6)) return;
        const double alpha = (wa * alpha_of(a) + wb * alpha_of(b) + wc * alpha_of(c)) / whole;
        found = alpha * fade(mix(a.edge, b.edge, c.edge, wa / whole, wb / whole, wc / whole));
    });
    return found;
}

// Sets how strokes fade for one scope.
class FadeScope {
public:
    explicit FadeScope(StrokeFade fade) : saved_(stroke_fade()) { set_stroke_fade(fade); }
    ~FadeScope() { set_stroke_fade(saved_); }

private:
    StrokeFade saved_;
};

const StrokeFade BOTH_FADES[] = {StrokeFade::PerPixel, StrokeFade::VertexLanes};

// Draws each case under both fades and hands the drawing to check(case, list, fade).
template <typename Case, size_t N, typename Check>
void check_in_both_fades(const Case (&cases)[N], Check check) {
    for (StrokeFade fade : BOTH_FADES) {
        FadeScope scope(fade);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (fade == StrokeFade::PerPixel ? " per pixel" : " vertex lanes"));
            DrawList dl;
            c.draw(dl);
            check(c, dl, fade);
        }
    }
}

// Indices in range, commands back to back covering every index, whole triangles only.
void expect_well_formed(const DrawList& dl) {
    ASSERT_EQ(dl.indices.size() % 3, 0u);
    for (uint32_t i : dl.indices) ASSERT_LT(i, dl.vertices.size());
    uint32_t next = 0;
    for (const DrawCommand& cmd : dl.commands) {
        EXPECT_EQ(cmd.index_offset, next);
        next += cmd.index_count;
    }
    EXPECT_EQ(next, dl.indices.size());
}

double shoelace(const std::vector<Vec2>& p) {
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(twice) * 0.5;
}

bool inside_polygon(Vec2 q, const std::vector<Vec2>& p) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

std::vector<Vec2> star(Vec2 c, float outer, float inner, int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        const float a = float(i) * PI / float(tips), r = i % 2 ? inner : outer;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// A comb: a spine along the bottom with narrow teeth pointing up (deeply concave).
std::vector<Vec2> comb(int teeth) {
    std::vector<Vec2> p{{0, 0}};
    for (int i = 0; i < teeth; ++i) {
        const float x = float(i) * 10;
        p.insert(p.end(), {{x, -40}, {x + 4, -40}, {x + 4, -5}, {x + 10, -5}});
    }
    p.back() = {float(teeth) * 10, 0};
    return p;
}

std::vector<Vec2> reversed(std::vector<Vec2> p) { return {p.rbegin(), p.rend()}; }

const Color WHITE{1, 1, 1, 1};
const float NaN = std::numeric_limits<float>::quiet_NaN();

struct FillCase {
    std::string name;
    std::function<void(DrawList&)> draw;
    double area;
    std::vector<Vec2> outline;  // for polygons: every triangle must lie inside it
};

TEST(DrawListFill, ShapesCoverExactlyTheirArea) {
    const std::vector<Vec2> ell{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
    const std::vector<Vec2> five = star({100, 100}, 50, 20, 5);
    const std::vector<Vec2> teeth = comb(25);
    // A square given with a repeated corner, points on its edges and the first point repeated last.
    const std::vector<Vec2> messy{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 4}, {10, 10}, {0, 10}, {0, 0}};
    auto polygon = [](std::vector<Vec2> p) { return [p](DrawList& dl) { dl.add_polygon(p, WHITE); }; };
    const FillCase cases[] = {
        {"rect", [](DrawList& dl) { dl.add_rect_filled({10, 20, 30, 40}, WHITE); }, 1200, {}},
        {"gradient", [](DrawList& dl) { dl.add_gradient_rect({10, 20, 30, 40}, WHITE, WHITE); }, 1200, {}},
        {"textured", [](DrawList& dl) { dl.add_textured_rect(3, {10, 20, 30, 40}, {0, 0, 1, 1}, WHITE); }, 1200, {}},
        {"outline", [](DrawList& dl) { dl.add_rect_outline({0, 0, 100, 50}, WHITE, 5); }, 5000 - 90 * 40, {}},
        {"outline_fractional", [](DrawList& dl) { dl.add_rect_outline({0, 0, 100, 50}, WHITE, 1.5f); },
         5000 - 97 * 47, {}},
        {"outline_wider_than_half", [](DrawList& dl) { dl.add_rect_outline({0, 0, 100, 50}, WHITE, 30); }, 5000, {}},
        {"l_shape", polygon(ell), shoelace(ell), ell},
        {"l_shape_other_winding", polygon(reversed(ell)), shoelace(ell), ell},
        {"star", polygon(five), shoelace(five), five},
        {"star_other_winding", polygon(reversed(five)), shoelace(five), five},
        {"comb", polygon(teeth), shoelace(teeth), teeth},
        {"square_with_repeats_and_collinear_points", polygon(messy), 100, messy},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList dl;
        c.draw(dl);
        expect_well_formed(dl);
        EXPECT_NEAR(geometric_area(dl), c.area, c.area * 1e-5);
        EXPECT_NEAR(coverage(dl), c.area, c.area * 1e-5);
        if (c.outline.empty()) continue;
        for_each_triangle(dl, [&](auto& a, auto& b, auto& t) {
            EXPECT_TRUE(inside_polygon((a.pos + b.pos + t.pos) / 3.0f, c.outline));
        });
    }
}

// Drawn round, a disc covers its circle's area and cuts its rim within an eighth of a pixel.
// As a polygon (a coarse segment count, or a drawer without per-pixel fades) it is inscribed
// in the circle and hugs it.
TEST(DrawListFill, DiscIsRoundOrHugsTheCircle) {
    const Vec2 c{400, 300};
    for (float r : {3.0f, 20.0f, 300.0f}) {
        SCOPED_TRACE(r);
        DrawList dl;
        dl.add_disc(c, r, WHITE, r == 20 ? 64 : 0);
        expect_well_formed(dl);
        ASSERT_TRUE(drawn_round(dl));
        EXPECT_NEAR(coverage(dl), PI * r * r, TAU * r * 0.002);  // the rim right within 1/500 px
        for (float angle : {0.2f, 2.5f, 5.1f}) {
            const Vec2 out{std::cos(angle), std::sin(angle)};
            EXPECT_GT(coverage_at(dl, c + out * (r - 0.07f)), 0.9999);
            EXPECT_LE(coverage_at(dl, c + out * (r + 0.07f)), 0.0);
        }
    }
    {
        DrawList dl;
        dl.add_disc({5, 5}, 20, WHITE, 8);
        EXPECT_FALSE(drawn_round(dl));
        EXPECT_NEAR(coverage(dl), 4 * 400 * std::sin(TAU / 8), 1e-2);
    }
    FadeScope polygons(StrokeFade::VertexLanes);
    {
        DrawList dl;
        dl.add_disc({5, 5}, 20, WHITE, 64);
        EXPECT_NEAR(coverage(dl), 32 * 400 * std::sin(TAU / 64), 1e-2);
    }
    for (float r : {3.0f, 20.0f, 300.0f}) {
        SCOPED_TRACE(r);
        DrawList dl;
        dl.add_disc(c, r, WHITE);
        expect_well_formed(dl);
        const double circle = PI * r * r, area = geometric_area(dl);
        // Inscribed, and the rim never strays more than a fraction of a pixel inside the circle.
        EXPECT_LT(area, circle);
        EXPECT_GT(area, circle - TAU * r * 0.3);
        for (size_t i = 1; i < dl.vertices.size(); ++i) {
            const Vec2 d = dl.vertices[i].pos - c;
            EXPECT_NEAR(length(d), r, r * 1e-5);
        }
    }
}

// --- Strokes ---------------------------------------------------------------------------------

double chord(float radius, float angle) { return 2.0 * radius * std::sin(angle / 2); }

struct StrokeCase {
    std::string name;
    std::function<void(DrawList&)> draw;
    double length;  // of the centre line
    float width;
    double round_length = 0;  // of the true circle's centre line, where the path is an arc
};

// Whatever the smoothing, the alpha laid down is the width along the path: fractional and thin
// widths are drawn as given, rings close without a gap or an overlap, mitred corners are exact.
// An arc drawn round lays down the width along the true circle, one drawn as a polygon along it.
TEST(DrawListStroke, CoverageIsWidthTimesLength) {
    const std::vector<Vec2> ell{{0, 0}, {100, 0}, {100, 50}};
    const std::vector<Vec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Vec2> zig{{30, 520}, {110, 460}, {190, 520}, {270, 460}, {350, 520}};
    const StrokeCase cases[] = {
        {"line_hard", [](DrawList& dl) { dl.add_line({0, 0}, {60, 80}, WHITE, 3, false); }, 100, 3},
        {"line_smoothed", [](DrawList& dl) { dl.add_line({0, 0}, {60, 80}, WHITE, 3, true); }, 100, 3},
        {"line_smoothed_fractional", [](DrawList& dl) { dl.add_line({0, 0}, {100, 0}, WHITE, 1.5f, true); }, 100, 1.5f},
        {"line_smoothed_one", [](DrawList& dl) { dl.add_line({0, 0}, {100, 0}, WHITE, 1, true); }, 100, 1},
        {"line_smoothed_thin", [](DrawList& dl) { dl.add_line({0, 0}, {0, 100}, WHITE, 0.8f, true); }, 100, 0.8f},
        {"line_hard_thin", [](DrawList& dl) { dl.add_line({0, 0}, {0, 100}, WHITE, 0.5f, false); }, 100, 0.5f},
        {"corner_mitred", [&](DrawList& dl) { dl.add_polyline(ell, WHITE, 4, false, true); }, 150, 4},
        {"square_closed", [&](DrawList& dl) { dl.add_polyline(square, WHITE, 2.5f, true, true); }, 400, 2.5f},
        {"zigzag", [&](DrawList& dl) { dl.add_polyline(zig, WHITE, 7, false, true); }, 400, 7},
        {"ring_smoothed", [](DrawList& dl) { dl.add_arc({0, 0}, 50, 0, TAU, 65, WHITE, 4, true); },
         64 * chord(50, TAU / 64), 4, TAU * 50},
        {"ring_smoothed_large", [](DrawList& dl) { dl.add_arc({0, 0}, 300, 0, TAU, 65, WHITE, 3, true); },
         64 * chord(300, TAU / 64), 3, TAU * 300},
        {"ring_smoothed_thin", [](DrawList& dl) { dl.add_arc({0, 0}, 44, 0, TAU, 48, WHITE, 0.8f, true); },
         47 * chord(44, TAU / 47), 0.8f, TAU * 44},
        {"ring_hard_anticlockwise", [](DrawList& dl) { dl.add_arc({0, 0}, 50, 1, 1 - TAU, 33, WHITE, 2, false); },
         32 * chord(50, TAU / 32), 2, TAU * 50},
        {"arc_quarter", [](DrawList& dl) { dl.add_arc({0, 0}, 30, 0, PI / 2, 17, WHITE, 3, true); },
         16 * chord(30, PI / 32), 3, PI / 2 * 30},
        {"arc_thick_anticlockwise", [](DrawList& dl) { dl.add_arc({0, 0}, 20, 2, 2 - 1.3f * PI, 41, WHITE, 9, true); },
         40 * chord(20, 1.3f * PI / 40), 9, 1.3 * PI * 20},
    };
    check_in_both_fades(cases, [](const StrokeCase& c, const DrawList& dl, StrokeFade) {
        expect_well_formed(dl);
        const double length = drawn_round(dl) ? c.round_length : c.length;
        EXPECT_NEAR(coverage(dl), length * c.width, length * c.width * 2e-4);
    });
}

struct FringeCase {
    std::string name;
    std::function<void(DrawList&)> draw;
    std::function<float(Vec2)> offset;  // signed distance of a vertex from the centre line
    float width;
};

// Alpha times fade at a vertex.
double vertex_coverage(const DrawVertex& v) { return alpha_of(v) * fade(v.edge); }

// A smoothed stroke: a full-alpha core of width - 1 (a centre line for thin strokes, with alpha
// scaled by the width) between fringes that fade to nothing 1 px further out. With the fade left
// to the drawer only the outer lanes have vertices, and a ring's rim is the true circle all
// round; with vertex lanes the core's edges have vertices too and the ring is its polygon.
TEST(DrawListStroke, SmoothedFringeFadesToZeroOnTheOutside) {
    const float cos_half = std::cos(PI / 64);  // ring of 64 pieces: miters stretch offsets by 1/cos
    auto ring_offset = [cos_half](Vec2 p) { return (length(p) - 50) * cos_half; };
    auto across_x = [](Vec2 p) { return p.y - 10; };
    const FringeCase cases[] = {
        {"line", [](DrawList& dl) { dl.add_line({0, 10}, {100, 10}, WHITE, 3, true); }, across_x, 3},
        {"line_fractional", [](DrawList& dl) { dl.add_line({0, 10}, {100, 10}, WHITE, 2.2f, true); }, across_x, 2.2f},
        {"line_thin", [](DrawList& dl) { dl.add_line({0, 10}, {100, 10}, WHITE, 0.8f, true); }, across_x, 0.8f},
        {"ring", [](DrawList& dl) { dl.add_arc({0, 0}, 50, 0, TAU, 65, WHITE, 5.5f, true); }, ring_offset, 5.5f},
        {"ring_thin", [](DrawList& dl) { dl.add_arc({0, 0}, 50, 0, TAU, 65, WHITE, 0.6f, true); }, ring_offset, 0.6f},
    };
    check_in_both_fades(cases, [cos_half](const FringeCase& c, const DrawList& dl, StrokeFade fade_mode) {
        ASSERT_FALSE(dl.vertices.empty());
        const float outer = c.width > 1 ? (c.width + 1) / 2 : 1.0f;
        const float core = c.width > 1 ? (c.width - 1) / 2 : 0.0f;
        const float core_alpha = c.width > 1 ? 1.0f : std::round(c.width * 255) / 255;
        const bool line = c.name.rfind("line", 0) == 0, round = drawn_round(dl);
        EXPECT_EQ(round, !line && fade_mode == StrokeFade::PerPixel);
        if (!round) {  // a round ring's vertices are the corners of its band
            for (const DrawVertex& v : dl.vertices) {
                const float t = std::fabs(c.offset(v.pos));
                if (std::fabs(t - outer) < 1e-3f) {
                    EXPECT_EQ(vertex_coverage(v), 0.0) << "fringe vertex at offset " << t;
                } else {
                    EXPECT_EQ(fade_mode, StrokeFade::VertexLanes) << "core vertex at offset " << t;
                    EXPECT_NEAR(t, core, 1e-3f);
                    EXPECT_FLOAT_EQ(alpha_of(v), core_alpha);
                }
            }
        }
        // Across the stroke: full at the core's edge, half halfway out, nothing past the fringe;
        // a ring's hole stays empty. The polygon ring is probed in the middle of its first
        // piece, the round one anywhere.
        for (float angle : round ? std::vector<float>{0.3f, 1.7f, 4.0f} : std::vector<float>{PI / 64}) {
            const float at = round ? 50 : 50 * cos_half;
            const Vec2 across = line ? Vec2{0, 1} : Vec2{std::cos(angle), std::sin(angle)};
            const Vec2 centre = line ? Vec2{50, 10} : across * at;
            for (float side : {-1.0f, 1.0f}) {
                EXPECT_NEAR(coverage_at(dl, centre + across * (side * core * 0.999f)), core_alpha, 2e-3);
                EXPECT_NEAR(coverage_at(dl, centre + across * (side * (core + outer) / 2)), core_alpha / 2, 2e-3);
                EXPECT_LE(coverage_at(dl, centre + across * (side * (outer + 0.01f))), 0.0);
            }
        }
        if (!line) {
            EXPECT_LE(coverage_at(dl, {0, 10}), 0.0);
        }
    });
}

TEST(DrawListStroke, HardStrokeHasExactEdgesAndFullAlpha) {
    DrawList dl;
    dl.add_line({0, 10}, {100, 10}, WHITE, 2.5f, false);
    ASSERT_EQ(dl.vertices.size(), 4u);
    for (const DrawVertex& v : dl.vertices) {
        EXPECT_FLOAT_EQ(std::fabs(v.pos.y - 10), 1.25f);
        EXPECT_EQ(alpha_of(v), 1.0f);
    }
}

bool has_vertex_at(const DrawList& dl, Vec2 p) {
    for (const DrawVertex& v : dl.vertices)
        if (std::fabs(v.pos.x - p.x) < 1e-3f && std::fabs(v.pos.y - p.y) < 1e-3f) return true;
    return false;
}

TEST(DrawListStroke, RightAngleIsMitred) {
    const std::vector<Vec2> corner{{0, 0}, {100, 0}, {100, 100}};
    DrawList dl;
    dl.add_polyline(corner, WHITE, 10, false, false);
    EXPECT_TRUE(has_vertex_at(dl, {105, -5}));
    EXPECT_TRUE(has_vertex_at(dl, {95, 5}));
    EXPECT_EQ(dl.vertices.size(), 6u);  // one section per point, no bevel
}

bool covers(const DrawList& dl, Vec2 q) {
    bool hit = false;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) {
        const double whole = triangle_area(a.pos, b.pos, c.pos);
        const double parts =
            triangle_area(q, b.pos, c.pos) + triangle_area(a.pos, q, c.pos) + triangle_area(a.pos, b.pos, q);
        if (whole > 0 && parts <= whole * (1 + 1e-6)) hit = true;
    });
    return hit;
}

// A 20 degree turn, far sharper than the miter limit: no spike, and the outer corner is filled.
TEST(DrawListStroke, SharpTurnIsBevelled) {
    const std::vector<Vec2> hairpin{{0, 0}, {100, 0}, {0, 35}};
    const double length = 100 + std::sqrt(100.0 * 100 + 35 * 35);
    for (bool smoothed : {false, true}) for (StrokeFade fade : BOTH_FADES) {
        SCOPED_TRACE(testing::Message() << "smoothed " << smoothed << " per pixel " << (fade == StrokeFade::PerPixel));
        FadeScope scope(fade);
        const float width = 6, reach = smoothed ? (width + 1) / 2 : width / 2;
        DrawList dl;
        dl.add_polyline(hairpin, WHITE, width, false, smoothed);
        expect_well_formed(dl);
        for (const DrawVertex& v : dl.vertices) {
            float nearest = 1e9f;
            for (Vec2 p : hairpin) nearest = std::min(nearest, std::hypot(v.pos.x - p.x, v.pos.y - p.y));
            EXPECT_LE(nearest, reach + 1e-3f);
        }
        EXPECT_TRUE(covers(dl, {100.3f, 0}));  // just past the turn, between the two square ends
        // Both pieces at full length, plus a wedge no bigger than a half-width square.
        const double cov = coverage(dl);
        EXPECT_GE(cov, length * width * (1 - 1e-4));
        EXPECT_LE(cov, length * width + width * width);
    }
}

TEST(DrawListStroke, ArcPointsRunClockwiseFromTheStartAngle) {
    {
        // Drawn round: y grows downward, so a quarter turn clockwise from 0 covers the lower right.
        DrawList dl;
        dl.add_arc({0, 0}, 10, 0, PI / 2, 5, WHITE, 1, false);
        ASSERT_TRUE(drawn_round(dl));
        EXPECT_GT(coverage_at(dl, Vec2{1, 1} * (10 / std::sqrt(2.0f))), 0.99);
        EXPECT_LE(coverage_at(dl, Vec2{1, -1} * (10 / std::sqrt(2.0f))), 0.0);
        EXPECT_LE(coverage_at(dl, Vec2{-1, 1} * (10 / std::sqrt(2.0f))), 0.0);
    }
    FadeScope polygons(StrokeFade::VertexLanes);
    DrawList dl;
    dl.add_arc({0, 0}, 10, 0, PI / 2, 5, WHITE, 1, false);
    ASSERT_EQ(dl.vertices.size(), 10u);  // two lanes per point
    for (int i = 0; i < 5; ++i) {
        const Vec2 mid = (dl.vertices[2 * i].pos + dl.vertices[2 * i + 1].pos) * 0.5f;
        const float a = float(i) * PI / 8;  // y grows downward: a quarter turn clockwise ends at (0, 10)
        EXPECT_NEAR(mid.x, 10 * std::cos(a), 1e-4f);
        EXPECT_NEAR(mid.y, 10 * std::sin(a), 1e-4f);
    }
}

TEST(DrawListStroke, FullRingHasNoSeam) {
    FadeScope polygons(StrokeFade::VertexLanes);  // the round ring's seam is checked by its coverage
    DrawList dl;
    dl.add_arc({0, 0}, 40, 0, TAU, 33, WHITE, 2, false);
    // 32 pieces between 32 distinct points, the last joined to the first.
    ASSERT_EQ(dl.vertices.size(), 64u);
    EXPECT_EQ(dl.indices.size(), 32u * 6);
    for (size_t i = 0; i < 64; i += 2) {
        for (size_t j = i + 2; j < 64; j += 2) {
            const Vec2 d = dl.vertices[i].pos - dl.vertices[j].pos;
            EXPECT_GT(std::hypot(d.x, d.y), 1.0f);
        }
    }
}

// --- Bad input -------------------------------------------------------------------------------

struct DegenerateCase {
    std::string name;
    std::function<void(DrawList&)> draw;
};

TEST(DrawListDegenerate, DrawsNothing) {
    using P = std::vector<Vec2>;
    auto polygon = [](P p) { return [p](DrawList& dl) { dl.add_polygon(p, WHITE); }; };
    auto polyline = [](P p, float w = 2) {
        return [p, w](DrawList& dl) { dl.add_polyline(p, WHITE, w, false, true); };
    };
    const DegenerateCase cases[] = {
        {"polygon_empty", polygon({})},
        {"polygon_one_point", polygon({{1, 1}})},
        {"polygon_two_points", polygon({{1, 1}, {5, 5}})},
        {"polygon_collinear", polygon({{0, 0}, {5, 5}, {10, 10}, {2, 2}})},
        {"polygon_one_point_repeated", polygon({{3, 3}, {3, 3}, {3, 3}, {3, 3}})},
        {"polygon_nan", polygon({{0, 0}, {10, 0}, {NaN, 10}})},
        {"polyline_empty", polyline({})},
        {"polyline_one_point", polyline({{4, 4}})},
        {"polyline_repeated_point", polyline({{4, 4}, {4, 4}, {4, 4}})},
        {"polyline_zero_width", polyline({{0, 0}, {10, 0}}, 0)},
        {"polyline_negative_width", polyline({{0, 0}, {10, 0}}, -3)},
        {"polyline_nan_width", polyline({{0, 0}, {10, 0}}, NaN)},
        {"polyline_nan_point", polyline({{0, 0}, {NaN, 0}, {10, 10}})},
        {"line_zero_length", [](DrawList& dl) { dl.add_line({5, 5}, {5, 5}, WHITE, 3, true); }},
        {"arc_no_points", [](DrawList& dl) { dl.add_arc({0, 0}, 10, 0, PI, 0, WHITE, 2, true); }},
        {"arc_one_point", [](DrawList& dl) { dl.add_arc({0, 0}, 10, 0, PI, 1, WHITE, 2, true); }},
        {"arc_zero_radius", [](DrawList& dl) { dl.add_arc({0, 0}, 0, 0, PI, 8, WHITE, 2, true); }},
        {"arc_zero_sweep", [](DrawList& dl) { dl.add_arc({0, 0}, 10, 1, 1, 8, WHITE, 2, true); }},
        {"arc_nan_angle", [](DrawList& dl) { dl.add_arc({0, 0}, 10, 0, NaN, 8, WHITE, 2, true); }},
        {"ring_of_two_points", [](DrawList& dl) { dl.add_arc({0, 0}, 10, 0, TAU, 2, WHITE, 2, true); }},
        {"disc_zero_radius", [](DrawList& dl) { dl.add_disc({0, 0}, 0, WHITE); }},
        {"disc_negative_radius", [](DrawList& dl) { dl.add_disc({0, 0}, -4, WHITE); }},
        {"disc_nan_radius", [](DrawList& dl) { dl.add_disc({0, 0}, NaN, WHITE); }},
        {"rect_zero_width", [](DrawList& dl) { dl.add_rect_filled({0, 0, 0, 10}, WHITE); }},
        {"rect_negative_height", [](DrawList& dl) { dl.add_gradient_rect({0, 0, 10, -1}, WHITE, WHITE); }},
        {"rect_nan", [](DrawList& dl) { dl.add_textured_rect(1, {0, 0, NaN, 10}, {0, 0, 1, 1}, WHITE); }},
        {"outline_zero_width", [](DrawList& dl) { dl.add_rect_outline({0, 0, 10, 10}, WHITE, 0); }},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList dl;
        c.draw(dl);
        EXPECT_TRUE(dl.indices.empty());
        expect_well_formed(dl);
    }
}

// Round shapes of extreme sizes are drawn with a bounded number of pieces that still cover them.
TEST(DrawListDegenerate, ExtremeCirclesStayBoundedAndCovered) {
    struct Case {
        std::function<void(DrawList&)> draw;
        double area;  // of the shape itself
    };
    const Case cases[] = {
        {[](DrawList& dl) { dl.add_arc({0, 0}, 1e30f, 0, TAU, 100000, WHITE, 2, true); }, TAU * 1e30 * 2},
        {[](DrawList& dl) { dl.add_arc({0, 0}, 3e38f, 0, PI, 100000, WHITE, 2, false); }, PI * 3e38 * 2},
        {[](DrawList& dl) { dl.add_arc({0, 0}, 1e-6f, 0, TAU, 64, WHITE, 50, true); }, PI * 25 * 25},
        {[](DrawList& dl) { dl.add_disc({0, 0}, 1e38f, WHITE); }, PI * 1e38 * 1e38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        DrawList dl;
        c.draw(dl);
        expect_well_formed(dl);
        EXPECT_TRUE(drawn_round(dl));
        EXPECT_LE(dl.indices.size(), 128u * 6);
        EXPECT_GE(geometric_area(dl), c.area);
    }
}

TEST(DrawListDegenerate, RepeatedPointsDoNotChangeAStroke) {
    const std::vector<Vec2> clean{{0, 0}, {50, 0}, {50, 40}};
    const std::vector<Vec2> repeats{{0, 0}, {0, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 40}, {50, 40}};
    DrawList a, b;
    a.add_polyline(clean, WHITE, 3, false, true);
    b.add_polyline(repeats, WHITE, 3, false, true);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t i = 0; i < a.vertices.size(); ++i) EXPECT_EQ(a.vertices[i].pos, b.vertices[i].pos);
    EXPECT_EQ(a.indices, b.indices);
}

TEST(DrawListDegenerate, ClosedPathOfTwoPointsIsItsSegment) {
    const std::vector<Vec2> two{{0, 0}, {30, 40}};
    DrawList dl;
    dl.add_polyline(two, WHITE, 2, true, false);
    EXPECT_NEAR(coverage(dl), 50.0 * 2, 1e-3);
}

// Not a simple polygon: any triangles will do, but it must end, stay within the points' bounds
// and leave a well-formed list.
TEST(DrawListDegenerate, SelfIntersectingPolygonTerminates) {
    const std::vector<std::vector<Vec2>> shapes{
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                    // bow tie
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 5}},    // folds back through a corner
        {{10, 0}, {-8.1f, 5.9f}, {3.1f, -9.5f}, {3.1f, 9.5f}, {-8.1f, -5.9f}},  // pentagram
        {{0, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 0}, {0, 20}}, // crosses itself along an edge
    };
    for (const auto& s : shapes) {
        DrawList dl;
        dl.add_polygon(s, WHITE);
        expect_well_formed(dl);
        EXPECT_LE(geometric_area(dl), 2 * 400.0);
    }
}

// --- Commands, clipping and replay ----------------------------------------------------------

TEST(DrawListCommands, QuadsCarryTextureUvAndColours) {
    const Color top{1, 0, 0, 1}, bottom{0, 0, 1, 0.5f};
    DrawList dl;
    dl.add_gradient_rect({0, 0, 10, 10}, top, bottom);
    dl.add_textured_rect(7, {0, 0, 10, 10}, {0.25f, 0.5f, 0.5f, 0.25f}, WHITE);
    dl.add_textured_rect(7, {20, 0, 10, 10}, {0, 0, 1, 1}, WHITE);
    dl.add_disc({5, 5}, 3, WHITE);
    ASSERT_EQ(dl.commands.size(), 3u);
    EXPECT_EQ(dl.commands[0].texture, 0u);
    EXPECT_EQ(dl.commands[1].texture, 7u);
    EXPECT_EQ(dl.commands[1].index_count, 12u);
    EXPECT_EQ(dl.commands[2].texture, 0u);
    expect_well_formed(dl);

    for (int i = 0; i < 4; ++i) {
        const DrawVertex& v = dl.vertices[size_t(i)];
        EXPECT_EQ(v.color, (v.pos.y == 0 ? top : bottom).packed());
        const DrawVertex& t = dl.vertices[size_t(4 + i)];
        EXPECT_FLOAT_EQ(t.uv.x, t.pos.x == 0 ? 0.25f : 0.75f);
        EXPECT_FLOAT_EQ(t.uv.y, t.pos.y == 0 ? 0.5f : 0.75f);
    }
}

TEST(DrawListClip, NestedClipsIntersect) {
    DrawList dl;
    dl.push_clip({0, 0, 100, 100});
    dl.add_rect_filled({0, 0, 5, 5}, WHITE);
    dl.push_clip({50, 60, 100, 100});
    dl.add_rect_filled({0, 0, 5, 5}, WHITE);
    dl.pop_clip();
    dl.add_rect_filled({0, 0, 5, 5}, WHITE);
    dl.pop_clip();
    dl.pop_clip();  // one pop too many is ignored
    dl.add_rect_filled({0, 0, 5, 5}, WHITE);
    ASSERT_EQ(dl.commands.size(), 4u);
    EXPECT_TRUE(dl.commands[0].clipped);
    EXPECT_EQ(dl.commands[0].clip, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(dl.commands[1].clip, (Rect{50, 60, 50, 40}));
    EXPECT_EQ(dl.commands[2].clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(dl.commands[3].clipped);
}

TEST(DrawListClip, AppendTransformsAndIntersectsClips) {
    DrawList src;
    src.push_clip({0, 0, 10, 10});
    src.add_rect_filled({-5, -5, 30, 30}, {1, 1, 1, 0.8f});  // reaches outside its clip
    src.pop_clip();
    src.add_disc({0, 0}, 2, WHITE, 8);

    DrawList dst;
    dst.push_clip({0, 0, 15, 100});
    dst.append(src, {{10, 20}, {2, 2}}, {1, 1, 1, 0.5f});
    expect_well_formed(dst);
    ASSERT_EQ(dst.commands.size(), 2u);
    EXPECT_EQ(dst.commands[0].clip, (Rect{10, 20, 5, 20}));
    EXPECT_EQ(dst.commands[1].clip, (Rect{0, 0, 15, 100}));
    EXPECT_EQ(dst.vertices.size(), src.vertices.size());
    // Clipping is left to the backend: the vertices outside the clip are all still there.
    EXPECT_TRUE(has_vertex_at(dst, {0, 10}));
    EXPECT_TRUE(has_vertex_at(dst, {60, 70}));
    EXPECT_NEAR(alpha_of(dst.vertices[0]), 0.4f, 1.0f / 255);
    EXPECT_NEAR(geometric_area(dst), geometric_area(src) * 4, 1e-2);
}

// A replayed stroke keeps its fading edge, scaled with it.
TEST(DrawListClip, AppendKeepsStrokeFades) {
    DrawList src;
    src.add_line({0, 0}, {40, 0}, WHITE, 1.5f, true);
    DrawList dst;
    dst.append(src, {{10, 20}, {2, 2}}, WHITE);
    EXPECT_NEAR(coverage(dst), 40 * 1.5 * 4, 1e-2);
}

TEST(DrawListClip, AppendDropsCommandsClippedAway) {
    DrawList src;
    src.push_clip({0, 0, 10, 10});
    src.add_rect_filled({0, 0, 10, 10}, WHITE);
    src.pop_clip();
    src.add_rect_filled({100, 100, 10, 10}, WHITE);

    DrawList dst;
    dst.push_clip({50, 50, 100, 100});
    dst.append(src, {}, WHITE);
    expect_well_formed(dst);
    ASSERT_EQ(dst.commands.size(), 1u);
    EXPECT_EQ(dst.indices.size(), 6u);
    EXPECT_TRUE(has_vertex_at(dst, {110, 110}));
}

// Shapes between texts must not split the frame into a draw per label: untextured geometry
// joins a texture with white texels at its origin (what a font atlas page has), and only
// such a texture. Shapes drawn before any texture keep an untextured command of their own.
TEST(DrawListBatching, UntexturedShapesJoinOnlyAWhiteOriginTexture) {
    Image pixels;
    pixels.width = pixels.height = 4;
    pixels.rgba.assign(4 * 4 * 4, 255);
    TextureId atlas = texture_create(pixels);
    texture_mark_white_origin(atlas);
    TextureId badge = texture_create(pixels);

    DrawList dl;
    dl.add_rect_filled({0, 0, 10, 10}, {1, 0, 0, 1});
    dl.add_textured_rect(atlas, {0, 0, 4, 4}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1});
    dl.add_disc({20, 20}, 5, {0, 1, 0, 1});
    dl.add_textured_rect(atlas, {0, 0, 4, 4}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1});
    ASSERT_EQ(dl.commands.size(), 2u);
    EXPECT_EQ(dl.commands[0].texture, 0u);
    EXPECT_EQ(dl.commands[0].index_count, 6u);
    EXPECT_EQ(dl.commands[1].texture, atlas);

    dl.add_textured_rect(badge, {0, 0, 4, 4}, {0, 0, 1, 1}, {1, 1, 1, 1});
    dl.add_rect_filled({0, 0, 10, 10}, {1, 0, 0, 1});
    ASSERT_EQ(dl.commands.size(), 4u);
    EXPECT_EQ(dl.commands[2].texture, badge);
    EXPECT_EQ(dl.commands[3].texture, 0u);

    // A clip still starts a command of its own.
    dl.push_clip({0, 0, 5, 5});
    dl.add_textured_rect(atlas, {0, 0, 4, 4}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1});
    dl.pop_clip();
    EXPECT_EQ(dl.commands.size(), 5u);
}

TEST(DrawListBatching, FontAtlasPagesKeepOpaqueWhiteAtTheirOrigin) {
    auto font = font_load({std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf"});
    DrawList dl;
    font->draw(dl, {10, 40}, "GALATA FK 2-1", 30, {1, 1, 1, 1});
    ASSERT_FALSE(dl.commands.empty());
    TextureId page = dl.commands[0].texture;
    ASSERT_TRUE(texture_has_white_origin(page));
    const Image* image = texture_info(page).image;
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(image->pixel(x, y), (Color{1, 1, 1, 1})) << x << "," << y;
}

}  // namespace
}  // namespace zf
