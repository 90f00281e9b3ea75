// A dynamic value: null, flag, whole number (int64), real (double), UTF-8 text, list, or a
// map with text keys that keeps insertion order. This is what the game's tables, save
// files and JSON documents hold in memory.
//
// Copying a Value copies everything beneath it. Reading never fails: a missing key, an
// index out of range or a value of another kind gives the caller's default (or null).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace zf {

class Value;
struct ValueMapEntry;
using ValueList = std::vector<Value>;

// Text keys to values, iterated in insertion order. Lookups go through a hash index so
// maps of a few hundred entries stay quick. Overwriting a key keeps its position.
class ValueMap {
public:
    using Entries = std::vector<ValueMapEntry>;

    ValueMap();
    ValueMap(std::initializer_list<ValueMapEntry> entries);
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(const ValueMap& other);
    ValueMap& operator=(ValueMap&& other) noexcept;
    ~ValueMap();

    size_t size() const;
    bool empty() const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // The value under key, or nullptr.
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;

    // Inserts at the end, or overwrites in place when the key exists.
    void set(std::string_view key, Value value);
    // The value under key, inserting null at the end when it is missing.
    Value& operator[](std::string_view key);
    // Removes key; later entries keep their order. Returns whether it was there.
    bool erase(std::string_view key);
    void clear();

    Entries::const_iterator begin() const;
    Entries::const_iterator end() const;
    // Mutable iteration lets callers change values; keys must not be changed through it.
    Entries::iterator begin();
    Entries::iterator end();

    // Same keys with equal values; the order of the keys does not matter.
    bool operator==(const ValueMap& other) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    void rebuild_index();

    Entries entries_;
    Index index_;  // key -> position in entries_
};

class Value {
public:
    enum class Kind { Null, Bool, Int, Real, String, List, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data_(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : data_(clamp_to_int64(number)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text ? text : "")) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(ValueList list) : data_(std::move(list)) {}
    Value(ValueMap map) : data_(std::move(map)) {}
    // Other pointers would silently become a flag.
    template <typename T>
        requires(!std::same_as<std::remove_cv_t<T>, char>)
    Value(T*) = delete;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_bool() const { return kind() == Kind::Bool; }
    bool is_int() const { return kind() == Kind::Int; }
    bool is_real() const { return kind() == Kind::Real; }
    bool is_number() const { return is_int() || is_real(); }
    bool is_string() const { return kind() == Kind::String; }
    bool is_list() const { return kind() == Kind::List; }
    bool is_map() const { return kind() == Kind::Map; }

    // Conversions as a script would make them. Numbers and flags convert to a whole number
    // (a real truncates toward zero; beyond the int64 range it clamps to the nearest
    // limit; NaN gives def) and to a real; any other kind gives def.
    int64_t as_int(int64_t def = 0) const;
    double as_real(double def = 0.0) const;
    // A flag as is; a number is true unless it is 0; any other kind gives def.
    bool as_bool(bool def = false) const;
    // Text only; no other kind converts (to_text() does that).
    std::string as_string(std::string_view def = {}) const;

    // Direct access to the held container or text, nullptr for another kind.
    ValueList* if_list() { return std::get_if<ValueList>(&data_); }
    const ValueList* if_list() const { return std::get_if<ValueList>(&data_); }
    ValueMap* if_map() { return std::get_if<ValueMap>(&data_); }
    const ValueMap* if_map() const { return std::get_if<ValueMap>(&data_); }
    const std::string* if_string() const { return std::get_if<std::string>(&data_); }

    // Element lookup; null when this is not a map/list or the key/index is missing.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key ? key : "")]; }
    template <std::integral T>
    const Value& operator[](T index) const { return element_at(static_cast<int64_t>(index)); }
    bool contains(std::string_view key) const;
    // Number of list elements or map entries; 0 for other kinds.
    size_t size() const;

    // Writing into a map or list. A null value becomes an empty map or list first; on any
    // other kind these do nothing and return false.
    bool set(std::string_view key, Value value);
    bool erase(std::string_view key);
    bool push_back(Value value);

    // Readable text: null, true/false, 3, 3.0, 0.55, texts as they are (quoted inside
    // lists and maps), [1, 2], {"a": 1}.
    std::string to_text() const;

    // Deep equality. Whole numbers and reals compare by numeric value (3 == 3.0); maps
    // ignore key order; NaN equals nothing.
    bool operator==(const Value& other) const;

private:
    const Value& element_at(int64_t index) const;

    template <std::integral T>
    static int64_t clamp_to_int64(T number) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            constexpr auto max = static_cast<T>(INT64_MAX);
            return number > max ? INT64_MAX : static_cast<int64_t>(number);
        } else {
            return static_cast<int64_t>(number);
        }
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, ValueList, ValueMap> data_;
};

struct ValueMapEntry {
    std::string key;
    Value value;
};

inline size_t ValueMap::size() const { return entries_.size(); }
inline bool ValueMap::empty() const { return entries_.empty(); }
inline ValueMap::Entries::const_iterator ValueMap::begin() const { return entries_.begin(); }
inline ValueMap::Entries::const_iterator ValueMap::end() const { return entries_.end(); }
inline ValueMap::Entries::iterator ValueMap::begin() { return entries_.begin(); }
inline ValueMap::Entries::iterator ValueMap::end() { return entries_.end(); }

// A real as a whole number: truncated toward zero, clamped to the int64 range beyond it,
// def for NaN. The one conversion of reals that may hold anything (stored numbers).
int64_t real_to_int(double number, int64_t def = 0);

// Shortest decimal text that reads back to the same double, in plain notation without an
// exponent; whole numbers keep a ".0" so they read as reals ("3.0", "0.55", "-1e-7" is
// "-0.0000001"). Infinities and NaN give "inf", "-inf" and "nan".
std::string real_to_plain_text(double number);

}  // namespace zf
