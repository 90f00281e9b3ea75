// Device: vibration, screen orientation, opening links, the device's id, what kind of
// build this is, and the request to quit that the main loop reads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zf {

// Desktop builds have no motor and log "[Device] vibrate <ms> ms" instead.
void device_vibrate(int milliseconds);

// Keeps the screen upright where the system allows it; nothing on desktop.
void device_lock_portrait();

// Opens an http or https address in the system browser. Anything else is refused with a
// log line (a file path or another scheme could start a local program). Natively the
// browser is started through xdg-open with the address as its one argument, without a
// shell. False when refused or when the browser could not be started.
bool device_open_url(std::string_view url);

// While set, device_open_url hands accepted addresses to the hook instead of a browser
// (tests); nullptr removes it.
using OpenUrlHook = std::function<void(const std::string&)>;
void device_set_open_url_hook(OpenUrlHook hook);

// This device's id: 32 lowercase hexadecimal digits, made once and kept in the per-user
// folder as "device_id.txt".
std::string device_id();

bool device_is_mobile();
bool device_is_web();
bool device_is_debug_build();

// Asks the main loop to stop at the end of the frame and the program to exit with the code.
void device_quit(int exit_code = 0);
bool device_quit_requested();
int device_exit_code();
// Forgets a quit request (tests that run more than one quitting screen).
void device_clear_quit();

}  // namespace zf
