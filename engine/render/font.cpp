// Font faces, glyph atlases and text drawing through stb_truetype.
//
// Each face keeps its own atlas pages per pixel size; plain glyphs and outline glyphs of
// that size share the pages. Pages are packed in shelves (rows of glyphs left to right)
// with a 1 px transparent gap, so linear filtering never bleeds a neighbour in.
#include "engine/render/font.h"

#include <cmath>
#include <fstream>

#include "engine/core/log.h"
#include "engine/data/utf8.h"
#include "engine/render/draw_list_writer.h"
#include "engine/render/font_check.h"
#include "engine/render/texture.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace zf {

namespace {

constexpr int MAX_PIXEL_SIZE = 256;
constexpr int MAX_OUTLINE = 32;
constexpr int ATLAS_GAP = 1;
// The top-left corner of every page holds opaque white texels for untextured shapes; glyphs
// start below them, past a gap, so filtering never mixes the two.
constexpr int WHITE_CORNER = 2;
constexpr int MAX_PAGE_SIDE = 1024;
constexpr int MAX_GLYPH_EMS = 8;  // a glyph wider or taller than this many em is damaged
// Distance-field encoding for outlines: the glyph edge maps to this byte and the field
// falls to 0 one pixel beyond the widest outline asked for.
constexpr unsigned char SDF_EDGE_VALUE = 250;

// Font sizes are whole pixels; 0 means "draw nothing".
int pixel_size(float size) {
    if (!(size > 0)) return 0;
    return size >= float(MAX_PIXEL_SIZE) ? MAX_PIXEL_SIZE : static_cast<int>(size + 0.5f);
}

bool is_control(char32_t cp) { return cp < 0x20 || cp == 0x7F; }

uint16_t read_be16(const std::vector<unsigned char>& d, size_t at) { return uint16_t(d[at] << 8 | d[at + 1]); }

// Whether a GPOS table holds pair adjustment lookups (type 2), the ones kerning comes from.
// Many fonts have GPOS only for placing accents; those never kern, and knowing it up front
// saves a lookup per pair of letters.
bool gpos_has_pair_lookups(const std::vector<unsigned char>& data, size_t gpos) {
    if (gpos + 10 > data.size()) return false;
    const size_t list = gpos + read_be16(data, gpos + 8);
    if (list + 2 > data.size()) return false;
    const size_t count = read_be16(data, list);
    for (size_t i = 0; i < count && list + 4 + 2 * i <= data.size(); ++i) {
        const size_t lookup = list + read_be16(data, list + 2 + 2 * i);
        if (lookup + 2 <= data.size() && read_be16(data, lookup) == 2) return true;
    }
    return false;
}

// Atlas page side for a pixel size: room for a few rows of glyphs, at most 1024.
int page_side_for(int px) {
    int side = 256;
    while (side < px * 8 && side < MAX_PAGE_SIDE) side *= 2;
    return side;
}

struct AtlasGlyph {
    bool ready = false;      // rasterised (slots of GlyphSet::low start out empty)
    TextureId texture = 0;   // 0 for a glyph with no ink (a space)
    float x0 = 0, y0 = 0;    // quad corner relative to the pen on the baseline
    float w = 0, h = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct AtlasPage {
    TextureId texture = 0;
    int side = 0;
    int x = ATLAS_GAP, y = WHITE_CORNER + 2 * ATLAS_GAP, row_height = 0;  // shelf cursor
};

// The rasterised glyphs of one face at one pixel size and outline size. Low glyph ids,
// where fonts keep their Latin letters, are found by index; the rest by hash.
constexpr int LOW_GLYPH_IDS = 1024;
struct GlyphSet {
    int px = 0, outline = 0;
    std::vector<AtlasGlyph> low;  // by glyph id, grown on demand
    std::unordered_map<int, AtlasGlyph> high;
};

struct Coverage {
    int w = 0, h = 0, x0 = 0, y0 = 0;
    std::vector<uint8_t> alpha;
};

}  // namespace

// --- Face ------------------------------------------------------------------------------

class FontFace {
public:
    std::string path;

    FontFace() = default;
    FontFace(const FontFace&) = delete;  // stb keeps a pointer into data_
    FontFace& operator=(const FontFace&) = delete;

    // Returns nullptr (after logging) when the file is missing or not a usable font.
    static std::shared_ptr<FontFace> load(const std::string& path);

    // 0 when the face has no glyph for cp (an id past the glyph count is a damaged map).
    int find_glyph(char32_t cp) const {
        const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(cp));
        return glyph < info_.numGlyphs ? glyph : 0;
    }
    float scale(int px) const { return em_scale_ * static_cast<float>(px); }
    int ascent_units() const { return ascent_; }
    int descent_units() const { return descent_; }
    int line_gap_units() const { return line_gap_; }

    int advance_units(int glyph) const {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&info_, glyph, &advance, nullptr);
        return advance;
    }
    int kern_units(int left, int right);
    // The glyphs of one pixel size and outline size; the set lives as long as the face.
    GlyphSet& glyph_set(int px, int outline);
    // The atlas entry of a glyph, rasterised on first use; valid until the next call.
    const AtlasGlyph& glyph(GlyphSet& set, int glyph);

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    float em_scale_ = 0;
    int ascent_ = 0, descent_ = 0, line_gap_ = 0;
    bool has_kerning_ = false;
    std::unordered_map<int, std::vector<AtlasPage>> pages_;         // by pixel size
    std::unordered_map<uint32_t, std::unique_ptr<GlyphSet>> sets_;  // by (px, outline)
    std::unordered_map<uint32_t, int> kerns_;                       // by (left, right) glyph pair

    bool has_drawable_box(int glyph, int px) const;
    Coverage rasterise(int glyph, int px) const;
    Coverage rasterise_outline(int glyph, int px, int outline) const;
    AtlasGlyph make_glyph(int glyph, int px, int outline);
    AtlasGlyph store(int px, const Coverage& cov);
    AtlasPage& page_with_room(int px, int w, int h);
};

std::shared_ptr<FontFace> FontFace::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_line("[Render] font not found: " + path);
        return nullptr;
    }
    auto face = std::make_shared<FontFace>();
    face->path = path;
    face->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::vector<unsigned char>& data = face->data_;
    const int offset = data.size() >= 16 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (!font_file_is_sound(data, offset) || !stbtt_InitFont(&face->info_, data.data(), offset)) {
        log_line("[Render] font failed to load: " + path);
        return nullptr;
    }
    face->em_scale_ = stbtt_ScaleForMappingEmToPixels(&face->info_, 1.0f);
    stbtt_GetFontVMetrics(&face->info_, &face->ascent_, &face->descent_, &face->line_gap_);
    // stb reads kerning from GPOS when the font has one, else from the kern table.
    const stbtt_fontinfo& info = face->info_;
    face->has_kerning_ = info.gpos ? gpos_has_pair_lookups(data, size_t(info.gpos)) : info.kern != 0;
    return face;
}

int FontFace::kern_units(int left, int right) {
    if (!has_kerning_) return 0;
    const uint32_t key = uint32_t(left) << 16 | uint32_t(right & 0xFFFF);
    auto it = kerns_.find(key);
    if (it != kerns_.end()) return it->second;
    const int kern = stbtt_GetGlyphKernAdvance(&info_, left, right);
    kerns_.emplace(key, kern);
    return kern;
}

GlyphSet& FontFace::glyph_set(int px, int outline) {
    std::unique_ptr<GlyphSet>& set = sets_[uint32_t(px) << 8 | uint32_t(outline)];
    if (!set) set = std::make_unique<GlyphSet>(GlyphSet{px, outline, {}, {}});
    return *set;
}

const AtlasGlyph& FontFace::glyph(GlyphSet& set, int glyph) {
    if (glyph >= 0 && glyph < LOW_GLYPH_IDS) {
        if (size_t(glyph) >= set.low.size()) set.low.resize(size_t(glyph) + 1);
        AtlasGlyph& slot = set.low[size_t(glyph)];
        if (!slot.ready) slot = make_glyph(glyph, set.px, set.outline);
        return slot;
    }
    auto it = set.high.find(glyph);
    if (it == set.high.end()) it = set.high.emplace(glyph, make_glyph(glyph, set.px, set.outline)).first;
    return it->second;
}

AtlasGlyph FontFace::make_glyph(int glyph, int px, int outline) {
    const Coverage cov = outline > 0 ? rasterise_outline(glyph, px, outline) : rasterise(glyph, px);
    AtlasGlyph entry = cov.alpha.empty() ? AtlasGlyph{} : store(px, cov);
    entry.ready = true;
    return entry;
}

// Whether a glyph's box at a pixel size has ink and a believable size (a damaged glyph
// header can claim thousands of pixels).
bool FontFace::has_drawable_box(int glyph, int px) const {
    const float s = scale(px);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, glyph, s, s, &x0, &y0, &x1, &y1);
    const int limit = MAX_GLYPH_EMS * px + 16;
    return x1 > x0 && y1 > y0 && x1 - x0 <= limit && y1 - y0 <= limit;
}

Coverage FontFace::rasterise(int glyph, int px) const {
    if (!has_drawable_box(glyph, px)) return {};
    Coverage cov;
    const float s = scale(px);
    int x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, glyph, s, s, &cov.x0, &cov.y0, &x1, &y1);
    cov.w = x1 - cov.x0;
    cov.h = y1 - cov.y0;
    cov.alpha.resize(size_t(cov.w) * cov.h);
    stbtt_MakeGlyphBitmap(&info_, cov.alpha.data(), cov.w, cov.h, cov.w, s, s, glyph);
    return cov;
}

// The glyph grown by `outline` pixels: coverage of the shape whose edge lies `outline`
// pixels outside the glyph's, read off the signed distance to the glyph's own edge.
Coverage FontFace::rasterise_outline(int glyph, int px, int outline) const {
    if (!has_drawable_box(glyph, px)) return {};
    Coverage cov;
    const float dist_scale = float(SDF_EDGE_VALUE) / float(outline + 1);
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_, scale(px), glyph, outline + 1, SDF_EDGE_VALUE, dist_scale,
                                           &cov.w, &cov.h, &cov.x0, &cov.y0);
    if (!sdf) return {};
    cov.alpha.resize(size_t(cov.w) * cov.h);
    for (size_t i = 0; i < cov.alpha.size(); ++i) {
        const float inside = (float(sdf[i]) - float(SDF_EDGE_VALUE)) / dist_scale;  // > 0 inside the glyph
        const float a = std::clamp(inside + float(outline) + 0.5f, 0.0f, 1.0f);
        cov.alpha[i] = static_cast<uint8_t>(a * 255.0f + 0.5f);
    }
    stbtt_FreeSDF(sdf, nullptr);
    return cov;
}

AtlasPage& FontFace::page_with_room(int px, int w, int h) {
    std::vector<AtlasPage>& pages = pages_[px];
    if (!pages.empty()) {
        AtlasPage& page = pages.back();
        if (page.x + w + ATLAS_GAP > page.side) {  // next shelf
            page.x = ATLAS_GAP;
            page.y += page.row_height + ATLAS_GAP;
            page.row_height = 0;
        }
        if (page.x + w + ATLAS_GAP <= page.side && page.y + h + ATLAS_GAP <= page.side) return page;
    }
    int side = page_side_for(px);
    while (side < std::max(w, h) + WHITE_CORNER + 3 * ATLAS_GAP) side *= 2;  // an oversized glyph gets a page of its own size
    Image image;
    image.width = image.height = side;
    image.rgba.resize(size_t(side) * side * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (int y = 0; y < WHITE_CORNER; ++y)
        for (int x = 0; x < WHITE_CORNER; ++x) image.rgba[(size_t(y) * side + x) * 4 + 3] = 255;
    AtlasPage page;
    page.side = side;
    page.texture = texture_create(std::move(image), true);
    texture_mark_white_origin(page.texture);
    pages.push_back(page);
    return pages.back();
}

AtlasGlyph FontFace::store(int px, const Coverage& cov) {
    AtlasPage& page = page_with_room(px, cov.w, cov.h);
    Image* pixels = texture_pixels(page.texture);
    if (!pixels) return {};
    for (int row = 0; row < cov.h; ++row) {
        uint8_t* dst = &pixels->rgba[(size_t(page.y + row) * page.side + page.x) * 4 + 3];
        const uint8_t* src = &cov.alpha[size_t(row) * cov.w];
        for (int col = 0; col < cov.w; ++col) dst[col * 4] = src[col];
    }
    texture_touch(page.texture);

    const float inv = 1.0f / float(page.side);
    AtlasGlyph g;
    g.texture = page.texture;
    g.x0 = float(cov.x0);
    g.y0 = float(cov.y0);
    g.w = float(cov.w);
    g.h = float(cov.h);
    g.u0 = float(page.x) * inv;
    g.v0 = float(page.y) * inv;
    g.u1 = float(page.x + cov.w) * inv;
    g.v1 = float(page.y + cov.h) * inv;
    page.x += cov.w + ATLAS_GAP;
    page.row_height = std::max(page.row_height, cov.h);
    return g;
}

// --- Font ------------------------------------------------------------------------------

Font::Font(std::vector<std::shared_ptr<FontFace>> faces) : faces_(std::move(faces)) {}

Font::~Font() = default;

std::vector<std::string> Font::face_paths() const {
    std::vector<std::string> paths;
    for (const auto& face : faces_) paths.push_back(face->path);
    return paths;
}

Font::GlyphRef Font::find_ref(char32_t cp) const {
    GlyphRef ref;
    ref.missing = true;
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (int glyph = faces_[i]->find_glyph(cp)) {
            ref.face = static_cast<int>(i);
            ref.glyph = glyph;
            ref.missing = false;
            break;
        }
    }
    ref.advance = faces_.empty() ? 0 : faces_[ref.face]->advance_units(ref.glyph);
    ref.known = true;
    return ref;
}

const Font::GlyphRef& Font::resolve(char32_t cp) const {
    if (cp < COMMON_CODE_POINTS) {
        if (common_refs_.empty()) common_refs_.resize(COMMON_CODE_POINTS);
        GlyphRef& ref = common_refs_[cp];
        if (!ref.known) ref = find_ref(cp);
        return ref;
    }
    auto it = other_refs_.find(cp);
    if (it == other_refs_.end()) it = other_refs_.emplace(cp, find_ref(cp)).first;
    return it->second;
}

float Font::ascent(float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0) return 0;
    return std::ceil(float(faces_[0]->ascent_units()) * faces_[0]->scale(px));
}

float Font::descent(float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0) return 0;
    return std::ceil(float(-faces_[0]->descent_units()) * faces_[0]->scale(px));
}

float Font::line_height(float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0) return 0;
    return ascent(size) + descent(size) + std::round(float(faces_[0]->line_gap_units()) * faces_[0]->scale(px));
}

float Font::advance(char32_t cp, float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0 || is_control(cp)) return 0;
    const GlyphRef& ref = resolve(cp);
    return float(ref.advance) * faces_[ref.face]->scale(px);
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0 || is_control(left) || is_control(right)) return 0;
    const GlyphRef &a = resolve(left), &b = resolve(right);
    if (a.face != b.face) return 0;
    FontFace& face = *faces_[a.face];
    return float(face.kern_units(a.glyph, b.glyph)) * face.scale(px);
}

template <typename GlyphFn>
Vec2 Font::walk(std::string_view text, int px, GlyphFn&& on_glyph) const {
    float pen = 0, widest = 0;
    int line = 0;
    int prev_face = -1, prev_glyph = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = utf8_next(text, pos);
        if (cp == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            ++line;
            prev_face = -1;
            continue;
        }
        if (is_control(cp)) {
            prev_face = -1;
            continue;
        }
        const GlyphRef& ref = resolve(cp);
        FontFace& face = *faces_[ref.face];
        const float s = face.scale(px);
        if (prev_face == ref.face) pen += float(face.kern_units(prev_glyph, ref.glyph)) * s;
        on_glyph(ref.face, ref.glyph, pen, line);
        pen += float(ref.advance) * s;
        prev_face = ref.face;
        prev_glyph = ref.glyph;
    }
    return {std::max(widest, pen), float(line + 1)};
}

Vec2 Font::measure(std::string_view text, float size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0) return {0, 0};
    const Vec2 extent = walk(text, px, [](int, int, float, int) {});
    return {extent.x, extent.y * line_height(size)};
}

bool Font::has_glyph(char32_t cp) const { return valid() && !resolve(cp).missing; }

int Font::face_for(char32_t cp) const {
    if (!valid()) return -1;
    const GlyphRef& ref = resolve(cp);
    return ref.missing ? -1 : ref.face;
}

std::u32string Font::missing_glyphs(std::string_view text) const {
    std::u32string missing;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = utf8_next(text, pos);
        if (is_control(cp) || has_glyph(cp) || missing.find(cp) != std::u32string::npos) continue;
        missing += cp;
    }
    return missing;
}

void Font::draw(DrawList& list, Vec2 baseline_pos, std::string_view text, float size, Color color,
                int outline_size) const {
    const int px = pixel_size(size);
    if (!valid() || px == 0 || text.empty()) return;
    const int outline = std::clamp(outline_size, 0, MAX_OUTLINE);
    const uint32_t packed = color.packed();
    const float line_step = line_height(size);
    reserve_more(list.vertices, text.size() * 4);
    reserve_more(list.indices, text.size() * 6);
    GlyphSet* sets[4] = {};  // the glyph set of each of the first faces, found once per call
    walk(text, px, [&](int face_index, int glyph, float pen_x, int line) {
        FontFace& face = *faces_[size_t(face_index)];
        GlyphSet* set = face_index < 4 ? sets[face_index] : nullptr;
        if (!set) {
            set = &face.glyph_set(px, outline);
            if (face_index < 4) sets[face_index] = set;
        }
        const AtlasGlyph& g = face.glyph(*set, glyph);
        if (!g.texture) return;
        const float x = baseline_pos.x + pen_x + g.x0;
        const float y = baseline_pos.y + float(line) * line_step + g.y0;
        const uint32_t base = list.reserve(g.texture, 4, 6);
        list.push_vertex({x, y}, {g.u0, g.v0}, packed);
        list.push_vertex({x + g.w, y}, {g.u1, g.v0}, packed);
        list.push_vertex({x + g.w, y + g.h}, {g.u1, g.v1}, packed);
        list.push_vertex({x, y + g.h}, {g.u0, g.v1}, packed);
        list.push_triangle(base, base + 1, base + 2);
        list.push_triangle(base, base + 2, base + 3);
    });
}

// --- Loading ---------------------------------------------------------------------------

namespace {

// Faces are shared between fonts that list the same file, atlases included. A file that
// failed is remembered as nullptr so it is logged once.
std::shared_ptr<FontFace> face_load_cached(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<FontFace>> faces;
    auto it = faces.find(path);
    if (it != faces.end()) return it->second;
    return faces.emplace(path, FontFace::load(path)).first->second;
}

}  // namespace

std::shared_ptr<Font> font_load(const std::vector<std::string>& face_paths) {
    static std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    std::string key;
    for (const std::string& path : face_paths) key += path + '\n';
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const std::string& path : face_paths) {
        if (auto face = face_load_cached(path)) faces.push_back(std::move(face));
    }
    return fonts.emplace(key, std::make_shared<Font>(std::move(faces))).first->second;
}

}  // namespace zf
