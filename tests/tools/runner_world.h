// A world for the runner tests: the match tests' world (headless engine on the virtual
// clock, the shared state in a per-user folder of the test's own, a game root of its own)
// plus helpers to start a runner screen and run it until it quits.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "match/match_world.h"

namespace zf::test {

class RunnerWorld : public MatchWorld {
public:
    // Places the runner as the screen; its start-up runs in this frame.
    template <class Runner>
    Runner* open_runner(std::unique_ptr<Node> runner, std::string_view path) {
        engine->change_screen_to(std::move(runner), std::string(path));
        engine->step_frame();
        return dynamic_cast<Runner*>(engine->current_screen());
    }
    // Frames until the engine is asked to quit; false when max_frames ran out first.
    bool run_until_quit(int max_frames) {
        return engine->step_until([this] { return engine->quit_requested(); }, max_frames);
    }
    void write_root_file(std::string_view relative, std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(file(relative)).parent_path());
        ASSERT_TRUE(files_write_atomic(relative, text, FileArea::game_root));
    }
    std::optional<std::string> read_root_file(std::string_view relative) const {
        return files_read_text(relative, FileArea::game_root);
    }
};

}  // namespace zf::test
