// The menu's small builders: the labelled text, section headers, the settings sliders and
// the ON/OFF toggle.
#include "menu/main_menu.h"

#include "engine/ui/ui.h"

namespace zf {

Label* MainMenu::create_label_node(const std::string& /*key*/, Color /*color*/, float /*font_size*/) { return nullptr; }

void MainMenu::add_section_header(VBoxContainer& /*column*/, const std::string& /*key*/) {}

void MainMenu::add_slider_to_grid(GridContainer& /*grid*/, const std::string& /*id*/, const std::string& /*key*/,
                                  double /*value*/, double /*min_value*/, double /*max_value*/) {}

void MainMenu::add_magnetic_slider_to_vbox(Control& /*parent*/, const std::string& /*id*/,
                                           const std::string& /*key*/, double /*value*/) {}

void MainMenu::apply_modern_slider(HSlider& /*slider*/) {}

void MainMenu::add_centered_toggle_to_vbox(Control& /*parent*/, const std::string& /*id*/,
                                           const std::string& /*key*/, bool /*state*/) {}

}  // namespace zf
