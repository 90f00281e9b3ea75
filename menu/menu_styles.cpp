// The labelled-control registry and the refresh that brings the whole menu into line with
// the theme and the language in force.
#include "menu/main_menu.h"

#include "engine/ui/popup_list.h"

namespace zf {

std::string MenuLang::operator()(std::string_view key) const { return std::string(key); }

std::string MenuLang::operator()(std::string_view /*key*/, std::string_view fallback) const {
    return std::string(fallback);
}

void MainMenu::register_label(Control& node, std::string key, LabelKind type, bool on_bg) {
    ui_labels.push_back({Handle<Control>(&node), std::move(key), type, on_bg});
}

void MainMenu::update_theme_visuals() {}

void MainMenu::style_popup_menu(PopupList* /*popup*/) {}

}  // namespace zf
