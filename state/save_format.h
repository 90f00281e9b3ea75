// The two save files as text, free of the engine so any content can be fed to them.
//
// Progression file: a JSON object {"payload": <profile JSON as a string>, "signature":
// <sha256 hex of payload + salt>}. The profile object holds the 29 saved members, plus the
// squads' row order when a squad has two or more entries (squad_order.h); the writer orders
// keys by code point, so the table order below only fixes how the profile is assembled and
// applied. Match-history file: a JSON array of match records, oldest first, at most
// MATCH_HISTORY_LIMIT.
//
// Reading is orderly for any bytes: a document that is not an object, or an envelope whose
// payload is not a string or does not parse, is damaged; a stored value of the wrong kind for its member is
// skipped and reported back, and the other keys still apply.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"
#include "state/profile.h"

namespace zf {

inline constexpr std::string_view PROGRESSION_FILE = "progression.json";
inline constexpr std::string_view CORRUPTED_PROGRESSION_FILE = "progression.json.corrupted";
inline constexpr std::string_view STATS_FILE = "stats.json";
inline constexpr std::string_view CORRUPTED_STATS_FILE = "stats.json.corrupted";
// Neither file is read when it is larger. A full history is about 20 KB and a profile with
// every team's squad named a few hundred KB, so no real save comes near it.
inline constexpr size_t SAVE_FILE_MAX_BYTES = 16 * 1024 * 1024;
inline constexpr size_t MATCH_HISTORY_LIMIT = 100;

// The keys of the 29 saved members, in the order they are assembled and applied.
std::vector<std::string_view> profile_keys();

// SHA-256 over the payload's bytes followed by the salt, as 64 lowercase hex digits.
std::string save_signature(std::string_view payload, std::string_view salt);

// The profile object of the saved members (whole numbers as integers, reals as reals).
Value assemble_profile(const SavedProfile& profile);

// The whole progression file's text for these members.
std::string write_progression(const SavedProfile& profile, std::string_view salt);

enum class ProgressionRead {
    damaged,   // not a JSON object, or an envelope whose payload is not text or not JSON
    signed_ok, // an envelope whose signature matches
    tampered,  // an envelope whose signature does not match: the coins are reset
    bare,      // an object without the envelope, taken as the profile itself
};

struct ProgressionParse {
    ProgressionRead read = ProgressionRead::damaged;
    Value profile;  // applied when it is a map; anything else changes nothing
};

ProgressionParse parse_progression(std::string_view text, std::string_view salt);

// Applies each profile key the value holds, in table order, with its conversion; absent
// keys leave their member alone. Returns one console line per key skipped because its
// stored value has the wrong kind. A value that is not a map changes nothing.
std::vector<std::string> apply_profile(const Value& profile, SavedProfile& into);

// The records of a match-history file, or nothing when its text is not a JSON array.
std::optional<ValueList> parse_stats(std::string_view text);

// Drops the oldest records so that at most `limit` remain.
void keep_last_records(ValueList& records, size_t limit);

}  // namespace zf
