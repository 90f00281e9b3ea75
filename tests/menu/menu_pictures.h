// Pictures of the main menu drawn by the real headless renderer, in a short (720 x 1280) or a
// tall (720 x 1560) window, each also written to <build>/menu_shots/ for a person to open.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu_world.h"
#include "support/headless_pictures.h"
#include "support/pixels.h"

namespace zf::test {

// The window height is the test's parameter.
class MenuPictures : public ::testing::TestWithParam<float> {
protected:
    MenuWorld world{GetParam()};
    HeadlessPictures pictures;
    MainMenu* menu = nullptr;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, 720, int(GetParam()), "menu_shots"))
            GTEST_SKIP() << "no headless renderer here";
        menu = world.open_menu();
    }

    // Draws one more frame and keeps it, also as a PNG named after the state and the height.
    const Image& take(const std::string& name) { return pictures.take(name + "_" + std::to_string(int(GetParam()))); }
    Vec2 inside(const Control* control, Vec2 offset) const { return control->global_rect().pos() + offset; }
};

}  // namespace zf::test
