// The labelled-control registry and the refresh that brings the whole menu into line with
// the theme and the language in force.
#include "menu/main_menu.h"

#include "engine/ui/popup_list.h"
#include "menu/menu_texts.h"
#include "state/global.h"

namespace zf {

std::string MenuLang::operator()(std::string_view key) const { return menu_text(global().current_lang, key); }

std::string MenuLang::operator()(std::string_view key, std::string_view fallback) const {
    return menu_text(global().current_lang, key, fallback);
}

void MainMenu::register_label(Control& node, std::string key, LabelKind type, bool on_bg) {
    ui_labels.push_back({Handle<Control>(&node), std::move(key), type, on_bg});
}

void MainMenu::update_theme_visuals() {}

void MainMenu::style_popup_menu(PopupList* /*popup*/) {}

}  // namespace zf
