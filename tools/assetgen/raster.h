// Vector shapes for the image generators: paths flattened to polygons in pixel space, a
// coverage rasteriser with exact horizontal and 16-fold vertical sampling (so edges come
// out anti-aliased), and strokes built as unions of round-capped segments.
#pragma once

#include <string>
#include <vector>

namespace zf {

struct Point {
    double x = 0.0, y = 0.0;
};

// 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double s) { return {s, 0, 0, s, 0, 0}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double radians);
    // This map applied after `first`.
    Affine after(const Affine& first) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    double scale_factor() const;
};

// A set of closed polygons in pixel coordinates. Points are given in design units and
// mapped through the path's transform as they arrive; curves are flattened finely enough
// for their size on screen.
class Path {
public:
    Path() = default;
    explicit Path(const Affine& transform) : transform_(transform) {}

    Path& move_to(double x, double y);
    Path& line_to(double x, double y);
    Path& quad_to(double cx, double cy, double x, double y);
    Path& cubic_to(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();

    // Closed shapes. `reverse` winds the shape the other way, which cuts a hole in
    // another shape under the non-zero rule.
    Path& circle(double cx, double cy, double r, bool reverse = false);
    Path& ellipse(double cx, double cy, double rx, double ry, bool reverse = false);
    Path& rect(double x, double y, double w, double h, bool reverse = false);
    Path& rounded_rect(double x, double y, double w, double h, double radius);
    Path& polygon(const std::vector<Point>& points, bool reverse = false);
    // A regular star with `points` tips, first tip straight up.
    Path& star(double cx, double cy, double outer, double inner, int points);

    // Adds another path's polygons as they are (already in pixels).
    Path& append(const Path& other);

    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }
    // Pixel bounds of all points: left, top, right, bottom.
    void bounds(double& left, double& top, double& right, double& bottom) const;
    // Moves every point by (dx, dy) pixels.
    void shift(double dx, double dy);
    // Maps every point (already in pixels) through `map`, e.g. to slant text.
    void transform(const Affine& map);

private:
    std::vector<Point>& current();
    Affine transform_;
    std::vector<std::vector<Point>> contours_;
    Point pen_{};  // in design units, for curves
    bool open_ = false;
};

// Union of round-capped, round-joined segments along each contour: the outline of a
// stroke of the given width in pixels. `closed` joins each contour's end to its start.
Path stroke_outline(const Path& path, double width, bool closed = true);

// Coverage 0..1 per pixel.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> coverage;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), coverage(static_cast<size_t>(w) * h, 0.0f) {}
    float at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// Fills the path under the non-zero winding rule.
Mask rasterize(const Path& path, int width, int height);

// Mask algebra for clipping and outlines.
Mask mask_intersect(const Mask& a, const Mask& b);
Mask mask_subtract(const Mask& a, const Mask& b);
// Three box-blur passes (close to a Gaussian of the given radius).
Mask mask_blur(const Mask& mask, double radius);

}  // namespace zf
