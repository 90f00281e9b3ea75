// Text as vector outlines: glyphs of a TrueType font (read with stb_truetype) turned into
// paths, with the font's kerning and optional extra letter spacing.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/raster.h"

struct stbtt_fontinfo;

namespace zf {

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False and a console line when the file is missing or not a font.
    bool load(const std::string& path);

    // The outline of a line of UTF-8 text whose cap height is `cap_height` pixels, left
    // end of the baseline at (x, y); `tracking` adds that fraction of the cap height
    // between letters.
    Path outline(const std::string& utf8, double cap_height, double x, double y, double tracking = 0.0) const;

    // The same text laid out so that its ink box is centred on (cx, cy).
    Path outline_centred(const std::string& utf8, double cap_height, double cx, double cy, double tracking = 0.0) const;

    // True when the font has a glyph for every character of the text.
    bool covers(const std::string& utf8) const;

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo* info_;
    double cap_units_ = 0.0;  // height of "H" in font units
};

// Lower case for the file names of badges and flags, by the same mapping the game uses to
// look them up (Ö to ö, Ş to ş, İ to i); a broken UTF-8 sequence becomes U+FFFD.
std::string lower_utf8(const std::string& text);

}  // namespace zf
