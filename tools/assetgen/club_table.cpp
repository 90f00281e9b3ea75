/*
 * Turns tab-separated lines into badge specs and blank-separated text into a set of codes. Each
 * table line passes from the file reader to the line parser and on to the colour parser; a failure
 * comes back as false with a reason, which the file reader logs with the line number. A bad line
 * costs only itself, and the table reader fails only when the file cannot be opened.
 */
#include "tools/assetgen/club_table.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace zf {

namespace {

std::string trim(const std::string& text) {
    // Including \r keeps a Windows line ending from sticking to the last field.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool parse_hex_colour(const std::string& text, Rgba& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        int digit = hex_digit(text[i]);
        if (digit < 0) return false;
        // Each digit shifts the earlier ones up by four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
        // The output is written only after all six digits have passed.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    out = Rgba::hex(value);
    return true;
}

bool parse_club_line(const std::string& line, BadgeSpec& out, std::string& error) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    // An empty field between two tabs is kept, but std::getline yields nothing after a trailing
    // tab, so "A<TAB>B<TAB>" counts as two fields.
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(trim(field));
    if (fields.size() != 3) {
        error = "expected CODE, primary and secondary colour separated by tabs, found " +
                std::to_string(fields.size()) + " field(s)";
        return false;
    }
    // Codes end up in file names, so path separators, dots and inner spaces are refused.
    if (fields[0].empty() || fields[0].find_first_of("/\\ .") != std::string::npos) {
        error = "'" + fields[0] + "' is not a usable short code";
        return false;
    }
    for (int k = 1; k <= 2; ++k) {
        // The primary colour is already stored when the secondary one fails, so a caller must
        // discard the spec on false.
        Rgba& colour = k == 1 ? out.primary : out.secondary;
        if (!parse_hex_colour(fields[k], colour)) {
            error = "'" + fields[k] + "' is not a #rrggbb colour";
            return false;
        }
    }
    out.code = fields[0];
    return true;
}

bool read_club_table(const std::string& path, std::vector<BadgeSpec>& out) {
    std::ifstream file(path);
    if (!file) {
        log_line("[Assets] cannot open club list " + path);
        return false;
    }
    std::set<std::string> seen;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::string content = trim(line);
        if (content.empty() || content.rfind("//", 0) == 0) continue;
        BadgeSpec spec;
        std::string error;
        // The untrimmed line is passed on because trimming would swallow a leading tab and turn an
        // empty code into a wrong field count.
        if (!parse_club_line(line, spec, error)) {
            log_line("[Assets] " + path + ":" + std::to_string(number) + ": " + error + "; line skipped");
            continue;
        }
        // Codes are recorded only after a line has parsed, so a malformed line does not block a
        // later good one with the same code.
        if (!seen.insert(spec.code).second) {
            log_line("[Assets] " + path + ":" + std::to_string(number) + ": code " + spec.code +
                     " listed again; the first line wins");
            continue;
        }
        out.push_back(spec);
    }
    return true;
}

std::set<std::string> read_code_list(const std::string& path) {
    std::set<std::string> codes;
    std::ifstream file(path);
    if (!file) {
        // A missing file gives an empty set, just as an empty file does; only the log tells them
        // apart.
        log_line("[Assets] cannot open code list " + path);
        return codes;
    }
    for (std::string code; file >> code;) codes.insert(code);
    return codes;
}

}  // namespace zf
