// Club badges: reading the club list, file names from codes, text outlines, and badges
// that are round (or shield-shaped) with transparent corners in every layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/assetgen/badge_design.h"
#include "tools/assetgen/club_table.h"
#include "tools/assetgen/text.h"

namespace zf {
namespace {

// Exercises the badge generator stage by stage: text lines are parsed into a BadgeSpec, the code
// picks a layout, and paint_badge draws it with a loaded Font onto a Canvas whose pixels are then
// sampled. Tests that need real letters load the font from this path, so they stop at their first
// assertion when node_modules is absent. The log hook and quiet flag outlive a test, so each test
// that changes them puts them back.
const std::string kTeko = std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";

TEST(ClubTable, ParsesGoodLinesAndExplainsBadOnes) {
    struct Case {
        std::string line;
        bool ok;
        // A fragment the message must contain; read for refused lines alone, so good rows leave it
        // empty.
        std::string error_part;
    };
    // Fields split on tabs, not spaces: "GAL #a90432 #fdb912" counts as one field. A leading tab
    // still gives three fields, so that row fails on its empty code instead of on the count.
    const Case cases[] = {
        {"GAL\t#a90432\t#FDB912", true, ""},
        {"  PAOK \t #151515\t#ffffff\r", true, ""},
        {"GAL\t#a90432", false, "found 2 field(s)"},
        {"GAL #a90432 #fdb912", false, "found 1 field(s)"},
        {"GAL\t#a9043\t#fdb912", false, "'#a9043' is not a #rrggbb colour"},
        {"GAL\ta90432f\t#fdb912", false, "not a #rrggbb colour"},
        {"GAL\t#a90432\t#fdb9zz", false, "'#fdb9zz'"},
        {"../X\t#a90432\t#fdb912", false, "not a usable short code"},
        {"\t#a90432\t#fdb912", false, "not a usable short code"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a message left by one row cannot satisfy the next.
        BadgeSpec spec;
        std::string error;
        EXPECT_EQ(parse_club_line(c.line, spec, error), c.ok) << c.line;
        if (c.ok)
            EXPECT_TRUE(error.empty());
        else
            EXPECT_NE(error.find(c.error_part), std::string::npos) << c.line << " -> " << error;
    }
    BadgeSpec spec;
    std::string error;
    ASSERT_TRUE(parse_club_line("  PAOK \t #151515\t#ffffff\r", spec, error));
    EXPECT_EQ(spec.code, "PAOK");
    // Channels are floats from 0 to 1: 0x15 is 21, and 21 / 255 is about 0.082.
    EXPECT_NEAR(spec.primary.r, 0x15 / 255.0f, 1e-6);
    EXPECT_NEAR(spec.secondary.b, 1.0f, 1e-6);
}

TEST(ClubTable, SkipsCommentsAndBadLinesAndKeepsTheFirstOfARepeatedCode) {
    std::string path = testing::TempDir() + "clubs_test.tsv";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is read.
    std::ofstream(path) << "// comment\n\nAAA\t#000000\t#ffffff\nBAD\t#zzzzzz\t#ffffff\nAAA\t#ff0000\t#00ff00\n"
                        << "BBB\t#123456\t#654321\n";
    std::vector<std::string> lines;
    // The hook holds a reference to lines, so it is removed before the first ASSERT, which could
    // leave the test early. Each view is copied into a string to outlast the call.
    log_set_hook([&](std::string_view line) { lines.emplace_back(line); });
    log_set_quiet(true);
    std::vector<BadgeSpec> clubs;
    bool read = read_club_table(path, clubs);
    log_set_hook(nullptr);
    log_set_quiet(false);
    ASSERT_TRUE(read);
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[0].code, "AAA");
    EXPECT_NEAR(clubs[0].primary.r, 0.0f, 1e-6);  // the first AAA line wins
    EXPECT_EQ(clubs[1].code, "BBB");
    ASSERT_EQ(lines.size(), 2u);
    // Skipped lines still count: the comment is 1, the blank 2, the first AAA 3, BAD 4 and the
    // repeated AAA 5.
    EXPECT_NE(lines[0].find("clubs_test.tsv:4:"), std::string::npos);
    EXPECT_NE(lines[1].find("clubs_test.tsv:5:"), std::string::npos);
    std::vector<BadgeSpec> none;
    log_set_quiet(true);
    EXPECT_FALSE(read_club_table(path + ".missing", none));
    log_set_quiet(false);
}

TEST(FileNames, CodesBecomeLowerCaseIncludingLettersWithMarks) {
    EXPECT_EQ(lower_utf8("PAOK"), "paok");
    EXPECT_EQ(lower_utf8("SV9"), "sv9");
    EXPECT_EQ(lower_utf8("BÖL"), "böl");
    EXPECT_EQ(lower_utf8("ÇŞĞÜÑÃ"), "çşğüñã");
    EXPECT_EQ(lower_utf8("İST"), "ist");
    // The literal is split because a hex escape takes every hex digit after it: "\xFFB" would be
    // read as one escape.
    EXPECT_EQ(lower_utf8("A\xFF"
                         "B"),
              "a\xEF\xBF\xBD"
              "b");  // a stray byte becomes U+FFFD
}

TEST(Text, CapHeightAndCentringFollowTheRequest) {
    Font font;
    ASSERT_TRUE(font.load(kTeko));
    // H has a flat top and foot, so its bounds are its cap height. With y growing downwards and
    // the baseline at 150, the top lies near 50.
    Path h = font.outline("H", 100.0, 10.0, 150.0);
    double left, top, right, bottom;
    h.bounds(left, top, right, bottom);
    EXPECT_NEAR(bottom - top, 100.0, 0.5);
    EXPECT_NEAR(bottom, 150.0, 0.5);  // sits on the baseline
    Path code = font.outline_centred("GAL", 60.0, 128.0, 128.0);
    code.bounds(left, top, right, bottom);
    EXPECT_NEAR((left + right) / 2, 128.0, 0.01);
    EXPECT_NEAR((top + bottom) / 2, 128.0, 0.01);
    EXPECT_TRUE(font.covers("BÖL SV9 PAOK"));
    EXPECT_FALSE(font.covers("\xE2\x8F\xB3"));  // the hourglass is left to the symbol font
}

TEST(Text, MissingOrDamagedFontIsRefused) {
    std::string junk = testing::TempDir() + "not_a_font.ttf";
    std::ofstream(junk) << "hello";
    log_set_quiet(true);
    Font missing, damaged;
    EXPECT_FALSE(missing.load(junk + ".none"));
    EXPECT_FALSE(damaged.load(junk));
    log_set_quiet(false);
    // A font that failed to load can still be asked for an outline and gives an empty path.
    EXPECT_TRUE(damaged.outline("ABC", 50, 0, 0).empty());
}

// Finds a code that gets the wanted layout, so every layout is painted.
std::string code_with_layout(BadgeLayout layout) {
    // Tries AAX, ABX and so on to ZZX, 676 codes in all, and returns the first match; an empty
    // string means that none has the layout.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            std::string code = {a, b, 'X'};
            if (layout_for(code) == layout) return code;
        }
    return "";
}

TEST(Badge, EveryLayoutIsOpaqueInTheMiddleAndClearInTheCorners) {
    Font font;
    ASSERT_TRUE(font.load(kTeko));
    for (BadgeLayout layout : {BadgeLayout::RingedRoundel, BadgeLayout::SashRoundel, BadgeLayout::StripedRoundel,
                               BadgeLayout::SplitShield}) {
        std::string code = code_with_layout(layout);
        ASSERT_FALSE(code.empty());
        Canvas badge = paint_badge({code, Rgba::hex(0xA90432), Rgba::hex(0xFDB912)}, font);
        // The size is settled first, because the corner coordinates below are built from
        // kBadgeSize.
        ASSERT_EQ(badge.width(), kBadgeSize);
        ASSERT_EQ(badge.height(), kBadgeSize);
        for (auto [x, y] :
             {std::pair{0, 0}, {kBadgeSize - 1, 0}, {0, kBadgeSize - 1}, {kBadgeSize - 1, kBadgeSize - 1}})
            EXPECT_EQ(badge.pixel(x, y).a, 0.0f) << code << " corner " << x << "," << y;
        EXPECT_NEAR(badge.pixel(kBadgeSize / 2, kBadgeSize / 2).a, 1.0f, 1e-4) << code;
    }
}

TEST(Badge, CodeIsPaintedInAColourThatStandsOutFromTheBadge) {
    Font font;
    ASSERT_TRUE(font.load(kTeko));
    // Same colour twice, light and dark: the letters must still differ from the field.
    for (unsigned colour : {0xFFEE00u, 0x101010u, 0xE2E2E2u}) {
        Rgba field = Rgba::hex(colour);
        std::string code = code_with_layout(BadgeLayout::RingedRoundel);
        Canvas badge = paint_badge({code, field, field}, font);
        // Starts at 1, the ratio of a colour to itself. The row and columns are given on a
        // 256-pixel grid and scaled to kBadgeSize, and one strongly contrasting pixel is enough to
        // pass.
        float best = 1.0f;
        // Along a row through the letters.
        for (int x = kBadgeSize * 70 / 256; x < kBadgeSize * 186 / 256; ++x)
            best = std::max(best, contrast_ratio(badge.pixel(x, kBadgeSize * 130 / 256), field));
        EXPECT_GT(best, 4.5f) << std::hex << colour;
    }
}

TEST(Badge, LayoutsAreSpreadOverTheCodes) {
    // Indexed by the enum's value, so a fifth layout needs a larger array.
    int counts[4] = {0, 0, 0, 0};
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) ++counts[static_cast<int>(layout_for({a, b, 'Q'}))];
    // 676 codes over four layouts would be 169 each; the integer limit is 84, about half of that.
    for (int count : counts) EXPECT_GT(count, 26 * 26 / 8);  // no layout is rare
}

}  // namespace
}  // namespace zf
