/*
 * Writes a character's actions as timed notes and bakes them into clips. Refuelling and boarding
 * each have one set of notes, baked forwards for one clip and backwards for its opposite, so a
 * change to the notes alters both. Clips that are the same for everyone are cached by name, while
 * boarding clips depend on the path and are built at each call. Events are added after baking, in
 * the clip's own time.
 */
#include "content/people/action_clips.hpp"

#include "cockpit/car_door.hpp"
#include "content/people/choreography.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

constexpr Vec3 kStanding = Choreography::kStanding;
constexpr Vec3 kLeftDown = Choreography::hanging(Side::Left), kRightDown = Choreography::hanging(Side::Right);
constexpr Vec3 kAnkleUp{0, Choreography::kAnkle, 0};
// By now the hips, trunk, feet and hands have arrived: the last to settle is the trunk, at 1.7 s.
// Later keys serve only the longer way in through a shut door.
constexpr float kSeatedAt = 1.7f; // s

// A headBack of 0 leaves just the dip of 12 degrees towards the hand; 24 then tips the head back
// from 0.9 to 1.5 s, while the hand stays at the mouth.
AnimationClip consumeClip(float headBack, float mouthHeight) {
    const Vec3 held{-0.06f, -0.26f, 0.3f}, mouth{-0.14f, mouthHeight, 0.21f};
    Choreography notes;
    notes.hands[1].fromShoulder = {{0, kRightDown}, {0.4f, held},  {0.8f, mouth},
                                   {1.5f, mouth},   {1.85f, held}, {2.2f, kRightDown}};
    notes.nod = {{0, 0}, {0.4f, 12}, {0.9f, -headBack}, {1.5f, -headBack}, {1.9f, 0}};
    AnimationClip clip = notes.bake(0, 2.2f);
    clip.events = {{0.15f, "ShowItem"}, {2, "HideItem"}, {2.05f, "UseItemFinished"}};
    return clip;
}

Choreography refuelling() {
    Choreography notes;
    notes.hips = {{0, kStanding}, {0.5f, kStanding}, {1.2f, {0, 0.92f, 0.04f}}};
    notes.trunk = {{0, {}}, {0.5f, {}}, {1.4f, {16, -10, 0}}};
    notes.nod = {{0.3f, 0}, {1.2f, 20}};
    notes.steps[1] = {{0.4f, 0.9f, Vec3(0.13f, 0, 0.2f) + kAnkleUp}};
    // There is no path from the shoulder, so the hand starts out hanging. From 1.5 s it is fully
    // on the wrist's place, before the first clip ends at 1.6 s.
    notes.hands[1] = {{}, kRefuellingWrist, {{0.3f, 0}, {1.5f, 1}}};
    notes.hands[0].fromShoulder = {{0.5f, kLeftDown}, {1.4f, {-0.02f, -0.42f, -0.06f}}};
    return notes;
}

Choreography boarding(const BoardingPath& path, Doorway doorway) {
    const auto local = [&](Vec3 point) {
        // Undoes the stand's turn and then the figure's scale: a point 1.8 away in the car's space
        // is 2 away for a figure of scale 0.9.
        return conjugate(path.stand.rotation) * (point - path.stand.position) / path.figureScale;
    };
    const auto across = [&](float x) { return conjugate(path.stand.rotation) * kRight * x; };
    // The wrap keeps the turn short: a stand yaw of 270 degrees becomes -90, and the body turns by
    // 90.
    const float ahead = -deltaAngle(0, eulerAngles(path.stand.rotation).y); // The car's heading.
    const Vec3 entry = local(path.entry), seat = local(path.seated.hips), halfWay = entry * 0.5f;
    // Two fifths of the way from the doorway to the seat and 0.2 above it, so that the hips pass
    // over the sill and then sink.
    const Vec3 sill = lerp(entry, seat * Vec3(1, 0, 1), 0.4f) + kUp * (seat.y + 0.2f);

    Choreography notes;
    notes.hips = {{0, kStanding},
                  {0.15f, kStanding},
                  {0.5f, halfWay + kUp * 0.9f},
                  {0.85f, entry + kUp * 0.87f},
                  {1.17f, sill},
                  {1.5f, seat},
                  {1.6f, seat},
                  {2, seat}};
    notes.trunk = {{0, {}},
                   {0.15f, {4, 0, 0}},
                   {0.55f, {8, ahead * 0.6f, 0}},
                   {0.85f, {22, ahead + 8, -4}},
                   {1.17f, {50, ahead + 6, -10}},
                   {1.42f, {22, ahead, 0}},
                   {1.7f, {-path.seated.recline, ahead, 0}},
                   {2, {-path.seated.recline, ahead, 0}}};
    notes.size = {{0.6f, 1}, {1.3f, path.seatedSize}};
    // The feet take turns: right at 0.14 s, left at 0.38, right at 0.64 and again at 0.88 into the
    // car, left last at 1.2. The final 0.24 lifts a foot over the sill.
    notes.steps[0] = {{0.38f, 0.7f, entry + across(-0.1f) + kAnkleUp, ahead},
                      {1.2f, 1.58f, local(path.seated.ankles[0]), ahead, 0.24f}};
    notes.steps[1] = {{0.14f, 0.42f, halfWay + kRight * 0.09f + kAnkleUp, ahead / 2},
                      {0.64f, 0.86f, entry + across(0.1f) + kAnkleUp, ahead},
                      {0.88f, 1.24f, local(path.seated.ankles[1]), ahead, 0.24f}};

    auto& [left, right] = notes.hands;
    left = {{}, local(path.seated.wrists[0]), {{1.25f, 0}, {1.65f, 1}}};
    right = {{}, local(path.seated.wrists[1]), {{0.8f, 0}, {1.25f, 1}}};
    if (doorway == Doorway::Shut) {
        const Vec3 handle{0.3f, -0.42f, 0.3f}, pushed{-0.16f, -0.34f, 0.34f}, pulled{-0.42f, -0.2f, 0.24f};
        left.fromShoulder = {{0, kLeftDown}, {0.2f, handle}, {0.6f, pushed}, {1.1f, pushed}, {1.6f, pulled}};
        // Replaces the hold set above, because the left hand is busy with the door until 1.6 s and
        // reaches its seated place only at 2 s.
        left.holding = {{1.62f, 0}, {2, 1}};
    }
    return notes;
}

float boardingTime(Doorway doorway) {
    return doorway == Doorway::Shut ? CarDoor::kSwingTime : kSeatedAt;
}

} // namespace

// The body is in the air for 0.9 s.
AnimationClipPtr jumpClip() {
    return cached<AnimationClip>("people/jump", [] {
        Choreography notes;
        notes.hips = {
            {0, {0, 0.86f, 0}}, {0.12f, kStanding}, {0.8f, kStanding}, {0.98f, {0, 0.76f, -0.08f}}, {1.2f, kStanding}};
        notes.trunk = {{0, {14, 0, 0}}, {0.2f, {}}, {0.5f, {12, 0, 0}}, {0.8f, {5, 0, 0}}, {1, {26, 0, 0}}, {1.2f, {}}};
        for (const Side side : kSides) {
            const float out = outward(side);
            // The sign of out differs between the sides, so one foot is higher and further forward
            // than the other. The lift stays 0 because the ankle's own place is already in the
            // air.
            notes.steps[std::size_t(side)] = {{0.1f, 0.45f, {out * 0.1f, 0.4f + out * 0.06f, out * 0.18f}, 0, 0},
                                              {0.5f, 0.85f, Vec3(out * 0.09f, 0, 0) + kAnkleUp, 0, 0}};
            notes.hands[std::size_t(side)].fromShoulder = {{0, {out * 0.1f, -0.46f, -0.2f}},
                                                           {0.25f, {out * 0.14f, -0.05f, 0.4f}},
                                                           {0.7f, {out * 0.38f, -0.25f, 0.15f}},
                                                           {1, {out * 0.12f, -0.38f, 0.25f}},
                                                           {1.2f, Choreography::hanging(side)}};
        }
        return notes.bake(0, 1.2f);
    });
}

AnimationClipPtr eatClip() {
    return cached<AnimationClip>("people/eat", [] { return consumeClip(0, 0.04f); });
}

AnimationClipPtr drinkClip() {
    return cached<AnimationClip>("people/drink", [] { return consumeClip(24, 0.12f); });
}

AnimationClipPtr refuelClip() {
    return cached<AnimationClip>("people/refuel", [] {
        AnimationClip clip = refuelling().bake(0, 1.6f);
        clip.events = {{0.05f, "StartInteraction"}};
        return clip;
    });
}

AnimationClipPtr refuelEndClip() {
    // No key starts a movement before 0.3 s, so going back to 0.2 s is enough to stand again, and
    // the clip lasts 1.4 s.
    return cached<AnimationClip>("people/refuel_end", [] { return refuelling().bake(1.6f, 0.2f); });
}

AnimationClip getInClip(const BoardingPath& path, Doorway doorway) {
    AnimationClip clip = boarding(path, doorway).bake(0, boardingTime(doorway));
    clip.events = {{0.05f, "StartInteraction"}};
    return clip;
}

AnimationClip getOutClip(const BoardingPath& path, Doorway doorway) {
    AnimationClip clip = boarding(path, doorway).bake(boardingTime(doorway), 0);
    // Control returns at the very end, when the figure is back on the standing point.
    clip.events = {{clip.length, "RetrieveControlToCharacter"}};
    return clip;
}

} // namespace rw::content
