// Fonts: TrueType faces drawn from glyph atlases, with a fallback chain per glyph.
//
// A Font is a list of faces, primary first. Each code point is drawn by the first face
// that has a glyph for it; a code point no face has draws the primary face's missing-glyph
// box. Line metrics (ascent, descent, line height) always come from the primary face.
//
// Size N means an em square of N pixels, the way font sizes are meant everywhere else;
// fractional sizes round to whole pixels. Glyphs are rasterised on first use into atlas
// pages (RGBA textures in the registry: white, coverage in alpha, so the vertex colour
// tints them), one set of pages per face and pixel size. Pages are never resized, only
// added, so the texture coordinates in a recorded draw list stay valid; a page that gets
// new glyphs has its version bumped for the backend to upload it again.
//
// Outlines are separate atlas entries per (glyph, size, outline size): the glyph's shape
// grown by the outline size, rendered from a signed distance field so the grown edge is
// smooth. Callers draw the outline in its colour first, then the glyphs over it. A shadow
// is the text drawn once more, offset, in the shadow colour (see text_layout.h).
//
// Text is UTF-8; invalid bytes draw U+FFFD (or the missing-glyph box). "\n" starts a new
// line; other control characters take no room.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace zf {

class FontFace;  // one loaded font file with its atlases (font.cpp)

class Font {
public:
    // An empty face list makes a font that draws nothing and measures 0.
    explicit Font(std::vector<std::shared_ptr<FontFace>> faces);
    ~Font();

    bool valid() const { return !faces_.empty(); }
    // Files of the faces that loaded, primary first.
    std::vector<std::string> face_paths() const;

    // Line metrics in whole pixels: ascent above the baseline, descent below it (positive),
    // line height = ascent + descent + the face's line gap.
    float ascent(float size) const;
    float descent(float size) const;
    float line_height(float size) const;

    // Pen advance of one code point, and the kerning added between two neighbours (0 when
    // different faces draw them). Text widths are sums of these, so layout code that adds
    // them up in order gets exactly what measure() gets.
    float advance(char32_t cp, float size) const;
    float kerning(char32_t left, char32_t right, float size) const;

    // Width of the widest line; height = number of lines * line height.
    Vec2 measure(std::string_view text, float size) const;
    float width(std::string_view text, float size) const { return measure(text, size).x; }

    // Whether some face of the chain has the code point.
    bool has_glyph(char32_t cp) const;
    // Index into face_paths() of the face that draws cp; -1 when none has it.
    int face_for(char32_t cp) const;
    // Distinct drawable code points of text that no face has, in order of appearance.
    std::u32string missing_glyphs(std::string_view text) const;

    // Draws text with the first line's baseline starting at baseline_pos. With
    // outline_size > 0 it draws the outline shapes (glyphs grown by that many pixels,
    // up to 32) instead of the glyphs, meant to lie beneath them.
    void draw(DrawList& list, Vec2 baseline_pos, std::string_view text, float size, Color color,
              int outline_size = 0) const;

private:
    struct GlyphRef {
        int face = 0;
        int glyph = 0;
        int advance = 0;       // in the face's font units
        bool missing = false;  // no face has it: the primary's missing-glyph box
        bool known = false;    // filled in (for the table of common code points)
    };
    // Code points below this (Latin with its Turkish letters) are looked up in a table.
    static constexpr char32_t COMMON_CODE_POINTS = 0x250;

    std::vector<std::shared_ptr<FontFace>> faces_;
    mutable std::vector<GlyphRef> common_refs_;                   // by code point
    mutable std::unordered_map<char32_t, GlyphRef> other_refs_;  // the rest, by code point

    GlyphRef find_ref(char32_t cp) const;

    const GlyphRef& resolve(char32_t cp) const;
    // Calls on_glyph(face_index, glyph, pen_x, line) for every drawable glyph of text at pixel
    // size px and returns {widest line, line count}.
    template <typename GlyphFn>
    Vec2 walk(std::string_view text, int px, GlyphFn&& on_glyph) const;
};

// Loads a font from its face files, primary first, and caches it by that list. A file that
// is missing or damaged is logged once and left out of the chain; when none loads, the
// font draws nothing.
std::shared_ptr<Font> font_load(const std::vector<std::string>& face_paths);

}  // namespace zf
