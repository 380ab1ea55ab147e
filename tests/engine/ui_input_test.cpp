/*
 * Plays touches, keys and text into a running game and checks what the controls make of them. The
 * helpers send an input and run a frame after it, since the interface reacts during frames.
 * Buttons write their events to a shared log, and takeLog empties it, so each comparison covers
 * only what happened since the last one. Touch positions count from the bottom left of the
 * display.
 */
#include "engine/services/display.hpp"
#include "engine/ui/immediate.hpp"
#include "engine/ui/interface.hpp"
#include "test_game.hpp"

namespace rw::ui {
namespace {

using enum TouchPhase;

class UiInput : public testing::Test, public TestGame {
protected:
    UiInput() { canvas.add<Canvas>(); }

    static Object& addBox(Object& parent, std::string name, Vec2 corner, Vec2 size = {100, 100}) {
        Object& object = parent.addChild(std::move(name));
        object.add<Box>(Placement::at(kBottomLeft, corner, size));
        return object;
    }
    /// A button that writes its events to the log: "a down", "a up", "a click".
    Button& addButton(Object& parent, const std::string& name, Vec2 corner) {
        auto& button = addBox(parent, name, corner).add<Button>();
        // Captures the name by copy, since the parameter is gone by the time the event comes.
        button.onDown.subscribe(listener(), [=, this](const Pointer&) { log += name + " down, "; });
        button.onUp.subscribe(listener(), [=, this](const Pointer&) { log += name + " up, "; });
        button.onClick.subscribe(listener(), [=, this] { log += name + " click, "; });
        return button;
    }
    // The canvas owns the subscriptions, so they do not end with a button: even a destroyed one
    // can still report that it was released.
    Component& listener() { return *canvas.get<Canvas>(); }
    std::string takeLog() { return std::exchange(log, {}); }

    void touch(TouchPhase phase, Vec2 position, int finger = 0) {
        game().input().sendTouch(finger, phase, position);
        frame();
    }
    void tap(Vec2 position) {
        touch(Began, position);
        touch(Ended, position);
    }
    void press(Key key) {
        // Down and up go into separate frames, so the press is seen as held for one frame.
        for (const bool down : {true, false}) {
            game().input().sendKey(key, down);
            frame();
        }
    }

    Object& canvas = scene().addObject("Canvas");
    std::string log;
};

TEST_F(UiInput, EachFingerKeepsItsControlAndClicksOnlyIfItEndsThere) {
    // Controls have to work while the game's time stands still.
    game().clock().timeScale = 0;
    addButton(canvas, "a", {0, 0});
    addButton(canvas, "b", {200, 0});
    touch(Began, {50, 50}, 1);
    touch(Began, {250, 50}, 2);
    // Finger 1 slides from a onto b and lifts there. The release still goes to a, without a click,
    // and b hears only from finger 2.
    touch(Moved, {250, 60}, 1);
    touch(Ended, {250, 60}, 1);
    touch(Ended, {250, 50}, 2);
    EXPECT_EQ(takeLog(), "a down, b down, a up, b up, b click, ");

    touch(Began, {50, 50});
    touch(Cancelled, {50, 50});
    EXPECT_EQ(takeLog(), "a down, a up, ");
}

TEST_F(UiInput, AControlLostWhileHeldIsReleasedWithoutAClick) {
    const std::function<void(Button&)> losses[] = {
        [](Button& b) { b.object().hide(); },
        [](Button& b) { b.object().destroy(); },
        [](Button& b) { b.interactable = false; },
        [](Button& b) { b.object().add<Group>().interactable = false; },
        [](Button& b) { b.object().setLocalEulerAngles(Vec3(0, 90, 0)); },
    };
    for (const auto& lose : losses) {
        Button& button = addButton(canvas, "a", {0, 0});
        touch(Began, {50, 50});
        lose(button);
        // After this frame the destroyed button no longer exists, so the reference must not be
        // used below.
        frame();
        EXPECT_EQ(takeLog(), "a down, a up, ");
        // Neither the finger that is still down nor a new tap may wake the lost control. Buttons
        // lost in earlier rounds, except the destroyed one, still lie at this spot and must stay
        // silent too.
        touch(Ended, {50, 50});
        tap({50, 50});
        EXPECT_EQ(takeLog(), "");
    }
}

TEST_F(UiInput, ADialogTakesFingersAndShortcutsFromWhatItCovers) {
    addButton(canvas, "a", {0, 0}).shortcut = Key::K;
    press(Key::K);
    EXPECT_EQ(takeLog(), "a down, a up, a click, ");

    Object& dialog = scene().addObject("Dialog");
    dialog.add<Canvas>().sortOrder = 1;
    dialog.addChild("Scrim").add<Image>().blocksPointers = true;
    press(Key::K);
    tap({50, 50});
    EXPECT_EQ(takeLog(), "");
    // The covered button still counts as visible, but not as reachable.
    EXPECT_FALSE(scene().shared<Interface>().visibleControls().at(0).reachable);
}

TEST_F(UiInput, HitsFollowTheCanvasScaleAndTurns) {
    game().display().size = {2560, 1440};
    addButton(canvas, "a", {200, 0}).object().setLocalEulerAngles({0, 0, 90});
    // The canvas is drawn at twice its size here, so this is (250, 50) on it: the middle of the
    // button if it had not been turned.
    tap({500, 100});
    EXPECT_EQ(takeLog(), "");
    // At (105, 95) on the canvas. The quarter turn about the bottom left corner swings the button
    // over x from 100 to 200, so this point hits it.
    tap({210, 190});
    EXPECT_EQ(takeLog(), "a down, a up, a click, ");
}

TEST_F(UiInput, ASliderRoundsAndLetsItsListenerRefuse) {
    auto& lever = addBox(canvas, "lever", {0, 0}, {50, 300}).add<Slider>();
    lever.max = 3;
    lever.wholeNumbers = true;
    lever.direction = Slider::Direction::Downward;
    lever.onChange.subscribe(listener(), [&](float value) {
        log += std::to_string(int(value));
        // The listener overrules the value from inside the event. The event is raised again with
        // 2, which ends there because only 1 is refused.
        if (value == 1)
            lever.setValue(2);
    });
    // Measured from the top, 280 of 300 gives 2.8, which rounds to 3. The next point lies past the
    // end and stays at 3, so no event comes. The last gives 1.1, hence 1, and then the listener's
    // 2.
    touch(Began, {25, 20});
    touch(Moved, {400, -50});
    touch(Moved, {25, 190});
    EXPECT_EQ(takeLog(), "312");
    EXPECT_EQ(lever.value(), 2);
}

TEST_F(UiInput, DraggingARowScrollsItsListAndClicksNothing) {
    Object& list = addBox(canvas, "list", {0, 200}, {100, 200});
    list.add<Mask>();
    Object& content = list.addChild("content");
    auto& view = list.add<ScrollView>();
    view.content = content.add<Box>(Placement::at(kTop, {}, {100, 0}));
    // Without inertia the list rests where the finger leaves it, so the tap below finds a known
    // position.
    view.inertia = false;
    auto& stack = content.add<Stack>();
    stack.direction = Stack::Direction::Down;
    stack.spacing = 0;
    stack.fitsContent = true;
    for (const char* name : {"a", "b", "c"})
        addButton(content, name, {0, 0});

    // The list spans heights 200 to 400 and shows rows a and b. Row c lies from 100 to 200,
    // outside the mask.
    tap({50, 150});
    EXPECT_EQ(takeLog(), "") << "the third row is masked";
    touch(Began, {50, 250});
    // The finger travels 450, but three rows in a view two rows high can scroll by only 100. That
    // brings c to where b was.
    touch(Moved, {50, 700});
    touch(Ended, {50, 700});
    EXPECT_EQ(takeLog(), "b down, b up, ");
    tap({50, 210});
    EXPECT_EQ(takeLog(), "c down, c up, c click, ") << "the list stops at its last row";
}

TEST_F(UiInput, ATextFieldEditsWholeCharactersAndKeepsTheKeys) {
    addButton(canvas, "a", {200, 0}).shortcut = Key::K;
    auto& field = addBox(canvas, "field", {0, 0}).add<TextField>();
    field.maxLength = 3;
    field.onSubmit.subscribe(listener(), [&](const std::string& text) { log += text; });
    tap({50, 50});
    // Four characters for a limit of three, so the last is dropped. Backspace then takes a whole
    // Korean character, not one of its bytes, which leaves two.
    game().input().sendText("a운전자");
    // While the field is being edited the key must not reach the button with this shortcut.
    press(Key::K);
    press(Key::Backspace);
    press(Key::Return);
    EXPECT_EQ(takeLog(), "a운");
    EXPECT_FALSE(game().input().editingText);
}

TEST_F(UiInput, ImmediateControlsLastOnlyWhileAskedFor) {
    struct Asker : Component {
        void onFrame() override {
            // The controls have to be asked for again in every frame. The button answers whether
            // it was clicked, and the slider takes the present value and returns the new one.
            clicks += immediate(scene()).button("go", {0, 0, 100, 100}, "Go");
            value = immediate(scene()).slider("level", {200, 0, 100, 100}, value, 0, 10);
        }
        int clicks = 0;
        float value = 1;
    };
    auto& asker = scene().addObject("Asker").add<Asker>();
    frame();
    // These rectangles count from the top left but touches from the bottom left, so a height of
    // 700 is near the top edge. The second tap, at 280, lies 80 hundredths along the slider, which
    // makes 8 of 10.
    tap({50, 700});
    tap({280, 700});
    EXPECT_EQ(asker.clicks, 1);
    EXPECT_FLOAT_EQ(asker.value, 8);
    asker.setEnabled(false);
    frame();
    EXPECT_THAT(scene().shared<Interface>().visibleControls(), testing::IsEmpty());
}

} // namespace
} // namespace rw::ui
