// The page's half of the browser build: small functions written in JavaScript
// (web/library_page.js, web/library_audio.js) and linked into the program by em++.
// Only the browser build includes this header.
#pragma once

#ifdef __EMSCRIPTEN__

extern "C" {

// --- Page (web/library_page.js) ----------------------------------------------------------
void zf_page_vibrate(int milliseconds);
// Asks for portrait; browsers that refuse (most, outside full screen) are ignored quietly.
void zf_page_lock_portrait(void);
// Opens the address in a new tab; 0 when the browser blocked the window.
int zf_page_open_url(const char* url);
// A phone or tablet: a touch screen with a coarse pointer, or a mobile user agent.
int zf_page_is_mobile(void);
// Pushes a history entry so that the browser's back button stays on the page; every back
// navigation afterwards is counted instead of leaving.
void zf_page_watch_back(void);
// Back navigations since the last call.
int zf_page_take_back_requests(void);
// Publishes the frame count and the time the frame took for the page (window.zfFrames,
// window.zfFrameTimes, window.zfFirstFrameAt) and hides the loading screen after the first
// frame.
void zf_page_frame_drawn(double frame_number, double frame_ms);
// Shows a message over the page (no WebGL, the game stopped).
void zf_page_show_error(const char* message);
// Copies the per-user folder to the browser's persistent store (IndexedDB), in order.
void zf_page_persist_user_files(void);
// Opens (1) or closes (0) the on-screen keyboard of touch devices through a hidden input.
void zf_page_show_keyboard(int show);
// Text typed on the on-screen keyboard since the last call, written into buffer (UTF-8, at
// most size - 1 bytes and a terminating zero; backspace is "\b", delete "\x7f"). Returns
// the length in bytes, 0 when nothing waits.
int zf_page_take_typed(char* buffer, int size);

// --- Audio (web/library_audio.js) --------------------------------------------------------
// Prepares Web Audio; the context itself starts at the first tap or key, as browsers require.
// 0 when the browser has no Web Audio.
int zf_audio_open(void);
void zf_audio_close(void);
// Hands a sound file from the virtual file system to the browser's decoder and returns its
// id at once (decoding finishes later); 0 when the file cannot be read.
int zf_audio_load(const char* path);
void zf_audio_free(int sound);
// Starts a sound (as soon as it is decoded and audio may start) at a linear gain.
int zf_voice_start(int sound, int loop, double gain);
void zf_voice_stop(int voice);
void zf_voice_set_paused(int voice, int paused);
void zf_voice_set_gain(int voice, double gain);
// 1 while the voice plays, waits to start or is paused; 0 once it ended or was stopped.
int zf_voice_active(int voice);

}  // extern "C"

#endif  // __EMSCRIPTEN__
