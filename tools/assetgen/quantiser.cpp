#include "tools/assetgen/quantiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace zf {

namespace {

constexpr int kRefinePasses = 8;
// visible_error averages over (2 kPatch + 1)^2 pixels: wider than a dot or an edge, narrower
// than a band of a gradient.
constexpr int kPatch = 2;
// Working-space weights: the eye is keenest on green and dullest on blue, and an alpha
// change moves all three channels over a background.
constexpr double kWeights[4] = {0.9, 1.2, 0.6, 1.6};
const Colour kClear = {0, 0, 0, 0};

using Point4 = std::array<double, 4>;

// One distinct colour of the image (never fully transparent) and its weight: the square
// root of how often it occurs, so that large flat areas do not pull every entry their way
// and small details and gradients keep colours of their own.
struct Swatch {
    uint32_t key;
    double weight;
    Point4 at;  // in the working space
};

// Swatches [begin, end) and their sum of squared distances to their mean.
struct Box {
    size_t begin, end;
    double error;
};

uint32_t key_of(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

Colour colour_of(uint32_t key) {
    return {static_cast<uint8_t>(key >> 24), static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 8),
            static_cast<uint8_t>(key)};
}

// Premultiplied and weighted.
Point4 working_point(const Colour& c) {
    double alpha = c[3] / 255.0;
    return {c[0] * alpha * kWeights[0], c[1] * alpha * kWeights[1], c[2] * alpha * kWeights[2], c[3] * kWeights[3]};
}

double distance2(const Point4& a, const Point4& b) {
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// Back from the working space to a straight 8-bit colour.
Colour colour_at(const Point4& at) {
    int alpha = static_cast<int>(std::lround(std::clamp(at[3] / kWeights[3], 0.0, 255.0)));
    if (alpha == 0) return kClear;
    Colour c{0, 0, 0, static_cast<uint8_t>(alpha)};
    for (int i = 0; i < 3; ++i)
        c[i] = static_cast<uint8_t>(std::lround(std::clamp(at[i] / kWeights[i] * 255.0 / alpha, 0.0, 255.0)));
    return c;
}

// The image's colours, sorted by value; `has_clear` tells whether any pixel is fully clear.
std::vector<Swatch> distinct_colours(const RgbaImage& image, bool& has_clear) {
    std::unordered_map<uint32_t, double> counts;
    has_clear = false;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        if (image.pixels[i + 3] == 0)
            has_clear = true;
        else
            counts[key_of(&image.pixels[i])] += 1.0;
    }
    std::vector<Swatch> swatches;
    swatches.reserve(counts.size());
    for (const auto& [key, count] : counts) swatches.push_back({key, std::sqrt(count), working_point(colour_of(key))});
    std::sort(swatches.begin(), swatches.end(), [](const Swatch& a, const Swatch& b) { return a.key < b.key; });
    return swatches;
}

// Total weight, and weighted sums and sums of squares per channel, of a run of swatches.
struct Moments {
    double weight = 0;
    Point4 sum{}, sum2{};

    void add(const Swatch& s) {
        weight += s.weight;
        for (int i = 0; i < 4; ++i) sum[i] += s.weight * s.at[i], sum2[i] += s.weight * s.at[i] * s.at[i];
    }
    double channel_error(int i) const { return weight > 0 ? sum2[i] - sum[i] * sum[i] / weight : 0.0; }
    double error() const { return channel_error(0) + channel_error(1) + channel_error(2) + channel_error(3); }
    Moments minus(const Moments& part) const {
        Moments rest;
        rest.weight = weight - part.weight;
        for (int i = 0; i < 4; ++i) rest.sum[i] = sum[i] - part.sum[i], rest.sum2[i] = sum2[i] - part.sum2[i];
        return rest;
    }
};

Moments moments_of(const std::vector<Swatch>& swatches, size_t begin, size_t end) {
    Moments m;
    for (size_t i = begin; i < end; ++i) m.add(swatches[i]);
    return m;
}

// Cuts the box across its widest channel where the two halves' total error is least.
void split_box(std::vector<Swatch>& swatches, const Box& box, Box& first, Box& second) {
    Moments whole = moments_of(swatches, box.begin, box.end);
    int axis = 0;
    for (int i = 1; i < 4; ++i)
        if (whole.channel_error(i) > whole.channel_error(axis)) axis = i;
    std::sort(swatches.begin() + box.begin, swatches.begin() + box.end, [axis](const Swatch& a, const Swatch& b) {
        return a.at[axis] != b.at[axis] ? a.at[axis] < b.at[axis] : a.key < b.key;
    });
    Moments left;
    size_t cut = box.begin + 1;
    double best = -1.0;
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
        left.add(swatches[i]);
        double error = left.error() + whole.minus(left).error();
        if (best < 0 || error < best) best = error, cut = i + 1;
    }
    first = {box.begin, cut, moments_of(swatches, box.begin, cut).error()};
    second = {cut, box.end, moments_of(swatches, cut, box.end).error()};
}

// The first palette: the means of boxes split until there are `wanted` of them.
std::vector<Point4> median_cut(std::vector<Swatch>& swatches, size_t wanted) {
    std::vector<Box> boxes{{0, swatches.size(), moments_of(swatches, 0, swatches.size()).error()}};
    while (boxes.size() < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0.0) break;
        Box first, second;
        split_box(swatches, *worst, first, second);
        *worst = first;
        boxes.push_back(second);
    }
    std::vector<Point4> centres;
    for (const Box& box : boxes) {
        Moments m = moments_of(swatches, box.begin, box.end);
        centres.push_back({m.sum[0] / m.weight, m.sum[1] / m.weight, m.sum[2] / m.weight, m.sum[3] / m.weight});
    }
    return centres;
}

size_t nearest(const std::vector<Point4>& centres, const Point4& at) {
    size_t best = 0;
    double best_distance = distance2(centres[0], at);
    for (size_t i = 1; i < centres.size(); ++i) {
        double d = distance2(centres[i], at);
        if (d < best_distance) best_distance = d, best = i;
    }
    return best;
}

bool opaque(const Swatch& s) { return (s.key & 0xFF) == 255; }

// Lloyd's passes: every colour goes to its nearest centre, every centre to its colours'
// mean. A centre that stands mostly for opaque colours is made opaque, so the inside of a
// shape never lets the background through.
void refine(const std::vector<Swatch>& swatches, std::vector<Point4>& centres) {
    std::vector<size_t> owner(swatches.size(), centres.size());
    std::vector<double> opaque_weight(centres.size());
    for (int pass = 0; pass < kRefinePasses; ++pass) {
        bool moved = false;
        std::vector<Moments> groups(centres.size());
        std::fill(opaque_weight.begin(), opaque_weight.end(), 0.0);
        for (size_t i = 0; i < swatches.size(); ++i) {
            size_t best = nearest(centres, swatches[i].at);
            moved = moved || best != owner[i];
            owner[i] = best;
            groups[best].add(swatches[i]);
            if (opaque(swatches[i])) opaque_weight[best] += swatches[i].weight;
        }
        for (size_t c = 0; c < centres.size() && moved; ++c)
            if (groups[c].weight > 0)
                for (int i = 0; i < 4; ++i) centres[c][i] = groups[c].sum[i] / groups[c].weight;
        for (size_t c = 0; c < centres.size(); ++c)
            if (opaque_weight[c] * 2 >= groups[c].weight && groups[c].weight > 0) centres[c][3] = 255 * kWeights[3];
        if (!moved) break;
    }
}

// Clear entries first (so tRNS stays short), then by value.
bool palette_order(const Colour& a, const Colour& b) {
    bool a_opaque = a[3] == 255, b_opaque = b[3] == 255;
    if (a_opaque != b_opaque) return b_opaque;
    return a < b;
}

// Indexes the image with the given 8-bit palette: each colour to the nearest entry (opaque
// ones to the nearest opaque entry), clear pixels to the clear entry. Unused and repeated entries are dropped.
IndexedImage apply_palette(const RgbaImage& image, const std::vector<Swatch>& swatches, std::vector<Colour> entries,
                           bool has_clear) {
    std::vector<Point4> points, opaque_points;
    std::vector<Colour> opaque_entries;
    for (const Colour& c : entries) {
        points.push_back(working_point(c));
        if (c[3] == 255) opaque_points.push_back(points.back()), opaque_entries.push_back(c);
    }
    std::unordered_map<uint32_t, Colour> chosen;
    std::vector<Colour> used;
    for (const Swatch& s : swatches) {
        // Opaque stays opaque.
        Colour c = opaque(s) && !opaque_entries.empty() ? opaque_entries[nearest(opaque_points, s.at)]
                                                        : entries[nearest(points, s.at)];
        chosen[s.key] = c;
        used.push_back(c);
    }
    if (has_clear) used.push_back(kClear);
    std::sort(used.begin(), used.end(), palette_order);
    used.erase(std::unique(used.begin(), used.end()), used.end());
    std::map<Colour, uint8_t> index_of;
    for (size_t i = 0; i < used.size(); ++i) index_of[used[i]] = static_cast<uint8_t>(i);

    IndexedImage out{image.width, image.height, used, {}};
    out.indices.reserve(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        out.indices.push_back(index_of[p[3] == 0 ? kClear : chosen[key_of(p)]]);
    }
    return out;
}

}  // namespace

RgbaImage expand(const IndexedImage& image) {
    RgbaImage out(image.width, image.height);
    for (size_t i = 0; i < image.indices.size(); ++i) {
        const Colour& c = image.palette[image.indices[i]];
        std::copy(c.begin(), c.end(), &out.pixels[i * 4]);
    }
    return out;
}

int visible_error(const RgbaImage& original, const RgbaImage& changed) {
    const int width = original.width, height = original.height;
    // Signed change per pixel as seen over black (premultiplied colour) and over white
    // (that plus 255 - alpha), red, green and blue.
    std::vector<std::array<float, 6>> change(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < change.size(); ++i) {
        const uint8_t* a = &original.pixels[i * 4];
        const uint8_t* b = &changed.pixels[i * 4];
        float alpha_change = static_cast<float>(b[3] - a[3]);
        for (int c = 0; c < 3; ++c) {
            float over_black = static_cast<float>(b[c] * b[3] - a[c] * a[3]) / 255.0f;
            change[i][c] = over_black;
            change[i][c + 3] = over_black - alpha_change;
        }
    }
    float worst = 0.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<float, 6> sum{};
            int count = 0;
            for (int py = std::max(0, y - kPatch); py <= std::min(height - 1, y + kPatch); ++py)
                for (int px = std::max(0, x - kPatch); px <= std::min(width - 1, x + kPatch); ++px, ++count)
                    for (int k = 0; k < 6; ++k) sum[k] += change[static_cast<size_t>(py) * width + px][k];
            for (float s : sum) worst = std::max(worst, std::fabs(s) / count);
        }
    return static_cast<int>(std::lround(worst));
}

Quantised quantise(const RgbaImage& image, size_t max_colours) {
    bool has_clear = false;
    std::vector<Swatch> swatches = distinct_colours(image, has_clear);
    std::vector<Colour> entries;
    size_t room = std::clamp<size_t>(max_colours, 2, 256) - (has_clear ? 1 : 0);
    if (swatches.size() <= room) {
        for (const Swatch& s : swatches) entries.push_back(colour_of(s.key));
    } else {
        std::vector<Point4> centres = median_cut(swatches, room);
        refine(swatches, centres);
        for (const Point4& centre : centres) entries.push_back(colour_at(centre));
    }
    if (entries.empty()) entries.push_back(kClear);  // an image with no visible pixel at all
    Quantised out{apply_palette(image, swatches, entries, has_clear), 0, swatches.size() <= room};
    out.error = visible_error(image, expand(out.image));
    return out;
}

}  // namespace zf
