// Fuzzes the JSON reader and writer: any input must parse without crashing, and a document
// that parsed as an object or array must write out and parse back to an equal value, with
// the second writing identical to the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/data/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    zf::JsonParseResult first = zf::json_parse(text);
    if (first.kind != zf::JsonKind::Object && first.kind != zf::JsonKind::Array) return 0;

    std::string written = zf::json_write(first.value);
    zf::JsonParseResult second = zf::json_parse(written);
    if (second.kind != first.kind || !(second.value == first.value)) std::abort();
    if (zf::json_write(second.value) != written) std::abort();
    return 0;
}
