/*
 * Turns a laid-out road network into the objects that stand along it. One SignalBuilder serves the
 * whole network: for each junction it makes a holder at the centre, puts traffic lights and walk
 * signals below it and writes references to them back into the arms; bend signs follow, way by
 * way. Masts and posts are built first, because they return the spots where lenses and walk
 * displays go. Ways, corners and crossings must already be laid out.
 */
#include "content/roads/junction_signals.hpp"

#include "content/people/look.hpp"
#include "content/roads/pedestrians.hpp"
#include "content/roads/signal_heads.hpp"
#include "world/signals/crowd_culling.hpp"

namespace rw::content {
namespace {

// The zebra's middle is 4.6 m past the mouth and it is 4 m wide, so it ends at 6.6 m and the mast
// clears it by 1.4 m.
constexpr float kPastZebra = 8;  // m from a junction's mouth, along the kerb
constexpr float kOffKerb = 0.9f; // m

/// What a sign calls the road that crosses this arm's way.
std::string_view crossStreet(const Scenery& scenery, const Arm& arm) {
    // Arms cross where their numbers add up to an odd sum: for arm 1 these are 2 and 4. The first
    // with a term gives the name; without one the result is empty.
    for (const Arm& other : arm.junction->arms)
        if ((other.number + arm.number) % 2 == 1 && !other.out->road->term.empty())
            return scenery.translate(other.out->road->term);
    return {};
}

/// One mast just beyond the zebra, for those who approach, and one across the junction, for those at the line.
std::vector<Spot> addMasts(Scenery& scenery, const Arm& arm) {
    const RoadProfile& profile = arm.in->road->profile;
    const Spot line = arm.in->spot(arm.in->spine.length());
    const auto addMast = [&](Vec3 foot, const std::vector<float>& offsets, std::string_view street) {
        // How far the foot stands to the right of the spine. Heads are measured back from the
        // mast: a foot at 9 m and an offset of 3.9 m put the head 5.1 m out.
        const float out = dot(foot - line.position, bearing(line.yaw + 90));
        std::vector<float> heads;
        for (const float offset : offsets)
            heads.push_back(out - offset);
        return addSignalMast(scenery, {foot, line.yaw}, heads, street);
    };
    const float middle = (profile.offsetOf(1) + profile.offsetOf(2)) / 2;
    std::vector<Spot> faces = addMast(arm.corner.at(kPastZebra).beside(kOffKerb), {middle}, crossStreet(scenery, arm));

    // The far mast stands on the corner that leads into the road ahead or, where there is none, on the far kerb.
    const Arm* right = arm.junction->arm((arm.number + 2) % 4 + 1);
    // The right-hand arm's corner ends in the road ahead. At a three-way junction, arm 4 has no 3
    // to its right, but its own corner already runs on to arm 2. Arm 1 has no road ahead, so its
    // mast goes where arm 4's corner passes nearest to the right edge of its way.
    const Path& kerb = right ? right->corner : arm.corner;
    const bool roadAhead = arm.junction->arm((arm.number + 1) % 4 + 1) != nullptr;
    const float along =
        roadAhead ? kerb.length() - kPastZebra : kerb.nearest(line.toWorld(kRight * profile.halfWidth()));
    const std::vector<float> offsets =
        profile.lanes > 2 ? std::vector{profile.offsetOf(1) - 0.5f, profile.offsetOf(3) - 1.5f} : std::vector{middle};
    for (const Spot& face : addMast(kerb.at(along).beside(kOffKerb), offsets, {}))
        faces.push_back(face);
    return faces;
}

// Each lamp covers the faces of both masts, so near and far change together. The three-way cases
// come first, since their arm 1 is odd too and would otherwise get the light of a four-way avenue.
TrafficLight& addLight(Object& holder, const Arm& arm, const std::vector<Spot>& faces) {
    const auto lamp = [&](const char* name, unsigned lenses) -> Object& {
        return addLitLenses(holder, name, faces, lenses);
    };
    const bool threeWay = arm.junction->kind == Junction::Kind::ThreeWayLights;
    if (threeWay && arm.number == 1) {
        auto& light = holder.add<SignLightAni_3Way_L>();
        light.HidenSignLeft_R_Left = lamp("HidenSignLeft_R_Left", kRedLens | kArrowLens);
        light.HidenSignLeft_Y = lamp("HidenSignLeft_Y", kYellowLens);
        light.HidenSignLeft_R = lamp("HidenSignLeft_R", kRedLens);
        return light;
    }
    if (threeWay) {
        auto& light = holder.add<SignLightAni_3Way_L2>();
        light.HidenSignLeft_R = lamp("HidenSignLeft_R", kRedLens);
        light.HidenSignLeft_Y = lamp("HidenSignLeft_Y", kYellowLens);
        light.HidenSignLeft_G = lamp("HidenSignLeft_G", kGreenLens);
        return light;
    }
    if (arm.number % 2 == 1) {
        auto& light = holder.add<SignLightAniILBAN>();
        light.Ilban_R = lamp("Ilban_R", kRedLens);
        light.Ilban_Y = lamp("Ilban_Y", kYellowLens);
        light.Ilban_R_Left = lamp("Ilban_R_Left", kRedLens | kArrowLens);
        light.Ilban_G = lamp("Ilban_G", kGreenLens);
        light.Ilban_R_Y = lamp("Ilban_R_Y", kRedLens | kYellowLens);
        return light;
    }
    // Arms 2 and 4 of four-way lights get here. The cast to the shared base gives both branches of
    // the conditional one type.
    SimultaneousLight& light = arm.number == 2 ? static_cast<SimultaneousLight&>(holder.add<SignLightAniDONGSI1>())
                                               : holder.add<SignLightAniDONGSI2>();
    light.Ilban_R = lamp("Ilban_R", kRedLens);
    light.Ilban_Y = lamp("Ilban_Y", kYellowLens);
    light.Dongsi_Left_G = lamp("Dongsi_Left_G", kArrowLens | kGreenLens);
    return light;
}

using AddWalkSignal = WalkSignal& (*)(Object&);

template <class T>
WalkSignal& walkSignal(Object& parent) {
    return parent.addChild("WalkSignal").add<T>();
}

/// The signals of one crossing. The second, if there is one, keeps step with the first and has the far post.
struct CrossingSignals {
    Junction::Kind junction;
    int arm;
    AddWalkSignal first, second;
};

// Each row needs an arm that has a crossing, since addCrossing reads it unchecked. An arm without
// a row, such as 2 at a three-way junction, gets no walk signal.
constexpr CrossingSignals kCrossings[] = {
    {Junction::Kind::FourWayLights, 1, walkSignal<SignWalk_4_1>, walkSignal<SignWalk_4_1_2>},
    {Junction::Kind::FourWayLights, 2, walkSignal<SignWalk_hiden_1>, walkSignal<SignWalk1>},
    {Junction::Kind::FourWayLights, 3, walkSignal<SignWalk_4_2>, walkSignal<SignWalk_4_2_2>},
    {Junction::Kind::FourWayLights, 4, walkSignal<SignWalk>, walkSignal<SignWalk_Girl>},
    {Junction::Kind::ThreeWayLights, 1, walkSignal<SignWalk_3Way_L>, nullptr},
    {Junction::Kind::ThreeWayLights, 4, walkSignal<SignWalk_3Way_L_2>, walkSignal<SignWalk_3Way_L2>},
    {Junction::Kind::Priority, 1, walkSignal<SignWalk_New>, walkSignal<SignWalk2>},
};

class SignalBuilder {
public:
    SignalBuilder(Scenery& scenery, Object& parent)
        : scenery_(scenery), parent_(parent), crowd_(parent.add<CrowdCulling>()) {}

    // Arm 2 takes over arm 4's lamp only after the loop: by then addCrossing has set both, and an
    // earlier copy would find arm 4's still unset.
    void addJunction(Junction& junction) {
        junction.signals = parent_.addChild(junction.name);
        junction.signals->setPosition(junction.centre);
        for (Arm& arm : junction.arms) {
            if (junction.hasLights())
                arm.light = addLight(junction.signals->addChild("TrafficLight"), arm, addMasts(scenery_, arm));
            for (const CrossingSignals& row : kCrossings)
                if (row.junction == junction.kind && row.arm == arm.number)
                    addCrossing(arm, row);
        }
        // The crossing whose signal has no lamps walks together with the one opposite.
        if (junction.kind == Junction::Kind::FourWayLights)
            junction.arms[1].dontWalkLamp = junction.arms[3].dontWalkLamp;
    }

    /// On the outside of a bend, for the traffic of that side.
    void addBendSigns(const Way& way) {
        constexpr float kLookAhead = 12, kLeastBend = 4; // m, degrees
        // A negative change of heading is a left bend, whose outside is on the right, at this
        // way's own kerb; the opposite way sees a right bend there and adds nothing. Four degrees
        // in 12 m is a radius of about 172 m, so gentler curves get no sign.
        for (const PathPoint& point : way.spine.every(36)) {
            const float along = way.spine.nearest(point.position);
            if (deltaAngle(point.heading(), way.spine.at(along + kLookAhead).heading()) < -kLeastBend)
                addCurveSign(scenery_, parent_, way.spot(along, way.road->profile.halfWidth() + 1.6f).moved({}, 12),
                             false);
        }
    }

private:
    void addCrossing(Arm& arm, const CrossingSignals& row) {
        // The second walk is the first reversed, so opposite values of `side` put both posts on
        // the same side of the zebra, 2.2 m from its middle line.
        const std::array walks{*arm.crossing, arm.crossing->reversed()};
        const auto farPost = [&](const Path& walk, float side) {
            const PathPoint end = walk.at(walk.length());
            return addWalkPost(scenery_,
                               {end.beside(side * (kCrossingWidth / 2 + 0.2f)) + end.forward * 0.5f, end.heading()});
        };
        // Both posts stand on the side away from the junction, where the kerb is still close.
        const std::array faces{farPost(walks[0], -1), farPost(walks[1], 1)};

        WalkSignal& first = row.first(*arm.junction->signals);
        dress(first, walks[0], row.second ? std::vector{faces[0]} : std::vector{faces[0], faces[1]});
        if (row.second) {
            // If the first signal has no display, the second takes both posts; otherwise each has
            // the one at the far end of its own walk.
            const bool showsBoth = first.kind().display == WalkSignalKind::Display::None;
            dress(row.second(*arm.junction->signals), walks[1],
                  showsBoth ? std::vector{faces[0], faces[1]} : std::vector{faces[1]});
        }
        arm.walk = first;
        arm.dontWalkLamp = first.HidenSignDown;
    }

    void dress(WalkSignal& signal, const Path& walk, const std::vector<Spot>& faces) {
        addWalkDisplay(signal, faces);
        if (!signal.kind().pedestrian)
            return;
        // Looks are dealt out in turn: with five, the seventh pedestrian finds six bodies and gets
        // index 1. The list must not be empty. The body is pushed afterwards because addPedestrian
        // sets BoyWalkAnim.
        addPedestrian(signal, walk, looks_[crowd_.bodies.size() % looks_.size()]);
        crowd_.bodies.push_back(signal.BoyWalkAnim);
    }

    Scenery& scenery_;
    Object& parent_;
    CrowdCulling& crowd_;
    std::vector<std::string> looks_ = pedestrianLooks();
};

} // namespace

void addSignals(Scenery& scenery, RoadNetwork& network, Object& parent) {
    SignalBuilder builder(scenery, parent);
    for (Junction& junction : network.junctions)
        builder.addJunction(junction);
    for (const Way* way : network.ways())
        builder.addBendSigns(*way);
}

} // namespace rw::content
