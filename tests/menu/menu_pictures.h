// Pictures of the main menu drawn by the real headless renderer, in a short (720 x 1280) or a
// tall (720 x 1560) window, each also written to <build>/menu_shots/ for a person to open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/sdl/sdl_backend.h"
#include "menu_world.h"
#include "support/pixels.h"

namespace zf::test {

// The window height is the test's parameter.
class MenuPictures : public ::testing::TestWithParam<float> {
protected:
    MenuWorld world{GetParam()};
    SdlBackend backend;
    Image shot;
    bool capture = false;
    MainMenu* menu = nullptr;

    void SetUp() override {
        EngineConfig headless;
        headless.headless = true;
        headless.window_width = 720;
        headless.window_height = int(GetParam());
        if (!backend.open(headless, "menu")) GTEST_SKIP() << "no headless renderer here";
        world.engine->draw_pass = [this] {
            compositor().build(world.engine->root(), world.frame_list);
            backend.render(world.frame_list, {0, 0, 0, 1});
            if (capture) shot = backend.read_frame();
            backend.present();
        };
        menu = world.open_menu();
    }
    void TearDown() override { backend.close(); }

    // Draws one more frame and keeps it, also as a PNG named after the state and the height.
    const Image& take(const std::string& name) {
        capture = true;
        world.frames();
        capture = false;
        const std::string folder = std::string(ZF_BUILD_DIR) + "/menu_shots";
        std::filesystem::create_directories(folder);
        image_write_png(shot, folder + "/" + name + "_" + std::to_string(int(GetParam())) + ".png");
        return shot;
    }
    Vec2 inside(const Control* control, Vec2 offset) const { return control->global_rect().pos() + offset; }
};

}  // namespace zf::test
