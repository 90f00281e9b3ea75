/*
 * Turns UTF-8 text into vector paths with stb_truetype. A successful load fills the font bytes,
 * the parsed font info and the height of "H", which the outline calls then use to scale and place
 * glyphs. Centring is a shift of an ordinary outline. Before a successful load, outlines come back
 * empty and no text counts as covered.
 */
#include "tools/assetgen/text.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/data/utf8.h"
#include "stb_truetype.h"

namespace zf {

Font::Font() : info_(new stbtt_fontinfo{}) {}

// Defined here because the header only forward-declares stbtt_fontinfo, and delete needs the
// complete type.
Font::~Font() { delete info_; }

bool Font::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log_line("[Assets] cannot open font " + path);
        return false;
    }
    // stb_truetype keeps a pointer into these bytes instead of copying them, so data_ must stay
    // unchanged for as long as info_ is used.
    data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info_, data_.data(), offset)) {
        log_line("[Assets] not a TrueType font: " + path);
        // Empty data_ is the mark of "no font" that outline and covers test before they touch
        // info_.
        data_.clear();
        return false;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(info_, 'H', &x0, &y0, &x1, &y1);
    // The fallback keeps the divisor in outline above zero when the box of "H" does not rise above
    // the baseline.
    cap_units_ = y1 > 0 ? y1 : 700.0;
    return true;
}

Path Font::outline(const std::string& utf8, double cap_height, double x, double y, double tracking) const {
    Path result;
    if (data_.empty()) return result;
    // With an "H" of 1400 units and a cap height of 70 pixels the scale is 0.05, so an advance of
    // 1200 units moves the pen 60 pixels.
    const double scale = cap_height / cap_units_;
    double pen = x;
    int previous = 0;
    for (char32_t cp : utf8_decode(utf8)) {
        int glyph = stbtt_FindGlyphIndex(info_, static_cast<int>(cp));
        // Kerning and tracking go between two glyphs, so nothing is added before the first, while
        // previous is still 0.
        if (previous) pen += stbtt_GetGlyphKernAdvance(info_, previous, glyph) * scale + tracking * cap_height;
        stbtt_vertex* vertices = nullptr;
        int count = stbtt_GetGlyphShape(info_, glyph, &vertices);
        // Font units point up; the image's y points down.
        Path glyph_path(Affine::translate(pen, y).after(Affine::scale(scale, -scale)));
        for (int i = 0; i < count; ++i) {
            const stbtt_vertex& v = vertices[i];
            switch (v.type) {
                case STBTT_vmove: glyph_path.move_to(v.x, v.y); break;
                case STBTT_vline: glyph_path.line_to(v.x, v.y); break;
                case STBTT_vcurve: glyph_path.quad_to(v.cx, v.cy, v.x, v.y); break;
                case STBTT_vcubic: glyph_path.cubic_to(v.cx, v.cy, v.cx1, v.cy1, v.x, v.y); break;
                default: break;
            }
        }
        stbtt_FreeShape(info_, vertices);
        result.append(glyph_path);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(info_, glyph, &advance, &bearing);
        pen += advance * scale;
        previous = glyph;
    }
    return result;
}

Path Font::outline_centred(const std::string& utf8, double cap_height, double cx, double cy, double tracking) const {
    Path path = outline(utf8, cap_height, 0.0, 0.0, tracking);
    if (path.empty()) return path;
    double left, top, right, bottom;
    path.bounds(left, top, right, bottom);
    // An ink box from 10 to 50 has its middle at 30, so a cx of 100 shifts the path by 70.
    path.shift(cx - (left + right) / 2.0, cy - (top + bottom) / 2.0);
    return path;
}

bool Font::covers(const std::string& utf8) const {
    if (data_.empty()) return false;
    // Glyph index 0 is the font's "missing character" glyph. With a font loaded, an empty text
    // counts as covered.
    for (char32_t cp : utf8_decode(utf8))
        if (stbtt_FindGlyphIndex(info_, static_cast<int>(cp)) == 0) return false;
    return true;
}

// Made valid UTF-8 first: the game's lower-casing would pass a stray byte through as it is.
std::string lower_utf8(const std::string& text) { return text_to_lower(utf8_encode(utf8_decode(text))); }

}  // namespace zf
