// Fuzzes the readers of the two save files with any bytes as the file's content.
//
// Progression file: the load must give an orderly result, and whatever members it leaves
// must survive the game's own save: written, read back (with a good signature, nothing
// skipped) and applied to fresh defaults, they must come out equal. An envelope whose
// payload text does not parse is a damaged file, whatever its signature.
// Match-history file (stats.json, fed the same bytes): an array that reads is trimmed to
// the last 100 records and must read back unchanged after it is written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "state/save_format.h"

namespace {

constexpr std::string_view SALT = "fuzzing_salt_of_thirty_five_letters";

// Whether the text is an envelope whose payload is text that is no JSON.
bool has_unreadable_payload(std::string_view text) {
    zf::JsonParseResult document = zf::json_parse(text);
    if (document.kind != zf::JsonKind::Object || !document.value.contains("signature")) return false;
    const std::string* payload = document.value["payload"].if_string();
    return payload && zf::json_parse(*payload).kind == zf::JsonKind::Error;
}

void check_progression(std::string_view text) {
    zf::ProgressionParse parsed = zf::parse_progression(text, SALT);
    if (has_unreadable_payload(text) && parsed.read != zf::ProgressionRead::damaged) std::abort();
    zf::SavedProfile loaded;
    zf::apply_profile(parsed.profile, loaded);
    if (parsed.read == zf::ProgressionRead::tampered && parsed.profile.is_map() && loaded.ad_credits != 0) std::abort();

    const std::string written = zf::write_progression(loaded, SALT);
    zf::ProgressionParse again = zf::parse_progression(written, SALT);
    if (again.read != zf::ProgressionRead::signed_ok) std::abort();
    zf::SavedProfile reread;
    if (!zf::apply_profile(again.profile, reread).empty()) std::abort();
    if (!(reread == loaded)) std::abort();
}

void check_stats(std::string_view text) {
    std::optional<zf::ValueList> records = zf::parse_stats(text);
    if (!records) return;
    zf::keep_last_records(*records, zf::MATCH_HISTORY_LIMIT);
    if (records->size() > zf::MATCH_HISTORY_LIMIT) std::abort();
    std::optional<zf::ValueList> again = zf::parse_stats(zf::json_write(zf::Value(*records)));
    if (!again || !(*again == *records)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_progression(text);
    check_stats(text);
    return 0;
}
