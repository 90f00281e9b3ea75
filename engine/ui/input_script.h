// Scripted input: a JSON array of steps replayed from the first frame, so a run without a
// window (or with one) can be driven repeatably by taps, drags, keys and text, wait for a
// text to show and write screenshots.
//
//   {"wait_frames": N}                       the next step runs N frames later
//   {"wait_text": "TEXT", "max_frames": N}   until a visible label or button shows exactly
//                                            TEXT (checked each frame, the current one
//                                            first); fails when N frames pass without it
//                                            (N defaults to 600)
//   {"tap": [x, y]}                          a touch pressed in one frame, released in the next
//   {"tap_text": "TEXT"}                     a tap at the centre of the part on screen of the
//                                            front-most visible control showing TEXT
//   {"drag": [x1, y1, x2, y2], "frames": N}  pressed at the first point, moved in N even steps
//                                            (one a frame, N defaults to 10) to the second,
//                                            released in the frame after
//   {"key": "NAME"}                          a key pressed in one frame, released in the next;
//                                            Escape is the back request, as on the desktop
//   {"text": "typed text"}                   typed text
//   {"back": true}                           the system back request
//   {"screenshot": "FILE.png"}               the picture of the current frame, drawn for it
//   {"quit": CODE}                           ends the run with that exit code
//
// Positions are layout pixels. Events go in after the platform's own events of the frame,
// through the same input path as a real touch or key. A step that sends input (or takes a
// screenshot) holds the frames it sends in, and the next step runs in the frame after;
// waits end in the frame they are over, and the next step runs in that same frame. Each
// step applied writes one "[Input] " line; a step that fails writes why and ends the run
// with exit code 3. When the steps run out the run goes on as usual. A script file over
// 1 MiB, more than 10,000 steps, or a wait or drag over 36,000 frames is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace zf {

inline constexpr int INPUT_SCRIPT_REFUSED_EXIT = 2;  // a malformed script, refused at start
inline constexpr int INPUT_STEP_FAILED_EXIT = 3;

enum class InputStepKind { WaitFrames, WaitText, Tap, TapText, Drag, Key, Text, Back, Screenshot, Quit };

struct InputStep {
    InputStepKind kind = InputStepKind::WaitFrames;
    int frames = 0;    // wait_frames: frames to wait; wait_text: most frames; drag: moves
    Vec2 from, to;     // tap: from; drag: from and to
    std::string text;  // wait_text, tap_text, text; screenshot: the file
    Key key = Key::Unknown;
    int exit_code = 0;  // quit
};

// Reads a script's text; nothing (and the reason, naming the step) when it is malformed:
// not a JSON array, a step that is not an object with one known step key, an unknown key
// beside it, a value of the wrong kind, or a count past its limit.
std::optional<std::vector<InputStep>> input_script_parse(std::string_view json, std::string& error);
// Reads (a regular file only) and parses a script file.
std::optional<std::vector<InputStep>> input_script_load(const std::string& path, std::string& error);

// The key names steps may use, as the engine's keys are named ("Escape", "Enter", "Left").
std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key key);

class InputScript {
public:
    explicit InputScript(std::vector<InputStep> steps) : steps_(std::move(steps)) {}

    // Applies what is due in this frame; called once a frame after the platform's events.
    void run_frame(Engine& engine);
    // The file the picture of this frame is to be written to, or nullptr.
    const std::string* screenshot_due(const Engine& engine) const;
    // Whoever draws reports whether the screenshot due in this frame was written.
    void screenshot_written(Engine& engine, bool written);

private:
    // The step whose events are going in. They are worked out frame by frame, so a long
    // drag holds nothing queued.
    struct Sending {
        size_t step;
        Vec2 at;         // where a tap lands (a tap_text's is found when it is applied)
        uint64_t start;  // the frame of its first event
    };
    std::vector<InputStep> steps_;
    size_t next_ = 0;            // the step to apply next
    uint64_t resume_frame_ = 0;  // ... in this frame or later
    uint64_t waiting_since_ = 0; // the frame a wait_text began, 0 when none waits
    std::optional<Sending> sending_;
    std::string screenshot_path_;
    uint64_t screenshot_frame_ = 0;
    size_t screenshot_step_ = 0;
    bool failed_ = false;

    // Applies one step; false when the next one must not run in this frame (the step waits,
    // failed, or ended the run).
    bool apply(const InputStep& step, Engine& engine);
    bool wait_for_text(const InputStep& step, Engine& engine);
    void send(const InputStep& step, Vec2 at, uint64_t frame);
    void fail(Engine& engine, size_t step, const std::string& why);
};

}  // namespace zf
