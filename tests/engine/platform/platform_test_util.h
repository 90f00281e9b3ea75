// Helpers shared by the platform tests: temporary folders, captured console lines, and a
// per-user folder of the test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zf {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zf-platform-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = std::string(made) + "/";
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in '/'.
    const std::string& path() const { return path_; }

    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::string path_;
};

// Collects every console line while it exists (and keeps the console quiet).
class LogCapture {
public:
    LogCapture() {
        log_set_quiet(true);
        log_set_hook([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        log_set_hook(nullptr);
        log_set_quiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has_line_starting(std::string_view prefix) const {
        for (const std::string& line : lines)
            if (line.starts_with(prefix)) return true;
        return false;
    }

    std::vector<std::string> lines;
};

// Points the per-user folder at a temporary folder for the scope's lifetime.
class UserFolderScope {
public:
    UserFolderScope() { files_set_user_dir(folder.path()); }
    ~UserFolderScope() { files_set_user_dir(""); }

    TempFolder folder;
};

}  // namespace zf
