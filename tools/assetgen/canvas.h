// An RGBA image to paint on: masks are filled with a paint (solid, linear or radial
// gradient), shadows are blurred masks, and layers composite source-over. Pixels are kept
// as premultiplied floats and written out as 8-bit straight-alpha PNG.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/raster.h"

namespace zf {

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba hex(unsigned rgb, float alpha = 1.0f);
    Rgba with_alpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba mix(const Rgba& other, float t) const;
    Rgba lighter(float amount) const { return mix({1, 1, 1, a}, amount); }
    Rgba darker(float amount) const { return mix({0, 0, 0, a}, amount); }
    // Relative luminance (sRGB weights), for picking readable text colours.
    float luminance() const;
};

// Contrast ratio between two colours, 1 (none) to 21 (black on white).
float contrast_ratio(const Rgba& a, const Rgba& b);

// Colour as a function of the pixel centre.
using Paint = std::function<Rgba(double x, double y)>;

struct GradientStop {
    double at;
    Rgba colour;
};

Paint solid(Rgba colour);
Paint linear_gradient(Point from, Point to, std::vector<GradientStop> stops);
Paint radial_gradient(Point centre, double radius, std::vector<GradientStop> stops);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over painting of a coverage mask (times `opacity`).
    void fill(const Mask& mask, const Paint& paint, float opacity = 1.0f);
    void fill(const Path& path, const Paint& paint, float opacity = 1.0f);
    void fill(const Path& path, Rgba colour) { fill(path, solid(colour)); }
    // A soft shadow of the mask: blurred, moved and tinted.
    void shadow(const Mask& mask, Rgba colour, double dx, double dy, double blur);
    // Draws another canvas over this one, its top-left at (x, y), scaled to w x h with
    // area-averaged sampling.
    void draw(const Canvas& image, double x, double y, double w, double h, float opacity = 1.0f);
    // Keeps this canvas only where the mask covers it.
    void clip(const Mask& mask);

    // The part of this canvas inside the rectangle (areas outside come out transparent).
    Canvas cropped(int x, int y, int w, int h) const;
    // Smallest rectangle holding every pixel with alpha above `threshold`; false if none.
    bool content_bounds(float threshold, int& x, int& y, int& w, int& h) const;

    Rgba pixel(int x, int y) const;  // straight colour
    bool write_png(const std::string& path) const;
    // Loads an 8-bit PNG (any channel count). False and a console line on failure.
    static bool read_png(const std::string& path, Canvas& out);

private:
    int width_ = 0, height_ = 0;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel
};

}  // namespace zf
