// Device: desktop and browser versions of the phone-only features, links, device id, quit.
#include "engine/platform/device.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/web_glue.h"
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zf {

namespace {

constexpr const char* DEVICE_ID_FILE = "device_id.txt";
constexpr std::size_t DEVICE_ID_LENGTH = 32;

OpenUrlHook g_open_url_hook;
bool g_quit_requested = false;
int g_exit_code = 0;

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool is_web_address(std::string_view url) {
    std::size_t scheme_length = starts_with_no_case(url, "https://") ? 8 : starts_with_no_case(url, "http://") ? 7 : 0;
    if (scheme_length == 0 || url.size() == scheme_length) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

#ifndef __EMSCRIPTEN__
// The full path of a program found on PATH, looked up before forking so that the child
// only calls functions that are safe there.
std::optional<std::string> find_program(std::string_view name) {
    const char* search = std::getenv("PATH");
    std::string_view folders = search ? search : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t end = folders.find(':');
        std::string folder(folders.substr(0, end));
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string_view::npos) return std::nullopt;
        folders.remove_prefix(end + 1);
    }
}

// Starts the program with one argument and does not wait for it. A short-lived middle
// process hands the program to init, so no zombie of ours is left when it exits.
bool launch_detached(std::string program, std::string argument) {
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        pid_t launched = ::fork();
        if (launched == 0) {
            ::close_range(3, ~0U, 0);  // the browser must not inherit our sockets and files
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(launched < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

bool open_in_browser(const std::string& url) {
#ifdef __EMSCRIPTEN__
    if (zf_page_open_url(url.c_str())) return true;
    log_line("[Device] could not open " + url + ": the browser blocked the new window");
    return false;
#else
    std::optional<std::string> opener = find_program("xdg-open");
    if (!opener) {
        log_line("[Device] could not open " + url + ": xdg-open not found");
        return false;
    }
    if (!launch_detached(*opener, url)) {
        log_line("[Device] could not open " + url + ": the browser could not be started");
        return false;
    }
    return true;
#endif
}

bool is_device_id(std::string_view text) {
    if (text.size() != DEVICE_ID_LENGTH) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// From the system's entropy, not the game's seeded source: seeded test runs must not
// all share one id.
std::string new_device_id() {
    static const char digits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < DEVICE_ID_LENGTH) {
        unsigned int bits = entropy();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += digits[bits & 0xf];
    }
    return id;
}

}  // namespace

void device_vibrate(int milliseconds) {
#ifndef __EMSCRIPTEN__
    log_line("[Device] vibrate " + std::to_string(milliseconds) + " ms");
#else
    zf_page_vibrate(milliseconds > 0 ? milliseconds : 0);
#endif
}

// Desktop windows keep the shape they were opened with; browsers lock where they allow it.
void device_lock_portrait() {
#ifdef __EMSCRIPTEN__
    zf_page_lock_portrait();
#endif
}

bool device_open_url(std::string_view url) {
    std::string address(url);
    if (!is_web_address(address)) {
        log_line("[Device] refused to open \"" + address + "\": not an http or https address");
        return false;
    }
    if (g_open_url_hook) {
        g_open_url_hook(address);
        return true;
    }
    return open_in_browser(address);
}

void device_set_open_url_hook(OpenUrlHook hook) { g_open_url_hook = std::move(hook); }

std::string device_id() {
    // Kept per user folder, so that a test switching folders gets that folder's id.
    static std::string cached_folder, cached_id;
    std::string folder = files_user_dir();
    if (folder == cached_folder && !cached_id.empty()) return cached_id;

    std::optional<std::string> stored = files_read_text(DEVICE_ID_FILE);
    std::string id = stored ? trimmed(*stored) : std::string();
    if (!is_device_id(id)) {
        if (stored) log_line("[Device] device_id.txt is damaged, making a new device id");
        id = new_device_id();
        files_write_atomic(DEVICE_ID_FILE, id);
    }
    cached_folder = folder;
    cached_id = id;
    return id;
}

bool device_is_mobile() {
#ifdef __EMSCRIPTEN__
    return zf_page_is_mobile() != 0;
#else
    return false;
#endif
}

bool device_is_web() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

bool device_is_debug_build() { return settings::DEBUG_BUILD; }

void device_quit(int exit_code) {
    g_quit_requested = true;
    g_exit_code = exit_code;
}

bool device_quit_requested() { return g_quit_requested; }

int device_exit_code() { return g_exit_code; }

void device_clear_quit() {
    g_quit_requested = false;
    g_exit_code = 0;
}

}  // namespace zf
