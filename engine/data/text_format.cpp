// The small printf-like formatter behind text_format.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/data/text.h"

namespace zf {

namespace {

constexpr int MAX_WIDTH = 256;
constexpr int MAX_PRECISION = 40;

struct Spec {
    bool plus = false;       // always show the sign of a number
    bool zero_pad = false;   // pad numbers with zeros after the sign instead of blanks
    int width = 0;
    int precision = -1;      // -1: none given
    char conversion = '\0';  // s, d, f or %; '\0' when the text is no specifier
};

// Reads digits at format[pos], clamped to limit.
int read_number(std::string_view format, size_t& pos, int limit) {
    int number = 0;
    for (; pos < format.size() && format[pos] >= '0' && format[pos] <= '9'; ++pos) {
        number = std::min(limit, number * 10 + (format[pos] - '0'));
    }
    return number;
}

// Parses the specifier whose '%' is at format[pos]; pos ends just past it.
Spec read_spec(std::string_view format, size_t& pos) {
    Spec spec;
    ++pos;
    for (; pos < format.size() && (format[pos] == '+' || format[pos] == '0'); ++pos) {
        (format[pos] == '+' ? spec.plus : spec.zero_pad) = true;
    }
    spec.width = read_number(format, pos, MAX_WIDTH);
    if (pos < format.size() && format[pos] == '.') {
        ++pos;
        spec.precision = read_number(format, pos, MAX_PRECISION);
    }
    if (pos < format.size()) {
        char c = format[pos];
        if (c == 's' || c == 'd' || c == 'f' || c == '%') {
            spec.conversion = c;
            ++pos;
        }
    }
    return spec;
}

// Pads body to the width; zero padding goes between the sign and the digits.
void append_padded(std::string& out, std::string_view body, const Spec& spec, bool zeros_allowed) {
    size_t width = static_cast<size_t>(spec.width);
    size_t fill = width > body.size() ? width - body.size() : 0;
    if (spec.zero_pad && zeros_allowed) {
        size_t sign = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
        out.append(body.substr(0, sign));
        out.append(fill, '0');
        out.append(body.substr(sign));
    } else {
        out.append(fill, ' ');
        out.append(body);
    }
}

std::string whole_number_text(int64_t number, bool plus) {
    std::string body = std::to_string(number);
    if (plus && number >= 0) body.insert(body.begin(), '+');
    return body;
}

std::string real_text(double number, int precision, bool plus) {
    std::string body;
    if (std::isnan(number)) {
        body = "nan";
    } else if (std::isinf(number)) {
        body = number < 0 ? "-inf" : "inf";
    } else {
        char buffer[512];  // 309 whole digits at most, a point and MAX_PRECISION decimals
        std::snprintf(buffer, sizeof(buffer), "%.*f", precision, number);
        body = buffer;
        // Whatever the C locale's point is, ours is '.'.
        for (char& c : body) {
            if (c != '-' && (c < '0' || c > '9')) c = '.';
        }
    }
    if (plus && body[0] != '-') body.insert(body.begin(), '+');
    return body;
}

// Writes one argument; false when its kind does not fit the conversion.
bool append_argument(std::string& out, const Spec& spec, const Value& arg) {
    switch (spec.conversion) {
    case 's':
        append_padded(out, arg.to_text(), spec, false);
        return true;
    case 'd':
        if (!arg.is_number()) return false;
        append_padded(out, whole_number_text(arg.as_int(), spec.plus), spec, true);
        return true;
    case 'f': {
        if (!arg.is_number()) return false;
        int precision = spec.precision < 0 ? 6 : spec.precision;
        double number = arg.as_real();
        append_padded(out, real_text(number, precision, spec.plus), spec, std::isfinite(number));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

std::string text_format_values(std::string_view format, std::span<const Value> args) {
    std::string out;
    out.reserve(format.size());
    size_t next_arg = 0;
    for (size_t pos = 0; pos < format.size();) {
        if (format[pos] != '%') {
            out += format[pos++];
            continue;
        }
        size_t start = pos;
        Spec spec = read_spec(format, pos);
        std::string_view as_written = format.substr(start, pos - start);
        if (spec.conversion == '%') {
            out += '%';
        } else if (spec.conversion == '\0' || next_arg >= args.size()) {
            out.append(as_written);
        } else if (!append_argument(out, spec, args[next_arg++])) {
            out.append(as_written);
        }
    }
    return out;
}

}  // namespace zf
