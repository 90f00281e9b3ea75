// Files: per-user folder and game root, whole-file reads of regular files, crash-safe
// writes and the clean-up of temporary files that interrupted writes left behind.
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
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

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

FileRead read_failure(FileReadError error, std::string reason) { return {error, {}, std::move(reason)}; }

// A failed stat, open or read: missing, or there but not readable.
FileRead read_failure_from(int error_number) {
    if (error_number == ENOENT) return read_failure(FileReadError::missing, "no such file");
    return read_failure(FileReadError::failed, error_text(error_number));
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the path still names the file open at fd (nobody renamed or removed it meanwhile).
bool path_names(const std::string& path, int fd) {
    struct stat at_path {}, open_file {};
    return ::stat(path.c_str(), &at_path) == 0 && ::fstat(fd, &open_file) == 0 && same_file(at_path, open_file);
}

std::string too_large_reason(std::size_t max_bytes) {
    return "larger than " + std::to_string(max_bytes) + " bytes";
}

// Reads what is left of an open regular file, stopping at most one buffer past the limit.
FileRead read_open_file(int fd, std::size_t max_bytes) {
    FileRead result;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return read_failure_from(errno);
        if (got == 0) return result;
        result.content.append(buffer, static_cast<std::size_t>(got));
        // The file grew after it was measured.
        if (result.content.size() > max_bytes) return read_failure(FileReadError::too_large, too_large_reason(max_bytes));
    }
}

// Only regular files are opened, and without blocking, so a pipe put in a file's place
// cannot hang the caller; the size is checked before anything is read.
FileRead read_regular(const std::string& path, std::size_t max_bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return read_failure_from(errno);
    if (!S_ISREG(info.st_mode)) return read_failure(FileReadError::not_regular, "not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > max_bytes)
        return read_failure(FileReadError::too_large, too_large_reason(max_bytes));

    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return read_failure_from(errno);
    struct stat opened {};
    FileRead result;
    if (::fstat(fd, &opened) != 0) {
        result = read_failure_from(errno);
    } else if (!S_ISREG(opened.st_mode)) {  // swapped for something else since the check
        result = read_failure(FileReadError::not_regular, "not a regular file");
    } else {
        result = read_open_file(fd, max_bytes);
    }
    ::close(fd);
    return result;
}

// A whole regular file of any size; nothing when it is missing or cannot be read.
std::optional<std::string> read_whole(const std::string& path) {
    FileRead read = read_regular(path, std::numeric_limits<std::size_t>::max());
    if (!read.ok()) return std::nullopt;
    return std::move(read.content);
}

// Creates (or empties) the temporary file and locks it for as long as it stays open, so
// that the clean-up at a later start tells a live write from an abandoned one. A folder
// whose disk has no locks still gets the write, unlocked. -1 with errno on failure.
int open_locked_temporary(const std::string& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX) != 0) return fd;
        if (path_names(path, fd)) return fd;
        ::close(fd);  // a clean-up removed it before the lock was ours: make it again
    }
    errno = EAGAIN;
    return -1;
}

// Writes the whole content to the open file; the reason on failure.
std::string write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t wrote = ::write(fd, content.data(), content.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return error_text(errno);
        content.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return {};
}

// Writes the content through a locked temporary file renamed over the target, which
// therefore holds either its old content or all of the new; the reason on failure.
std::string write_replacing(const std::string& path, std::string_view content) {
    // The pid keeps two running copies of the game from sharing a temporary file.
    std::string temp_path = path + std::string(TEMPORARY_MARK) + std::to_string(::getpid());
    int fd = open_locked_temporary(temp_path);
    if (fd < 0) return error_text(errno);
    std::string reason = write_all(fd, content);
    if (reason.empty() && ::fsync(fd) != 0) reason = error_text(errno);
    if (reason.empty() && std::rename(temp_path.c_str(), path.c_str()) != 0) reason = error_text(errno);
    // Closed only after the rename: until then the lock marks the temporary file as in use.
    ::close(fd);
    if (!reason.empty()) ::unlink(temp_path.c_str());
    return reason;
}

// Something that takes writes but is not a file to replace (/dev/null, /dev/stdout).
bool is_device_or_pipe(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode));
}

// Writes the content straight into a device or pipe; the reason on failure. A pipe
// nobody reads is refused at once instead of blocking the caller.
std::string write_in_place(const std::string& path, std::string_view content) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return error_text(errno);
    std::string reason;
    if (int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        reason = error_text(errno);
    if (reason.empty()) reason = write_all(fd, content);
    if (::close(fd) != 0 && reason.empty()) reason = error_text(errno);
    return reason;
}

bool is_temporary_name(std::string_view name) {
    std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view pid = name.substr(mark + TEMPORARY_MARK.size());
    return !pid.empty() && pid.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes a temporary file whose lock is free: its writer is gone. True when removed.
bool remove_if_abandoned(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool removed = false;
    // Checking the path after taking the lock skips a file that its writer renamed into
    // place meanwhile.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        path_names(path, fd)) {
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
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
    if (area == FileArea::as_given) return std::string(relative);
    std::string base = area == FileArea::user ? files_user_dir() : files_game_root();
    return base.append(relative);
}

bool files_exists(std::string_view relative, FileArea area) {
    struct stat info {};
    return ::stat(files_full_path(relative, area).c_str(), &info) == 0;
}

FileRead files_read_file(std::string_view relative, std::size_t max_bytes, FileArea area) {
    return read_regular(files_full_path(relative, area), max_bytes);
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
    const bool in_place = is_device_or_pipe(path);
    std::string reason = in_place ? write_in_place(path, content) : write_replacing(path, content);
    if (!reason.empty()) {
        log_line("[Files] could not write " + path + ": " + reason);
        return false;
    }
    if (in_place) return true;
    sync_folder_of(path);
    persist_change(area);
    return true;
}

bool files_move(std::string_view from_relative, std::string_view to_relative, FileArea area) {
    std::string from = files_full_path(from_relative, area);
    std::string to = files_full_path(to_relative, area);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        log_line("[Files] could not move " + from + " to " + to + ": " + error_text(errno));
        return false;
    }
    sync_folder_of(to);
    persist_change(area);
    return true;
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

bool files_lock_user_dir() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    // One folder's lock at a time, kept open until the process ends or locks another folder.
    static std::string locked_dir;
    static int lock_fd = -1;
    const std::string folder = files_user_dir();
    if (lock_fd >= 0 && folder == locked_dir) return true;
    if (lock_fd >= 0) ::close(lock_fd);
    lock_fd = -1;
    locked_dir.clear();

    const std::string path = folder + std::string(USER_DIR_LOCK_FILE);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder may still hold one
    if (fd < 0) {
        log_line("[Files] could not lock " + folder + " (" + error_text(errno) + "); going on without the lock");
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        log_line("[Files] could not lock " + folder + " (" + error_text(error) + "); going on without the lock");
        return true;
    }
    lock_fd = fd;
    locked_dir = folder;
    return true;
#endif
}

int files_remove_abandoned_temporaries() {
    const std::string folder = files_user_dir();
    int removed = 0;
    std::error_code error;  // a folder that cannot be listed has nothing to clean
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (is_temporary_name(name) && remove_if_abandoned(folder + name)) ++removed;
    }
    if (removed == 0) return 0;
    sync_folder_of(folder);
    persist_change(FileArea::user);
    log_line("[Files] removed " + std::to_string(removed) + " temporary file(s) left by interrupted saves");
    return removed;
}

}  // namespace zf
