/*
 * Builds shapes as polygons and turns them into antialiased coverage masks. Path's drawing methods
 * flatten curves at once and map each point through transform_, so contours hold straight-edged
 * outlines in output pixels, while pen_ stays in untransformed coordinates. open_ decides whether
 * the next point extends the last contour or begins another. stroke_outline turns contours into a
 * new Path of overlapping pieces, and rasterize fills a Path by the nonzero winding rule. The mask
 * functions then combine or soften the resulting coverage.
 */
#include "tools/assetgen/raster.h"

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSubRows = 16;  // vertical samples per pixel row

// Shoelace formula; the modulo supplies the closing edge. The sign gives the direction: (0,0),
// (1,0), (1,1), (0,1) yields +1, which is clockwise on screen with y pointing down.
double signed_area(const std::vector<Point>& polygon) {
    double sum = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return 0.5 * sum;
}

// Segments for a curve whose control polygon is `length` pixels long: enough that the
// chord error stays well under a tenth of a pixel.
int curve_segments(double length) { return std::clamp(static_cast<int>(std::ceil(std::sqrt(length) * 2.5)), 2, 400); }

// Polygon count for a circle of radius r pixels with sagitta under 0.05 px.
int circle_segments(double r) { return std::clamp(static_cast<int>(std::ceil(kPi * std::sqrt(r / 0.1))), 16, 720); }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Affine

Affine Affine::rotate(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

// Composes the maps so that `first` acts on the point before this one, with x' = a x + c y + e and
// y' = b x + d y + f. Order matters: scaling by 2 after a shift of 3 shifts by 6.
Affine Affine::after(const Affine& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,     a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.e + c * first.f + e, b * first.e + d * first.f + f};
}

// The square root of the area scale, so a stretch of 4 by 1 counts as 2. The absolute value keeps
// mirrored maps valid.
double Affine::scale_factor() const { return std::sqrt(std::fabs(a * d - b * c)); }

// ---------------------------------------------------------------------------------------
// Path

std::vector<Point>& Path::current() {
    // The returned reference is to the last contour and holds only until another contour is added.
    if (!open_) {
        contours_.emplace_back();
        open_ = true;
    }
    return contours_.back();
}

Path& Path::move_to(double x, double y) {
    // The earlier contour is kept, and rasterize still joins its last point to its first, so a
    // fill needs no close().
    open_ = false;
    pen_ = {x, y};
    current().push_back(transform_.apply(pen_));
    return *this;
}

Path& Path::line_to(double x, double y) {
    pen_ = {x, y};
    // Only the end point is added. The start must already be in the contour, so a new outline
    // begins with move_to.
    current().push_back(transform_.apply(pen_));
    return *this;
}

Path& Path::quad_to(double cx, double cy, double x, double y) {
    Point p0 = pen_, p1{cx, cy}, p2{x, y};
    // The control polygon is never shorter than the curve, and the scale factor turns its length
    // into output pixels, so enlarged curves get more segments.
    double length = (distance(p0, p1) + distance(p1, p2)) * transform_.scale_factor();
    int n = curve_segments(length);
    auto& points = current();
    // Starts at 1 because the contour already holds the pen position; at i = n, t is exactly 1 and
    // the curve ends on p2.
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / n, u = 1.0 - t;
        Point p{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
        points.push_back(transform_.apply(p));
    }
    pen_ = p2;
    return *this;
}

Path& Path::cubic_to(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Point p0 = pen_, p1{c1x, c1y}, p2{c2x, c2y}, p3{x, y};
    double length = (distance(p0, p1) + distance(p1, p2) + distance(p2, p3)) * transform_.scale_factor();
    int n = curve_segments(length);
    auto& points = current();
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / n, u = 1.0 - t;
        // The four weights sum to 1; halfway along they are 1/8, 3/8, 3/8 and 1/8.
        double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        Point p{w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
        points.push_back(transform_.apply(p));
    }
    pen_ = p3;
    return *this;
}

Path& Path::close() {
    // Adds no point and leaves pen_ alone; the closing edge is implied wherever the contour is
    // filled.
    open_ = false;
    return *this;
}

Path& Path::ellipse(double cx, double cy, double rx, double ry, bool reverse) {
    int n = circle_segments(std::max(rx, ry) * transform_.scale_factor());
    // Corners slightly outside the curve give the polygon the ellipse's exact area, so
    // small discs do not come out thin.
    double grow = std::sqrt(2.0 * kPi / (n * std::sin(2.0 * kPi / n)));
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        // Running the angle backwards flips the winding. Inside a shape of the opposite direction
        // the counts then cancel to zero, and rasterize leaves a hole.
        double angle = 2.0 * kPi * i / n * (reverse ? -1.0 : 1.0);
        points.push_back({cx + grow * rx * std::cos(angle), cy + grow * ry * std::sin(angle)});
    }
    return polygon(points);
}

Path& Path::circle(double cx, double cy, double r, bool reverse) { return ellipse(cx, cy, r, r, reverse); }

Path& Path::rect(double x, double y, double w, double h, bool reverse) {
    std::vector<Point> points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return polygon(points, reverse);
}

Path& Path::rounded_rect(double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so that neighbouring corners cannot overlap; at the cap that
    // side becomes a half circle.
    double r = std::min({radius, w / 2.0, h / 2.0});
    int n = std::max(4, circle_segments(r * transform_.scale_factor()) / 4);
    std::vector<Point> points;
    const Point centres[] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= n; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90 and so on, which must
            // match the order of `centres`. Both ends are included, so the straight sides arise
            // between one arc's last point and the next arc's first.
            double angle = kPi * (-0.5 + 0.5 * corner + 0.5 * i / n);
            points.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    return polygon(points);
}

Path& Path::polygon(const std::vector<Point>& points, bool reverse) {
    // A whole shape is a contour of its own, so a later line_to must not extend it.
    open_ = false;
    std::vector<Point> mapped;
    for (const Point& p : points) mapped.push_back(transform_.apply(p));
    if (reverse) std::reverse(mapped.begin(), mapped.end());
    contours_.push_back(std::move(mapped));
    return *this;
}

Path& Path::star(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // Starts straight up (y points down) and alternates outer and inner corners; with 5 points
        // they are 36 degrees apart.
        double angle = -kPi / 2.0 + kPi * i / points;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return polygon(corners);
}

Path& Path::append(const Path& other) {
    open_ = false;
    // The other path's points are already mapped, so this path's transform_ is not applied to
    // them.
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

void Path::bounds(double& left, double& top, double& right, double& bottom) const {
    // With no points these values stay, leaving left > right, which a caller can test for.
    left = top = 1e300;
    right = bottom = -1e300;
    for (const auto& contour : contours_)
        for (const Point& p : contour) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
}

// Moves the stored points only; pen_ and transform_ stay, so later drawing lands where it would
// have without the shift.
void Path::shift(double dx, double dy) {
    for (auto& contour : contours_)
        for (Point& p : contour) {
            p.x += dx;
            p.y += dy;
        }
}

// Remaps points already stored, whereas transform_ acts on points as they are added.
void Path::transform(const Affine& map) {
    for (auto& contour : contours_)
        for (Point& p : contour) p = map.apply(p);
}

// ---------------------------------------------------------------------------------------
// Strokes

Path stroke_outline(const Path& path, double width, bool closed) {
    // Contour points are already in output pixels, so `width` is too; the transform the path was
    // drawn with does not scale it.
    const double half = width / 2.0;
    Path out;
    auto add_positive = [&](std::vector<Point> polygon) {
        // The pieces overlap, so all must wind the same way: opposite directions would cancel in
        // rasterize and leave gaps. The discs below have positive area already.
        if (signed_area(polygon) < 0.0) std::reverse(polygon.begin(), polygon.end());
        out.polygon(polygon);
    };
    for (const auto& contour : path.contours()) {
        size_t count = contour.size();
        size_t segments = closed ? count : count - 1;
        // `count >= 2` has to be part of the loop condition: for an empty open contour, count - 1
        // wraps to a huge number.
        for (size_t i = 0; count >= 2 && i < segments; ++i) {
            Point p = contour[i], q = contour[(i + 1) % count];
            double length = distance(p, q);
            // Avoids dividing by zero. The discs still cover such a segment, so a contour of one
            // point draws a dot.
            if (length < 1e-9) continue;
            // The segment's normal, half the stroke width long. From (0,0) to (10,0) with width 4
            // it is (0,2), giving a rectangle from y = -2 to y = 2.
            double nx = -(q.y - p.y) / length * half, ny = (q.x - p.x) / length * half;
            add_positive({{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}});
        }
        // Round joins and caps: a disc at every vertex fills the wedges between segments.
        for (const Point& p : contour) out.circle(p.x, p.y, half);
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Rasteriser

namespace {

// A polygon side stored with y0 < y1; `direction` is 1 if the contour ran towards larger y along
// it, else -1.
struct Edge {
    double x0, y0, x1, y1;
    int direction;
};

// Adds `weight` times the covered part of each pixel between x = a and x = b to a row:
// the partial end pixels directly, the run between them through a difference array.
void add_span(std::vector<float>& partial, std::vector<float>& run, int width, double a, double b, float weight) {
    // A span wholly outside the row collapses to zero length here and is dropped below.
    a = std::clamp(a, 0.0, static_cast<double>(width));
    b = std::clamp(b, 0.0, static_cast<double>(width));
    if (b <= a) return;
    int ia = static_cast<int>(a), ib = static_cast<int>(b);
    if (ia == ib) {
        partial[ia] += static_cast<float>(b - a) * weight;
        return;
    }
    // With a = 1.25, b = 4.5 and weight 1, pixel 1 gets 0.75 and pixel 4 gets 0.5, while +1 at
    // run[2] and -1 at run[4] fill pixels 2 and 3 once summed: 3.25 in all.
    partial[ia] += static_cast<float>(ia + 1 - a) * weight;
    run[ia + 1] += weight;
    run[ib] -= weight;
    // When b is the right border, ib equals width and there is no pixel left to cover; the run
    // entry above still fits, as `run` has width + 2 slots.
    if (ib < width) partial[ib] += static_cast<float>(b - ib) * weight;
}

}  // namespace

Mask rasterize(const Path& path, int width, int height) {
    Mask mask(width, height);
    std::vector<Edge> edges;
    for (const auto& contour : path.contours()) {
        for (size_t i = 0; i < contour.size(); ++i) {
            Point p = contour[i], q = contour[(i + 1) % contour.size()];
            // Horizontal sides cross no sample line and would divide by zero in the crossing
            // formula.
            if (p.y == q.y) continue;
            if (p.y < q.y)
                edges.push_back({p.x, p.y, q.x, q.y, 1});
            else
                edges.push_back({q.x, q.y, p.x, p.y, -1});
        }
    }
    if (edges.empty()) return mask;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    std::vector<float> partial(width + 1), run(width + 2);
    // Points into `edges`, which must therefore not be changed or re-sorted from here on.
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next_edge = 0;
    const float weight = 1.0f / kSubRows;
    int first_row = std::max(0, static_cast<int>(std::floor(edges.front().y0)));
    for (int row = first_row; row < height; ++row) {
        while (next_edge < edges.size() && edges[next_edge].y0 < row + 1) active.push_back(&edges[next_edge++]);
        // Also discards edges lying wholly above the image, which are all picked up at the first
        // row.
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= row; }),
                     active.end());
        if (active.empty()) {
            // No active edge means either a vertical gap between shapes, with more edges to come,
            // or the end of the path.
            if (next_edge >= edges.size()) break;
            continue;
        }
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(run.begin(), run.end(), 0.0f);
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Samples sit at the middle of each sixteenth: row + 1/32, row + 3/32, up to row +
            // 31/32.
            double y = row + (sub + 0.5) / kSubRows;
            crossings.clear();
            // The half-open test counts a vertex shared by two edges once where the outline passes
            // through it, so the winding always returns to zero by the end of the line.
            for (const Edge* e : active)
                if (e->y0 <= y && y < e->y1)
                    crossings.push_back({e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->direction});
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            double span_start = 0.0;
            // Spans run from where the winding leaves zero to where it returns. Two overlapping
            // shapes of equal direction count 1, 2, 1, 0 and make one span; a reversed hole counts
            // 1, 0, 1, 0 and makes two.
            for (const auto& [x, direction] : crossings) {
                int before = winding;
                winding += direction;
                if (before == 0 && winding != 0)
                    span_start = x;
                else if (before != 0 && winding == 0)
                    add_span(partial, run, width, span_start, x, weight);
            }
        }
        float running = 0.0f;
        float* out = &mask.coverage[static_cast<size_t>(row) * width];
        for (int x = 0; x < width; ++x) {
            // Summing the differences restores the full-pixel runs. The clamp below absorbs float
            // rounding, since sixteen lines of weight 1/16 should total 1.
            running += run[x];
            out[x] = std::clamp(running + partial[x], 0.0f, 1.0f);
        }
    }
    return mask;
}

// Multiplies the coverages as if independent, so two half-covered pixels give 0.25. Both masks
// must have the same size.
Mask mask_intersect(const Mask& a, const Mask& b) {
    Mask out(a.width, a.height);
    for (size_t i = 0; i < out.coverage.size(); ++i) out.coverage[i] = a.coverage[i] * b.coverage[i];
    return out;
}

// Keeps the share of `a` that `b` leaves free: 0.8 less 0.25 gives 0.6. The sizes must match here
// too.
Mask mask_subtract(const Mask& a, const Mask& b) {
    Mask out(a.width, a.height);
    for (size_t i = 0; i < out.coverage.size(); ++i) out.coverage[i] = a.coverage[i] * (1.0f - b.coverage[i]);
    return out;
}

// The half-width is at least 1, so even a radius of 0 softens over three pixels.
Mask mask_blur(const Mask& mask, double radius) {
    // Three box passes of this half-width approximate a Gaussian with sigma ~ radius / 2.
    int half = std::max(1, static_cast<int>(std::lround(radius / 2.0)));
    Mask out = mask;
    std::vector<float> line;
    auto pass = [&](bool horizontal) {
        int length = horizontal ? out.width : out.height;
        int lines = horizontal ? out.height : out.width;
        line.resize(length);
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> float& {
                return horizontal ? out.coverage[static_cast<size_t>(l) * out.width + i]
                                  : out.coverage[static_cast<size_t>(i) * out.width + l];
            };
            // Works from a copy because at(i) overwrites values that the sliding sum must still
            // subtract later.
            for (int i = 0; i < length; ++i) line[i] = at(i);
            double sum = 0.0;
            // The window around pixel 0. Pixels beyond the border count as zero yet stay in the
            // divisor, so coverage fades towards the mask's edges.
            for (int i = -half; i <= half; ++i) sum += (i >= 0 && i < length) ? line[i] : 0.0f;
            for (int i = 0; i < length; ++i) {
                at(i) = static_cast<float>(sum / (2 * half + 1));
                // Slides the window by one: with half = 1, going from pixel 3 to 4 drops pixel 2
                // and takes in pixel 5. The cost per pixel thus does not depend on the radius.
                int leaving = i - half, entering = i + half + 1;
                if (leaving >= 0) sum -= line[leaving];
                if (entering < length) sum += line[entering];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    return out;
}

}  // namespace zf
