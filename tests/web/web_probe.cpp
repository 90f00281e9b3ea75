// Platform probe for the browser test (tests/web/browser_test.mjs): a small program on the
// browser backend that draws a fixed test card and reports, as "[Probe] ..." console lines,
// what reaches it through the page: input events, files kept across reloads, the device id,
// HTTP answers, audio player states. The test drives the rest through probe_command().
//
// The test card, in layout pixels on a black clear colour:
//   (40, 40, 200, 200)    opaque red
//   (280, 40, 200, 200)   white at half alpha, over black: mid grey
//   (40, 280, 200, 200)   a 2 x 2 texture drawn unfiltered: red, green / blue, white quarters
//   (280, 280, 200, 200)  green, clipped to (280, 280, 100, 100)
//   bottom 40 rows        yellow, full width (the layout's height follows the canvas)
#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http_node.h"
#include "engine/platform/web/web_backend.h"
#include "engine/platform/web/web_input.h"
#include "engine/platform/web/web_run_loop.h"
#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

using namespace zf;

namespace {

constexpr const char* VISITS_FILE = "probe_visits.txt";

WebBackend g_backend;
Engine* g_engine = nullptr;

TextureId quarters_texture() {
    Image image;
    image.width = image.height = 2;
    image.rgba.resize(16);
    image.set_pixel(0, 0, {1, 0, 0, 1});
    image.set_pixel(1, 0, {0, 1, 0, 1});
    image.set_pixel(0, 1, {0, 0, 1, 1});
    image.set_pixel(1, 1, {1, 1, 1, 1});
    return texture_create(std::move(image), false);
}

class ClippedGreen : public Node2D {
public:
    bool child_clip_rect(Rect& out) const override {
        out = {280, 280, 100, 100};
        return true;
    }
};

class GreenSquare : public Node2D {
public:
    void draw(DrawList& list) override { list.add_rect_filled({280, 280, 200, 200}, {0, 1, 0, 1}); }
};

class TestCard : public Node2D {
public:
    TestCard() : Node2D("TestCard") {}

    void ready() override { make_child<ClippedGreen>()->make_child<GreenSquare>(); }

    void process(double) override {
        if (g_backend.layout_size() != drawn_for_) queue_redraw();
    }

    void draw(DrawList& list) override {
        drawn_for_ = g_backend.layout_size();
        list.add_rect_filled({40, 40, 200, 200}, {1, 0, 0, 1});
        list.add_rect_filled({280, 40, 200, 200}, {1, 1, 1, 0.5f});
        list.add_textured_rect(texture_, {40, 280, 200, 200}, {0, 0, 1, 1}, {1, 1, 1, 1});
        list.add_rect_filled({0, drawn_for_.y - 40, drawn_for_.x, 40}, {1, 1, 0, 1});
    }

private:
    TextureId texture_ = quarters_texture();
    Vec2 drawn_for_;
};

const char* type_name(InputType type) {
    switch (type) {
        case InputType::PointerDown: return "PointerDown";
        case InputType::PointerUp: return "PointerUp";
        case InputType::PointerMove: return "PointerMove";
        case InputType::Wheel: return "Wheel";
        case InputType::KeyDown: return "KeyDown";
        case InputType::KeyUp: return "KeyUp";
        case InputType::Text: return "Text";
        case InputType::Back: return "Back";
    }
    return "?";
}

const char* key_name(Key key) {
    switch (key) {
        case Key::Enter: return "Enter";
        case Key::Space: return "Space";
        case Key::Backspace: return "Backspace";
        case Key::Left: return "Left";
        case Key::A: return "A";
        case Key::Other: return "Other";
        default: return "more";
    }
}

std::string fixed1(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// One line per event, with the fields that event type carries.
void report_input(const InputEvent& event) {
    std::string line = std::string("[Probe] input ") + type_name(event.type);
    if (event.is_pointer()) {
        line += " pos=" + fixed1(event.pos.x) + "," + fixed1(event.pos.y);
        line += " delta=" + fixed1(event.delta.x) + "," + fixed1(event.delta.y);
        line += " touch=" + std::to_string(event.is_touch ? 1 : 0) + " button=" + std::to_string(event.button);
        line += " buttons=" + std::to_string(event.buttons);
    } else if (event.type == InputType::KeyDown || event.type == InputType::KeyUp) {
        line += std::string(" key=") + key_name(event.key) + " ctrl=" + std::to_string(event.ctrl ? 1 : 0);
    } else if (event.type == InputType::Text) {
        line += " text=" + event.text;
    }
    log_line(line);
}

// --- Commands from the test --------------------------------------------------------------

std::map<std::string, std::unique_ptr<HttpRequest>> g_requests;

std::string header_value(const HttpResponse& response, const std::string& name) {
    for (const HttpHeader& header : response.headers)
        if (header.name == name) return header.value;
    return "-";
}

// http <tag> <GET|POST> <url> <timeout seconds> [body]
void command_http(std::istringstream& words) {
    std::string tag, method, url, body;
    double timeout = 0;
    words >> tag >> method >> url >> timeout;
    std::getline(words >> std::ws, body);
    auto request = std::make_unique<HttpRequest>();
    request->method = method == "POST" ? HttpMethod::post : HttpMethod::get;
    request->url = url;
    request->timeout_seconds = timeout;
    request->body = body;
    // Host is the browser's to set: it must be left out, with a console line, not sent.
    request->headers = {{"X-Probe", tag}, {"Host", "probe.invalid"}};
    request->on_complete = [tag](const HttpResponse& response) {
        log_line("[Probe] http " + tag + " status=" + std::to_string(response.status) + " body=" + response.body +
                 " x-probe=" + header_value(response, "x-probe"));
    };
    HttpStartResult started = request->start(http_client());
    if (!started) log_line("[Probe] http " + tag + " refused: " + started.error);
    g_requests[tag] = std::move(request);
}

AudioPlayer* player(const std::string& tag) {
    Node* screen = g_engine->current_screen();
    if (auto* found = dynamic_cast<AudioPlayer*>(screen->find_child(tag))) return found;
    return screen->make_child<AudioPlayer>(tag);
}

void report_player(const std::string& tag) {
    AudioPlayer* found = player(tag);
    log_line("[Probe] audio " + tag + " playing=" + std::to_string(found->is_playing() ? 1 : 0) +
             " paused=" + std::to_string(found->is_paused() ? 1 : 0));
}

// play <tag> <file> <loop 0|1> <dB> | pause <tag> | resume <tag> | stop <tag> | state <tag>
void command_audio(const std::string& verb, std::istringstream& words) {
    std::string tag;
    words >> tag;
    AudioPlayer* target = player(tag);
    if (verb == "play") {
        std::string file;
        int loop = 0;
        float db = 0;
        words >> file >> loop >> db;
        target->set_stream(AudioStream::load(file));
        target->set_loop(loop != 0);
        target->set_volume_db(db);
        target->play();
    } else if (verb == "pause" || verb == "resume") {
        target->set_paused(verb == "pause");
    } else if (verb == "stop") {
        target->stop();
    }
    report_player(tag);
}

void run_command(const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "http") {
        command_http(words);
    } else if (verb == "play" || verb == "pause" || verb == "resume" || verb == "stop" || verb == "state") {
        command_audio(verb, words);
    } else if (verb == "open") {
        std::string url;
        words >> url;
        log_line("[Probe] open " + url + " -> " + std::to_string(device_open_url(url) ? 1 : 0));
    } else if (verb == "keyboard") {
        std::string state;
        words >> state;
        web_input_show_keyboard(state == "show");
        log_line("[Probe] keyboard " + state);
    } else if (verb == "vibrate") {
        int milliseconds = 0;
        words >> milliseconds;
        device_vibrate(milliseconds);
        log_line("[Probe] vibrated");
    } else {
        log_line("[Probe] unknown command: " + command);
    }
}

// --- Start-up ------------------------------------------------------------------------------

// Counts this page's visits in the per-user folder, which must survive reloads.
void report_visits() {
    std::optional<std::string> stored = files_read_text(VISITS_FILE);
    int before = stored ? std::atoi(stored->c_str()) : 0;
    log_line("[Probe] visits before this one: " + std::to_string(before));
    files_write_atomic(VISITS_FILE, std::to_string(before + 1));
}

// Sound files that must not play: text named like a sound, and a sound cut short.
void write_broken_sounds() {
    files_write_atomic("not_a_sound.ogg", "these are words, not sound", FileArea::game_root);
    std::optional<std::string> click = files_read_text("click.ogg", FileArea::game_root);
    if (click) files_write_atomic("cut_short.ogg", click->substr(0, 120), FileArea::game_root);
}

// The wall clock and the local calendar as the game reads them; the test compares them with
// the browser's own time zone.
void report_clock() {
    const Clock& clock = clock_current();
    LocalDate date = clock.local_date();
    LocalTime time = clock.local_time();
    char text[96];
    std::snprintf(text, sizeof text, "[Probe] clock unix=%.0f local=%04d-%02d-%02d %02d:%02d", clock.unix_time(),
                  date.year, date.month, date.day, time.hour, time.minute);
    log_line(text);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void probe_command(const char* command) { run_command(command); }

int main() {
    EngineConfig config;
    config.root = "/probe";
    files_set_game_root(config.root);
    static Engine engine(config);
    g_engine = &engine;
    audio_init(false);
    engine.frame_services.push_back([] { http_client().poll(); });
    engine.frame_services.push_back(audio_poll);
    if (!g_backend.open(config, "Platform probe")) return 1;
    engine.add_global_input_handler(nullptr, report_input);
    engine.register_screen("probe", [] { return std::make_unique<TestCard>(); });
    engine.change_screen("probe");

    report_visits();
    write_broken_sounds();
    log_line("[Probe] device id: " + device_id());
    report_clock();
    log_line("[Probe] web=" + std::to_string(device_is_web() ? 1 : 0) +
             " mobile=" + std::to_string(device_is_mobile() ? 1 : 0));
    run_web(engine, g_backend, {});
    return 0;
}
