/*
 * Builds the test grounds and then puts the player's rig on them, with an instructor, a stage
 * selector and a minimap. The grounds are laid out in the space of a root object, and their spots
 * are moved to the world just before the rig needs its start. What the rig must know of the scene
 * is gathered in a Course, which goes by value into the callback that extends the rig. There the
 * instructor has to be wired before the stages, which hand it the selector.
 */
#include "content/scenes/function_test_scene.hpp"

#include "cockpit/function_test/course_checkers.hpp"
#include "cockpit/function_test/instructor.hpp"
#include "cockpit/referee.hpp"
#include "common/languages.hpp"
#include "common/scene_names.hpp"
#include "content/function_test/course_picture.hpp"
#include "content/function_test/course_zones.hpp"
#include "content/rig/player_rig.hpp"
#include "content/screens/stage_selector.hpp"
#include "content/sounds/sounds.hpp"
#include "shell/modes/scroll_rect_snap.hpp"
#include "vehicle/car/course_marker.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw::content {
namespace {

/// What the rig needs of the scene around it.
struct Course {
    Ref<SceneGinung> memory;
    std::array<Stages::Place, Stages::Count> places;
    Ref<Object> poles;
};

/// The motorbike has none of the controls that the test asks for.
bool canTakeTest(const Rig& rig) {
    return !isMotorbike(rigIdentity(*rig.root).slot);
}

void wireInstructor(const Rig& rig, const Course& course) {
    auto& instructor = rig.add(&CockpitParts::instructor);
    instructor.course = course.memory;
    const std::string culture = instructor.prefs().getString(pref::Language2);
    // Falls back to English when no language is stored. This has to be settled before the loops
    // below, which pass the voice on with each text.
    instructor.voice.culture = culture.empty() ? kEnglish.culture : culture;
    // A recording keeps the index of its name in kRecordingNames, so that list and whoever plays
    // the recordings by number must change together.
    for (std::size_t i = 0; i < kRecordingNames.size(); ++i) {
        const std::string& words = instructor.translate(format("recording.{}", kRecordingNames[i]));
        instructor.recordings[i] = rig.sounds->add<AudioSource>(instructor.speech().record(words, instructor.voice));
    }
    // Then the directions along the course, in its order.
    for (const Ref<CourseDirection>& direction : course.memory->object().getAllInTree<CourseDirection>())
        instructor.speech().prepare(instructor.translate(direction->term), instructor.voice);
    instructor.ddingdong = addSound(*rig.sounds, Sound::Notice);
    instructor.bbic = addSound(*rig.sounds, Sound::CountdownBeep);
    instructor.Tok = addSound(*rig.sounds, Sound::Pickup);

    ui::Button& skip = addButton(*rig.screen.hud, "AudioStop", Placement::at(ui::kTop, {0, -186}, {160, 48}),
                                 {"lesson.skip", "skip", Tone::Glass, Key::Return});
    skip.onClick.subscribe(instructor, &Instructor::AudioStop);
    instructor.AudioSkip = skip.object();
    instructor.AudioSkip->hide();

    // Here the panel's "home" leads to the stages, and the candidate may drive on after any fault.
    PenaltyPanel& panel = rig.cockpit->parts.referee->panel;
    labelOf(*panel.ButtonCh3).setTerm("stage.list");
    iconOf(*panel.ButtonCh3).sprite = ui::Sprite::icon("list");
    panel.looks[std::size_t(Verdict::Disqualification)].title = "penalty.serious";
}

/// On a desktop the card in the middle, the one that a tap would start, answers to Enter and shows it.
class CentredCardKey final : public Script {
public:
    Ref<ScrollRectSnap_CS> snap;
    // cards[i] and caps[i] belong to the same stage, and i is compared with the snap's
    // minButtonNum, so both lists are filled in the order of the stages.
    std::vector<Ref<ui::Button>> cards;
    std::vector<Ref<Object>> caps;

    void onFrame() override {
        // Stores the new number and compares it with the old one, so the loop runs just on a
        // change. At first -1 differs from any card, which gives the key to the centred one; going
        // from 0 to 1, a single pass takes Enter from card 0 and gives it to card 1, so two cards
        // never hold it together.
        if (snap->minButtonNum == std::exchange(centred_, snap->minButtonNum))
            return;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool centred = int(i) == centred_;
            cards[i]->shortcut = centred ? std::optional(Key::Return) : std::nullopt;
            caps[i]->setActive(centred);
        }
    }

private:
    int centred_ = -1; ///< The card that has the key; none at first.
};

void wireStages(const Rig& rig, const Course& course) {
    auto& stages = rig.add(&CockpitParts::stages);
    stages.places = course.places;
    stages.pols = course.poles;

    std::vector<TexturePtr> pictures;
    for (int stage = 0; stage < Stages::Count; ++stage)
        pictures.push_back(coursePicture(stage));
    const StageSelector selector = addStageSelector(*rig.root, pictures);
    rig.cockpit->parts.instructor->scrollp = selector.root;
    selector.back->onClick.subscribe(stages, [&stages] { stages.game().loadScene(scenes::Menu); });
    // Leaves before the snapping and the card buttons are wired, since the cards are hidden. The
    // way back to the menu is subscribed above this point, so it works for a motorbike too.
    if (!canTakeTest(rig)) {
        selector.view->object().hide();
        addLabel(*selector.root, "NoTests", sized({700, 120}), "menu.noTests");
        selector.root->child("Rules")->hide();
        return;
    }

    auto& snap = selector.root->add<ScrollRectSnap_CS>();
    snap.ButtonSound = rig.cockpit->Button1;
    snap.FullScroll = selector.root;
    snap.FadeInEnd = selector.fadeToBlack;
    snap.FadeOut = selector.fadeFromBlack;
    snap.Lock = selector.locks;
    snap.panel = selector.strip;
    snap.center = selector.centre;
    selector.view->onBeginScroll.subscribe(snap, &ScrollRectSnap_CS::StartDrag);
    selector.view->onEndScroll.subscribe(snap, &ScrollRectSnap_CS::EndDrag);
    auto& keys = selector.root->add<CentredCardKey>();
    keys.snap = snap;
    // One pass fills the cards, the caps and the snap's buttons, which keeps their indexes equal
    // to the stage.
    for (int stage = 0; stage < Stages::Count; ++stage) {
        ui::Button& button = *selector.buttons[stage];
        keys.cards.emplace_back(button);
        keys.caps.emplace_back(addKeyCap(button.object(), Key::Return));
        snap.bttn.push_back(button.object().get<ui::Box>());
        // `stage` is captured by value because the loop moves on, while `snap` and `stages` refer
        // to components that outlive this function.
        button.onClick.subscribe(snap, [&snap, stage] { snap.buttonclick(stage); });
        button.onClick.subscribe(stages, [&stages, stage] { stages.ButtoncheckFun(stage); });
    }
}

void addMinimap(const Rig& rig) {
    constexpr float kMarkerSize = 24;
    Object& frame = addPanel(*rig.screen.mapMount, "MiniMap1", Placement::fill());
    // The marker moves in units of its own, so the picture is laid out in those and shrunk to fit.
    const float scale = rig.screen.mapMount->get<ui::Box>()->placement.size.y / kCoursePictureSpan;
    Object& map = addImage(frame, "Course", sized(Vec2(kCoursePictureSpan)), coursePicture(Stages::WholeTest)).object();
    map.setLocalScale(Vec3(scale));
    // The icon is a child of the shrunken map, so its size is divided by the scale to come out at
    // 24 again: at a scale of 0.5 it is laid out at 48.
    rig.car->parts.courseMarker->MiniMapPointImg =
        addIcon(map, "MiniMapPoint", sized(Vec2(kMarkerSize / scale)), "map_marker", Color(1, 1, 0.15f));
}

} // namespace

SceneBuild buildFunctionTest(Scene& scene) {
    Object& root = scene.addObject("TestGrounds", kTestGroundsOrigin);
    Scenery scenery(root, {});
    TestGrounds grounds = layOutTestGrounds(scenery);
    layOutItems(scenery, grounds.plan, "surroundings", grounds.spots);
    layOutLandscape(scenery, grounds.plan);
    co_yield 0.4f;
    scenery.finish();
    co_yield 0.8f;

    const Course course{root.add<SceneGinung>(), addStagePlaces(root, grounds), root.addChild("pols")};
    addCourseZones(root, grounds, *course.memory);
    // The poles get a scenery and an object of their own, apart from the grounds, because the
    // stages are given that object to work with.
    Scenery poles(*course.poles, {});
    layOutItems(poles, grounds.plan, "poles", grounds.spots);
    poles.finish();

    // Up to here the spots are in the space of the grounds, as the layout of the poles needs them.
    // The rig is placed in the world, so the move has to come after the one and before the other.
    grounds.spots.move(kTestGroundsOrigin);
    addPlayerRig(scene, {.start = grounds.spots.pose("start"),
                         .tag = tag::MainCar,
                         .keyReady = false,
                         .extend = [course](const Rig& rig) {
                             // Adds the instructor to the cockpit, whose `scrollp` wireStages then
                             // sets, so these two calls cannot change places.
                             wireInstructor(rig, course);
                             wireStages(rig, course);
                             addMinimap(rig);
                             if (canTakeTest(rig))
                                 addTyreSensors(*rig.car);
                         }});
}

} // namespace rw::content
