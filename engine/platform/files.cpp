// Files: per-user folder and game root, whole-file reads and crash-safe writes.
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/web_glue.h"
#else
#include <SDL.h>
#endif

#include "engine/core/log.h"

namespace zf {

namespace {

// In the browser the persistent store is mounted here by the web start-up.
[[maybe_unused]] constexpr const char* WEB_USER_MOUNT = "/userdata/";

std::string g_user_dir_override;
std::string g_game_root = "./";

std::string with_trailing_slash(std::string_view path) {
    std::string result(path);
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

std::string default_user_dir() {
#ifdef __EMSCRIPTEN__
    return WEB_USER_MOUNT;
#else
    // SDL creates the folder; it can only fail without a home folder or on a read-only disk.
    char* pref = SDL_GetPrefPath("VelmorStudio", "ZorvanFutbol");
    if (!pref) {
        static bool reported = false;
        if (!reported) log_line(std::string("[Files] no per-user folder (") + SDL_GetError() + "), using ./");
        reported = true;
        return "./";
    }
    std::string path = with_trailing_slash(pref);
    SDL_free(pref);
    return path;
#endif
}

std::string error_text(int error_number) { return std::strerror(error_number); }

// Reads a whole file; nothing when it cannot be opened or read (a folder, a missing file).
std::optional<std::string> read_whole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string content;
    char buffer[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return content;
}

// Writes the content to a fresh file and pushes it to the disk; the reason on failure.
std::string write_and_sync(const std::string& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return error_text(errno);
    std::string reason;
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size()) reason = error_text(errno);
    if (reason.empty() && std::fflush(file) != 0) reason = error_text(errno);
    if (reason.empty() && ::fsync(fileno(file)) != 0) reason = error_text(errno);
    if (std::fclose(file) != 0 && reason.empty()) reason = error_text(errno);
    return reason;
}

// A rename is only durable once the folder holding it is synced too.
void sync_folder_of(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// In the browser the per-user folder is held in memory and copied to the browser's store
// after every change, so a closed tab loses nothing that was written.
void persist_change(FileArea area) {
#ifdef __EMSCRIPTEN__
    if (area == FileArea::user) zf_page_persist_user_files();
#else
    (void)area;  // the disk keeps native files
#endif
}

}  // namespace

std::string files_user_dir() {
    std::string dir;
    if (!g_user_dir_override.empty()) {
        dir = g_user_dir_override;
    } else if (const char* from_env = std::getenv("ZF_USER_DIR"); from_env && *from_env) {
        dir = with_trailing_slash(from_env);
    } else {
        return default_user_dir();
    }
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

void files_set_user_dir(std::string_view path) {
    g_user_dir_override = path.empty() ? std::string() : with_trailing_slash(path);
}

std::string files_game_root() { return g_game_root; }

void files_set_game_root(std::string_view path) { g_game_root = path.empty() ? "./" : with_trailing_slash(path); }

std::string files_full_path(std::string_view relative, FileArea area) {
    std::string base = area == FileArea::user ? files_user_dir() : files_game_root();
    return base.append(relative);
}

bool files_exists(std::string_view relative, FileArea area) {
    struct stat info {};
    return ::stat(files_full_path(relative, area).c_str(), &info) == 0;
}

std::optional<std::string> files_read_text(std::string_view relative, FileArea area) {
    return read_whole(files_full_path(relative, area));
}

std::optional<std::vector<std::uint8_t>> files_read_bytes(std::string_view relative, FileArea area) {
    std::optional<std::string> content = read_whole(files_full_path(relative, area));
    if (!content) return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

bool files_write_atomic(std::string_view relative, std::string_view content, FileArea area) {
    std::string path = files_full_path(relative, area);
    // The pid keeps two running copies of the game from sharing a temporary file.
    std::string temp_path = path + ".tmp-" + std::to_string(::getpid());
    std::string reason = write_and_sync(temp_path, content);
    if (reason.empty() && std::rename(temp_path.c_str(), path.c_str()) != 0) reason = error_text(errno);
    if (!reason.empty()) {
        ::unlink(temp_path.c_str());
        log_line("[Files] could not write " + path + ": " + reason);
        return false;
    }
    sync_folder_of(path);
    persist_change(area);
    return true;
}

bool files_copy(std::string_view from_relative, std::string_view to_relative, FileArea area) {
    std::optional<std::string> content = read_whole(files_full_path(from_relative, area));
    if (!content) {
        log_line("[Files] could not copy " + files_full_path(from_relative, area) + ": it cannot be read");
        return false;
    }
    return files_write_atomic(to_relative, *content, area);
}

bool files_remove(std::string_view relative, FileArea area) {
    std::string path = files_full_path(relative, area);
    if (::unlink(path.c_str()) == 0) {
        persist_change(area);
        return true;
    }
    if (errno != ENOENT) log_line("[Files] could not remove " + path + ": " + error_text(errno));
    return false;
}

}  // namespace zf
