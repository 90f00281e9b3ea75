// Replaying an input script frame by frame: the events of each step go into the engine's
// input queue in the frames they belong to, text is found in the picture of the last frame.
#include "engine/ui/input_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/ui/gui.h"

namespace zf {

namespace {

constexpr int SCRIPT_POINTER = 0;  // the finger a script touches with

void say(const std::string& text) { log_line("[Input] " + text); }

// A coordinate as a person writes it: 360, or 360.5.
std::string coordinate_text(float v) {
    const double rounded = std::round(v);
    return std::abs(v - rounded) < 1e-4 ? std::to_string(static_cast<long long>(rounded)) : real_to_plain_text(v);
}

std::string point_text(Vec2 p) { return coordinate_text(p.x) + "," + coordinate_text(p.y); }

std::string quoted(const std::string& text) { return json_write(Value(text)); }

InputEvent touch(InputEvent event) {
    event.is_touch = true;
    event.pointer_id = SCRIPT_POINTER;
    event.button = MOUSE_LEFT;
    if (event.type == InputType::PointerMove) event.buttons = 1u << MOUSE_LEFT;
    return event;
}

}  // namespace

void InputScript::run_frame(Engine& engine) {
    const uint64_t frame = engine.frame_number();
    while (!failed_ && next_ < steps_.size() && frame >= resume_frame_) {
        if (!apply(steps_[next_], engine)) break;
        ++next_;
    }
    // The events due now, of earlier steps and of the ones just applied, in that order.
    size_t kept = 0;
    for (Scheduled& s : scheduled_) {
        if (s.frame <= frame) engine.push_event(s.event);
        else scheduled_[kept++] = std::move(s);
    }
    scheduled_.resize(kept);
}

bool InputScript::apply(const InputStep& step, Engine& engine) {
    const uint64_t frame = engine.frame_number();
    switch (step.kind) {
        case InputStepKind::WaitFrames:
            say("wait_frames " + std::to_string(step.frames));
            resume_frame_ = frame + static_cast<uint64_t>(step.frames);
            return true;
        case InputStepKind::WaitText: return wait_for_text(step, engine);
        case InputStepKind::Tap:
            say("tap " + point_text(step.from));
            send_tap(step.from, engine);
            return true;
        case InputStepKind::TapText: {
            Rect shown;
            if (!gui_find_text(step.text, &shown)) {
                fail(engine, next_, "tap_text " + quoted(step.text) + ": no visible control shows this text");
                return false;
            }
            say("tap_text " + quoted(step.text) + " at " + point_text(shown.center()));
            send_tap(shown.center(), engine);
            return true;
        }
        case InputStepKind::Drag:
            say("drag " + point_text(step.from) + " to " + point_text(step.to) + " over " +
                std::to_string(step.frames) + " frames");
            send_drag(step, engine);
            return true;
        case InputStepKind::Key:
            send_key(step.key, engine);
            return true;
        case InputStepKind::Text:
            say("text " + quoted(step.text));
            send_at(frame, InputEvent::typed(step.text));
            return true;
        case InputStepKind::Back:
            say("back");
            send_at(frame, InputEvent::back());
            return true;
        case InputStepKind::Screenshot:
            // Written by whoever draws this frame, at its end (screenshot_written).
            screenshot_path_ = step.text;
            screenshot_frame_ = frame;
            screenshot_step_ = next_;
            resume_frame_ = frame + 1;
            return true;
        case InputStepKind::Quit:
            say("quit " + std::to_string(step.exit_code));
            engine.quit(step.exit_code);
            next_ = steps_.size();
            return false;
    }
    return true;
}

bool InputScript::wait_for_text(const InputStep& step, Engine& engine) {
    const uint64_t frame = engine.frame_number();
    if (waiting_since_ == 0) waiting_since_ = frame;
    const uint64_t waited = frame - waiting_since_;
    if (gui_find_text(step.text)) {
        say("wait_text " + quoted(step.text) + ": shown after " + std::to_string(waited) + " frames");
        waiting_since_ = 0;
        return true;
    }
    if (waited >= static_cast<uint64_t>(step.frames))
        fail(engine, next_, "wait_text " + quoted(step.text) + ": not shown within " + std::to_string(step.frames) + " frames");
    return false;
}

const std::string* InputScript::screenshot_due(const Engine& engine) const {
    const bool due = !screenshot_path_.empty() && screenshot_frame_ == engine.frame_number();
    return due ? &screenshot_path_ : nullptr;
}

void InputScript::screenshot_written(Engine& engine, bool written) {
    const std::string path = std::move(screenshot_path_);
    screenshot_path_.clear();
    if (written) say("screenshot " + path);
    else fail(engine, screenshot_step_, "screenshot " + path + ": the file could not be written");
}

// An event for a frame to come (or this one), sent after the platform's events of that frame.
void InputScript::send_at(uint64_t frame, InputEvent event) {
    scheduled_.push_back({frame, std::move(event)});
    resume_frame_ = std::max(resume_frame_, frame + 1);
}

void InputScript::send_tap(Vec2 at, Engine& engine) {
    const uint64_t frame = engine.frame_number();
    send_at(frame, touch(InputEvent::pointer_down(at)));
    send_at(frame + 1, touch(InputEvent::pointer_up(at)));
}

void InputScript::send_drag(const InputStep& step, Engine& engine) {
    const uint64_t frame = engine.frame_number();
    send_at(frame, touch(InputEvent::pointer_down(step.from)));
    Vec2 last = step.from;
    for (int i = 1; i <= step.frames; ++i) {
        const Vec2 p = step.from + (step.to - step.from) * (static_cast<float>(i) / static_cast<float>(step.frames));
        send_at(frame + static_cast<uint64_t>(i), touch(InputEvent::pointer_move(p, p - last)));
        last = p;
    }
    send_at(frame + static_cast<uint64_t>(step.frames) + 1, touch(InputEvent::pointer_up(step.to)));
}

void InputScript::send_key(Key key, Engine& engine) {
    const uint64_t frame = engine.frame_number();
    // Escape is the system back request and nothing else, as the desktop backend sends it.
    if (key == Key::Escape) {
        say("key Escape (back)");
        send_at(frame, InputEvent::back());
        return;
    }
    say("key " + std::string(key_name(key)));
    InputEvent up = InputEvent::key_down(key);
    up.type = InputType::KeyUp;
    send_at(frame, InputEvent::key_down(key));
    send_at(frame + 1, up);
}

void InputScript::fail(Engine& engine, size_t step, const std::string& why) {
    say("step " + std::to_string(step + 1) + " failed: " + why);
    failed_ = true;
    scheduled_.clear();
    engine.quit(INPUT_STEP_FAILED_EXIT);
}

}  // namespace zf
