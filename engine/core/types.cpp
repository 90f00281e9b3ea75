/*
 * Converts colours from hex text and to packed bytes, with malformed text giving the default
 * colour.
 */
#include "engine/core/types.h"

#include <cctype>
#include <cstring>

namespace zf {

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative char values, hence the unsigned cast.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color Color::hex(const char* text) {
    if (!text) return {};
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return {};
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hex_digit(text[2 * i]), lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        bytes[i] = hi * 16 + lo;
    }
    return rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint32_t Color::packed() const {
    auto byte = [](float v) -> uint32_t {
        v = std::clamp(v, 0.0f, 1.0f);
        // Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
        return static_cast<uint32_t>(v * 255.0f + 0.5f);
    };
    uint8_t bytes[4] = {static_cast<uint8_t>(byte(r)), static_cast<uint8_t>(byte(g)), static_cast<uint8_t>(byte(b)),
                        static_cast<uint8_t>(byte(a))};
    uint32_t out;
    // Copying the bytes keeps r first in memory on any byte order.
    std::memcpy(&out, bytes, 4);
    return out;
}

}  // namespace zf
