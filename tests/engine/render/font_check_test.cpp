// Damaged font files are refused before the TrueType reader follows their broken offsets.
// Each case damages one structure of a real font the way a bad download or a bad disk
// would; every one of them made the reader crash or loop before the check existed.
#include "engine/render/font_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font.h"

namespace zf {
namespace {

// Takes real font files, overwrites one structure at a time in memory and expects
// font_file_is_sound to refuse the bytes. FontBytes supplies the big-endian reads, writes and
// table lookups that each case uses to find the field it spoils. The unmodified fonts have to pass
// first, since otherwise a refusal would prove nothing about the damage. The last test carries one
// damaged font through font_load, where the refusal must show up as one log line and a fallback to
// the next face.
const std::string TEKO = ZF_SOURCE_DIR "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string SYMBOLA = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

// A font file in memory with just enough reading and writing to damage it on purpose.
struct FontBytes {
    std::vector<unsigned char> data;

    explicit FontBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // TrueType numbers are big-endian, so the byte at the lower address is the high one: 0x01 0x02
    // reads as 258.
    size_t u16(size_t at) const { return size_t(data[at]) << 8 | data[at + 1]; }
    size_t u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }
    void put16(size_t at, size_t v) {
        data[at] = static_cast<unsigned char>(v >> 8);
        data[at + 1] = static_cast<unsigned char>(v);
    }
    // The table directory starts at byte 12 with one 16-byte record per table. A record opens with
    // the four-letter tag and keeps the table's file offset 8 bytes in.
    size_t table(const char* tag) const {
        for (size_t i = 0, n = u16(4); i < n; ++i) {
            if (std::equal(tag, tag + 4, data.begin() + long(12 + 16 * i))) return u32(12 + 16 * i + 8);
        }
        ADD_FAILURE() << "no table " << tag;
        return 0;
    }
    // Start of glyph g in the file (short glyph offsets, as Teko has).
    size_t glyph(size_t g) const { return table("glyf") + u16(table("loca") + 2 * g) * 2; }
    // A glyph's length is the distance to the next loca entry, so two equal entries mean a glyph
    // without data, such as a space. Its header must not be read, because those bytes belong to
    // another glyph.
    bool has_outline(size_t g) const { return u16(table("loca") + 2 * g) != u16(table("loca") + 2 * g + 2); }
    // The contour count is signed: negative marks a composite glyph built from other glyphs, which
    // is how the cases below pick simple or composite ones.
    size_t first_glyph_where(const std::function<bool(int contours)>& wanted) const {
        for (size_t g = 0, count = u16(table("maxp") + 4); g < count; ++g) {
            if (has_outline(g) && wanted(int16_t(u16(glyph(g))))) return g;
        }
        ADD_FAILURE() << "no such glyph";
        return 0;
    }
};

TEST(FontCheck, ShippedFontsAreSound) {
    for (const std::string& path : {TEKO, DEJAVU, SYMBOLA}) {
        EXPECT_TRUE(font_file_is_sound(FontBytes(path).data, 0)) << path;
    }
}

TEST(FontCheck, DamagedStructuresAreRefused) {
    using Damage = std::function<void(FontBytes&)>;
    // Most cases overwrite a single 16-bit field at its fixed place in a table and leave the rest
    // intact, so a refusal points at that one field.
    const std::pair<const char*, Damage> cases[] = {
        {"empty file", [](FontBytes& f) { f.data.clear(); }},
        {"cut inside the table directory", [](FontBytes& f) { f.data.resize(40); }},
        {"cut inside the tables", [](FontBytes& f) { f.data.resize(f.data.size() / 2); }},
        {"table count past the data", [](FontBytes& f) { f.put16(4, 0x7FFF); }},
        {"no horizontal metrics", [](FontBytes& f) { f.put16(f.table("hhea") + 34, 0); }},
        {"unknown glyph offset format", [](FontBytes& f) { f.put16(f.table("head") + 50, 7); }},
        {"zero units per em", [](FontBytes& f) { f.put16(f.table("head") + 18, 0); }},
        {"glyph offset past the glyph table", [](FontBytes& f) { f.put16(f.table("loca") + 2, 0xFFFF); }},
        {"character map in an unread format",
         [](FontBytes& f) {
             const size_t cmap = f.table("cmap");
             for (size_t i = 0; i < f.u16(cmap + 2); ++i) f.put16(cmap + f.u32(cmap + 4 + 8 * i + 4), 2);
         }},
        {"character map search leaving its segments",
         [](FontBytes& f) {
             const size_t cmap = f.table("cmap");
             // In a format 4 subtable byte 12 holds rangeShift, which moves the start of the
             // binary search; 0xFFFE throws it far past the segments.
             for (size_t i = 0; i < f.u16(cmap + 2); ++i) f.put16(cmap + f.u32(cmap + 4 + 8 * i + 4) + 12, 0xFFFE);
         }},
        {"contour end points going backwards",
         [](FontBytes& f) {
             const size_t g = f.glyph(f.first_glyph_where([](int contours) { return contours >= 2; }));
             // End points follow the 10-byte glyph header and must rise strictly. Copying the
             // first over the second leaves the second contour without points.
             f.put16(g + 12, f.u16(g + 10));
         }},
        {"point count running past the glyph",
         [](FontBytes& f) {
             const size_t g = f.glyph(f.first_glyph_where([](int contours) { return contours == 1; }));
             // The last end point plus one is the point count, so 0xFFF0 claims 65521 points.
             f.put16(g + 10, 0xFFF0);
         }},
        {"composite glyph containing itself",
         [](FontBytes& f) {
             const size_t id = f.first_glyph_where([](int contours) { return contours < 0; });
             // A component record follows the header with flags at byte 10 and the glyph index at
             // byte 12. Writing the glyph's own id there makes expansion endless.
             f.put16(f.glyph(id) + 12, id);
         }},
        {"positioning lookups outside their table", [](FontBytes& f) { f.put16(f.table("GPOS") + 8, 0xFFFF); }},
    };
    for (const auto& [name, damage] : cases) {
        // Every case reads the file afresh, so damage cannot pile up from one case to the next.
        FontBytes font(TEKO);
        damage(font);
        EXPECT_FALSE(font_file_is_sound(font.data, 0)) << name;
    }
}

TEST(FontCheck, DamagedFileLoadsAsTheNextFaceWithALogLine) {
    FontBytes font(TEKO);
    const size_t id = font.first_glyph_where([](int contours) { return contours < 0; });
    font.put16(font.glyph(id) + 12, id);
    const std::string path = testing::TempDir() + "zf_self_composite.ttf";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before font_load opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(font.data.data()), long(font.data.size()));

    std::vector<std::string> lines;
    log_set_quiet(true);
    log_set_hook([&](std::string_view line) { lines.emplace_back(line); });
    auto loaded = font_load({path, DEJAVU});
    // The hook refers to the local vector, so it has to be removed before the test returns.
    log_set_hook(nullptr);
    log_set_quiet(false);
    EXPECT_EQ(lines, std::vector<std::string>{"[Render] font failed to load: " + path});
    EXPECT_EQ(loaded->face_paths(), std::vector<std::string>{DEJAVU});
    EXPECT_GT(loaded->width("Ş", 30), 0.0f);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace zf
