// Theme rows.
#include "state/content/themes.h"

namespace zf {

namespace {

// Holds the colour themes as one constexpr table and looks rows up in it. The lookups hand out
// pointers and references into that table, so they stay valid for the whole run and callers
// neither copy nor free them. A new theme is one more row, and its place decides where it is
// offered.
constexpr Color rgb(int r, int g, int b, int a = 255) { return Color::rgba8(r, g, b, a); }

// Columns: name, bg_top, bg_bottom, pitch_1, pitch_2, panel, accent.
constexpr ThemeRecord THEME_ROWS[] = {
    {"Pembe", rgb(255, 180, 200), rgb(60, 10, 30), rgb(90, 20, 50), rgb(120, 30, 70), rgb(30, 5, 15, 230),
     rgb(255, 0, 150)},
    {"Turkuaz", rgb(150, 230, 230), rgb(0, 50, 50), rgb(0, 80, 80), rgb(0, 110, 110), rgb(5, 25, 25, 230),
     rgb(0, 255, 200)},
    {"Yeşil", rgb(160, 200, 160), rgb(10, 40, 15), rgb(15, 60, 20), rgb(25, 80, 30), rgb(5, 20, 10, 230),
     rgb(0, 250, 154)},
    {"Mavi", rgb(150, 170, 200), rgb(0, 18, 40), rgb(0, 18, 40), rgb(0, 35, 75), rgb(5, 10, 20, 230),
     rgb(255, 100, 0)},
    {"Mor", rgb(180, 150, 220), rgb(30, 10, 50), rgb(45, 15, 80), rgb(60, 25, 110), rgb(20, 5, 30, 230),
     rgb(0, 255, 255)},
    {"Siyah", rgb(100, 100, 100), rgb(10, 10, 10), rgb(20, 20, 20), rgb(40, 40, 40), rgb(15, 15, 15, 230),
     rgb(0, 255, 255)},
};

}  // namespace

std::span<const ThemeRecord> themes() { return THEME_ROWS; }

const ThemeRecord* find_theme(std::string_view name) {
    for (const ThemeRecord& theme : THEME_ROWS) {
        if (theme.name == name) return &theme;
    }
    return nullptr;
}

const ThemeRecord& find_theme_or(std::string_view name, std::string_view fallback) {
    if (const ThemeRecord* theme = find_theme(name)) return *theme;
    // Reached only when the name misses, as with an old saved theme name; the fallback's row must
    // exist because the result is dereferenced directly.
    return *find_theme(fallback);
}

}  // namespace zf
