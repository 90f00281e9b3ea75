// Folders a test owns: a fresh temporary folder removed with everything in it, and a scope
// that points the per-user folder at one for its lifetime.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/platform/files.h"

namespace zf::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zf-test-XXXXXX").string();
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
    // A path inside the folder; the file need not exist.
    std::string file(std::string_view name) const { return path_ + std::string(name); }

    // The names of what the folder holds, in no particular order.
    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::string path_;
};

// Points the per-user folder at a temporary folder for the scope's lifetime.
class UserFolderScope {
public:
    UserFolderScope() { files_set_user_dir(folder.path()); }
    ~UserFolderScope() { files_set_user_dir(""); }
    UserFolderScope(const UserFolderScope&) = delete;
    UserFolderScope& operator=(const UserFolderScope&) = delete;

    TempFolder folder;
};

}  // namespace zf::test
