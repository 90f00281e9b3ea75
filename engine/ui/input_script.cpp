// Replaying an input script frame by frame: the events of each step go into the engine's
// input queue in the frames they belong to, text is found in the picture of the last frame.
#include "engine/ui/input_script.h"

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

// The last frame, counted from a step's first, that the step sends an event in: one a frame.
uint64_t last_offset(const InputStep& step) {
    switch (step.kind) {
        case InputStepKind::Tap:
        case InputStepKind::TapText: return 1;
        case InputStepKind::Drag: return static_cast<uint64_t>(step.frames) + 1;
        case InputStepKind::Key: return step.key == Key::Escape ? 0 : 1;
        default: return 0;
    }
}

// Where a drag's finger is after the given number of its even steps.
Vec2 drag_point(const InputStep& step, uint64_t moves) {
    return step.from + (step.to - step.from) * (static_cast<float>(moves) / static_cast<float>(step.frames));
}

// The event a step sends in the given frame of its own; `at` is where a tap lands.
InputEvent event_at(const InputStep& step, Vec2 at, uint64_t offset) {
    switch (step.kind) {
        case InputStepKind::Tap:
        case InputStepKind::TapText:
            return touch(offset == 0 ? InputEvent::pointer_down(at) : InputEvent::pointer_up(at));
        case InputStepKind::Drag: {
            if (offset == 0) return touch(InputEvent::pointer_down(step.from));
            if (offset > static_cast<uint64_t>(step.frames)) return touch(InputEvent::pointer_up(step.to));
            const Vec2 p = drag_point(step, offset);
            return touch(InputEvent::pointer_move(p, p - drag_point(step, offset - 1)));
        }
        case InputStepKind::Key: {
            // Escape is the system back request and nothing else, as the desktop backend sends it.
            if (step.key == Key::Escape) return InputEvent::back();
            InputEvent event = InputEvent::key_down(step.key);
            if (offset > 0) event.type = InputType::KeyUp;
            return event;
        }
        case InputStepKind::Text: return InputEvent::typed(step.text);
        default: return InputEvent::back();  // the back step: the others send nothing
    }
}

}  // namespace

void InputScript::run_frame(Engine& engine) {
    const uint64_t frame = engine.frame_number();
    while (!failed_ && next_ < steps_.size() && frame >= resume_frame_) {
        if (!apply(steps_[next_], engine)) break;
        ++next_;
    }
    if (!sending_) return;
    const InputStep& step = steps_[sending_->step];
    const uint64_t offset = frame - sending_->start;
    engine.push_event(event_at(step, sending_->at, offset));
    if (offset >= last_offset(step)) sending_.reset();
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
            send(step, step.from, frame);
            return true;
        case InputStepKind::TapText: {
            Rect shown;
            if (!gui_find_text(step.text, &shown)) {
                fail(engine, next_, "tap_text " + quoted(step.text) + ": no visible control shows this text");
                return false;
            }
            say("tap_text " + quoted(step.text) + " at " + point_text(shown.center()));
            send(step, shown.center(), frame);
            return true;
        }
        case InputStepKind::Drag:
            say("drag " + point_text(step.from) + " to " + point_text(step.to) + " over " +
                std::to_string(step.frames) + " frames");
            send(step, step.from, frame);
            return true;
        case InputStepKind::Key:
            say(step.key == Key::Escape ? "key Escape (back)" : "key " + std::string(key_name(step.key)));
            send(step, {}, frame);
            return true;
        case InputStepKind::Text:
            say("text " + quoted(step.text));
            send(step, {}, frame);
            return true;
        case InputStepKind::Back:
            say("back");
            send(step, {}, frame);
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

// Starts sending a step's events, one a frame from this one; the next step runs after them.
void InputScript::send(const InputStep& step, Vec2 at, uint64_t frame) {
    sending_ = Sending{next_, at, frame};
    resume_frame_ = frame + last_offset(step) + 1;
}

void InputScript::fail(Engine& engine, size_t step, const std::string& why) {
    say("step " + std::to_string(step + 1) + " failed: " + why);
    failed_ = true;
    sending_.reset();
    engine.quit(INPUT_STEP_FAILED_EXIT);
}

}  // namespace zf
