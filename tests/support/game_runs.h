// The game binary run as a shell runs it, for the tests that drive the real program: what it
// prints (standard output and error together) and the exit code it ends with.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zf::test {

struct RunResult {
    int exit_code = -1;
    std::string output;
};

inline std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string game_binary() { return std::string(ZF_BUILD_DIR) + "/app/zorvan-futbol"; }

// Runs the game with the arguments on the given player's folder. A run that does not end
// within two minutes is stopped (exit code 124), so a run that never quits fails its test.
inline RunResult run_game(const std::vector<std::string>& args, const std::string& user_dir) {
    std::string command = "ZF_USER_DIR=" + shell_quoted(user_dir) + " timeout 120 " + shell_quoted(game_binary());
    for (const std::string& a : args) command += " " + shell_quoted(a);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, got);
    const int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace zf::test
