// The PNG packer: what it writes decodes (with stb_image, not our code) to the pixels it was
// given, or to pixels within the error limit when it chose a palette; opaque images lose
// their alpha channel; smooth gradients stay truecolour; bad files are refused cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "stb_image.h"
#include "tools/assetgen/png_packer.h"
#include "tools/assetgen/quantiser.h"

namespace zf {
namespace {

RgbaImage decode(const std::vector<uint8_t>& png) {
    int width = 0, height = 0, channels = 0;
    unsigned char* data =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    RgbaImage out;
    if (!data) return out;
    out = RgbaImage(width, height);
    out.pixels.assign(data, data + out.pixels.size());
    stbi_image_free(data);
    return out;
}

uint8_t colour_type(const std::vector<uint8_t>& png) { return png.size() > 25 ? png[25] : 0xFF; }

// Clear pixels of any colour count as the same.
bool same_look(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        if (a.pixels[i + 3] == 0 && b.pixels[i + 3] == 0) continue;
        for (int c = 0; c < 4; ++c)
            if (a.pixels[i + c] != b.pixels[i + c]) return false;
    }
    return true;
}

// Flat art: 4 x 4 blocks of six colours in no pattern, among them translucent ones and a
// clear one with stray colour.
RgbaImage flat_art() {
    const Colour colours[] = {{200, 30, 40, 255}, {0, 0, 128, 255},  {250, 200, 0, 128},
                              {255, 255, 255, 40}, {10, 20, 30, 0}, {0, 0, 0, 255}};
    RgbaImage image(96, 64);
    uint32_t state = 7;
    for (int by = 0; by < 64; by += 4)
        for (int bx = 0; bx < 96; bx += 4) {
            state = state * 1664525u + 1013904223u;
            const Colour& c = colours[(state >> 16) % 6];
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) std::copy(c.begin(), c.end(), image.at(x, y));
        }
    return image;
}

// Every pixel a different colour, nothing a palette could hold.
RgbaImage noise(bool opaque) {
    RgbaImage image(64, 64);
    uint32_t state = 12345;
    for (uint8_t& byte : image.pixels) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    if (opaque)
        for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

// Anti-aliased discs in three colours, lit from the top, with a soft shadow: more colours
// than a palette holds, but flat art.
RgbaImage soft_discs() {
    RgbaImage image(96, 96);
    const struct {
        double cx, cy, r;
        uint8_t colour[3];
    } discs[] = {{40, 40, 30, {200, 30, 40}}, {60, 55, 22, {250, 200, 0}}, {35, 65, 12, {20, 60, 160}}};
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            double shadow = std::clamp((34.0 - std::hypot(x - 42.0, y - 44.0)) / 8.0, 0.0, 1.0) * 0.45;
            a = shadow;
            for (const auto& disc : discs) {
                double cover = std::clamp(disc.r - std::hypot(x + 0.5 - disc.cx, y + 0.5 - disc.cy) + 0.5, 0.0, 1.0);
                r = disc.colour[0] * cover + r * (1 - cover), g = disc.colour[1] * cover + g * (1 - cover);
                b = disc.colour[2] * cover + b * (1 - cover), a = cover + a * (1 - cover);
            }
            double light = 0.8 + 0.2 * (96 - y) / 96.0;
            r *= light, g *= light, b *= light;
            uint8_t* p = image.at(x, y);
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
            if (a > 0) p[0] = static_cast<uint8_t>(std::lround(r / a)), p[1] = static_cast<uint8_t>(std::lround(g / a));
            if (a > 0) p[2] = static_cast<uint8_t>(std::lround(b / a));
        }
    return image;
}

TEST(PngPack, LosslessFormsDecodeToTheSamePixels) {
    struct Case {
        const char* name;
        RgbaImage image;
        PngForm form;
        uint8_t colour_type;  // as written in the header
    };
    const Case cases[] = {
        {"flat art", flat_art(), PngForm::Indexed, 3},
        {"opaque noise", noise(true), PngForm::Rgb, 2},
        {"translucent noise", noise(false), PngForm::Rgba, 6},
    };
    for (const Case& c : cases) {
        Packed packed = pack_image(c.image, PackOptions{0});
        EXPECT_EQ(packed.form, c.form) << c.name;
        EXPECT_EQ(colour_type(packed.bytes), c.colour_type) << c.name;
        EXPECT_EQ(packed.error, 0) << c.name;
        RgbaImage decoded = decode(packed.bytes);
        EXPECT_TRUE(same_look(decoded, c.image)) << c.name;
        EXPECT_EQ(pack_image(c.image, PackOptions{0}).bytes, packed.bytes) << c.name << ": not repeatable";
    }
}

TEST(PngPack, QuantisedImageStaysWithinTheErrorLimitAndKeepsClearAndOpaquePixels) {
    RgbaImage image = soft_discs();
    ASSERT_FALSE(quantise(image).exact);
    Packed packed = pack_image(image, PackOptions{});
    ASSERT_EQ(packed.form, PngForm::Indexed);
    EXPECT_EQ(colour_type(packed.bytes), 3);
    EXPECT_LT(packed.bytes.size(), encode_truecolour(image, true).size() / 2);
    RgbaImage decoded = decode(packed.bytes);
    ASSERT_EQ(decoded.width, image.width);
    // What the file decodes to is what the packer measured.
    EXPECT_EQ(visible_error(image, decoded), packed.error);
    EXPECT_LE(packed.error, kDefaultMaxError);
    EXPECT_EQ(decoded.at(0, 0)[3], 0);      // a clear corner stays clear
    EXPECT_EQ(decoded.at(40, 40)[3], 255);  // the middle of a disc stays opaque
}

TEST(PngPack, SmoothGradientStaysTruecolourUnderTheErrorLimit) {
    RgbaImage gradient(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            uint8_t* p = gradient.at(x, y);
            p[0] = static_cast<uint8_t>(2 * x), p[1] = static_cast<uint8_t>(2 * y), p[2] = static_cast<uint8_t>(x + y);
            p[3] = 255;
        }
    const int strict = 4;
    Packed packed = pack_image(gradient, PackOptions{strict});
    EXPECT_EQ(packed.form, PngForm::Rgb);
    EXPECT_TRUE(same_look(decode(packed.bytes), gradient));
    // A palette would show bands: the limit is what kept it truecolour.
    EXPECT_GT(quantise(gradient).error, strict);
}

TEST(VisibleError, ForgivesALoneEdgePixelAndCatchesAreasAndAlpha) {
    RgbaImage base(20, 20);
    for (size_t i = 0; i < base.pixels.size(); i += 4) base.pixels[i] = 100, base.pixels[i + 3] = 255;
    struct Case {
        const char* name;
        int x0, y0, size;  // the square that changes
        uint8_t red, alpha;
        int low, high;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 100, 255, 0, 0},
        {"one pixel 50 brighter", 10, 10, 1, 150, 255, 2, 2},
        {"an area 20 brighter", 4, 4, 8, 120, 255, 20, 20},
        {"an area gone clear", 4, 4, 8, 100, 0, 255, 255},  // white shows through
        {"an area half clear", 4, 4, 8, 100, 128, 50, 128},
    };
    for (const Case& c : cases) {
        RgbaImage changed = base;
        for (int y = c.y0; y < c.y0 + c.size; ++y)
            for (int x = c.x0; x < c.x0 + c.size; ++x) changed.at(x, y)[0] = c.red, changed.at(x, y)[3] = c.alpha;
        int error = visible_error(base, changed);
        EXPECT_GE(error, c.low) << c.name;
        EXPECT_LE(error, c.high) << c.name;
    }
}

TEST(PngPack, MissingOrDamagedFileIsRefusedAndTheOutputLeftAlone) {
    const std::string dir = testing::TempDir();
    Packed good = pack_image(flat_art(), PackOptions{});
    std::ofstream(dir + "half.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.bytes.data()), static_cast<std::streamsize>(good.bytes.size() / 2));
    std::ofstream(dir + "text.png") << "not an image at all";
    const std::string out = dir + "packed_out.png";
    for (const std::string& input : {dir + "missing.png", dir + "half.png", dir + "text.png"}) {
        std::ofstream(out) << "keep";
        std::vector<std::string> lines;
        log_set_hook([&](std::string_view line) { lines.emplace_back(line); });
        log_set_quiet(true);
        bool packed = pack_png_file(input, out, PackOptions{});
        log_set_hook(nullptr);
        log_set_quiet(false);
        EXPECT_FALSE(packed) << input;
        ASSERT_EQ(lines.size(), 1u) << input;
        EXPECT_EQ(lines[0].rfind("[Assets] cannot read image " + input, 0), 0u) << lines[0];
        std::ifstream kept(out);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep") << input;
    }
    // A good file packs in place.
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.bytes.data()), static_cast<std::streamsize>(good.bytes.size()));
    Packed result;
    ASSERT_TRUE(pack_png_file(out, out, PackOptions{}, &result));
    EXPECT_TRUE(same_look(decode(result.bytes), flat_art()));
}

}  // namespace
}  // namespace zf
