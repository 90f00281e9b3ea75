// Save-file formats: the profile key table with its conversions, the signed envelope, and
// the match-history array.
#include "state/save_format.h"

#include <array>
#include <type_traits>
#include <variant>

#include "engine/data/json.h"
#include "engine/data/sha256.h"
#include "state/squad_order.h"

namespace zf {

namespace {

using P = SavedProfile;
using MemberRef = std::variant<int64_t P::*, double P::*, bool P::*, std::string P::*, std::vector<std::string> P::*,
                               ValueMap P::*, ValueList P::*>;

// How a stored text member is read back: kept only when it is text, or turned into text.
enum class TextRead { as_stored, to_text };

// Each row ties a JSON key to a profile member through a member pointer, and the pointer's type in
// the variant decides the conversion. member_value and apply_key both visit it, so one row serves
// writing and reading alike. The count of PROFILE_KEYS must match its rows: with a row too few,
// the last entry would hold a null member pointer that both visitors would follow. text_read
// matters only for std::string members.
struct ProfileKey {
    std::string_view key;
    MemberRef member;
    TextRead text_read = TextRead::as_stored;
};

// The order in which the profile is assembled and applied.
const std::array<ProfileKey, 29> PROFILE_KEYS = {{
    {"ad_credits", &P::ad_credits},
    {"last_rewarded_ad_time", &P::last_rewarded_ad_time},
    {"unlocked_ball_skins", &P::unlocked_ball_skins},
    {"equipped_ball_skin", &P::equipped_ball_skin},
    {"unlocked_hats", &P::unlocked_hats},
    {"equipped_hat", &P::equipped_hat},
    {"favorite_team", &P::favorite_team},
    {"player_name", &P::player_name, TextRead::to_text},
    {"login_method", &P::login_method},
    {"matches_played_since_prompt", &P::matches_played_since_prompt},
    {"vibration_enabled", &P::vibration_enabled},
    {"home_team_name", &P::home_team_name},
    {"away_team_name", &P::away_team_name},
    {"home_selected", &P::home_selected},
    {"away_selected", &P::away_selected},
    {"custom_player_names", &P::custom_player_names},
    {"unlocked_achievements", &P::unlocked_achievements},
    {"favorite_team_goals_scored", &P::favorite_team_goals_scored},
    {"daily_date", &P::daily_date},
    {"lucky_wheel_free_spins_used", &P::lucky_wheel_free_spins_used},
    {"lucky_wheel_ad_spins_used", &P::lucky_wheel_ad_spins_used},
    {"lucky_wheel_pending_ad_spins", &P::lucky_wheel_pending_ad_spins},
    {"daily_quests", &P::daily_quests},
    {"current_lang", &P::current_lang},
    {"master_vol", &P::master_vol},
    {"vol_settings", &P::vol_settings},
    {"current_theme", &P::current_theme},
    {"shake_enabled", &P::shake_enabled},
    {"match_duration", &P::match_duration},
}};

Value texts_to_value(const std::vector<std::string>& texts) {
    ValueList list;
    list.reserve(texts.size());
    for (const std::string& text : texts) list.emplace_back(text);
    return list;
}

// All or nothing: ["a", 3] gives nothing, so the member keeps its earlier list instead of taking
// half of the stored one. An empty list is a success and empties the member.
std::optional<std::vector<std::string>> value_to_texts(const Value& stored) {
    const ValueList* list = stored.if_list();
    if (!list) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(list->size());
    for (const Value& item : *list) {
        if (!item.is_string()) return std::nullopt;
        texts.push_back(*item.if_string());
    }
    return texts;
}

const char* kind_name(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return "a flag";
        // Both number kinds share one phrase because apply_key takes either of them for a number
        // member.
        case Value::Kind::Int:
        case Value::Kind::Real: return "a number";
        case Value::Kind::String: return "a text";
        case Value::Kind::List: return "a list";
        case Value::Kind::Map: return "a map";
    }
    // Reached only by a kind outside the enumerators. Without a default case, compilers can warn
    // when a new Kind is not handled above.
    return "a value";
}

// A "master_vol" stored as "loud", for example, is reported as expected a number, found a text.
std::string skipped_line(std::string_view key, const Value& stored, const char* expected) {
    return "[Global] Ignored \"" + std::string(key) + "\" in progression.json: expected " + expected + ", found " +
           kind_name(stored) + ".";
}

// Reads one stored value into its member; the console line when it has the wrong kind.
std::optional<std::string> apply_key(const ProfileKey& entry, const Value& stored, P& into) {
    // The lambda is compiled once per member type, and if constexpr keeps only the branch for that
    // type; the assignments in the others would not all compile for it.
    return std::visit(
        [&](auto member) -> std::optional<std::string> {
            using T = std::remove_reference_t<decltype(into.*member)>;
            // A reference into the profile: every early return below comes before the assignment,
            // so a refused value leaves the member as it was.
            T& target = into.*member;
            if constexpr (std::is_same_v<T, int64_t>) {
                if (!stored.is_number()) return skipped_line(entry.key, stored, "a number");
                target = stored.as_int();  // a real is cut toward zero, clamped to the int64 range
            } else if constexpr (std::is_same_v<T, double>) {
                if (!stored.is_number()) return skipped_line(entry.key, stored, "a number");
                target = stored.as_real();
            } else if constexpr (std::is_same_v<T, bool>) {
                // A flag member also takes a number, converted by as_bool; a text such as "true"
                // is refused.
                if (!stored.is_bool() && !stored.is_number()) return skipped_line(entry.key, stored, "a flag");
                target = stored.as_bool();
            } else if constexpr (std::is_same_v<T, std::string>) {
                // With to_text no kind is refused, so this branch reports nothing: a player_name
                // stored as 7 is turned into text, while a home_team_name stored as 7 is skipped.
                if (entry.text_read == TextRead::to_text) {
                    target = stored.to_text();
                } else {
                    if (!stored.is_string()) return skipped_line(entry.key, stored, "a text");
                    target = *stored.if_string();
                }
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                std::optional<std::vector<std::string>> texts = value_to_texts(stored);
                if (!texts) return skipped_line(entry.key, stored, "a list of texts");
                target = std::move(*texts);
            } else if constexpr (std::is_same_v<T, ValueMap>) {
                if (!stored.is_map()) return skipped_line(entry.key, stored, "a map");
                target = *stored.if_map();
            } else {
                // ValueList is the one type left for this branch. A new alternative in MemberRef
                // needs a branch of its own above, or it would land here.
                if (!stored.is_list()) return skipped_line(entry.key, stored, "a list");
                target = *stored.if_list();
            }
            return std::nullopt;
        },
        entry.member);
}

Value member_value(const ProfileKey& entry, const P& profile) {
    return std::visit(
        [&](auto member) -> Value {
            const auto& field = profile.*member;
            using T = std::remove_cvref_t<decltype(field)>;
            // A list of texts is built up item by item; the other member types go straight to a
            // Value constructor, picked by the member's static type.
            if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return texts_to_value(field);
            } else {
                return Value(field);
            }
        },
        entry.member);
}

}  // namespace

std::vector<std::string_view> profile_keys() {
    std::vector<std::string_view> keys;
    for (const ProfileKey& entry : PROFILE_KEYS) keys.push_back(entry.key);
    return keys;
}

// Feeding the two parts in turn hashes the same bytes as joining them: "ab" and then "c" gives the
// digest of "abc". The payload must therefore be the exact text that was signed, since even a
// changed space gives another signature.
std::string save_signature(std::string_view payload, std::string_view salt) {
    Sha256 hash;
    hash.update(payload);
    hash.update(salt);
    return sha256_to_hex(hash.finish());
}

Value assemble_profile(const SavedProfile& profile) {
    ValueMap object;
    for (const ProfileKey& entry : PROFILE_KEYS) object.set(entry.key, member_value(entry, profile));
    ValueMap squad_orders = squad_row_orders(profile.custom_player_names);
    // This key is not in PROFILE_KEYS, so apply_profile reads it separately, after the table. It
    // is left out when no squad has two entries.
    if (!squad_orders.empty()) object.set(SQUAD_ORDER_KEY, std::move(squad_orders));
    return object;
}

std::string write_progression(const SavedProfile& profile, std::string_view salt) {
    // The profile becomes text first and goes into the envelope as a string, so parsing the
    // envelope gives back the very bytes that were signed, whatever escaping the outer writer
    // adds.
    std::string payload = json_write(assemble_profile(profile));
    // Must come before the payload is moved into the envelope below.
    std::string signature = save_signature(payload, salt);
    ValueMap envelope;
    envelope.set("payload", std::move(payload));
    envelope.set("signature", std::move(signature));
    return json_write(envelope);
}

ProgressionParse parse_progression(std::string_view text, std::string_view salt) {
    JsonParseResult document = json_parse(text);
    if (document.kind != JsonKind::Object) return {};
    const Value& envelope = document.value;
    // Both keys are needed to count as an envelope; with only one of them the object is taken as
    // the profile itself.
    if (!envelope.contains("signature") || !envelope.contains("payload")) {
        return {ProgressionRead::bare, std::move(document.value)};
    }
    const std::string* payload = envelope["payload"].if_string();
    if (!payload) return {};
    const std::string* signature = envelope["signature"].if_string();
    // A signature that is missing its text form, such as a number, counts as a mismatch and not as
    // damage, so the profile is still read.
    const bool signed_ok = signature && *signature == save_signature(*payload, salt);

    JsonParseResult parsed = json_parse(*payload);
    // Signed or not, a payload that does not parse holds no profile the game could take.
    if (parsed.kind == JsonKind::Error) return {};
    Value profile = std::move(parsed.value);
    if (signed_ok) return {ProgressionRead::signed_ok, std::move(profile)};
    // Only the coins are lost; every other stored value still applies.
    if (profile.is_map()) profile.set("ad_credits", Value(int64_t{0}));
    return {ProgressionRead::tampered, std::move(profile)};
}

std::vector<std::string> apply_profile(const Value& profile, SavedProfile& into) {
    std::vector<std::string> skipped;
    const ValueMap* object = profile.if_map();
    if (!object) return skipped;
    for (const ProfileKey& entry : PROFILE_KEYS) {
        const Value* stored = object->find(entry.key);
        if (!stored) continue;
        // A refused value adds its line and the loop goes on, so one bad key does not cost the
        // others.
        if (std::optional<std::string> line = apply_key(entry, *stored, into)) skipped.push_back(std::move(*line));
    }
    // Squad names read from this file come back in the order of their rows.
    const Value* squads = object->find("custom_player_names");
    // Runs after the loop, which has just copied the squads in. Without a squad map in the file,
    // the member still holds the squads from memory, and reordering those would move their "10" to
    // the front. A file with squads but no order key takes that older rule on purpose.
    if (squads && squads->is_map()) restore_squad_row_orders(into.custom_player_names, profile[SQUAD_ORDER_KEY]);
    return skipped;
}

std::optional<ValueList> parse_stats(std::string_view text) {
    JsonParseResult document = json_parse(text);
    if (document.kind != JsonKind::Array) return std::nullopt;
    // The list is moved out of the local document, not copied. The records themselves are not
    // checked here.
    return std::move(*document.value.if_list());
}

void keep_last_records(ValueList& records, size_t limit) {
    // Also guards the iterator arithmetic below, which would step before begin() if there were
    // fewer records than the limit.
    if (records.size() <= limit) return;
    // Records stand oldest first, so 103 of them with a limit of 100 lose the first 3. A limit of
    // 0 empties the list.
    records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(limit));
}

}  // namespace zf
