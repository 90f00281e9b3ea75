// Reading an input script: each step is checked whole before the run starts, so a typing
// slip is reported at once instead of after minutes of running.
#include <array>
#include <cmath>
#include <utility>

#include "engine/data/json.h"
#include "engine/platform/files.h"
#include "engine/ui/input_script.h"

namespace zf {

namespace {

// Used when a wait_text step gives no "max_frames".
constexpr int DEFAULT_WAIT_TEXT_FRAMES = 600;  // ten seconds at 60 frames a second
constexpr int DEFAULT_DRAG_FRAMES = 10;
// Bounds that keep a script's memory and a run's length sane: far above what a person
// writes, far below what would exhaust the machine.
constexpr int MOST_FRAMES = 36000;  // a wait or a drag of ten minutes at 60 frames a second
// Checked once the JSON is parsed but before any step is read; exactly 10,000 steps still pass.
constexpr size_t MOST_STEPS = 10000;
constexpr size_t MOST_SCRIPT_BYTES = 1024 * 1024;
constexpr int HIGHEST_EXIT_CODE = 255;

// Searched in both directions, by key_from_name and key_name, so each name and each key stands
// here once. The count in the type has to match the rows: too small does not compile, too large
// leaves entries with an empty name that key_from_name("") would find.
constexpr std::array<std::pair<std::string_view, Key>, 17> KEY_NAMES = {{
    {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Tab", Key::Tab},
    {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left}, {"Right", Key::Right},
    {"Up", Key::Up}, {"Down", Key::Down}, {"Home", Key::Home}, {"End", Key::End},
    {"A", Key::A}, {"C", Key::C}, {"V", Key::V}, {"X", Key::X}, {"Z", Key::Z},
}};

// parse_step counts a match in this table as a step key, so the word for an option ("frames",
// "max_frames") must not be added here as a step name.
constexpr std::array<std::pair<std::string_view, InputStepKind>, 10> STEP_NAMES = {{
    {"wait_frames", InputStepKind::WaitFrames}, {"wait_text", InputStepKind::WaitText},
    {"tap", InputStepKind::Tap}, {"tap_text", InputStepKind::TapText}, {"drag", InputStepKind::Drag},
    {"key", InputStepKind::Key}, {"text", InputStepKind::Text}, {"back", InputStepKind::Back},
    {"screenshot", InputStepKind::Screenshot}, {"quit", InputStepKind::Quit},
}};

std::string_view step_name(InputStepKind kind) {
    for (const auto& [name, known] : STEP_NAMES)
        if (known == kind) return name;
    return {};
}

// The key a step may hold beside its step key, if any.
std::string_view option_of(InputStepKind kind) {
    // At most one option per kind; an empty answer makes parse_step refuse every key beside the
    // step key.
    if (kind == InputStepKind::WaitText) return "max_frames";
    if (kind == InputStepKind::Drag) return "frames";
    return {};
}

// Reads one step's values; every read names what was wrong in `error`.
class StepReader {
public:
    // Keeps a reference to the caller's string, which has to outlive the reader.
    explicit StepReader(std::string& error) : error_(error) {}

    // Reads the number as a double, so fractions and huge values are seen before anything is
    // narrowed. With least 1 and most 36000, 10 passes, 2.5 fails because its floor is 2, and
    // 36001 fails the upper bound. `out` is written only on success, so a default already in it
    // survives a failed read.
    bool whole(const Value& v, std::string_view what, int least, int most, int& out) {
        const double n = v.as_real(std::nan(""));
        if (!v.is_number() || !std::isfinite(n) || n != std::floor(n) || n < least || n > most)
            return wrong(what, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
        // Both bounds are ints and n lies between them, so the cast is exact; casting an unchecked
        // double that does not fit an int would be undefined.
        out = static_cast<int>(n);
        return true;
    }
    bool text(const Value& v, std::string_view what, bool may_be_empty, std::string& out) {
        // The type test comes first, so if_string() is dereferenced only for a string.
        if (!v.is_string() || (!may_be_empty && v.if_string()->empty())) return wrong(what, "a text");
        out = *v.if_string();
        return true;
    }
    // Takes a flat list of x, y pairs: a count of 2 wants four numbers, x1, y1, x2, y2. `out` must
    // have room for `count` points and is left alone unless the whole list is good.
    bool points(const Value& v, std::string_view what, size_t count, Vec2* out) {
        const ValueList* list = v.if_list();
        bool ok = list && list->size() == count * 2;
        // `ok` is false when the list is missing, so the loop condition never touches a null list,
        // and it also stops at the first bad entry.
        for (size_t i = 0; ok && i < list->size(); ++i) ok = (*list)[i].is_number() && std::isfinite((*list)[i].as_real());
        if (!ok) return wrong(what, "a list of " + std::to_string(count * 2) + " numbers");
        for (size_t i = 0; i < count; ++i)
            out[i] = {static_cast<float>((*list)[2 * i].as_real()), static_cast<float>((*list)[2 * i + 1].as_real())};
        return true;
    }
    bool key(const Value& v, Key& out) {
        std::optional<Key> known = v.is_string() ? key_from_name(*v.if_string()) : std::nullopt;
        if (!known) {
            std::string names;
            // The wanted names come from the table itself, so a key added there shows up in the
            // message too.
            for (const auto& [name, k] : KEY_NAMES) names += (names.empty() ? "" : ", ") + std::string(name);
            return wrong("key", "one of " + names);
        }
        out = *known;
        return true;
    }
    // Returns false every time, so a reader can report and fail in one return statement or after
    // an ||.
    bool wrong(std::string_view what, const std::string& wanted) {
        error_ = "\"" + std::string(what) + "\" should be " + wanted;
        return false;
    }

private:
    std::string& error_;
};

// Fills the fields that the step's kind uses. `option` is null when the step was written without
// one; the kind's default then stays.
bool read_values(InputStep& step, const Value& value, const Value* option, StepReader& read) {
    switch (step.kind) {
        case InputStepKind::WaitFrames: return read.whole(value, "wait_frames", 0, MOST_FRAMES, step.frames);
        case InputStepKind::WaitText:
            // The default goes in before the option is read, since whole() overwrites it only with
            // a valid number.
            step.frames = DEFAULT_WAIT_TEXT_FRAMES;
            return read.text(value, "wait_text", false, step.text) &&
                   (!option || read.whole(*option, "max_frames", 0, MOST_FRAMES, step.frames));
        case InputStepKind::Tap: return read.points(value, "tap", 1, &step.from);
        case InputStepKind::TapText: return read.text(value, "tap_text", false, step.text);
        case InputStepKind::Drag: {
            Vec2 ends[2];
            step.frames = DEFAULT_DRAG_FRAMES;
            if (!read.points(value, "drag", 2, ends)) return false;
            step.from = ends[0];
            step.to = ends[1];
            // A drag needs at least one move, so its least is 1, while the two waits accept 0.
            return !option || read.whole(*option, "frames", 1, MOST_FRAMES, step.frames);
        }
        case InputStepKind::Key: return read.key(value, step.key);
        case InputStepKind::Text: return read.text(value, "text", false, step.text);
        // The value has to equal true: {"back": false} is refused rather than taken as a step that
        // does nothing.
        case InputStepKind::Back: return value == Value(true) || read.wrong("back", "true");
        case InputStepKind::Screenshot: return read.text(value, "screenshot", false, step.text);
        case InputStepKind::Quit: return read.whole(value, "quit", 0, HIGHEST_EXIT_CODE, step.exit_code);
    }
    return false;
}

// One step: an object with exactly one step key and at most that step's option beside it.
std::optional<InputStep> parse_step(const Value& entry, std::string& error) {
    const ValueMap* map = entry.if_map();
    if (!map) {
        error = "a step should be an object such as {\"wait_frames\": 10}";
        return std::nullopt;
    }
    std::optional<InputStep> step;
    // Points into the entry's own map, so it also marks which pair was the step key in the second
    // loop below.
    const Value* step_value = nullptr;
    // The step key is looked for first because the option may stand before it, as in {"frames": 5,
    // "drag": [0, 0, 9, 9]}; which option is allowed is known only once the kind is.
    for (const auto& [key, value] : *map) {
        for (const auto& [name, kind] : STEP_NAMES) {
            if (key != name) continue;
            if (step) {
                error = "one step per object, not both \"" + std::string(key) + "\" and another";
                return std::nullopt;
            }
            step = InputStep{.kind = kind};
            step_value = &value;
        }
    }
    if (!step) {
        // With no step key at all, the map's first key is the one named.
        error = map->empty() ? "an empty step" : "unknown step \"" + map->begin()->key + "\"";
        return std::nullopt;
    }
    const std::string_view option = option_of(step->kind);
    for (const auto& [key, value] : *map) {
        // Compared by address to pass over the step key's own pair, so the loop has to bind by
        // reference. "frames" beside "wait_text" ends up here, as that step's option is
        // "max_frames".
        if (&value != step_value && (option.empty() || key != option)) {
            error = "unknown key \"" + key + "\" in a " + std::string(step_name(step->kind)) + " step";
            return std::nullopt;
        }
    }
    StepReader read(error);
    if (!read_values(*step, *step_value, option.empty() ? nullptr : map->find(option), read)) return std::nullopt;
    return step;
}

}  // namespace

// The match is exact, case included: "Escape" is found, "escape" is not.
std::optional<Key> key_from_name(std::string_view name) {
    for (const auto& [known, key] : KEY_NAMES)
        if (known == name) return key;
    return std::nullopt;
}

std::string_view key_name(Key key) {
    for (const auto& [name, known] : KEY_NAMES)
        if (known == key) return name;
    // A key outside the table gets a mark that key_from_name does not read back.
    return "?";
}

// All or nothing: the first bad step ends the reading and no earlier steps are handed out. An
// empty array is valid and gives a script without steps.
std::optional<std::vector<InputStep>> input_script_parse(std::string_view json, std::string& error) {
    JsonParseResult parsed = json_parse(json);
    if (parsed.kind != JsonKind::Array) {
        error = parsed.kind == JsonKind::Error ? "not JSON: " + parsed.error : "not a JSON array of steps";
        return std::nullopt;
    }
    // The Array check above is what allows this dereference.
    const ValueList& entries = *parsed.value.if_list();
    if (entries.size() > MOST_STEPS) {
        error = "more than " + std::to_string(MOST_STEPS) + " steps";
        return std::nullopt;
    }
    std::vector<InputStep> steps;
    for (const Value& entry : entries) {
        std::string why;
        std::optional<InputStep> step = parse_step(entry, why);
        if (!step) {
            // Steps are numbered from 1. `steps` holds only the good ones so far, so with two read
            // the failing one is "step 3".
            error = "step " + std::to_string(steps.size() + 1) + ": " + why;
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    return steps;
}

std::optional<std::vector<InputStep>> input_script_load(const std::string& path, std::string& error) {
    // The size limit goes along with the read, so a file past it is reported as unreadable and is
    // not parsed.
    FileRead read = files_read_file(path, MOST_SCRIPT_BYTES, FileArea::as_given);
    if (!read.ok()) {
        error = "cannot read " + path + ": " + read.reason;
        return std::nullopt;
    }
    // The steps own their strings, so they stay valid after the file's content is gone.
    return input_script_parse(read.content, error);
}

}  // namespace zf
