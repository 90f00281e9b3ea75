// JSON through nlohmann-json's SAX reader: we build Values directly, so numbers become
// reals as they arrive, keys keep document order and the nesting depth is checked on the
// way down. The writer is our own: the formatting rules (sorted keys, "3.0" for whole
// reals, plain decimals) are ours, not the library's defaults.
#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/utf8.h"

namespace zf {

namespace {

using Json = nlohmann::json;

// ---------------------------------------------------------------------------------------
// Reading

// Builds the tree from SAX events. Open containers live on a stack and move into their
// parent when they close, so no pointer into a growing container is ever held.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value root;
    std::string error;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Value(ValueMap())); }
    bool key(string_t& key) override {
        open_.back().pending_key = std::move(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value(ValueList())); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        return fail(ex.what());
    }

private:
    struct OpenContainer {
        Value container;
        std::string pending_key;  // the key the next value goes under, for objects
    };

    // Takes anything a Value is made from and builds it in place: moving finished
    // temporaries around trips GCC 12's variant false positives of -Wmaybe-uninitialized.
    template <typename T>
    bool add(T&& item) {
        if (open_.empty()) {
            root = Value(std::forward<T>(item));
            return true;
        }
        OpenContainer& top = open_.back();
        if (ValueMap* map = top.container.if_map()) {
            (*map)[top.pending_key] = Value(std::forward<T>(item));
        } else {
            top.container.if_list()->emplace_back(std::forward<T>(item));
        }
        return true;
    }

    bool open(Value container) {
        if (open_.size() >= static_cast<size_t>(JSON_MAX_DEPTH)) {
            return fail("nesting deeper than " + std::to_string(JSON_MAX_DEPTH) + " levels");
        }
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        Value finished = std::move(open_.back().container);
        open_.pop_back();
        return add(std::move(finished));
    }

    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    std::vector<OpenContainer> open_;
};

JsonKind kind_of_document(const Value& root) {
    if (root.is_map()) return JsonKind::Object;
    if (root.is_list()) return JsonKind::Array;
    return JsonKind::Other;
}

// ---------------------------------------------------------------------------------------
// Writing

void write_value(std::string& out, const Value& value);

void write_escaped_byte(std::string& out, unsigned char byte) {
    static constexpr char HEX[] = "0123456789abcdef";
    switch (byte) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        out += "\\u00";
        out += HEX[byte >> 4];
        out += HEX[byte & 0xF];
    }
}

void write_string(std::string& out, std::string_view text) {
    out += '"';
    for (size_t pos = 0; pos < text.size();) {
        auto byte = static_cast<unsigned char>(text[pos]);
        if (byte >= 0x80) {
            utf8_append(out, utf8_next(text, pos));  // re-encoding turns bad bytes into U+FFFD
            continue;
        }
        if (byte < 0x20 || byte == '"' || byte == '\\') {
            write_escaped_byte(out, byte);
        } else {
            out += static_cast<char>(byte);
        }
        ++pos;
    }
    out += '"';
}

void write_list(std::string& out, const ValueList& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        write_value(out, list[i]);
    }
    out += ']';
}

void write_map(std::string& out, const ValueMap& map) {
    // std::string compares bytes as unsigned char, and UTF-8 byte order is code-point order.
    std::vector<const ValueMapEntry*> sorted;
    sorted.reserve(map.size());
    for (const ValueMapEntry& entry : map) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->key < b->key; });

    out += '{';
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0) out += ',';
        write_string(out, sorted[i]->key);
        out += ':';
        write_value(out, sorted[i]->value);
    }
    out += '}';
}

void write_real(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";  // JSON has no infinities or NaN
        return;
    }
    out += real_to_plain_text(number);
}

void write_value(std::string& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Bool: out += value.as_bool() ? "true" : "false"; break;
    case Value::Kind::Int: out += std::to_string(value.as_int()); break;
    case Value::Kind::Real: write_real(out, value.as_real()); break;
    case Value::Kind::String: write_string(out, *value.if_string()); break;
    case Value::Kind::List: write_list(out, *value.if_list()); break;
    case Value::Kind::Map: write_map(out, *value.if_map()); break;
    }
}

}  // namespace

JsonParseResult json_parse(std::string_view text) {
    JsonParseResult result;
    ValueBuilder builder;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {  // the reader reports through the builder; this is out of memory
        builder.error = ex.what();
    }
    if (!parsed) {
        result.error = builder.error.empty() ? "invalid JSON" : builder.error;
        return result;
    }
    result.kind = kind_of_document(builder.root);
    result.value = std::move(builder.root);
    return result;
}

std::string json_write(const Value& value) {
    std::string out;
    write_value(out, value);
    return out;
}

}  // namespace zf
