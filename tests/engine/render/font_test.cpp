// Fonts and text layout: the fallback chain, glyph atlases and outlines, measuring, line
// breaking, ellipsis, alignment and the drawing order of shadow, outline and text.
#include "engine/render/font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/utf8.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace zf {
namespace {

namespace fs = std::filesystem;

// Loads real fonts and checks what reaches the caller: measured sizes, the quads in a DrawList and
// the atlas pixels behind them. Most drawing checks turn the list back into quads with quads_of,
// then compare their texture, position and colour, or sample coverage through alpha_at. Expected
// layout widths are mostly computed with the font's own width and line_height, so the tests state
// relations between measuring, breaking and drawing instead of fixed pixel numbers. Fonts are
// cached by font_load, so glyphs drawn by one test may already be in the atlas when another runs.
const std::string TEKO = ZF_SOURCE_DIR "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string SYMBOLA = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

// Collects log lines while it lives and restores normal logging in the destructor, which also runs
// when an ASSERT leaves the test early. The hook keeps a pointer to this object, so it must stay
// where it was built.
class LogCapture {
public:
    LogCapture() {
        log_set_quiet(true);
        log_set_hook([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        log_set_hook(nullptr);
        log_set_quiet(false);
    }
    // Matches whole lines, so a message with extra text before or after does not count.
    int count(const std::string& line) const { return int(std::count(lines_.begin(), lines_.end(), line)); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// One glyph quad as the font wrote it into a draw list.
struct Quad {
    TextureId texture = 0;
    Rect rect;
    Rect uv;  // x, y = u0, v0; w, h = extent in texture coordinates
    uint32_t color = 0;
};

// Relies on the font writing six indices per glyph, with the first and third naming opposite
// corners. Those two vertices are enough to recover both the screen rectangle and the texture
// rectangle. Quads come back in drawing order, which the shadow and ellipsis tests depend on.
std::vector<Quad> quads_of(const DrawList& list) {
    std::vector<Quad> quads;
    for (const DrawCommand& cmd : list.commands) {
        for (uint32_t i = cmd.index_offset; i < cmd.index_offset + cmd.index_count; i += 6) {
            const DrawVertex& a = list.vertex(cmd, list.indices[i]);
            const DrawVertex& c = list.vertex(cmd, list.indices[i + 2]);
            quads.push_back({cmd.texture, {a.pos.x, a.pos.y, c.pos.x - a.pos.x, c.pos.y - a.pos.y},
                             {a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y}, a.color});
        }
    }
    return quads;
}

// Coverage the atlas holds under a point of a quad, 0..255.
int alpha_at(const Quad& q, Vec2 p) {
    // The texture coordinate times the page size gives the quad's first texel, and the distance
    // into the quad is added unscaled because glyphs are drawn one texel per pixel. Callers pass
    // pixel centres such as x + 0.5, so that truncation lands on the intended texel. A point
    // outside the quad counts as uncovered.
    const TextureInfo info = texture_info(q.texture);
    if (!info.image || !q.rect.contains(p)) return 0;
    const int x = int(q.uv.x * float(info.width) + (p.x - q.rect.x));
    const int y = int(q.uv.y * float(info.height) + (p.y - q.rect.y));
    return int(info.image->pixel(x, y).a * 255.0f + 0.5f);
}

Rect bounds_of(const std::vector<Quad>& quads) {
    // The limits start inside out so that the first quad replaces all four. An empty list would
    // give a huge negative size, so callers need at least one quad.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Quad& q : quads) {
        x0 = std::min(x0, q.rect.x);
        y0 = std::min(y0, q.rect.y);
        x1 = std::max(x1, q.rect.x + q.rect.w);
        y1 = std::max(y1, q.rect.y + q.rect.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::shared_ptr<Font> game_font() { return font_load({TEKO, DEJAVU, SYMBOLA}); }

// --- Fallback chain --------------------------------------------------------------------

TEST(FontFallback, EachCodePointComesFromTheFirstFaceThatHasIt) {
    auto font = game_font();
    ASSERT_EQ(font->face_paths(), (std::vector<std::string>{TEKO, DEJAVU, SYMBOLA}));
    // Teko covers Turkish; the symbols the menus use come from DejaVu; the hourglass only
    // from Symbola.
    const std::pair<const char*, int> cases[] = {
        {"İ", 0}, {"ı", 0}, {"Ş", 0}, {"ş", 0}, {"Ğ", 0}, {"ğ", 0}, {"Ü", 0}, {"ü", 0},
        {"Ö", 0}, {"ö", 0}, {"Ç", 0}, {"ç", 0}, {"A", 0}, {"…", 0},
        {"●", 1}, {"★", 1}, {"↗", 1}, {"✕", 1}, {"▾", 1}, {"\xEF\xBF\xBD", 1},
        {"⏳", 2},
    };
    for (auto [text, face] : cases) {
        size_t pos = 0;
        // utf8_next moves pos past the code point it decodes; each string here holds exactly one,
        // so a single call is enough.
        const char32_t cp = utf8_next(text, pos);
        EXPECT_EQ(font->face_for(cp), face) << text;
        EXPECT_TRUE(font->has_glyph(cp)) << text;
    }
    // The line break and the spaces must not be reported, although no ink is ever drawn for them.
    EXPECT_EQ(font->missing_glyphs("YÜKLENİYOR... ●  ●  ● ★ ⏳\n"), U"");
}

TEST(FontFallback, CodePointNoFaceHasIsMissingAndDrawsThePrimaryBox) {
    // Symbola is left out on purpose: it is the one face in the full chain that supplies the
    // hourglass.
    auto font = font_load({TEKO, DEJAVU});
    EXPECT_FALSE(font->has_glyph(U'⏳'));
    EXPECT_EQ(font->face_for(U'⏳'), -1);
    EXPECT_EQ(font->missing_glyphs("a⏳b🏆⏳"), U"⏳🏆");  // distinct, in order of appearance

    // Each glyph gets its own list so that the atlas texture behind it can be compared. The
    // missing character must share the texture of Teko's "A" and not that of the DejaVu bullet,
    // which shows that the box comes from the primary face.
    DrawList teko_list, missing_list, dejavu_list;
    font->draw(teko_list, {0, 50}, "A", 40, Color{});
    font->draw(missing_list, {0, 50}, "⏳", 40, Color{});
    font->draw(dejavu_list, {0, 50}, "●", 40, Color{});
    const auto teko = quads_of(teko_list), missing = quads_of(missing_list), dejavu = quads_of(dejavu_list);
    ASSERT_EQ(missing.size(), 1u);
    ASSERT_EQ(teko.size(), 1u);
    ASSERT_EQ(dejavu.size(), 1u);
    EXPECT_EQ(missing[0].texture, teko[0].texture);  // the primary's atlas at that size
    EXPECT_NE(dejavu[0].texture, teko[0].texture);
    EXPECT_GT(font->advance(U'⏳', 40), 0.0f);
}

TEST(FontFallback, InvalidUtf8NeverCrashesAndShowsReplacementGlyphs) {
    auto font = game_font();
    // The strings cover stray and cut-off sequences, a surrogate (ED A0 80), an overlong slash (C0
    // AF) and a value above U+10FFFF (F4 90 80 80). The NUL case passes its length of 10
    // explicitly, because a plain C string would end after "nul".
    const std::string cases[] = {
        "\xFF", "\xC3", "A\xE2\x82", "\xF0\x9F", "\xED\xA0\x80", "\xC0\xAF", "\x80\x80\x80",
        std::string("nul\0inside", 10), "\xF4\x90\x80\x80", "ok \xE2\x9C wrap \xFE me\n\xC3\n",
    };
    const float replacement = font->advance(REPLACEMENT_CHAR, 30);
    ASSERT_GT(replacement, 0.0f);
    for (const std::string& text : cases) {
        DrawList list;
        font->draw(list, {10, 40}, text, 30, Color{}, 3);
        font->draw(list, {10, 40}, text, 30, Color{});
        EXPECT_GT(font->measure(text, 30).x, 0.0f) << testing::PrintToString(text);
        // A box of 12 pixels is narrow enough at size 30 to force breaks and cuts right beside the
        // malformed bytes.
        for (TextWrap wrap : {TextWrap::Off, TextWrap::Word, TextWrap::WordBreakLongWords}) {
            TextLayoutOptions options;
            options.size = 30;
            options.wrap = wrap;
            TextLayout layout = layout_text(*font, text, 12, options);
            draw_text_layout(list, *font, layout, {0, 0, 12, 100}, {});
            options.ellipsis = true;
            layout = layout_text(*font, text, 12, options);
            // Only the ellipsis layout is held to the box width; without it a line may stick out,
            // as an unwrapped text or an unbroken long word does.
            EXPECT_LE(layout.size.x, 12.0f);
        }
    }
    EXPECT_FLOAT_EQ(font->width("\xFF", 30), replacement);
    // Two bad bytes give two replacement characters, not one for the whole run, and the pair is
    // kerned like any other neighbours.
    EXPECT_FLOAT_EQ(font->width("\xFF\xFF", 30), 2 * replacement + font->kerning(0xFFFD, 0xFFFD, 30));
}

// --- Loading failures ------------------------------------------------------------------

class FontFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zf_font_XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so the string has to be writable
        // and is copied to dir_ only afterwards. Each test gets a directory of its own.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FontFiles, MissingFontGivesALogLineAndAFontThatDrawsNothing) {
    LogCapture log;
    const std::string absent = (dir_ / "absent.ttf").string();
    // A failed load still returns a Font object, never a null pointer, so callers can measure and
    // draw without checking. Every size then comes out as zero, including the line height.
    auto font = font_load({absent});
    EXPECT_EQ(log.count("[Render] font not found: " + absent), 1);
    EXPECT_FALSE(font->valid());
    EXPECT_EQ(font->measure("GOAL", 40), Vec2(0, 0));
    EXPECT_EQ(font->line_height(40), 0.0f);
    EXPECT_FALSE(font->has_glyph(U'A'));
    DrawList list;
    font->draw(list, {0, 0}, "GOAL", 40, Color{}, 10);
    const TextLayout layout = layout_text(*font, "GOAL\nGOAL", 100, {});
    draw_text_layout(list, *font, layout, {0, 0, 100, 100}, {});
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(layout.size, Vec2(0, 0));
    // Comparing the pointers shows that the failed result is cached as well. Without that, a label
    // asking for its font again and again would fill the log.
    EXPECT_EQ(font_load({absent}), font);  // cached: no second log line
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FontFiles, MissingPrimaryFallsBackToTheNextFace) {
    LogCapture log;
    const std::string absent = (dir_ / "absent.ttf").string();
    auto font = font_load({absent, DEJAVU});
    EXPECT_EQ(log.count("[Render] font not found: " + absent), 1);
    ASSERT_TRUE(font->valid());
    // face_paths lists the faces that did load, so face numbers shift down when one is missing:
    // DejaVu is now face 0.
    EXPECT_EQ(font->face_paths(), std::vector<std::string>{DEJAVU});
    // Line height follows the first face that loaded, so it must equal that of DejaVu loaded
    // alone.
    EXPECT_EQ(font->line_height(40), font_load({DEJAVU})->line_height(40));
    EXPECT_GT(font->width("GOAL", 40), 0.0f);
}

// --- Metrics ---------------------------------------------------------------------------

TEST(FontMetrics, SizeIsTheEmSquareInWholePixels) {
    auto font = font_load({TEKO});
    // Teko's ascender and descender span 1.433 em, so its lines are taller than the size.
    EXPECT_EQ(font->ascent(100), 96.0f);
    // Ascent and descent are both positive whole pixels. At size 100 the 143.3 pixels of the font
    // become 96 + 48 = 144, so stacked lines stay on whole pixels.
    EXPECT_EQ(font->descent(100), 48.0f);
    EXPECT_EQ(font->line_height(100), 144.0f);
    for (float size : {16.0f, 30.0f, 125.0f}) {
        EXPECT_EQ(font->line_height(size), font->ascent(size) + font->descent(size));
        EXPECT_EQ(font->measure("A\nB\nC", size).y, 3 * font->line_height(size));
    }
}

TEST(FontMetrics, FractionalSizesRoundAndNonPositiveSizesDrawNothing) {
    auto font = font_load({TEKO});
    // 29.6 and 30.4 both round to 30, while 30.6 becomes 31 and must measure differently.
    EXPECT_EQ(font->measure("Hello", 29.6f), font->measure("Hello", 30));
    EXPECT_EQ(font->measure("Hello", 30.4f), font->measure("Hello", 30));
    EXPECT_NE(font->measure("Hello", 30.6f), font->measure("Hello", 30));
    // 0.4 rounds to 0, so it has to behave like the zero and negative sizes.
    for (float size : {0.0f, -5.0f, 0.4f}) {
        DrawList list;
        font->draw(list, {0, 0}, "Hello", size, Color{});
        EXPECT_TRUE(list.empty()) << size;
        EXPECT_EQ(font->measure("Hello", size), Vec2(0, 0)) << size;
    }
}

TEST(FontMetrics, KerningFromTheFontNarrowsPairs) {
    auto font = font_load({DEJAVU});  // Teko has no kerning pairs
    const float kern = font->kerning(U'A', U'V', 60);
    EXPECT_LT(kern, 0.0f);
    // Kerning is a signed amount added between two advances, so a negative value pulls the letters
    // together.
    EXPECT_FLOAT_EQ(font->width("AV", 60), font->advance(U'A', 60) + kern + font->advance(U'V', 60));
    // Neighbours drawn by different faces never kern: DejaVu kerns "AŶ", but in this chain
    // Teko draws the "A" and only DejaVu has the "Ŷ".
    ASSERT_LT(font->kerning(U'A', U'Ŷ', 60), 0.0f);
    auto chain = font_load({TEKO, DEJAVU});
    // With Teko in front, the two letters come from different faces, and a pair table only knows
    // glyphs of its own font.
    EXPECT_EQ(chain->kerning(U'A', U'Ŷ', 60), 0.0f);
    EXPECT_FLOAT_EQ(chain->width("AŶ", 60), chain->advance(U'A', 60) + chain->advance(U'Ŷ', 60));
}

TEST(FontMeasure, CasesFromLabels) {
    auto font = game_font();
    const float lh = font->line_height(30);
    EXPECT_GT(font->width("GOAL!!", 30), font->width("GOAL", 30));
    EXPECT_GT(font->width("GOAL", 60), font->width("GOAL", 30));
    // Empty text still counts as one line, so an empty label keeps its height. A lone line break
    // gives two lines, since the part after it counts even when empty.
    EXPECT_EQ(font->measure("", 30), Vec2(0, lh));
    EXPECT_EQ(font->measure("\n", 30), Vec2(0, 2 * lh));
    const Vec2 two = font->measure("LOADING...\nOK", 30);
    EXPECT_EQ(two.x, font->width("LOADING...", 30));
    EXPECT_EQ(two.y, 2 * lh);
    // The width is that of the widest line, whichever place it has in the text.
    EXPECT_EQ(font->measure("OK\nLOADING...", 30).x, two.x);
    // Control characters other than "\n" take no room.
    EXPECT_EQ(font->width("A\rB\t", 30), font->width("AB", 30) - font->kerning(U'A', U'B', 30));
}

// --- Atlas -----------------------------------------------------------------------------

TEST(FontAtlas, GlyphsAreWhiteWithCoverageInAlphaAndTintedByVertexColour) {
    auto font = font_load({TEKO});
    DrawList list;
    const Color gold = Color::rgba8(255, 215, 0);
    font->draw(list, {20, 100}, "H", 80, gold);
    const auto quads = quads_of(list);
    ASSERT_EQ(quads.size(), 1u);
    const Quad& q = quads[0];
    EXPECT_EQ(q.color, gold.packed());
    // The pen's y is the baseline, here 100, and "H" has no descender, so its bottom edge must lie
    // within a pixel of 100.
    EXPECT_LT(q.rect.y + q.rect.h, 101.0f);  // "H" sits on the baseline
    EXPECT_GT(q.rect.y + q.rect.h, 99.0f);
    const TextureInfo info = texture_info(q.texture);
    ASSERT_NE(info.image, nullptr);
    EXPECT_FLOAT_EQ(q.uv.w * float(info.width), q.rect.w);  // one texel per pixel
    EXPECT_FLOAT_EQ(q.uv.h * float(info.height), q.rect.h);
    int inked = 0;
    // Samples every pixel centre of the quad and adds 1 where coverage is above half. An "H"
    // should fill more than a quarter of its box; an empty or misplaced glyph would not.
    for (float y = q.rect.y + 0.5f; y < q.rect.y + q.rect.h; y += 1)
        for (float x = q.rect.x + 0.5f; x < q.rect.x + q.rect.w; x += 1) inked += alpha_at(q, {x, y}) > 128;
    EXPECT_GT(inked, int(q.rect.w * q.rect.h / 4));
    // A texel slightly inside the quad. Its colour must be white whatever its alpha, because the
    // vertex colour is multiplied in and any tint in the atlas would distort it.
    const int tx = int(q.uv.x * float(info.width)) + 2, ty = int(q.uv.y * float(info.height)) + 2;
    const Color texel = info.image->pixel(tx, ty);
    EXPECT_EQ(texel.r, 1.0f);
    EXPECT_EQ(texel.g, 1.0f);
    EXPECT_EQ(texel.b, 1.0f);
}

// The version tells the owner of a texture that its pixels changed, so drawing cached glyphs must
// leave it alone to avoid needless uploads. The test needs a size at which "Z" has not been drawn
// before; no other test in this file draws at 47.
TEST(FontAtlas, CachedGlyphsLeaveThePageAloneAndNewOnesBumpItsVersion) {
    auto font = font_load({TEKO});
    DrawList list;
    font->draw(list, {0, 0}, "ABC", 47, Color{});
    const TextureId page = quads_of(list)[0].texture;
    const uint32_t version = texture_info(page).version;
    font->draw(list, {0, 0}, "CAB BAC", 47, Color{});
    EXPECT_EQ(texture_info(page).version, version);
    font->draw(list, {0, 0}, "Z", 47, Color{});
    // The list keeps growing over the three draws, so the last quad is the "Z". It must land on
    // the page already in use.
    EXPECT_EQ(quads_of(list).back().texture, page);
    EXPECT_GT(texture_info(page).version, version);
}

TEST(FontAtlas, PagesAreAddedNotResizedSoRecordedCoordinatesStayValid) {
    auto font = font_load({DEJAVU});
    // Texture coordinates are fractions of the page size, so a resize would break lists recorded
    // earlier: texel 64 of a 512-pixel page is 0.125, but on a 1024-pixel page 0.125 means texel
    // 128.
    DrawList first;
    font->draw(first, {0, 0}, "A", 125, Color{});
    const Quad a = quads_of(first)[0];
    const TextureInfo before = texture_info(a.texture);

    std::string many;
    // Over 500 code points at size 125 are more than one page can take, which forces new pages.
    for (char32_t cp = 0x21; cp < 0x24F; ++cp) utf8_append(many, cp);
    DrawList crowd;
    font->draw(crowd, {0, 0}, many, 125, Color{});
    std::vector<TextureId> pages;
    for (const Quad& q : quads_of(crowd)) {
        if (std::find(pages.begin(), pages.end(), q.texture) == pages.end()) pages.push_back(q.texture);
    }
    EXPECT_GT(pages.size(), 1u);

    DrawList again;
    font->draw(again, {0, 0}, "A", 125, Color{});
    const Quad a2 = quads_of(again)[0];
    // The second drawing of "A" must find the very same place on the same page, with the page's
    // dimensions unchanged.
    EXPECT_EQ(a2.texture, a.texture);
    EXPECT_EQ(a2.uv, a.uv);
    EXPECT_EQ(texture_info(a.texture).width, before.width);
    EXPECT_EQ(texture_info(a.texture).height, before.height);
}

TEST(FontOutline, OutlineGlyphIsTheGlyphGrownByTheOutlineSize) {
    auto font = font_load({TEKO});
    for (int outline : {1, 4, 10}) {
        DrawList plain_list, outline_list;
        font->draw(plain_list, {100, 200}, "I", 125, Color{});
        // Both drawings use the same pen position, so the two quads can be compared directly in
        // screen coordinates.
        font->draw(outline_list, {100, 200}, "I", 125, Color{}, outline);
        const Quad plain = quads_of(plain_list).at(0), grown = quads_of(outline_list).at(0);
        EXPECT_NE(plain.uv, grown.uv);
        // The quad grows by the outline plus one pixel of room for the soft edge.
        EXPECT_NEAR(grown.rect.x, plain.rect.x - float(outline) - 1, 1.01f) << outline;
        EXPECT_NEAR(grown.rect.w, plain.rect.w + 2.0f * float(outline) + 2, 2.01f) << outline;

        // Along a horizontal line through the stem: solid up to the outline's distance from
        // the ink, clear beyond it.
        const float mid_y = plain.rect.y + plain.rect.h * 0.5f;
        // Steps over the soft left edge to the first pixel that is at least half covered. The
        // distances below are measured from this ink edge, since the quad itself includes padding.
        float ink_left = plain.rect.x;
        while (ink_left < plain.rect.x + plain.rect.w && alpha_at(plain, {ink_left + 0.5f, mid_y}) < 128) ink_left += 1;
        // For an outline of 1 the probe would fall at ink_left + 0.5, inside the letter itself,
        // and say nothing about the outline.
        if (outline > 1) {
            // With an outline of 4 this looks 2.5 pixels left of the ink, where coverage must be
            // solid, and the next check looks 5.5 pixels left, where it must be zero.
            EXPECT_GT(alpha_at(grown, {ink_left - float(outline) + 1.5f, mid_y}), 200) << outline;
        }
        EXPECT_EQ(alpha_at(grown, {ink_left - float(outline) - 1.5f, mid_y}), 0) << outline;
        EXPECT_EQ(alpha_at(plain, {ink_left - 1.5f, mid_y}), 0) << outline;
    }
}

// --- Layout ----------------------------------------------------------------------------

std::vector<std::string> line_texts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const TextLine& line : layout.lines)
        texts.push_back(layout.text.substr(line.begin, line.end - line.begin) + (line.ellipsis ? "…" : ""));
    return texts;
}

TEST(TextLayoutBreaking, CasesByWrapMode) {
    auto font = game_font();
    struct Case {
        const char* text;
        const char* box;  // the box is as wide as this text, plus half a pixel
        TextWrap wrap;
        std::vector<std::string> lines;
    };
    using W = TextWrap;
    // In Word mode the spaces at a break and at the end of the text vanish, while leading spaces
    // stay. A word wider than the box is left whole and sticks out unless WordBreakLongWords is
    // set: ten letters in a box for four then give 4, 4 and 2. Even a box of half a pixel gets one
    // character per line, so breaking always moves forward.
    const Case cases[] = {
        {"ONE TWO THREE", "ONE TWO", W::Word, {"ONE TWO", "THREE"}},
        {"ONE TWO THREE", "ONE TWO THREE", W::Word, {"ONE TWO THREE"}},
        {"ONE   TWO", "ONE", W::Word, {"ONE", "TWO"}},
        {"  ONE TWO", "  ONE", W::Word, {"  ONE", "TWO"}},
        {"ONE TWO   ", "ONE TWO", W::Word, {"ONE TWO"}},
        {"ONE TWO THREE", "ONE", W::Off, {"ONE TWO THREE"}},
        {"ONE\nTWO", "ONE TWO THREE", W::Off, {"ONE", "TWO"}},
        {"ONE\nTWO", "ONE TWO THREE", W::Word, {"ONE", "TWO"}},
        {"ONE\n\nTWO\n", "ONE TWO THREE", W::Word, {"ONE", "", "TWO", ""}},
        {"", "ONE", W::Word, {""}},
        {"AAAAAAAAAA", "AAAA", W::Word, {"AAAAAAAAAA"}},
        {"AAAAAAAAAA", "AAAA", W::WordBreakLongWords, {"AAAA", "AAAA", "AA"}},
        {"AAAAAAAAAA ONE", "AAAA", W::Word, {"AAAAAAAAAA", "ONE"}},
        {"ONE TWO", "", W::Word, {"ONE", "TWO"}},
        {"ONE TWO", "", W::WordBreakLongWords, {"O", "N", "E", "T", "W", "O"}},
        {"ŞİŞLİ İĞNE", "ŞİŞLİ", W::Word, {"ŞİŞLİ", "İĞNE"}},
    };
    for (const Case& c : cases) {
        TextLayoutOptions options;
        options.size = 30;
        options.wrap = c.wrap;
        // The spare half pixel keeps a text that fits exactly from being broken by float rounding.
        const float box = font->width(c.box, 30) + 0.5f;
        const TextLayout layout = layout_text(*font, c.text, box, options);
        EXPECT_EQ(line_texts(layout), c.lines) << c.text << " in " << c.box;
        for (const TextLine& line : layout.lines) {
            const std::string text = layout.text.substr(line.begin, line.end - line.begin);
            EXPECT_EQ(line.width, font->width(text, 30)) << text;  // exactly what drawing covers
        }
        EXPECT_EQ(layout.size.y, float(c.lines.size()) * font->line_height(30)) << c.text;
    }
}

TEST(TextLayoutBreaking, WrappedHeightGrowsAsTheBoxNarrows) {
    auto font = game_font();
    // Contains only short words, so that none is wider than the narrowest box of 100 pixels; the
    // width check in the loop depends on that.
    const char* message = "Your squad is ready. Tap a team name to switch sides before the match starts!";
    TextLayoutOptions options;
    options.size = 26;
    options.wrap = TextWrap::Word;
    float previous_height = 0;
    int growths = 0;
    for (float box = 800; box >= 100; box -= 50) {
        const TextLayout layout = layout_text(*font, message, box, options);
        EXPECT_GE(layout.size.y, previous_height) << box;
        // The first pass is left out because there is no earlier height to compare with. The count
        // guards against a layout that never wraps, which would satisfy the other checks at a
        // constant height.
        growths += layout.size.y > previous_height && previous_height > 0;
        previous_height = layout.size.y;
        EXPECT_LE(layout.size.x, box);
        // A wrapping text can give way sideways, so it asks for no width, only for the height that
        // this box leads to.
        EXPECT_EQ(layout.minimum_size, Vec2(0, layout.size.y));
    }
    EXPECT_GE(growths, 3);
}

TEST(TextLayoutBreaking, MinimumSizeAsksForWidthOnlyWhenUnwrapped) {
    auto font = game_font();
    TextLayoutOptions options;
    options.size = 30;
    const TextLayout plain = layout_text(*font, "START MATCH", 10, options);
    // The box of 10 is far too narrow, yet the full width is still requested: without wrapping or
    // an ellipsis the text has no other way to fit.
    EXPECT_EQ(plain.minimum_size, Vec2(font->width("START MATCH", 30), font->line_height(30)));
    options.ellipsis = true;
    EXPECT_EQ(layout_text(*font, "START MATCH", 10, options).minimum_size, Vec2(0, font->line_height(30)));
    options.ellipsis = false;
    options.wrap = TextWrap::Word;
    EXPECT_EQ(layout_text(*font, "START MATCH", 1000, options).minimum_size.x, 0.0f);
}

TEST(TextLayoutBreaking, LineSpacingGoesBetweenLines) {
    auto font = game_font();
    TextLayoutOptions options;
    options.size = 30;
    options.line_spacing = 7;
    // Three lines have two gaps, so 2 * 7 = 14 is added and nothing follows the last line.
    EXPECT_EQ(layout_text(*font, "A\nB\nC", 100, options).size.y, 3 * font->line_height(30) + 14);
    EXPECT_EQ(layout_text(*font, "A", 100, options).size.y, font->line_height(30));

    // The drawn lines lie as far apart as the measured ones.
    auto drawn_height = [&](float spacing) {
        options.line_spacing = spacing;
        DrawList list;
        draw_text_layout(list, *font, layout_text(*font, "A\nA\nA", 100, options), {0, 0, 100, 300}, {});
        return bounds_of(quads_of(list)).h;
    };
    // Ink bounds are smaller than the line boxes, but that part is the same in both drawings, so
    // the difference leaves just the two gaps.
    EXPECT_FLOAT_EQ(drawn_height(7) - drawn_height(0), 14);
}

TEST(TextLayoutEllipsis, CutLinesNeverExceedTheBox) {
    auto font = game_font();
    const std::string text = "GALATA FK vs KARŞIYAKA";
    const float full = font->width(text, 30), mark = font->width("…", 30);
    TextLayoutOptions options;
    options.size = 30;
    options.ellipsis = true;
    options.wrap = TextWrap::Word;  // ellipsis keeps it on one line all the same
    const float after_space = font->width("GALATA ", 30) + mark + 0.5f;  // the cut falls just after a space
    // The widths step over each boundary: no room at all, just under and exactly the mark, a cut
    // beside a space, and one pixel less than, equal to and more than the full text.
    for (float box : {0.0f, mark - 0.5f, mark, mark + 3, 40.0f, 90.0f, after_space, 150.0f, full - 1, full, full + 50}) {
        const TextLayout layout = layout_text(*font, text, box, options);
        ASSERT_EQ(layout.lines.size(), 1u) << box;
        const TextLine& line = layout.lines[0];
        // line.end is a byte offset and line.begin is 0, so this is the part of the text that
        // stays in front of the mark.
        const std::string kept = text.substr(0, line.end);
        EXPECT_LE(line.width, box) << box;
        EXPECT_EQ(line.begin, 0u);
        if (box >= full) {
            EXPECT_FALSE(line.ellipsis) << box;
            EXPECT_EQ(kept, text);
        } else if (box < mark) {
            EXPECT_EQ(line.width, 0.0f) << box;  // nothing fits, not even the mark
            EXPECT_FALSE(line.ellipsis);
        } else {
            EXPECT_TRUE(line.ellipsis) << box;
            // Spaces before the cut are dropped, so the mark sits directly against the last kept
            // letter.
            EXPECT_TRUE(kept.empty() || kept.back() != ' ') << box;
            EXPECT_EQ(line.width, font->width(kept, 30) + mark);
            // As much as fits: one more code point, past the spaces left out, would not.
            if (line.end < text.size()) {
                // Finds the next candidate that was turned down. Trimmed spaces are skipped first,
                // because adding only a space would be trimmed again. utf8_next then takes a whole
                // code point, so the two-byte "Ş" is not split.
                size_t next = line.end;
                while (next < text.size() && text[next] == ' ') ++next;
                utf8_next(text, next);
                // The small tolerance absorbs float rounding where the longer text would reach the
                // box edge almost exactly.
                EXPECT_GT(font->width(text.substr(0, next), 30) + mark, box - 0.01f) << box;
            }
        }
    }
}

// A shrinking text keeps every character and takes the largest whole size whose widest line
// fits the box; the height it asks for stays that of the full size, so its row keeps still.
TEST(TextLayoutShrink, TooWideTextTakesTheLargestSizeThatFits) {
    auto font = game_font();
    const std::string text = "SELECCIÓN DE EQUIPO";
    const float full = font->width(text, 55);
    TextLayoutOptions options;
    options.size = 55;
    options.shrink = true;
    // The list runs from a box with room to spare down to 5 pixels, where the text may not fit
    // even at the smallest size.
    for (float box : {full + 10, full, full - 1, full * 0.75f, 120.0f, 5.0f}) {
        const TextLayout layout = layout_text(*font, text, box, options);
        ASSERT_EQ(line_texts(layout), std::vector<std::string>{text}) << box;
        EXPECT_EQ(layout.minimum_size, Vec2(0, font->line_height(55))) << box;
        // options.size keeps the requested size; the size actually used is in font_size, and
        // drawing and measuring have to agree on the latter.
        EXPECT_EQ(layout.options.size, 55.0f);
        if (box >= full) {
            EXPECT_EQ(layout.font_size, 55.0f) << box;
            continue;
        }
        EXPECT_LT(layout.font_size, 55.0f) << box;
        EXPECT_EQ(layout.size.x, font->width(text, layout.font_size)) << box;
        // Size 1 is the floor, so a text that is still too wide there is allowed to stick out.
        // Above it the size must fit, and the next whole size must not, which together pin down
        // the largest fitting one.
        if (layout.font_size > 1) {
            EXPECT_LE(layout.size.x, box) << box;
            EXPECT_GT(font->width(text, layout.font_size + 1), box) << box;  // one size more would not fit
        }
    }
    options.shrink = false;
    EXPECT_EQ(layout_text(*font, text, 120, options).font_size, 55.0f);
}

TEST(TextLayoutEllipsis, EveryExplicitLineIsCutOnItsOwn) {
    auto font = game_font();
    TextLayoutOptions options;
    options.size = 30;
    options.ellipsis = true;
    // The box is just wide enough for the second line, so only the first needs a cut. The explicit
    // break is applied before any shortening and survives it.
    const float box = font->width("TWO", 30) + 0.5f;
    const TextLayout layout = layout_text(*font, "ONE THOUSAND\nTWO", box, options);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_TRUE(layout.lines[0].ellipsis);
    EXPECT_FALSE(layout.lines[1].ellipsis);
    EXPECT_EQ(line_texts(layout)[1], "TWO");
}

// --- Drawing a layout ------------------------------------------------------------------

TEST(TextLayoutDrawing, AlignmentPlacesTheTextInTheBox) {
    auto font = game_font();
    const Rect box{100, 50, 400, 200};
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float expect_x;  // where the text's advance box starts
        float expect_baseline;
    };
    TextLayoutOptions options;
    options.size = 40;
    const float w = font->width("GOAL", 40), asc = font->ascent(40), lh = font->line_height(40);
    // The box spans x 100 to 500 and y 50 to 250, so its centre is (300, 150). Centring takes off
    // half the text's width and line height. The ascent is added each time because text is placed
    // by its baseline, not by the top of its line.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 100, 50 + asc},
        {HorizontalAlign::Center, VerticalAlign::Center, 300 - w / 2, 150 - lh / 2 + asc},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 500 - w, 250 - lh + asc},
    };
    // Ink does not begin exactly at the pen position. Drawing the same text at the origin gives
    // that offset, and subtracting it below turns ink bounds back into pen positions.
    DrawList reference;
    font->draw(reference, {0, 0}, "GOAL", 40, Color{});
    const Rect ink = bounds_of(quads_of(reference));
    for (const Case& c : cases) {
        options.h_align = c.h;
        options.v_align = c.v;
        DrawList list;
        draw_text_layout(list, *font, layout_text(*font, "GOAL", box.w, options), box, {});
        const Rect drawn = bounds_of(quads_of(list));
        // Positions are rounded to whole pixels, which can move the text by up to half a pixel
        // from the computed place.
        EXPECT_NEAR(drawn.x - ink.x, c.expect_x, 0.51f) << int(c.h);
        EXPECT_NEAR(drawn.y - ink.y, c.expect_baseline, 0.51f) << int(c.v);
        EXPECT_EQ(drawn.x - ink.x, std::round(drawn.x - ink.x));  // whole pixels
    }
}

TEST(TextLayoutDrawing, ShadowThenOutlineThenText) {
    auto font = game_font();
    TextLayoutOptions options;
    options.size = 60;
    const TextLayout layout = layout_text(*font, "GOL ★", 1000, options);
    TextStyle style;
    style.color = Color::rgba8(255, 255, 255);
    style.outline_color = Color::rgba8(0, 0, 0);
    style.outline_size = 10;
    style.shadow_color = Color::rgba8(0, 0, 0, 240);
    style.shadow_offset = {0, 6};
    DrawList list;
    draw_text_layout(list, *font, layout, {0, 0, 1000, 100}, style);
    const auto quads = quads_of(list);
    // "GOL ★" has five characters, but the space produces no quad, which leaves four per pass.
    ASSERT_EQ(quads.size(), 12u);  // four inked glyphs, three passes
    for (int i = 0; i < 4; ++i) {
        // All glyphs of one pass come before the next pass starts, so the same glyph is found at
        // i, 4 + i and 8 + i. Drawn glyph by glyph, the outline of one letter would cover its
        // neighbour.
        const Quad& shadow = quads[i];
        const Quad& outline = quads[4 + i];
        const Quad& text = quads[8 + i];
        EXPECT_EQ(shadow.color, style.shadow_color.packed());
        EXPECT_EQ(outline.color, style.outline_color.packed());
        EXPECT_EQ(text.color, style.color.packed());
        // The shadow is the plain glyph moved down by 6 with its size unchanged, so it does not
        // grow with the outline.
        EXPECT_EQ(shadow.rect, (Rect{text.rect.x, text.rect.y + 6, text.rect.w, text.rect.h}));
        // An outline of 10 adds 20 pixels over both sides, and the test allows one pixel less.
        EXPECT_GT(outline.rect.w, text.rect.w + 19);
    }

    // Nothing for parts that are switched off.
    DrawList bare;
    // The default style has neither shadow nor outline, so only the four text quads may remain.
    draw_text_layout(bare, *font, layout, {0, 0, 1000, 100}, TextStyle{});
    EXPECT_EQ(quads_of(bare).size(), 4u);
}

TEST(TextLayoutDrawing, EllipsisIsDrawnAfterTheKeptText) {
    auto font = game_font();
    TextLayoutOptions options;
    options.size = 30;
    options.ellipsis = true;
    // At 60 percent of the full width the text has to be cut, while there is still room for some
    // letters and the mark.
    const float box = font->width("KARŞIYAKA", 30) * 0.6f;
    const TextLayout layout = layout_text(*font, "KARŞIYAKA", box, options);
    ASSERT_TRUE(layout.lines[0].ellipsis);
    DrawList list;
    draw_text_layout(list, *font, layout, {0, 0, box, 40}, {});
    const auto quads = quads_of(list);
    // The name has no spaces, so every kept character gives one quad and the mark gives one more.
    // Characters are counted as code points, because "Ş" takes two bytes.
    EXPECT_EQ(quads.size(), utf8_length(line_texts(layout)[0]));
    EXPECT_LE(bounds_of(quads).x + bounds_of(quads).w, box + 2);  // ink may pass the advance by a pixel
}

}  // namespace
}  // namespace zf
