// Themes: the look of controls by name.
//
// A control asks for its fonts, font sizes, colours, constants, style boxes and icons by name
// ("font_color", "normal", "separation"). The answer is the control's own override when it has
// one, else the entry of the process-wide default theme under the control's type ("Button",
// "Label"), else the theme's general default (font, font size) or a neutral value (transparent
// colour, 0, no style, no icon). The default theme is the engine's own plain look; the game
// sets its font with ui_set_default_font and restyles controls through overrides.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/style_box.h"

namespace zf {

// Values of one kind by name: the per-control overrides.
template <class T>
class NamedValues {
public:
    const T* find(std::string_view name) const {
        for (const auto& [key, value] : entries_)
            if (key == name) return &value;
        return nullptr;
    }
    void set(std::string_view name, T value) {
        for (auto& [key, old] : entries_)
            if (key == name) {
                old = std::move(value);
                return;
            }
        entries_.emplace_back(std::string(name), std::move(value));
    }
    // True when there was an entry to remove.
    bool remove(std::string_view name) {
        return std::erase_if(entries_, [name](const auto& entry) { return entry.first == name; }) > 0;
    }

private:
    std::vector<std::pair<std::string, T>> entries_;
};

// Values of one kind by control type and name: the default theme's tables.
template <class T>
class TypedValues {
public:
    const T* find(std::string_view type, std::string_view name) const {
        auto by_type = types_.find(type);
        if (by_type == types_.end()) return nullptr;
        return by_type->second.find(name);
    }
    void set(std::string_view type, std::string_view name, T value) {
        auto by_type = types_.find(type);
        if (by_type == types_.end()) by_type = types_.emplace(std::string(type), NamedValues<T>{}).first;
        by_type->second.set(name, std::move(value));
    }

private:
    std::map<std::string, NamedValues<T>, std::less<>> types_;
};

// Everything a theme or a control's overrides can hold.
struct ThemeItems {
    NamedValues<std::shared_ptr<Font>> fonts;
    NamedValues<float> font_sizes;
    NamedValues<Color> colors;
    NamedValues<float> constants;
    NamedValues<std::shared_ptr<StyleBox>> styles;
    NamedValues<TextureId> icons;
};

class Theme {
public:
    std::shared_ptr<Font> default_font;  // when neither the control nor its type names one
    float default_font_size = 16;

    TypedValues<std::shared_ptr<Font>> fonts;
    TypedValues<float> font_sizes;
    TypedValues<Color> colors;
    TypedValues<float> constants;
    TypedValues<std::shared_ptr<StyleBox>> styles;
    TypedValues<TextureId> icons;
};

// The process-wide default theme, built with the engine's plain look on first use.
Theme& default_theme();

// Sets the default font from its face files, primary first (the rest is the fallback chain
// for glyphs the primary lacks). A face that does not load is logged and left out.
void ui_set_default_font(const std::vector<std::string>& face_paths);

// The font used when nothing else names one; never null (it may draw nothing when no face
// loaded).
std::shared_ptr<Font> ui_default_font();

}  // namespace zf
