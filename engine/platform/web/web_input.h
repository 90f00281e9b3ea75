// The page's input for the browser backend: mouse, touch, wheel and key events from
// Emscripten's HTML5 library, turned into engine events in layout pixels and queued on the
// backend until the next frame reads them.
//
// Each contact reaches the game once: touches are taken (and their default prevented) on the
// canvas, so the browser makes no mouse events from them. Escape and the browser's back
// navigation are the system back request. A printable key gives its KeyDown and then its
// typed text, as on the desktop.
#pragma once

namespace zf {

class WebBackend;

void web_input_listen(WebBackend& backend);
void web_input_stop();
// Back requests (Escape aside) since the last call: the browser's back navigations.
int web_input_take_back_requests();
// Opens or closes the on-screen keyboard; what it types arrives as typed text and as
// Backspace and Delete key presses, queued by web_input_take_keyboard.
void web_input_show_keyboard(bool shown);
void web_input_take_keyboard();

}  // namespace zf
