// A figure is a few stacks of oval rings: trunk, head, arms and legs. Heights are those of kSkeleton.
#include "content/geometry/mesh_builder.hpp"
#include "content/people/look.hpp"
#include "content/people/skeleton.hpp"

namespace rw::content {
namespace {

struct Ring {
    float y = 0;
    float halfWidth = 0, halfDepth = 0;
    float x = 0, z = 0;
};
using Stack = std::vector<Ring>; ///< From the bottom up.

/// Above this height the skin passes to another bone, over a band as deep as `blend` on either side.
struct Handover {
    float y = 0;
    float blend = 0;
    Bone bone;
};

// clang-format off
const Stack kManTrunk = {
    {0.83f, 0.03f, 0.03f}, {0.87f, 0.145f, 0.09f}, {0.94f, 0.174f, 0.112f, 0, -0.008f}, {1.02f, 0.16f, 0.105f},
    {1.12f, 0.153f, 0.104f, 0, 0.004f}, {1.24f, 0.168f, 0.116f, 0, 0.006f}, {1.34f, 0.182f, 0.118f, 0, 0.004f},
    {1.42f, 0.196f, 0.096f, 0, -0.008f}, {1.468f, 0.15f, 0.078f, 0, -0.014f}, {1.505f, 0.062f, 0.058f, 0, -0.014f}};
const Stack kWomanTrunk = {
    {0.83f, 0.03f, 0.03f}, {0.87f, 0.15f, 0.095f}, {0.94f, 0.18f, 0.118f, 0, -0.012f}, {1.02f, 0.16f, 0.102f},
    {1.12f, 0.128f, 0.088f, 0, 0.004f}, {1.24f, 0.144f, 0.104f, 0, 0.01f}, {1.32f, 0.16f, 0.126f, 0, 0.022f},
    {1.42f, 0.182f, 0.086f, 0, -0.006f}, {1.464f, 0.135f, 0.068f, 0, -0.014f}, {1.495f, 0.054f, 0.05f, 0, -0.012f}};
// Modelled on the +x side only, like the legs; build() flips both for the other side. Heights must
// rise from ring to ring, since ringAt searches by them.
const Stack kArm = {
    {0.86f, 0.026f, 0.028f, 0.25f, -0.01f}, {0.92f, 0.029f, 0.032f, 0.248f, -0.01f}, {1.05f, 0.041f, 0.043f, 0.24f, -0.01f},
    {1.13f, 0.04f, 0.042f, 0.235f, -0.01f}, {1.2f, 0.044f, 0.048f, 0.227f, -0.01f}, {1.33f, 0.05f, 0.055f, 0.206f, -0.01f},
    {1.395f, 0.055f, 0.06f, 0.19f, -0.01f}, {1.438f, 0.05f, 0.05f, 0.168f, -0.01f}, {1.458f, 0.001f, 0.001f, 0.14f, -0.01f}};
const Stack kLeg = {
    {0.07f, 0.036f, 0.04f, 0.09f, -0.004f}, {0.16f, 0.039f, 0.043f, 0.09f, -0.004f}, {0.36f, 0.056f, 0.062f, 0.09f, -0.01f},
    {0.44f, 0.054f, 0.057f, 0.09f}, {0.49f, 0.056f, 0.059f, 0.09f, 0.004f}, {0.56f, 0.062f, 0.067f, 0.09f, 0.004f},
    {0.74f, 0.079f, 0.086f, 0.09f, 0.002f}, {0.87f, 0.085f, 0.097f, 0.088f}, {0.96f, 0.07f, 0.085f, 0.08f}};
const Stack kHead = {
    {1.545f, 0.001f, 0.001f, 0, 0.055f}, {1.552f, 0.034f, 0.04f, 0, 0.046f}, {1.585f, 0.062f, 0.076f, 0, 0.02f},
    {1.63f, 0.075f, 0.094f, 0, 0.006f}, {1.68f, 0.079f, 0.098f, 0, 0.002f}, {1.725f, 0.073f, 0.09f},
    {1.758f, 0.048f, 0.06f}, {1.772f, 0.001f, 0.001f}};
// clang-format on

/// The ring of a stack at any height.
Ring ringAt(const Stack& stack, float y) {
    // Leaving the first and last rings out of the search keeps both neighbours inside the stack,
    // even for a height beyond its ends; a stack needs at least two rings. In kLeg, 0.6 falls
    // between 0.56 and 0.74, so t is about 0.22 and the half width about 0.066.
    const auto above = std::ranges::lower_bound(stack.begin() + 1, stack.end() - 1, y, {}, &Ring::y);
    const Ring &a = above[-1], &b = *above;
    const float t = inverseLerp(a.y, b.y, y);
    return {y, lerp(a.halfWidth, b.halfWidth, t), lerp(a.halfDepth, b.halfDepth, t), lerp(a.x, b.x, t),
            lerp(a.z, b.z, t)};
}

// The strict comparisons drop a ring that lies exactly on a cut, because ringAt already supplies
// it: a trunk cut from 1.12 to 1.16 gives two rings, not three.
Stack slice(const Stack& stack, float from, float to) {
    Stack rings{ringAt(stack, from)};
    std::ranges::copy_if(stack, std::back_inserter(rings), [&](const Ring& r) { return r.y > from && r.y < to; });
    rings.push_back(ringAt(stack, to));
    return rings;
}

/// A point on a ring, `angle` degrees to the right of straight ahead, `lift` above the skin.
Vec3 pointOn(const Ring& ring, float angle, float lift) {
    return {ring.x + (ring.halfWidth + lift) * std::sin(radians(angle)), ring.y,
            ring.z + (ring.halfDepth + lift) * std::cos(radians(angle))};
}

// Parts go into one mesh builder, and skinTo closes each batch before a part with other bones
// begins. A part without that call would take the weights of the next one, or leave the skin list
// shorter than the vertex list.
class FigureBuilder {
public:
    explicit FigureBuilder(const Look& look) : look_(look) {}

    Mesh build() {
        trunk();
        head();
        for (const Side side : kSides) {
            // Held for the whole turn of the loop, so that arm and leg both come out on the right
            // side. Heights are untouched, so the same handovers hold for either side.
            auto mirror = b_.at({}, Quat(), {outward(side), 1, 1});
            arm(side);
            leg(side);
        }
        Mesh mesh = b_.build();
        mesh.skin = std::move(skin_);
        return mesh;
    }

private:
    /// Skin or cloth over a stack; `span` is the angle that it covers, centred on `middle`.
    void cover(const Stack& rings, Color color, float lift, int sides = 10, float span = 360, float middle = 0) {
        // One column more than there are sides, so a full turn ends where it began and closes. Ten
        // sides run 180, 144 and so on to -180; the shirt's two sides over 30 degrees give 15, 0
        // and -15.
        b_.color(color).grid(sides + 1, int(rings.size()), [&](int column, int row) -> MeshBuilder::GridPoint {
            return {pointOn(rings[row], middle + span * (0.5f - float(column) / float(sides)), lift)};
        });
    }

    /// Gives the vertices made since the last call to `lowest` and to the bones above it.
    void skinTo(Bone lowest, std::initializer_list<Handover> handovers = {}) {
        // skin_ holds one entry per vertex handled so far, so its size is the index of the first
        // vertex still without weights.
        b_.edit(skin_.size(), [&](Vec3& position, Vec3&, Vec2&, Color&) {
            Mesh::Skin skin{glm::u8vec4(int(lowest))};
            Bone below = lowest;
            for (const auto& [y, blend, bone] : handovers) {
                // Handovers must come in rising order with bands that don't overlap, for a later
                // one replaces the result and blends only with the bone just beneath it. On the
                // trunk at 1.12 the spine's band runs from 1.01 to 1.15, which gives the spine
                // about 0.88 and the hips 0.12.
                if (const float share = smoothStep(y - blend, y + blend, position.y); share > 0)
                    skin = {{int(below), int(bone), 0, 0}, {1 - share, share, 0, 0}};
                below = bone;
            }
            skin_.push_back(skin);
        });
    }

    void trunk() {
        constexpr float kHem = 0.985f;
        const Stack& trunk = look_.woman ? kWomanTrunk : kManTrunk;
        const float top = trunk.back().y;
        // The trousers run 0.02 m up inside the top, so no gap opens at the waist. Each further
        // layer has a larger lift than the one it covers: 0.008 for the top, 0.011 for the shirt,
        // 0.012 for the bands.
        cover(slice(trunk, trunk.front().y, kHem + 0.02f), look_.trousers, 0, 14);
        cover(slice(trunk, kHem, top), look_.top, 0.008f, 14);
        if (look_.shirt)
            cover(slice(trunk, kHem, top), *look_.shirt, 0.011f, 2, 30);
        if (look_.bands)
            for (const float y : {1.12f, 1.22f})
                cover(slice(trunk, y, y + 0.04f), *look_.bands, 0.012f, 14);

        const float neck = look_.woman ? 0.042f : 0.05f;
        const Stack collar{{top - 0.012f, neck + 0.028f, neck + 0.024f, 0, -0.012f},
                           {top + 0.018f, neck + 0.008f, neck + 0.01f, 0, -0.012f}};
        // With a shirt the collar leaves 60 degrees open in front, centred on the strip of shirt.
        cover(collar, look_.top.shaded(0.8f), 0, 10, look_.shirt ? 300 : 360, 180);
        cover({{1.47f, neck, neck, 0, -0.012f}, {1.53f, neck, neck, 0, -0.008f}, {1.61f, neck, neck}},
              look_.skin.shaded(0.92f), 0);
        // One call for all the layers gives equal weights at equal heights, so cloth and skin bend
        // together.
        skinTo(Bone::Hips, {{1.08f, 0.07f, Bone::Spine},
                            {1.26f, 0.08f, Bone::Chest},
                            {1.52f, 0.025f, Bone::Neck},
                            {1.58f, 0.03f, Bone::Head}});
    }

    void head() {
        // A little larger than life, which reads better from a distance.
        constexpr float kScale = 1.08f;
        // Scaling about the crown keeps the figure's height: 1.772 stays put, while the lowest
        // ring goes from 1.545 to about 1.527, down over the neck. Face, hair and hat have to be
        // added while this scope lasts, or they would not fit the enlarged skull.
        auto enlarged = b_.at({0, kHead.back().y * (1 - kScale), 0}, Quat(), Vec3(kScale));
        cover(kHead, look_.skin, 0, 12);
        face();
        if (look_.hat == Look::Hat::Helmet) {
            helmet();
        } else {
            hair();
            if (look_.hat == Look::Hat::Cap)
                cap();
        }
        skinTo(Bone::Head);
    }

    void face() {
        const auto feature = [&](float y, float angle, Vec3 radii, Color color, float lift) {
            auto place = b_.at(pointOn(ringAt(kHead, y), angle, lift), angle);
            b_.color(color).ellipsoid({}, radii, 6);
        };
        const Color lips = lerp(look_.skin, Color::hex(0xa8403c), look_.woman ? 0.7f : 0.35f);
        feature(1.638f, 0, {0.013f, 0.024f, 0.018f}, look_.skin, -0.002f);
        feature(1.594f, 0, {0.022f, 0.0055f, 0.007f}, lips, -0.001f);
        b_.mirrored([&] {
            feature(1.666f, 24, {0.015f, 0.008f, 0.005f}, Color::hex(0xf4f0ea), -0.002f);
            feature(1.666f, 23, {0.0075f, 0.008f, 0.005f}, Color::hex(0x2a2320), 0);
            feature(1.686f, 25, {0.02f, 0.004f, 0.006f}, look_.hairColor.shaded(0.8f), -0.002f);
            feature(1.65f, 92, {0.014f, 0.024f, 0.01f}, look_.skin.shaded(0.95f), 0);
        });
    }

    /// A shell over the skull whose lower edge runs from the brow, past the ears, down to the nape.
    void shell(Color color, float lift, float brow, float ear, float nape) {
        constexpr int kAround = 16, kRows = 6;
        const float crown = kHead.back().y;
        b_.color(color).grid(kAround + 1, kRows, [&](int column, int row) -> MeshBuilder::GridPoint {
            const float angle = 180 - 360 * float(column) / kAround;
            const float back = std::abs(angle);
            // Brow height holds up to 35 degrees from the front, ear height from 72 to 95 and nape
            // height from 140 on, with smooth passages between.
            const float edge = lerp(lerp(brow, ear, smoothStep(35, 72, back)), nape, smoothStep(95, 140, back));
            // The sine crowds the rows towards the crown, where the skull rounds off fastest: t
            // goes 0, 0.31, 0.59, 0.81, 0.95, 1.
            const float t = std::sin(float(row) / (kRows - 1) * kPi / 2);
            const float y = lerp(edge, crown, t);
            // Below its widest the skull curves in, but what covers it hangs straight.
            Vec3 point = pointOn(ringAt(kHead, std::max(y, 1.64f)), angle, row == kRows - 1 ? 0 : lift);
            // pointOn lifts only sideways, which would leave no clearance on top of the skull, so
            // the lift turns upwards near the crown. The last row gets no sideways lift and closes
            // the shell to a tiny ring.
            point.y = y + lift * smoothStep(1.69f, crown, y);
            return {point};
        });
    }

    void hair() {
        const float lift = look_.hat == Look::Hat::Cap ? 0.005f : 0.012f;
        if (look_.hair == Look::Hair::Long)
            shell(look_.hairColor, lift, 1.712f, 1.53f, 1.49f);
        else
            shell(look_.hairColor, lift, 1.718f, 1.668f, 1.6f);
        if (look_.hair == Look::Hair::Ponytail)
            cover({{1.5f, 0.001f, 0.001f, 0, -0.125f},
                   {1.57f, 0.026f, 0.02f, 0, -0.135f},
                   {1.66f, 0.034f, 0.028f, 0, -0.138f},
                   {1.71f, 0.022f, 0.026f, 0, -0.115f},
                   {1.725f, 0.001f, 0.001f, 0, -0.09f}},
                  look_.hairColor, 0, 6);
    }

    void cap() {
        shell(look_.hatColor, 0.014f, 1.7f, 1.695f, 1.68f);
        b_.color(look_.hatColor.shaded(0.8f)).ellipsoid({0, 1.706f, 0.105f}, {0.074f, 0.007f, 0.075f}, 10);
    }

    void helmet() {
        shell(look_.hatColor, 0.032f, 1.705f, 1.57f, 1.57f);
        // The visor reaches 0.08 + 0.038 = 0.118 m to the side against at most 0.111 for the
        // shell, so it stays outside it.
        cover({{1.635f, 0.08f, 0.1f}, {1.71f, 0.08f, 0.1f}}, Color::hex(0x161c26), 0.038f, 8, 150);
    }

    void arm(Side side) {
        const float slim = look_.woman ? -0.008f : 0;
        const float cuff = look_.longSleeves ? 0.895f : 1.25f;
        cover(slice(kArm, kArm.front().y, cuff + 0.02f), look_.skin, slim, 8);
        cover(slice(kArm, cuff, kArm.back().y), look_.top, slim + 0.006f, 8);
        b_.color(look_.skin).ellipsoid({0.25f, 0.8f, -0.006f}, {0.02f, 0.08f, 0.042f}, 8);
        b_.cone({0.246f, 0.845f, 0.012f}, {0.236f, 0.785f, 0.052f}, 0.015f, 0.01f, 5);
        skinTo(onSide(Bone::HandL, side), {{0.87f, 0.02f, onSide(Bone::ForearmL, side)},
                                           {1.13f, 0.06f, onSide(Bone::UpperArmL, side)},
                                           {1.47f, 0.07f, Bone::Chest}});
    }

    void leg(Side side) {
        const float slim = look_.woman ? -0.004f : 0;
        // Long trousers end at 0.085, inside a shoe that reaches up to 0.11, so bare skin is
        // needed only under shorts.
        const float hem = look_.shorts ? 0.58f : 0.085f;
        if (look_.shorts)
            cover(slice(kLeg, kLeg.front().y, hem + 0.02f), look_.skin, slim - 0.004f);
        cover(slice(kLeg, hem, kLeg.back().y), look_.trousers, slim + 0.003f);
        // Weighted before the shoe is added, because the shoe has to follow the foot bone alone,
        // even where it overlaps the shin.
        skinTo(onSide(Bone::ShinL, side), {{0.49f, 0.07f, onSide(Bone::ThighL, side)}, {0.93f, 0.08f, Bone::Hips}});

        // With these offsets the sole ends 0.03 m beyond kToe and 0.014 m behind kHeel.
        const float x = joint(Bone::FootR).position.x, middle = (kHeel + kToe) / 2 + 0.008f;
        const Ring sole{0, 0.048f, (kToe - kHeel) / 2 + 0.022f, x, middle};
        const auto raised = [&](float y) { return Ring{y, sole.halfWidth, sole.halfDepth, x, middle}; };
        cover({{0, 0.001f, 0.001f, x, middle}, sole, raised(0.022f)}, look_.soles, 0);
        cover({raised(0.022f),
               {0.05f, 0.046f, 0.12f, x, middle - 0.01f},
               {0.08f, 0.042f, 0.072f, x, 0.008f},
               {0.11f, 0.036f, 0.042f, x, -0.004f}},
              look_.shoes, 0);
        skinTo(onSide(Bone::FootL, side));
    }

    const Look& look_;
    MeshBuilder b_;
    std::vector<Mesh::Skin> skin_;
};

} // namespace

Mesh buildFigureMesh(const Look& look) {
    return FigureBuilder(look).build();
}

} // namespace rw::content
