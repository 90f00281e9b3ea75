// Helpers shared by the game-state tests: a fixture with its own per-user folder and game
// root, a test clock, a fixed seed and captured console lines; and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/sha256.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "state/global.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

// 2025-03-14 12:00:00 UTC (the test clock's zone is UTC).
inline constexpr double MARCH_14_NOON = 1741953600.0;
inline constexpr double ONE_DAY = 86400.0;

inline void write_bytes(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A progression file around a payload text, signed with the build's salt (or another one).
inline std::string signed_envelope(const std::string& payload, const std::string& salt = settings::SAVE_SALT) {
    ValueMap envelope;
    envelope.set("payload", payload);
    envelope.set("signature", sha256_hex(payload + salt));
    return json_write(envelope);
}

// The profile a progression file holds, whatever its envelope.
inline Value stored_profile(const std::string& file_text) {
    Value envelope = json_parse(file_text).value;
    return json_parse(envelope["payload"].as_string()).value;
}

class StateTest : public ::testing::Test {
protected:
    StateTest() {
        files_set_user_dir(user.path());
        files_set_game_root(root.path());
        clock_set(&clock);
        rand_seed(20250314);
    }
    ~StateTest() override {
        engine.reset();
        state.reset();
        clock_set(nullptr);
        files_set_user_dir("");
        files_set_game_root("");
    }

    // The shared state added to a running engine, as the app does: the start-up runs.
    Global& start() {
        engine.reset();
        engine = std::make_unique<Engine>();
        return *engine->add_global(std::make_unique<Global>());
    }
    // The shared state on its own, without the start-up (and without an engine).
    Global& bare() {
        state.reset();
        state = std::make_unique<Global>();
        return *state;
    }

    std::string user_file(std::string_view name) const { return user.file(name); }
    bool user_file_exists(std::string_view name) const { return std::filesystem::exists(user.file(name)); }
    void write_user_file(std::string_view name, std::string_view bytes) const { write_bytes(user.file(name), bytes); }
    std::string read_user_file(std::string_view name) const { return read_bytes(user.file(name)); }
    void remove_user_file(std::string_view name) const { std::filesystem::remove(user.file(name)); }

    bool logged(std::string_view line) const { return console.has(line); }
    int count_logged(std::string_view line) const { return console.count(line); }
    bool logged_starting(std::string_view prefix) const { return console.has_line_starting(prefix); }

    TempFolder user;
    TempFolder root;
    TestClock clock{MARCH_14_NOON};
    LogCapture console;
    std::vector<std::string>& lines = console.lines;  // what the game logged since the test began
    std::unique_ptr<Global> state;
    std::unique_ptr<Engine> engine;
};

}  // namespace zf::test
