// Walks the parts of a TrueType file that stb_truetype reads, mirroring how it reads them,
// with every read checked against the data and the table it belongs to.
#include "engine/render/font_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zf {

namespace {

constexpr int MAX_COMPONENT_DEPTH = 16;  // nesting of composite glyphs; real fonts use 2 or 3

// Wraps the data by reference, so the vector must outlive it. Multi-byte values are big-endian,
// and a read past the end gives 0 instead of failing, so callers that need to tell a real 0 from a
// missing value must check the range first.
class Bytes {
public:
    explicit Bytes(const std::vector<unsigned char>& data) : data_(data) {}
    // Compares n with the bytes left rather than computing at + n, so a huge n cannot wrap round.
    // The first test keeps size() - at from going below zero.
    bool has(uint64_t at, uint64_t n) const { return at <= data_.size() && n <= data_.size() - at; }
    uint8_t u8(uint64_t at) const { return has(at, 1) ? data_[at] : 0; }
    uint16_t u16(uint64_t at) const { return has(at, 2) ? uint16_t(data_[at] << 8 | data_[at + 1]) : 0; }
    int16_t s16(uint64_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(uint64_t at) const { return uint32_t(u16(at)) << 16 | u16(at + 2); }
    bool tag_is(uint64_t at, const char* tag) const { return has(at, 4) && std::memcmp(&data_[at], tag, 4) == 0; }

private:
    const std::vector<unsigned char>& data_;
};

// A half-open byte range in absolute data offsets, used both for whole tables and for single
// glyphs within glyf. holds() relies on end >= start, and accepts a zero-length range that begins
// exactly at end.
struct Table {
    uint64_t start = 0, end = 0;
    bool found = false;
    uint64_t length() const { return end - start; }
    bool holds(uint64_t at, uint64_t n) const { return at >= start && at <= end && n <= end - at; }
};

// The table directory, every table inside the data.
bool directory_is_sound(const Bytes& b, uint64_t font) {
    if (!b.has(font, 12)) return false;
    const uint64_t count = b.u16(font + 4);
    if (count == 0 || !b.has(font + 12, count * 16)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t rec = font + 12 + i * 16;
        // Table offsets count from the start of the data, not from font. Every record is checked,
        // even for tables nothing here reads, so a range from find_table() lies inside the data
        // once this has passed.
        if (!b.has(b.u32(rec + 8), b.u32(rec + 12))) return false;
    }
    return true;
}

// The first table with the tag, as stb finds it.
Table find_table(const Bytes& b, uint64_t font, const char* tag) {
    const uint64_t count = b.u16(font + 4);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t rec = font + 12 + i * 16;
        if (b.tag_is(rec, tag)) return {b.u32(rec + 8), uint64_t(b.u32(rec + 8)) + b.u32(rec + 12), true};
    }
    return {};
}

// --- Glyph outlines --------------------------------------------------------------------

// A glyph with contours: end points, instructions, flags and coordinates all inside it.
bool simple_glyph_is_sound(const Bytes& b, const Table& glyph, int contours) {
    // The 10 skipped bytes are the contour count and the bounding box. The end points follow at
    // two bytes each, then the two-byte instruction length, which is the + 2 in the next check.
    uint64_t p = glyph.start + 10;
    if (!glyph.holds(p, uint64_t(contours) * 2 + 2)) return false;
    std::vector<uint16_t> ends(static_cast<size_t>(contours));
    for (int j = 0; j < contours; ++j) {
        ends[size_t(j)] = b.u16(p + uint64_t(j) * 2);
        // End points must rise strictly. That makes the last one the highest point index, so it
        // gives the point count and every ends[j] is a valid index into flags below.
        if (j > 0 && ends[size_t(j)] <= ends[size_t(j) - 1]) return false;
    }
    const uint64_t points = uint64_t(ends.back()) + 1;
    p += uint64_t(contours) * 2;
    // This may carry p beyond the glyph. There is at least one point, so the first holds() in the
    // flag loop catches it.
    p += 2 + b.u16(p);  // instructions
    std::vector<uint8_t> flags(points);
    uint64_t coordinate_bytes = 0;
    uint8_t flag = 0, repeat = 0;
    for (uint64_t i = 0; i < points; ++i) {
        if (repeat == 0) {
            if (!glyph.holds(p, 1)) return false;
            flag = b.u8(p++);
            if (flag & 8) {
                if (!glyph.holds(p, 1)) return false;
                // The repeat byte counts further points that share this flag: a flag with repeat 3
                // covers four points. Repeats left over after the last point are ignored.
                repeat = b.u8(p++);
            }
        } else {
            --repeat;
        }
        flags[i] = flag;
        // x takes one byte if bit 2 is set, none if only bit 16 is set, otherwise two; the next
        // line does the same for y with bits 4 and 32. Flag 0x33 thus adds 1 + 0 bytes, and flag
        // 0x01 adds 2 + 2.
        coordinate_bytes += (flag & 2) ? 1 : (flag & 16) ? 0 : 2;
        coordinate_bytes += (flag & 4) ? 1 : (flag & 32) ? 0 : 2;
    }
    if (!glyph.holds(p, coordinate_bytes)) return false;
    // stb starts a contour that opens off the curve from its second point, which a
    // one-point contour does not have.
    for (int j = 0; j < contours; ++j) {
        // Contour j runs from the point after the previous end to its own end. With ends 0, 4, 5
        // the first and third contours have one point each, and bit 1 of that point's flag must
        // mark it as on the curve.
        const bool single = j == 0 ? ends[0] == 0 : ends[size_t(j)] == ends[size_t(j) - 1] + 1;
        if (single && !(flags[ends[size_t(j)]] & 1)) return false;
    }
    return true;
}

// A composite glyph: its component records inside it; the components' ids go to `parts`.
bool composite_glyph_is_sound(const Bytes& b, const Table& glyph, std::vector<uint16_t>& parts) {
    uint64_t p = glyph.start + 10;
    uint16_t flags = 0;
    do {
        if (!glyph.holds(p, 4)) return false;
        flags = b.u16(p);
        parts.push_back(b.u16(p + 2));
        p += 4;
        if (!(flags & 2)) return false;  // placed by matching points, which stb cannot do
        // The record's size depends on its flags: offsets as two words or two bytes, then one
        // scale, two scales or a 2x2 matrix. Flags 0x2B give 4 + 4 + 2 = 10 bytes, with another
        // record following. The check after this covers the full record, and since p always
        // advances, the loop ends at the glyph's end at the latest.
        p += (flags & 1) ? 4 : 2;
        if (flags & 8) p += 2;
        else if (flags & 0x40) p += 4;
        else if (flags & 0x80) p += 8;
        if (!glyph.holds(glyph.start, p - glyph.start)) return false;
    } while (flags & 0x20);
    return true;
}

// Both vectors are indexed by glyph id and sized to the glyph count. Simple and empty glyphs keep
// an empty parts list, so they are leaves in the walk.
struct GlyphGraph {
    std::vector<std::vector<uint16_t>> parts;  // components of each composite glyph
    std::vector<uint8_t> state;                // 0 unseen, 1 on the current path, 2 done
};

// No composite refers back to itself and none nests deeper than stb should recurse.
bool components_are_sound(GlyphGraph& graph, size_t glyph, int depth) {
    // An id beyond the glyph count leads to no outline and ends the path. A finished glyph is not
    // walked again, which keeps the work small when many composites share the same parts.
    if (glyph >= graph.parts.size() || graph.state[glyph] == 2) return true;
    // Meeting a glyph in state 1 means the path has come back to itself. If 5 uses 9 and 9 uses 5,
    // the walk marks both and then finds 5 still at 1. States are not reset on failure, because
    // the caller then refuses the whole font.
    if (graph.state[glyph] == 1 || depth > MAX_COMPONENT_DEPTH) return false;
    graph.state[glyph] = 1;
    for (uint16_t part : graph.parts[glyph]) {
        if (!components_are_sound(graph, part, depth + 1)) return false;
    }
    graph.state[glyph] = 2;
    return true;
}

// Expects the caller to have checked the length of head, since the loca format is read at offset
// 50 without a test.
bool glyphs_are_sound(const Bytes& b, const Table& head, const Table& loca, const Table& glyf, uint64_t glyph_count) {
    const uint16_t format = b.u16(head.start + 50);
    if (format > 1) return false;
    const uint64_t entry = format == 0 ? 2 : 4;
    // One entry more than there are glyphs, because glyph g ends where glyph g + 1 starts.
    if (!loca.holds(loca.start, (glyph_count + 1) * entry)) return false;
    auto offset = [&](uint64_t g) {
        // The short format stores offsets halved, so a stored 150 means byte 300; the long format
        // stores them as they are.
        return format == 0 ? uint64_t(b.u16(loca.start + g * 2)) * 2 : uint64_t(b.u32(loca.start + g * 4));
    };
    GlyphGraph graph{std::vector<std::vector<uint16_t>>(glyph_count), std::vector<uint8_t>(glyph_count, 0)};
    for (uint64_t g = 0; g < glyph_count; ++g) {
        const uint64_t from = offset(g), to = offset(g + 1);
        // Tested before the bounds, so an empty glyph passes whatever its offset is, as there are
        // no bytes to read.
        if (from == to) continue;  // no outline
        if (from > to || to > glyf.length()) return false;
        const Table glyph{glyf.start + from, glyf.start + to, true};
        if (glyph.length() < 10) return false;
        const int contours = b.s16(glyph.start);
        if (contours > 0 && !simple_glyph_is_sound(b, glyph, contours)) return false;
        if (contours < 0 && !composite_glyph_is_sound(b, glyph, graph.parts[g])) return false;
    }
    // Needs a second pass: a composite may use a glyph with a higher id, whose parts are only
    // known once the first loop has finished.
    for (uint64_t g = 0; g < glyph_count; ++g) {
        if (!components_are_sound(graph, g, 0)) return false;
    }
    return true;
}

// --- Character map ---------------------------------------------------------------------

bool segment_map_is_sound(const Bytes& b, const Table& cmap, uint64_t sub) {
    if (!cmap.holds(sub, 14)) return false;
    const uint64_t segments = b.u16(sub + 6) >> 1;
    // 14 bytes of header, four arrays of two bytes per segment, and two bytes of padding after the
    // first array.
    if (segments == 0 || !cmap.holds(sub, 16 + segments * 8)) return false;
    // The binary search steers by the header's search fields; it must stay among the segments.
    const uint64_t range = b.u16(sub + 8) >> 1, selector = b.u16(sub + 10), shift = b.u16(sub + 12) >> 1;
    // Adds up every step the search could take to get the furthest segment it can land on. With 39
    // segments, range 32, selector 5 and shift 7, that is 7 + 16 + 8 + 4 + 2 + 1 = 38, which is
    // still inside.
    uint64_t reach = shift;
    for (uint64_t k = 1; k <= selector && k < 32; ++k) reach += range >> k;
    if (reach >= segments) return false;
    const uint64_t ends = sub + 14, starts = ends + 2 * segments + 2, range_offsets = starts + 4 * segments;
    for (uint64_t i = 0; i < segments; ++i) {
        const uint64_t first = b.u16(starts + 2 * i), last = b.u16(ends + 2 * i);
        const uint64_t at = range_offsets + 2 * i, offset = b.u16(at);
        // A nonzero offset counts from its own slot to a list of glyph ids, one per code point: 65
        // to 90 needs 2 * 25 + 2 = 52 bytes. Offset 0 uses no list, and a reversed segment is
        // skipped because last - first would wrap.
        if (offset != 0 && first <= last && !cmap.holds(at + offset, 2 * (last - first) + 2)) return false;
    }
    return true;
}

// The first field is the format, and each format has its own header size and count field. The
// header is checked before its count is used, and counts are widened to 64 bits so that the
// multiplication cannot overflow.
bool cmap_subtable_is_sound(const Bytes& b, const Table& cmap, uint64_t sub) {
    if (!cmap.holds(sub, 4)) return false;
    switch (b.u16(sub)) {
        case 0: return cmap.holds(sub, 6) && cmap.holds(sub, b.u16(sub + 2));
        case 6: return cmap.holds(sub, 10) && cmap.holds(sub + 10, uint64_t(b.u16(sub + 8)) * 2);
        case 4: return segment_map_is_sound(b, cmap, sub);
        case 12:
        case 13: return cmap.holds(sub, 16) && cmap.holds(sub + 16, uint64_t(b.u32(sub + 12)) * 12);
        default: return false;  // formats stb does not read
    }
}

// The subtable stb picks (the last Unicode one listed) must be one it can read safely.
bool cmap_is_sound(const Bytes& b, const Table& cmap) {
    if (!cmap.holds(cmap.start, 4)) return false;
    const uint64_t count = b.u16(cmap.start + 2);
    if (!cmap.holds(cmap.start + 4, count * 8)) return false;
    uint64_t chosen = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t rec = cmap.start + 4 + 8 * i;
        const uint16_t platform = b.u16(rec), encoding = b.u16(rec + 2);
        // There is deliberately no break: a later match replaces an earlier one, so the subtable
        // checked is the one that will be read. The offset may point anywhere, and
        // cmap_subtable_is_sound() bounds it.
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = cmap.start + b.u32(rec + 4);
    }
    return chosen != 0 && cmap_subtable_is_sound(b, cmap, chosen);
}

// --- Kerning ---------------------------------------------------------------------------

bool kern_is_sound(const Bytes& b, const Table& kern) {
    if (!kern.holds(kern.start, 4)) return false;
    if (b.u16(kern.start + 2) == 0) return true;  // no subtables: never read further
    if (!kern.holds(kern.start, 10)) return false;
    if (b.u16(kern.start + 8) != 1) return true;  // not a horizontal format 0 table: ignored
    // The pair count sits at offset 10 and the six-byte pairs start at 18.
    return kern.holds(kern.start, 18 + uint64_t(b.u16(kern.start + 10)) * 6);
}

// The largest index a coverage table can answer, -1 for none; -2 when it is damaged.
int64_t coverage_reach(const Bytes& b, const Table& gpos, uint64_t cov) {
    if (!gpos.holds(cov, 4)) return -2;
    const uint64_t count = b.u16(cov + 2);
    switch (b.u16(cov)) {
        // Format 1 is a plain glyph list whose positions are the indices, so 10 glyphs reach index
        // 9 and an empty list gives -1.
        case 1: return gpos.holds(cov + 4, count * 2) ? int64_t(count) - 1 : -2;
        case 2: {
            if (!gpos.holds(cov + 4, count * 6)) return -2;
            int64_t reach = -1;
            for (uint64_t i = 0; i < count; ++i) {
                const uint64_t rec = cov + 4 + 6 * i;
                const int64_t first = b.u16(rec), last = b.u16(rec + 2), index = b.u16(rec + 4);
                // Indices run on from the range's first one: glyphs 40 to 49 starting at index 5
                // reach 14. Reversed ranges match no glyph and are skipped.
                if (last >= first) reach = std::max(reach, index + last - first);
            }
            return reach;
        }
        default: return -1;
    }
}

bool class_def_is_sound(const Bytes& b, const Table& gpos, uint64_t def) {
    if (!gpos.holds(def, 2)) return false;
    switch (b.u16(def)) {
        case 1: return gpos.holds(def, 6) && gpos.holds(def + 6, uint64_t(b.u16(def + 4)) * 2);
        case 2: return gpos.holds(def, 4) && gpos.holds(def + 4, uint64_t(b.u16(def + 2)) * 6);
        default: return true;  // unread
    }
}

// A pair adjustment subtable, read only in the one value format stb understands.
bool pair_subtable_is_sound(const Bytes& b, const Table& gpos, uint64_t sub) {
    if (!gpos.holds(sub, 8)) return false;
    const int64_t reach = coverage_reach(b, gpos, sub + b.u16(sub + 2));
    if (reach == -2) return false;
    const uint16_t format = b.u16(sub);
    // This comes after the coverage test because the coverage table is consulted before the value
    // formats are looked at. A damaged one must therefore fail even in a subtable that is
    // otherwise ignored.
    if (reach < 0 || b.u16(sub + 4) != 4 || b.u16(sub + 6) != 0) return true;
    if (format == 1) {
        // Every index the coverage can give needs an offset slot, even past the set count, but
        // only sets below that count are followed. With reach 14 and 10 sets, 30 bytes of slots
        // are required and 10 sets are checked.
        if (!gpos.holds(sub, 10) || !gpos.holds(sub + 10, uint64_t(reach + 1) * 2)) return false;
        const int64_t sets = std::min<int64_t>(b.u16(sub + 8), reach + 1);
        for (int64_t i = 0; i < sets; ++i) {
            const uint64_t set = sub + b.u16(sub + 10 + 2 * uint64_t(i));
            if (!gpos.holds(set, 2) || !gpos.holds(set + 2, uint64_t(b.u16(set)) * 4)) return false;
        }
        return true;
    }
    if (format == 2) {
        if (!gpos.holds(sub, 16)) return false;
        if (!class_def_is_sound(b, gpos, sub + b.u16(sub + 8))) return false;
        if (!class_def_is_sound(b, gpos, sub + b.u16(sub + 10))) return false;
        // The values form a matrix of first classes by second classes, two bytes a cell: 20 by 30
        // classes need 1200 bytes.
        return gpos.holds(sub + 16, uint64_t(b.u16(sub + 12)) * b.u16(sub + 14) * 2);
    }
    return true;
}

// Offsets nest, each relative to the structure that holds it: the lookup list to the table, a
// lookup to the list, a subtable to its lookup. Each level is bounds-checked before its own
// offsets are followed.
bool gpos_is_sound(const Bytes& b, const Table& gpos) {
    if (!gpos.holds(gpos.start, 10)) return false;
    if (b.u16(gpos.start) != 1 || b.u16(gpos.start + 2) != 0) return true;  // a version stb skips
    const uint64_t list = gpos.start + b.u16(gpos.start + 8);
    if (!gpos.holds(list, 2) || !gpos.holds(list + 2, uint64_t(b.u16(list)) * 2)) return false;
    for (uint64_t i = 0, count = b.u16(list); i < count; ++i) {
        const uint64_t lookup = list + b.u16(list + 2 + 2 * i);
        if (!gpos.holds(lookup, 6)) return false;
        if (b.u16(lookup) != 2) continue;  // only pair adjustments are read
        const uint64_t subtables = b.u16(lookup + 4);
        if (!gpos.holds(lookup + 6, subtables * 2)) return false;
        for (uint64_t s = 0; s < subtables; ++s) {
            if (!pair_subtable_is_sound(b, gpos, lookup + b.u16(lookup + 6 + 2 * s))) return false;
        }
    }
    return true;
}

}  // namespace

// The directory check must come first, as find_table() and all the Table ranges depend on it.
// Metrics and counts follow, because the glyph walk needs them.
bool font_file_is_sound(const std::vector<unsigned char>& data, int font_offset) {
    const Bytes b(data);
    if (font_offset < 0 || !directory_is_sound(b, uint64_t(font_offset))) return false;
    const uint64_t font = uint64_t(font_offset);
    const Table head = find_table(b, font, "head"), hhea = find_table(b, font, "hhea");
    const Table maxp = find_table(b, font, "maxp"), hmtx = find_table(b, font, "hmtx");
    const Table cmap = find_table(b, font, "cmap"), loca = find_table(b, font, "loca");
    const Table glyf = find_table(b, font, "glyf"), kern = find_table(b, font, "kern");
    const Table gpos = find_table(b, font, "GPOS");
    // These tables are required, while kern and GPOS are optional. A font with CFF outlines has no
    // glyf table and is refused here.
    if (!head.found || !hhea.found || !maxp.found || !hmtx.found || !cmap.found || !loca.found || !glyf.found) {
        return false;
    }
    // The lengths cover the fixed fields read from each table, such as head up to offset 50 and
    // hhea up to 34. The value at head + 18 is the units per em, which scaling divides by, so 0 is
    // refused.
    if (head.length() < 54 || hhea.length() < 36 || maxp.length() < 6 || b.u16(head.start + 18) == 0) return false;
    const uint64_t glyph_count = b.u16(maxp.start + 4);
    const uint64_t long_metrics = b.u16(hhea.start + 34);
    if (glyph_count == 0 || long_metrics == 0 || !hmtx.holds(hmtx.start, long_metrics * 4)) return false;
    if (!cmap_is_sound(b, cmap) || !glyphs_are_sound(b, head, loca, glyf, glyph_count)) return false;
    // stb takes kerning from GPOS when there is one and only then from kern.
    if (gpos.found) return gpos_is_sound(b, gpos);
    return !kern.found || kern_is_sound(b, kern);
}

}  // namespace zf
