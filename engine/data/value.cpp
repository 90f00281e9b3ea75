/*
 * Implements a value that holds null, a bool, an int, a real, a string, a list or a map, together
 * with the map type and the text form of both. ValueMap keeps its entries in insertion order in
 * entries_ and finds their positions through index_, so a change to one must be matched in the
 * other. Reads are lenient: the as_ methods fall back to the caller's default, and failed lookups
 * return a shared null. to_text descends through nested lists and maps by way of append_text.
 */
#include "engine/data/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zf {

namespace {

// 2^63 as a double: the first real above the int64 range.
constexpr double TWO_POW_63 = 9223372036854775808.0;

// Exact comparison: no rounding of the whole number into a double.
bool int_equals_real(int64_t whole, double real) {
    // The range test must precede the cast below, which is undefined for a real outside int64.
    // -2^63 is itself a valid int64 while 2^63 is not, hence the uneven bounds.
    if (!(real >= -TWO_POW_63 && real < TWO_POW_63)) return false;  // NaN fails here too
    if (std::trunc(real) != real) return false;
    // Comparing as integers keeps 9007199254740993 apart from 9007199254740992.0; as a double, the
    // first would round to the second.
    return static_cast<int64_t>(real) == whole;
}

// A finite double as d.ddd x 10^exponent with the fewest digits that read back to it.
struct ShortestDigits {
    bool negative = false;
    std::string digits;  // no trailing zeros except a lone "0"
    // The power of ten of the first digit: 1500 is held as "15" with exponent 3.
    int exponent = 0;
};

// Reads printf's "%e" form ("-1.2345e+07") into digits and exponent. Whatever character
// the C locale uses for the point is skipped, so the result does not depend on it.
ShortestDigits parse_scientific(const char* text) {
    ShortestDigits out;
    if (*text == '-') {
        out.negative = true;
        ++text;
    }
    for (; *text && *text != 'e'; ++text) {
        if (*text >= '0' && *text <= '9') out.digits += *text;
    }
    // atoi takes the sign and leading zeros as they come, so "+07" gives 7.
    if (*text == 'e') out.exponent = std::atoi(text + 1);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

// Tries 1 to 17 significant digits; 17 always reads back. printf and strtod are used
// (not std::to_chars) because the web build's standard library lacks floating to_chars.
ShortestDigits shortest_digits(double number) {
    // The longest form, such as -1.7976931348623157e+308, has 24 characters and a terminator.
    char buffer[40];
    // precision counts the digits after the point, so 0 to 16 stand for 1 to 17 significant
    // digits. 0.1 is done on the first try, as "1e-01".
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buffer, sizeof(buffer), "%.*e", precision, number);
        if (std::strtod(buffer, nullptr) == number) return parse_scientific(buffer);
    }
    std::snprintf(buffer, sizeof(buffer), "%.16e", number);
    return parse_scientific(buffer);
}

// A single static null lets failed lookups return a reference that stays valid without storing
// anything in the value searched.
const Value& null_value() {
    static const Value null;
    return null;
}

// Declared ahead because lists and maps call it for their elements and it calls them back.
void append_text(std::string& out, const Value& value, bool quote_strings);

void append_list_text(std::string& out, const ValueList& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        append_text(out, list[i], true);
    }
    out += ']';
}

void append_map_text(std::string& out, const ValueMap& map) {
    out += '{';
    bool first = true;
    for (const ValueMapEntry& entry : map) {
        if (!first) out += ", ";
        first = false;
        out += '"';
        out += entry.key;
        out += "\": ";
        append_text(out, entry.value, true);
    }
    out += '}';
}

// quote_strings matters for a string alone: to_text passes false, so a bare string comes out as it
// is, while elements of lists and maps pass true and are quoted. The pointers are dereferenced
// unchecked because the kind has just been tested.
void append_text(std::string& out, const Value& value, bool quote_strings) {
    switch (value.kind()) {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Bool: out += value.as_bool() ? "true" : "false"; break;
    case Value::Kind::Int: out += std::to_string(value.as_int()); break;
    case Value::Kind::Real: out += real_to_plain_text(value.as_real()); break;
    case Value::Kind::String:
        if (quote_strings) out += '"';
        out += *value.if_string();
        if (quote_strings) out += '"';
        break;
    case Value::Kind::List: append_list_text(out, *value.if_list()); break;
    case Value::Kind::Map: append_map_text(out, *value.if_map()); break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// ValueMap

ValueMap::ValueMap() = default;
// index_ holds positions, not pointers, so a memberwise copy fits its own entries_.
ValueMap::ValueMap(const ValueMap& other) = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap& other) = default;
ValueMap& ValueMap::operator=(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

// Going through set means that a repeated key keeps its first position and takes its last value:
// a=1, b=2, a=3 becomes a=3, b=2.
ValueMap::ValueMap(std::initializer_list<ValueMapEntry> entries) {
    for (const ValueMapEntry& entry : entries) set(entry.key, entry.value);
}

// The pointer leads into entries_, so erasing an entry may leave it on another entry or on none.
Value* ValueMap::find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

const Value* ValueMap::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

// value is an object of its own, so it may be copied from this same map even if adding the key
// moves the entries.
void ValueMap::set(std::string_view key, Value value) {
    (*this)[key] = std::move(value);
}

Value& ValueMap::operator[](std::string_view key) {
    if (Value* existing = find(key)) return *existing;
    // The size before push_back is the position the new entry will get, so the index is written
    // first. A missing key is added with a null value even if the caller only meant to read.
    index_.emplace(std::string(key), entries_.size());
    entries_.push_back({std::string(key), Value()});
    return entries_.back().value;
}

bool ValueMap::erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // The position is copied out because it is gone once the iterator is erased.
    size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // The entries behind the gap have moved down by one. After b is erased from a, b, c, the index
    // of c must go from 2 to 1 or lookups would run past the end. The cost grows with the number
    // of entries behind the erased one.
    for (size_t i = position; i < entries_.size(); ++i) index_.find(entries_[i].key)->second = i;
    return true;
}

void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

// Order does not count. Keys are unique, so with equal sizes it is enough to find each entry of
// one map in the other.
bool ValueMap::operator==(const ValueMap& other) const {
    if (size() != other.size()) return false;
    for (const ValueMapEntry& entry : entries_) {
        const Value* theirs = other.find(entry.key);
        if (!theirs || !(*theirs == entry.value)) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Value

int64_t real_to_int(double number, int64_t def) {
    // NaN fails both comparisons below and would reach the cast, where it is undefined.
    if (std::isnan(number)) return def;
    // INT64_MAX has no exact double, so the limit is tested against 2^63, the next real above it.
    if (number >= TWO_POW_63) return INT64_MAX;
    if (number <= -TWO_POW_63) return INT64_MIN;
    return static_cast<int64_t>(number);  // truncates toward zero
}

// Strings are not parsed: "12" gives def, as do null, lists and maps. A real NaN gives def too.
int64_t Value::as_int(int64_t def) const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Int: return std::get<int64_t>(data_);
    case Kind::Real: return real_to_int(std::get<double>(data_), def);
    default: return def;
    }
}

double Value::as_real(double def) const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
    // Whole numbers beyond 2^53 in size may be rounded.
    case Kind::Int: return static_cast<double>(std::get<int64_t>(data_));
    case Kind::Real: return std::get<double>(data_);
    default: return def;
    }
}

bool Value::as_bool(bool def) const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_);
    case Kind::Int: return std::get<int64_t>(data_) != 0;
    // NaN counts as true, since it differs from 0.0; -0.0 counts as false.
    case Kind::Real: return std::get<double>(data_) != 0.0;
    default: return def;
    }
}

std::string Value::as_string(std::string_view def) const {
    if (const std::string* text = if_string()) return *text;
    return std::string(def);
}

// Lookups can be chained: v["a"]["b"] gives null when "a" is missing or is not a map. Unlike the
// operator of ValueMap that returns a changeable reference, this adds no entry.
const Value& Value::operator[](std::string_view key) const {
    const ValueMap* map = if_map();
    const Value* found = map ? map->find(key) : nullptr;
    return found ? *found : null_value();
}

const Value& Value::element_at(int64_t index) const {
    const ValueList* list = if_list();
    // Negative indexes do not count from the end; they give null, like those at or past the size.
    if (!list || index < 0 || static_cast<uint64_t>(index) >= list->size()) return null_value();
    return (*list)[static_cast<size_t>(index)];
}

bool Value::contains(std::string_view key) const {
    const ValueMap* map = if_map();
    return map && map->contains(key);
}

size_t Value::size() const {
    if (const ValueList* list = if_list()) return list->size();
    if (const ValueMap* map = if_map()) return map->size();
    // A string also gives 0, not its length.
    return 0;
}

bool Value::set(std::string_view key, Value value) {
    // A null becomes a map on its first set, so nested data can be built from default values.
    // Other kinds are left as they are and the call returns false.
    if (is_null()) data_ = ValueMap();
    ValueMap* map = if_map();
    if (!map) return false;
    map->set(key, std::move(value));
    return true;
}

bool Value::erase(std::string_view key) {
    ValueMap* map = if_map();
    return map && map->erase(key);
}

bool Value::push_back(Value value) {
    // As in set, a null takes on the kind needed; the list pointer has to be fetched after this
    // change.
    if (is_null()) data_ = ValueList();
    ValueList* list = if_list();
    if (!list) return false;
    list->push_back(std::move(value));
    return true;
}

std::string Value::to_text() const {
    std::string out;
    append_text(out, *this, false);
    return out;
}

bool Value::operator==(const Value& other) const {
    Kind mine = kind();
    Kind theirs = other.kind();
    // 1 equals 1.0, but true does not equal 1: Int with Real is the one mixed pair that can match.
    if (mine == Kind::Int && theirs == Kind::Real) return int_equals_real(as_int(), other.as_real());
    if (mine == Kind::Real && theirs == Kind::Int) return int_equals_real(other.as_int(), as_real());
    if (mine != theirs) return false;
    // Same kind: the variant compares the held values (doubles by IEEE rules).
    return data_ == other.data_;
}

std::string real_to_plain_text(double number) {
    // NaN and infinities have no digits for parse_scientific to collect, so they must be dealt
    // with before the digit search.
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    ShortestDigits shortest = shortest_digits(number);
    std::string text = shortest.negative ? "-" : "";
    const std::string& digits = shortest.digits;
    int whole_digits = shortest.exponent + 1;  // digits before the point
    int count = static_cast<int>(digits.size());
    // For 0.05 the digits are "5" and the exponent -2, so whole_digits is -1 and one zero goes
    // between "0." and the 5.
    if (whole_digits <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-whole_digits), '0');
        text += digits;
    } else if (whole_digits >= count) {
        // 1500 has digits "15" and whole_digits 4, so two zeros follow. The ".0" keeps a whole
        // real distinct from an int in the text; zero comes out as "0.0".
        text += digits;
        text.append(static_cast<size_t>(whole_digits - count), '0');
        text += ".0";
    } else {
        // The point falls inside the digits: 12.5 has "125" and whole_digits 2, which splits into
        // "12" and "5".
        text.append(digits, 0, static_cast<size_t>(whole_digits));
        text += '.';
        text.append(digits, static_cast<size_t>(whole_digits));
    }
    return text;
}

}  // namespace zf
