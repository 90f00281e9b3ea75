/*
 * Paints coverage masks, paths and other images into a float buffer whose colour channels are
 * already multiplied by alpha, so that layering source-over takes one multiply and add per
 * channel. Paints are closures called with pixel centres; a path is rasterized into a mask first,
 * and a shadow is a shifted, blurred mask sent through the same fill. Straight colour enters
 * through paints and PNG loading, and leaves through pixel(), which divides alpha back out and
 * which PNG writing relies on. Pixels lie row by row, four floats each, so the one at (x, y)
 * starts at (y * width + x) * 4.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "stb_image.h"
#include "stb_image_write.h"

namespace zf {

// ---------------------------------------------------------------------------------------
// Colours and paints

Rgba Rgba::hex(unsigned rgb, float alpha) {
    // Bits above the lowest 24 are ignored. 0x7F8084 splits into 127, 128 and 132, which become
    // about 0.498, 0.502 and 0.518.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Rgba Rgba::mix(const Rgba& other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

float Rgba::luminance() const {
    // The weights below hold for linear light, so the sRGB curve is undone first: a channel of 0.5
    // counts as only about 0.214. Alpha plays no part.
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float contrast_ratio(const Rgba& a, const Rgba& b) {
    float la = a.luminance(), lb = b.luminance();
    // Taking the larger value first makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero for black, and white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

// The list must hold at least one stop, in ascending order of position. Before the first stop and
// after the last the end colours simply continue.
Rgba sample_stops(const std::vector<GradientStop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            double span = stops[i].at - stops[i - 1].at;
            // t has already passed the previous stop here. Between stops at 0.2 and 0.6, t = 0.3
            // gives w = 0.25. Two stops at one position make a hard edge, because the search steps
            // straight over the empty span.
            float w = span > 0 ? static_cast<float>((t - stops[i - 1].at) / span) : 1.0f;
            return stops[i - 1].colour.mix(stops[i].colour, w);
        }
    return stops.back().colour;
}

}  // namespace

Paint solid(Rgba colour) {
    return [colour](double, double) { return colour; };
}

Paint linear_gradient(Point from, Point to, std::vector<GradientStop> stops) {
    double dx = to.x - from.x, dy = to.y - from.y;
    // The floor matters when both points coincide: dx and dy are then zero, so t comes out as 0
    // everywhere instead of dividing by zero.
    double length2 = std::max(1e-9, dx * dx + dy * dy);
    // Projects the pixel onto the gradient line. From (0, 0) to (10, 0), a pixel at x = 5 gives 50
    // / 100 = 0.5, whatever its y. The closure holds its own copy of the stops, so the paint can
    // outlive this call.
    return [=](double x, double y) { return sample_stops(stops, ((x - from.x) * dx + (y - from.y) * dy) / length2); };
}

Paint radial_gradient(Point centre, double radius, std::vector<GradientStop> stops) {
    // t is 0 at the centre and 1 at the radius, which must be greater than zero.
    return [=](double x, double y) { return sample_stops(stops, std::hypot(x - centre.x, y - centre.y) / radius); };
}

// ---------------------------------------------------------------------------------------
// Canvas

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::fill(const Mask& mask, const Paint& paint, float opacity) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float cover = mask.at(x, y) * opacity;
            // Skipping uncovered pixels saves the call through the paint, which is the costly part
            // for gradients.
            if (cover <= 0.0f) continue;
            Rgba c = paint(x + 0.5, y + 0.5);
            // The clamp keeps 1 - a from turning negative when opacity is above 1. Opaque red at
            // half coverage over opaque white gives a = 0.5 and the result (1, 0.5, 0.5, 1).
            float a = std::clamp(c.a * cover, 0.0f, 1.0f);
            float* p = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
            p[0] = c.r * a + p[0] * (1.0f - a);
            p[1] = c.g * a + p[1] * (1.0f - a);
            p[2] = c.b * a + p[2] * (1.0f - a);
            p[3] = a + p[3] * (1.0f - a);
        }
}

void Canvas::fill(const Path& path, const Paint& paint, float opacity) {
    fill(rasterize(path, width_, height_), paint, opacity);
}

void Canvas::shadow(const Mask& mask, Rgba colour, double dx, double dy, double blur) {
    Mask moved(mask.width, mask.height);
    // The offset is rounded to whole pixels, halves away from zero, so 2.5 moves the shadow by 3
    // and -2.5 by -3.
    int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            int sx = x - ox, sy = y - oy;
            // Coverage moved past the edge is dropped before the blur, so it cannot bleed back in.
            if (sx >= 0 && sy >= 0 && sx < mask.width && sy < mask.height)
                moved.coverage[static_cast<size_t>(y) * mask.width + x] = mask.at(sx, sy);
        }
    // The shadow lands on top of what is already painted, so it has to be drawn before the shape
    // that casts it.
    fill(blur > 0.0 ? mask_blur(moved, blur) : moved, solid(colour));
}

void Canvas::draw(const Canvas& image, double x, double y, double w, double h, float opacity) {
    if (image.width_ == 0 || w <= 0 || h <= 0) return;
    // Source pixels per destination pixel: an image 200 wide drawn 100 wide gives 2.
    const double sx = image.width_ / w, sy = image.height_ / h;
    auto source = [&](int px, int py, int channel) {
        px = std::clamp(px, 0, image.width_ - 1);
        py = std::clamp(py, 0, image.height_ - 1);
        return image.premultiplied_[(static_cast<size_t>(py) * image.width_ + px) * 4 + channel];
    };
    // The target rectangle is rounded outwards to whole pixels and then cut to this canvas, so an
    // image may hang over any edge.
    int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width_, static_cast<int>(std::ceil(x + w)));
    int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height_, static_cast<int>(std::ceil(y + h)));
    for (int dy = y0; dy < y1; ++dy)
        for (int dx = x0; dx < x1; ++dx) {
            // The source area under this pixel; at least one source pixel wide, so
            // enlarging blends neighbours and shrinking averages them.
            double u0 = (dx - x) * sx, u1 = (dx + 1 - x) * sx, v0 = (dy - y) * sy, v1 = (dy + 1 - y) * sy;
            double cu = (u0 + u1) / 2, cv = (v0 + v1) / 2;
            // Enlarging four times makes the first pixel's area 0 to 0.25 wide. Its centre 0.125
            // is kept and the half width raised to 0.5, so the area becomes -0.375 to 0.625.
            double hu = std::max(0.5, (u1 - u0) / 2), hv = std::max(0.5, (v1 - v0) / 2);
            u0 = cu - hu, u1 = cu + hu, v0 = cv - hv, v1 = cv + hv;
            float sum[4] = {0, 0, 0, 0};
            double total = 0.0;
            for (int py = static_cast<int>(std::floor(v0)); py < static_cast<int>(std::ceil(v1)); ++py) {
                double wy = std::min<double>(py + 1, v1) - std::max<double>(py, v0);
                for (int px = static_cast<int>(std::floor(u0)); px < static_cast<int>(std::ceil(u1)); ++px) {
                    double wx = std::min<double>(px + 1, u1) - std::max<double>(px, u0);
                    double weight = wx * wy;
                    if (weight <= 0) continue;
                    // Parts of the area outside the image add no colour but still count in the
                    // total, which softens the image's border. In the example above the first
                    // pixel keeps 0.625 of the source's horizontally.
                    bool inside = px >= 0 && py >= 0 && px < image.width_ && py < image.height_;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += inside ? static_cast<float>(weight * source(px, py, c)) : 0.0f;
                    total += weight;
                }
            }
            if (total <= 0) continue;
            float* p = &premultiplied_[(static_cast<size_t>(dy) * width_ + dx) * 4];
            // Averaging premultiplied values keeps the colour of transparent pixels out of the
            // result, and one factor for opacity then scales colour and alpha alike.
            float a = static_cast<float>(sum[3] / total) * opacity;
            for (int c = 0; c < 4; ++c) p[c] = static_cast<float>(sum[c] / total) * opacity + p[c] * (1.0f - a);
        }
}

void Canvas::clip(const Mask& mask) {
    // The mask must have the same size as the canvas, since one index walks both. Scaling all four
    // channels together leaves the straight colour unchanged and lowers only the alpha.
    for (size_t i = 0; i < mask.coverage.size(); ++i)
        for (int c = 0; c < 4; ++c) premultiplied_[i * 4 + c] *= mask.coverage[i];
}

Canvas Canvas::cropped(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            int sx = x + col, sy = y + row;
            // Skipped pixels keep the zeros the constructor wrote, so a negative x or y adds a
            // transparent border on that side.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            for (int c = 0; c < 4; ++c)
                out.premultiplied_[(static_cast<size_t>(row) * w + col) * 4 + c] =
                    premultiplied_[(static_cast<size_t>(sy) * width_ + sx) * 4 + c];
        }
    return out;
}

bool Canvas::content_bounds(float threshold, int& x, int& y, int& w, int& h) const {
    // The limits start inside out, so the first hit sets all four, and right still being -1 means
    // that nothing was found. The outputs are left untouched in that case.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col)
            if (premultiplied_[(static_cast<size_t>(row) * width_ + col) * 4 + 3] > threshold) {
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    if (right < 0) return false;
    // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    x = left, y = top, w = right - left + 1, h = bottom - top + 1;
    return true;
}

Rgba Canvas::pixel(int x, int y) const {
    const float* p = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Without alpha there is no colour to recover, and dividing would give NaN. The coordinates
    // must lie inside the canvas.
    if (p[3] <= 0.0f) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

bool Canvas::write_png(const std::string& path) const {
    std::vector<uint8_t> bytes(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgba c = pixel(x, y);
            uint8_t* out = &bytes[(static_cast<size_t>(y) * width_ + x) * 4];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < 4; ++k)
                out[k] = static_cast<uint8_t>(std::lround(std::clamp(channels[k], 0.0f, 1.0f) * 255.0f));
            // Alpha below half a step, such as 0.001, rounds to 0 while its colour may not.
            // Clearing the colour gives all invisible pixels the same bytes.
            if (out[3] == 0) out[0] = out[1] = out[2] = 0;
        }
    if (!stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4)) {
        log_line("[Assets] cannot write " + path);
        return false;
    }
    return true;
}

bool Canvas::read_png(const std::string& path, Canvas& out) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the loop below can
    // count on RGBA. The buffer belongs to stb_image and is released after copying.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        log_line("[Assets] cannot read image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
        return false;
    }
    // The target is replaced only once decoding has succeeded, so a failed load leaves the
    // caller's canvas as it was.
    out = Canvas(w, h);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        float a = data[i * 4 + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) out.premultiplied_[i * 4 + c] = data[i * 4 + c] / 255.0f * a;
        out.premultiplied_[i * 4 + 3] = a;
    }
    stbi_image_free(data);
    return true;
}

}  // namespace zf
