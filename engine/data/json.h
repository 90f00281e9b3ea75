// JSON reading and writing over Value.
//
// Reading gives every number back as a real and keeps object keys in document order (a
// repeated key keeps its first position and its last value). Any input is safe: invalid
// UTF-8, garbage, nesting deeper than JSON_MAX_DEPTH or numbers beyond the double range
// give kind Error with a message, never an exception.
//
// Writing is compact (no blanks, no line breaks) with the keys of every object in
// ascending code-point order. Whole numbers are written as integers, reals in plain
// decimal that reads back to the same double ("3.0", "0.55"); non-finite reals as null.
// Texts keep non-ASCII characters as UTF-8; invalid UTF-8 in a text is written as U+FFFD
// so the document always parses.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace zf {

inline constexpr int JSON_MAX_DEPTH = 512;

// What the document's top-level value is; Other covers numbers, texts, flags and null.
enum class JsonKind { Object, Array, Other, Error };

struct JsonParseResult {
    JsonKind kind = JsonKind::Error;
    Value value;        // null on error
    std::string error;  // empty unless kind is Error
};

JsonParseResult json_parse(std::string_view text);
std::string json_write(const Value& value);

}  // namespace zf
