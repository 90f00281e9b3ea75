/*
 * Checks the UTF-8 decoder, its single-step form and the encoder against hand-written byte
 * strings. One table drives whole-string decoding and the length count together, so the two have
 * to agree on broken input as well as on good input. The other tests step through a string by a
 * position passed by reference, read past the end, and take code points through the encoder, where
 * the decoder is used to read the result back.
 */
#include "engine/data/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zf {
namespace {

struct DecodeCase {
    const char* name;
    // A std::string rather than a literal pointer, so the embedded NUL row can carry its three
    // bytes; a C string would stop after the first.
    std::string bytes;
    std::u32string expected;
};

// Every invalid byte becomes one U+FFFD and decoding goes on with the next byte.
TEST(Utf8Decode, ValidAndInvalidSequences) {
    const char32_t R = REPLACEMENT_CHAR;
    const std::vector<DecodeCase> cases = {
        {"ascii", "Az", U"Az"},
        {"two bytes", "\xC3\xA7", U"\u00E7"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"overlong two-byte NUL", "\xC0\x80", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead F5", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"bytes FE FF", "\xFE\xFF", {R, R}},
        {"truncated at end", "\xE2\x82", {R, R}},
        {"truncated before ascii", "\xE2\x82" "A", {R, R, U'A'}},
        {"four-byte truncated at end", "\xF0\x9F\x98", {R, R, R}},
        {"embedded NUL", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
        {"real U+FFFD", "\xEF\xBF\xBD", {R}},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(utf8_decode(c.bytes), c.expected) << c.name;
        // The count includes one replacement for each bad byte: the cut-off pair E2 82 has length
        // 2, not 1.
        EXPECT_EQ(utf8_length(c.bytes), c.expected.size()) << c.name;
    }
}

TEST(Utf8Decode, StepsOverEachCodePoint) {
    const std::string text = "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::vector<size_t> ends;
    // The loop has no increment of its own and ends only because utf8_next moves pos forward.
    for (size_t pos = 0; pos < text.size();) {
        utf8_next(text, pos);
        ends.push_back(pos);
    }
    // The characters take 1, 2, 3 and 4 bytes, so the running sums are 1, 3, 6 and 10.
    EXPECT_EQ(ends, (std::vector<size_t>{1, 3, 6, 10}));
}

TEST(Utf8Decode, PastTheEndGivesReplacementAndAdvances) {
    size_t pos = 3;
    EXPECT_EQ(utf8_next("abc", pos), REPLACEMENT_CHAR);
    EXPECT_EQ(pos, 4u);
    pos = 0;
    EXPECT_EQ(utf8_next("", pos), REPLACEMENT_CHAR);

    // A view that ends inside a character stops there, whatever lies after it in memory.
    const std::string both = "\xC3\xA9";
    const std::string_view first_byte(both.data(), 1);
    pos = 0;
    EXPECT_EQ(utf8_next(first_byte, pos), REPLACEMENT_CHAR);
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(utf8_decode(first_byte), std::u32string(1, REPLACEMENT_CHAR));
}

TEST(Utf8Encode, BoundariesRoundTrip) {
    // The values sit on either side of each change in encoded size, and on either side of the
    // surrogate range D800 to DFFF.
    const std::u32string boundaries = {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
    const std::string bytes = utf8_encode(boundaries);
    EXPECT_EQ(bytes.size(), 1u + 1 + 2 + 2 + 3 + 3 + 3 + 3 + 4 + 4);
    EXPECT_EQ(utf8_decode(bytes), boundaries);
}

TEST(Utf8Encode, UnencodableCodePointsBecomeReplacement) {
    for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
        std::string out;
        utf8_append(out, bad);
        EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << static_cast<uint32_t>(bad);
    }
}

}  // namespace
}  // namespace zf
