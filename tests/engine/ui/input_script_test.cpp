// Input scripts: what is refused before a run, and each step driving real controls through
// the engine's input path, frame by frame, with its console line and its failures.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/input_script.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"
#include "ui_scene.h"

namespace zf {
namespace {

// A scene whose frames replay a script, as the run loop does after the platform's events.
class ScriptScene : public UiScene {
public:
    explicit ScriptScene(const std::string& json) {
        std::string error;
        auto steps = input_script_parse(json, error);
        EXPECT_TRUE(steps) << error;
        script.emplace(steps ? std::move(*steps) : std::vector<InputStep>{});
        engine.poll_platform = [this] { script->run_frame(engine); };
    }
    std::optional<InputScript> script;
    test::LogCapture log;
};

// Every input event a control receives, with the frame it came in.
struct EventLog {
    std::vector<std::pair<InputType, uint64_t>> events;
    void watch(Control* c, const Engine& engine) {
        c->on_gui_input.connect([this, &engine](const InputEvent& e) { events.emplace_back(e.type, engine.frame_number()); });
    }
};

Button* add_button(UiScene& scene, const std::string& text, Vec2 at) {
    auto* b = scene.add<Button>(text);
    b->set_position(at);
    b->set_size({200, 80});
    return b;
}

struct RefusedCase {
    const char* json;
    const char* reason;  // what the message says
};

class RefusedScripts : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedScripts, SayWhichStepIsWrongAndWhy) {
    std::string error;
    EXPECT_FALSE(input_script_parse(GetParam().json, error)) << GetParam().json;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedScripts,
    testing::Values(RefusedCase{"[{\"tap\": [1, 2]", "not JSON"}, RefusedCase{"{\"tap\": [1, 2]}", "not a JSON array"},
                    RefusedCase{"[{\"wait_frames\": 1}, 5]", "step 2: a step should be an object"},
                    RefusedCase{"[{\"tapp\": [1, 2]}]", "step 1: unknown step \"tapp\""},
                    RefusedCase{"[{}]", "an empty step"},
                    RefusedCase{"[{\"tap\": [1, 2], \"key\": \"Enter\"}]", "one step per object"},
                    RefusedCase{"[{\"tap\": [1, 2], \"frames\": 3}]", "unknown key \"frames\" in a tap step"},
                    RefusedCase{"[{\"wait_frames\": \"10\"}]", "\"wait_frames\" should be a whole number"},
                    RefusedCase{"[{\"wait_frames\": 2.5}]", "\"wait_frames\" should be a whole number"},
                    RefusedCase{"[{\"wait_frames\": -1}]", "\"wait_frames\" should be a whole number"},
                    RefusedCase{"[{\"wait_text\": \"GO\", \"max_frames\": true}]", "\"max_frames\" should be"},
                    RefusedCase{"[{\"tap\": [1]}]", "\"tap\" should be a list of 2 numbers"},
                    RefusedCase{"[{\"drag\": [1, 2, 3]}]", "\"drag\" should be a list of 4 numbers"},
                    RefusedCase{"[{\"drag\": [1, 2, 3, 4], \"frames\": 0}]", "\"frames\" should be"},
                    RefusedCase{"[{\"key\": \"F13\"}]", "\"key\" should be one of Escape, Enter"},
                    RefusedCase{"[{\"back\": false}]", "\"back\" should be true"},
                    RefusedCase{"[{\"text\": 5}]", "\"text\" should be a text"},
                    RefusedCase{"[{\"screenshot\": \"\"}]", "\"screenshot\" should be a text"},
                    RefusedCase{"[{\"quit\": 256}]", "\"quit\" should be a whole number from 0 to 255"}));

// Each count a script holds is taken up to its limit and refused past it, so that no
// script can make a run hold, or wait for, more than a sane amount.
TEST(InputScriptParse, CountsAreTakenUpToTheirLimitsAndRefusedPastThem) {
    const auto steps = [](size_t count) {
        std::string json = "[";
        for (size_t i = 0; i < count; ++i) json += i ? ", {\"back\": true}" : "{\"back\": true}";
        return json + "]";
    };
    struct Case {
        std::string at_limit, past_limit, reason;
    };
    const Case cases[] = {
        {R"([{"wait_frames": 36000}])", R"([{"wait_frames": 36001}])",
         "step 1: \"wait_frames\" should be a whole number from 0 to 36000"},
        {R"([{"wait_text": "GO", "max_frames": 36000}])", R"([{"wait_text": "GO", "max_frames": 36001}])",
         "step 1: \"max_frames\" should be a whole number from 0 to 36000"},
        {R"([{"drag": [1, 2, 3, 4], "frames": 36000}])", R"([{"drag": [1, 2, 3, 4], "frames": 1000000000}])",
         "step 1: \"frames\" should be a whole number from 1 to 36000"},
        {steps(10000), steps(10001), "more than 10000 steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_TRUE(input_script_parse(c.at_limit, error)) << error;
        EXPECT_FALSE(input_script_parse(c.past_limit, error));
        EXPECT_EQ(error, c.reason);
    }
}

// A script file is read as the save files are: a regular file of at most 1 MiB.
TEST(InputScriptLoad, ReadsARegularFileOfAtMostOneMebibyte) {
    test::TempFolder folder;
    const auto write = [&](const std::string& name, size_t size) {
        std::string json = R"([{"tap": [1, 2]}])";
        json.resize(size, ' ');
        std::ofstream(folder.file(name), std::ios::binary) << json;
        return folder.file(name);
    };
    std::string error;
    auto steps = input_script_load(write("largest.json", 1024 * 1024), error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ(steps->size(), 1u);

    const std::string too_large = write("too_large.json", 1024 * 1024 + 1);
    EXPECT_FALSE(input_script_load(too_large, error));
    EXPECT_EQ(error, "cannot read " + too_large + ": larger than 1048576 bytes");
    EXPECT_FALSE(input_script_load(folder.path(), error));
    EXPECT_EQ(error, "cannot read " + folder.path() + ": not a regular file");
    EXPECT_FALSE(input_script_load(folder.file("missing.json"), error));
    EXPECT_EQ(error, "cannot read " + folder.file("missing.json") + ": no such file");
}

TEST(InputScriptParse, ReadsEveryStepKindWithItsDefaults) {
    std::string error;
    auto steps = input_script_parse(R"([{"wait_frames": 3}, {"wait_text": "PLAY"}, {"tap": [10, 20.5]},
        {"tap_text": "PLAY"}, {"drag": [1, 2, 3, 4]}, {"drag": [1, 2, 3, 4], "frames": 4}, {"key": "Left"},
        {"text": "ab"}, {"back": true}, {"screenshot": "a.png"}, {"quit": 7}])",
                                    error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 11u);
    EXPECT_EQ((*steps)[1].frames, 600);  // wait_text's default limit
    EXPECT_EQ((*steps)[2].from, (Vec2{10, 20.5f}));
    EXPECT_EQ((*steps)[4].frames, 10);  // drag's default moves
    EXPECT_EQ((*steps)[5].to, (Vec2{3, 4}));
    EXPECT_EQ((*steps)[6].key, Key::Left);
    EXPECT_EQ((*steps)[10].exit_code, 7);
}

TEST(InputScript, TapPressesInOneFrameAndReleasesInTheNext) {
    ScriptScene scene(R"([{"wait_frames": 2}, {"tap": [100, 140]}, {"tap": [100, 140]}])");
    Button* button = add_button(scene, "GO", {0, 100});
    EventLog seen;
    seen.watch(button, scene.engine);
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    scene.frame(8);
    using T = InputType;
    const std::vector<std::pair<InputType, uint64_t>> wanted = {
        {T::PointerDown, 3}, {T::PointerUp, 4}, {T::PointerDown, 5}, {T::PointerUp, 6}};
    EXPECT_EQ(seen.events, wanted);
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(scene.log.has("[Input] tap 100,140"));
    EXPECT_FALSE(scene.engine.quit_requested());  // a script that runs out lets the run go on
}

TEST(InputScript, TapTextHitsTheFrontMostVisibleControlShowingTheText) {
    ScriptScene scene(R"([{"wait_frames": 1}, {"tap_text": "PLAY"}])");
    Button* behind = add_button(scene, "PLAY", {0, 100});
    Button* front = add_button(scene, "PLAY", {300, 400});
    Button* hidden = add_button(scene, "PLAY", {300, 800});
    hidden->hide();
    int behind_presses = 0, front_presses = 0;
    behind->pressed.connect([&] { ++behind_presses; });
    front->pressed.connect([&] { ++front_presses; });
    scene.frame(5);
    EXPECT_EQ(front_presses, 1);
    EXPECT_EQ(behind_presses, 0);
    EXPECT_TRUE(scene.log.has("[Input] tap_text \"PLAY\" at 400,440"));
}

TEST(InputScript, TapTextAimsAtThePartOfALabelThatShows) {
    // The label hangs half out of a clipping panel: the tap goes to the half that shows.
    ScriptScene scene(R"([{"wait_frames": 1}, {"tap_text": "Half"}])");
    auto* panel = scene.add<Control>();
    panel->set_position({0, 0});
    panel->set_size({720, 300});
    panel->set_clip_contents(true);
    auto* label = panel->make_child<Label>("Half");
    label->set_position({100, 200});
    label->set_custom_minimum_size({200, 200});
    scene.frame(3);
    EXPECT_TRUE(scene.log.has("[Input] tap_text \"Half\" at 200,250"));
}

struct MissingCase {
    const char* name;
    void (*hide)(Label& label, Control& clip);
};

class TextNotShown : public testing::TestWithParam<MissingCase> {};

// A text that is not on screen fails the step at once: the run ends with exit code 3.
TEST_P(TextNotShown, FailsTapTextWithExitCodeThree) {
    ScriptScene scene(R"([{"wait_frames": 1}, {"tap_text": "Gone"}, {"quit": 0}])");
    auto* clip = scene.add<Control>();
    clip->set_size({720, 300});
    clip->set_clip_contents(true);
    auto* label = clip->make_child<Label>("Gone");
    label->set_position({100, 100});
    GetParam().hide(*label, *clip);
    scene.frame(4);
    EXPECT_TRUE(scene.engine.quit_requested());
    EXPECT_EQ(scene.engine.exit_code(), INPUT_STEP_FAILED_EXIT);
    EXPECT_TRUE(scene.log.has("[Input] step 2 failed: tap_text \"Gone\": no visible control shows this text"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextNotShown,
    testing::Values(MissingCase{"hidden", [](Label& l, Control&) { l.hide(); }},
                    MissingCase{"clipped away", [](Label& l, Control&) { l.set_position({100, 400}); }},
                    MissingCase{"off screen", [](Label& l, Control& c) {
                                    c.set_clip_contents(false);
                                    l.set_position({800, 100});
                                }},
                    MissingCase{"faded out", [](Label&, Control& c) { c.set_opacity(0); }},
                    MissingCase{"another text", [](Label& l, Control&) { l.set_text("Gone!"); }}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(InputScript, WaitTextLetsTheNextStepRunInTheFrameTheTextShows) {
    ScriptScene scene(R"([{"wait_text": "READY", "max_frames": 50}, {"tap_text": "READY"}])");
    Button* button = add_button(scene, "READY", {0, 100});
    button->hide();
    EventLog seen;
    seen.watch(button, scene.engine);
    scene.engine.create_timer(nullptr, 10.0 / 60.0, [button] { button->show(); });
    scene.frame(20);
    ASSERT_FALSE(seen.events.empty());
    // Shown at the end of frame 10 (the timer fires in it): seen, and pressed, in frame 11.
    EXPECT_EQ(seen.events.front(), (std::pair{InputType::PointerDown, uint64_t{11}}));
    EXPECT_TRUE(scene.log.has("[Input] wait_text \"READY\": shown after 10 frames"));
}

TEST(InputScript, WaitTextFailsWhenTheFramesRunOut) {
    ScriptScene scene(R"([{"wait_text": "NEVER", "max_frames": 5}, {"quit": 0}])");
    scene.frame(5);
    EXPECT_FALSE(scene.engine.quit_requested());
    scene.frame();
    EXPECT_EQ(scene.engine.exit_code(), INPUT_STEP_FAILED_EXIT);
    EXPECT_TRUE(scene.log.has("[Input] step 1 failed: wait_text \"NEVER\": not shown within 5 frames"));
}

TEST(InputScript, DragMovesInEvenStepsAndScrollsLikeAFinger) {
    ScriptScene scene(R"([{"wait_frames": 1}, {"drag": [200, 500, 200, 200], "frames": 3}])");
    auto* area = scene.add<ScrollArea>();
    area->set_position({0, 100});
    area->set_size({720, 600});
    auto* content = area->make_child<Control>();
    content->set_custom_minimum_size({720, 3000});
    content->set_mouse_filter(MouseFilter::Pass);  // as list rows do, so the area can take a drag
    EventLog seen;
    seen.watch(content, scene.engine);
    std::vector<float> move_y;
    content->on_gui_input.connect([&](const InputEvent& e) {
        if (e.type == InputType::PointerMove) move_y.push_back(e.delta.y);
    });
    scene.frame(8);
    EXPECT_EQ(area->v_scroll(), 300);
    EXPECT_EQ(seen.events.front(), (std::pair{InputType::PointerDown, uint64_t{2}}));
    // The first move (100 px) leaves the dead zone: the area takes it before the content sees it.
    EXPECT_TRUE(move_y.empty());
    EXPECT_TRUE(scene.log.has("[Input] drag 200,500 to 200,200 over 3 frames"));
}

// Every event a script sent, as the engine received it.
struct Sent {
    uint64_t frame;
    InputType type;
    Vec2 pos, delta;
};

// A drag's moves are worked out frame by frame; they are the ones a queue filled up front
// held: the i-th of N even steps from the first point to the second in the i-th frame
// after the press, each with its movement since the one before.
TEST(InputScript, DragSendsTheMovesOfEvenStepsOneAFrame) {
    ScriptScene scene(R"([{"wait_frames": 2}, {"drag": [12.5, 700, 333.3, 101.7], "frames": 7}, {"tap": [5, 6]}])");
    std::vector<Sent> sent;
    scene.engine.add_global_input_handler(nullptr, [&](const InputEvent& e) {
        sent.push_back({scene.engine.frame_number(), e.type, e.pos, e.delta});
    });
    scene.frame(16);

    using T = InputType;
    const Vec2 from{12.5f, 700}, to{333.3f, 101.7f};
    std::vector<Sent> wanted = {{3, T::PointerDown, from, {}}};
    Vec2 last = from;
    for (int i = 1; i <= 7; ++i) {
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / 7.0f);
        wanted.push_back({uint64_t(3 + i), T::PointerMove, p, p - last});
        last = p;
    }
    wanted.push_back({11, T::PointerUp, to, {}});
    wanted.push_back({12, T::PointerDown, {5, 6}, {}});  // the next step, in the frame after
    wanted.push_back({13, T::PointerUp, {5, 6}, {}});
    ASSERT_EQ(sent.size(), wanted.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(sent[i].frame, wanted[i].frame);
        EXPECT_EQ(sent[i].type, wanted[i].type);
        EXPECT_EQ(sent[i].pos, wanted[i].pos);
        EXPECT_EQ(sent[i].delta, wanted[i].delta);
    }
}

// A test node that keeps the keys, texts and back requests no control took.
struct Unhandled : Node {
    std::vector<std::string> seen;
    Unhandled() { set_unhandled_input(true); }
    bool unhandled_input(const InputEvent& e) override {
        if (e.type == InputType::Back) seen.push_back("back");
        if (e.type == InputType::KeyDown) seen.push_back("down " + std::string(key_name(e.key)));
        return true;
    }
};

TEST(InputScript, KeysTextAndBackGoWhereTheDesktopsWould) {
    ScriptScene scene(R"([{"wait_frames": 1}, {"tap": [300, 140]}, {"text": "Ada"}, {"key": "Backspace"}, {"key": "Escape"},
        {"back": true}])");
    auto* field = scene.add<TextField>();
    field->set_position({0, 100});
    field->set_size({720, 80});
    auto* rest = scene.engine.root().make_child<Unhandled>();
    scene.frame(12);
    EXPECT_EQ(field->text(), "Ad");  // typed into the field the tap focused, then one erased
    // Escape is the back request and no key; the field keeps the keys it takes.
    EXPECT_EQ(rest->seen, (std::vector<std::string>{"back", "back"}));
    EXPECT_TRUE(scene.log.has("[Input] text \"Ada\""));
    EXPECT_TRUE(scene.log.has("[Input] key Backspace"));
    EXPECT_TRUE(scene.log.has("[Input] key Escape (back)"));
    EXPECT_TRUE(scene.log.has("[Input] back"));
}

TEST(InputScript, ScreenshotIsDueInItsFrameAndAFailedWriteEndsTheRun) {
    ScriptScene scene(R"([{"wait_frames": 2}, {"screenshot": "a.png"}, {"screenshot": "b.png"}, {"quit": 4}])");
    std::vector<std::pair<std::string, uint64_t>> due;
    scene.engine.draw_pass = [&] {
        if (const std::string* path = scene.script->screenshot_due(scene.engine)) {
            due.emplace_back(*path, scene.engine.frame_number());
            scene.script->screenshot_written(scene.engine, *path == "a.png");
        }
    };
    scene.frame(10);
    EXPECT_EQ(due, (std::vector<std::pair<std::string, uint64_t>>{{"a.png", 3}, {"b.png", 4}}));
    EXPECT_TRUE(scene.log.has("[Input] screenshot a.png"));
    EXPECT_TRUE(scene.log.has("[Input] step 3 failed: screenshot b.png: the file could not be written"));
    EXPECT_EQ(scene.engine.exit_code(), INPUT_STEP_FAILED_EXIT);  // the quit step never came
}

TEST(InputScript, QuitEndsTheRunWithItsCode) {
    ScriptScene scene(R"([{"quit": 9}, {"tap": [1, 1]}])");
    scene.frame();
    EXPECT_TRUE(scene.engine.quit_requested());
    EXPECT_EQ(scene.engine.exit_code(), 9);
    EXPECT_EQ(scene.log.count("[Input] quit 9"), 1);
    EXPECT_FALSE(scene.log.has_line_starting("[Input] tap"));
}

}  // namespace
}  // namespace zf
