/*
 * Builds signals in two halves: dark masts, housings and boards become scenery, while whatever
 * lights up is a mesh on an object. For masts and walk posts the housing comes first, since its
 * builder returns the face, in world space, on which the lit mesh is then drawn. Both halves take
 * their lenses from the same outlines, so a lit lens covers its dark twin. Readers look along
 * positive z, so a more negative z lies nearer to them.
 */
#include "content/roads/signal_heads.hpp"

namespace rw::content {
namespace {

// Larger than life, to be read across a wide junction on a small screen.
constexpr float kLensRadius = 0.34f, kLensPitch = 0.8f;   // m
// Four lenses make 4 * 0.8 + 0.1 = 3.3 m. An outer lens ends at 1.2 + 0.34 = 1.54 m from the
// middle, which leaves 0.11 m to the edge.
constexpr Vec2 kHeadSize{4 * kLensPitch + 0.1f, 0.92f};   // m
constexpr float kArmHeight = 6;                           // m
constexpr Vec2 kWalkFace{0.46f, 0.92f};                   // m
constexpr float kLightDistance = 170, kWalkDistance = 45; // m from which they are drawn

constexpr Color kHousing = Color::hex(0x15181c), kMast = Color::hex(0x4b5663);
constexpr std::array kLensColors{Color::hex(0xff3324), Color::hex(0xffc414), Color::hex(0x2bff9a),
                                 Color::hex(0x2bff9a)};
constexpr float kUnlit = 0.17f;
constexpr int kArrow = 2;

Vec2 lensCentre(int lens) {
    return {(float(lens) - 1.5f) * kLensPitch, 0};
}

Outline lensShape(int lens) {
    Outline shape{{-1.05f, 0}, {-0.05f, 1}, {-0.05f, 0.36f}, {1, 0.36f}, {1, -0.36f}, {-0.05f, -0.36f}, {-0.05f, -1}};
    if (lens != kArrow) {
        shape.clear();
        for (int corner = 0; corner < 10; ++corner)
            shape.push_back(inPlan(bearing(36 * float(corner))));
    }
    for (Vec2& point : shape)
        point = lensCentre(lens) + point * kLensRadius;
    return shape;
}

void drawLens(MeshBuilder& mesh, int lens, float z) {
    std::vector<Vec3> corners;
    for (const Vec2& point : lensShape(lens))
        corners.emplace_back(point, z);
    mesh.polygon(corners);
}

void drawHead(MeshBuilder& mesh) {
    mesh.color(kMast).box({0, 0, 0.14f}, {kHeadSize + 0.16f, 0.2f});
    // The yellow panel lies 0.02 m behind the dark one and is 0.16 m larger, so it shows as a
    // border 0.08 m wide.
    mesh.color(hue::Yellow).panel({0, 0, 0.02f}, kHeadSize + 0.16f).color(kHousing).panel({}, kHeadSize);
    mesh.box({0, kHeadSize.y / 2, -0.14f}, {kHeadSize.x, 0.04f, 0.3f});
    for (int lens = 0; lens < 4; ++lens)
        drawLens(mesh.color(kLensColors[lens].shaded(kUnlit)), lens, -0.02f);
}

MaterialPtr lampMaterial(TexturePtr texture = {}) {
    return makeMaterial({.name = "Signal", .shading = Shading::Unlit, .texture = std::move(texture), .decalLayer = 1});
}

/// The materials that the lamps of a scene share.
struct LampMaterials {
    MaterialPtr lens = lampMaterial();
    MaterialPtr figures =
        lampMaterial(cachedTexture("walkSignal", [] { return Bitmap::load("maps/walk_signal.svg"); }));
};

/// Draws the same thing on every face, as one mesh of the holder's.
MeshRenderer& showOn(Object& holder, const std::vector<Spot>& faces, MaterialPtr material, float drawDistance,
                     const std::function<void(MeshBuilder&)>& draw) {
    MeshBuilder mesh;
    // Faces come in world space, and the holder's inverse matrix takes them into its own. The
    // holder needs its pose before this call, as a later move would carry the lamps off their
    // faces.
    mesh.transform(glm::inverse(holder.matrix()));
    for (const Spot& face : faces) {
        const auto placed = mesh.at(face.position, face.yaw);
        draw(mesh);
    }
    auto& renderer = holder.add<MeshRenderer>(mesh.share(), std::move(material));
    renderer.castsShadow = false;
    renderer.drawDistance = drawDistance;
    return renderer;
}

/// A strip of the texture shows a whole head, and each phase is the offset of its strip.
constexpr float kStripHeight = 0.18f;

Bitmap paintFunctionTestHeads() {
    constexpr std::pair<float, unsigned> kStrips[] = {{phase::SimultaneousGo, kArrowLens | kGreenLens},
                                                      {phase::SimultaneousYellow, kYellowLens},
                                                      {phase::SimultaneousRed, kRedLens}};
    const std::array shapes{lensShape(0), lensShape(1), lensShape(2), lensShape(3)};
    return Bitmap::generate({256, 384}, [&](Vec2 uv) {
        // A strip is stretched to 0..1, centred on 0 and scaled to metres, the unit of the
        // outlines. At uv.x = 0.136 that gives (0.136 - 0.5) * 3.3 = -1.2 m, the middle of the red
        // lens. Texels that no lens encloses, between the strips as well, take the housing's
        // colour.
        for (const auto& [offset, lit] : kStrips)
            for (int lens = 0; lens < 4; ++lens)
                if (encloses(shapes[lens], (Vec2(uv.x, (uv.y - offset) / kStripHeight) - 0.5f) * kHeadSize))
                    return kLensColors[lens].shaded(lit >> lens & 1 ? 1 : kUnlit);
        return kHousing;
    });
}

// One arm is drawn, then mirrored in y for the other. The tip lies at x + 0.35, towards positive
// x.
void drawChevron(MeshBuilder& mesh, float x) {
    for (const float side : {1.0f, -1.0f}) {
        const auto half = mesh.at({x, 0, 0}, Quat(), {1, side, 1});
        mesh.quad({0, 0, 0}, {-0.35f, 0.45f, 0}, {0, 0.45f, 0}, {0.35f, 0, 0});
    }
}

} // namespace

std::vector<Spot> addSignalMast(Scenery& scenery, const Spot& foot, const std::vector<float>& heads,
                                std::string_view street) {
    // The arm ends 0.5 m past the farthest head, and a longer arm gets a taller mast: a head at 8
    // m gives a reach of 8.5 and a top at 6 + 0.8 + 0.85 = 7.65 m. There must be at least one
    // head, because std::ranges::max needs an element.
    const float reach = std::ranges::max(heads) + 0.5f, top = kArmHeight + 0.8f + reach * 0.1f;
    MeshBuilder mesh;
    mesh.color(kMast).lathe({{0.26f, 0}, {0.17f, 1}, {0.11f, top}}, 6);
    mesh.cone(kUp * kArmHeight, {-reach, kArmHeight, 0}, 0.11f, 0.07f, 5, false);
    mesh.tube({kUp * (top - 0.1f), {-reach * 0.7f, kArmHeight, 0}}, 0.025f, 3);

    std::vector<Spot> faces;
    for (const float along : heads) {
        // Heads are counted to the left, hence the minus. The housing reaches 0.24 m behind its
        // face, so its back is at -0.34 + 0.24 = -0.10 m and meets the arm.
        const Vec3 face(-along, kArmHeight, -0.34f);
        const auto placed = mesh.at(face);
        drawHead(mesh);
        faces.push_back(foot.moved(face));
    }
    if (!street.empty()) {
        constexpr Vec3 kBoard{-2.6f, kArmHeight, -0.15f};
        mesh.color(hue::Blue).box(kBoard, {4.2f, 0.95f, 0.06f});
        scenery.write(mesh.color(hue::White), street, kBoard - kForward * 0.05f, {3.9f, 0.8f});
    }
    scenery.place({.mesh = mesh.share(), .role = Role::Structure, .obstacle = {0.4f, top, 0.4f}},
                  scenery.fromWorld(foot));
    return faces;
}

Object& addLitLenses(Object& parent, std::string name, const std::vector<Spot>& faces, unsigned lenses) {
    Object& lamp = parent.addChild(std::move(name));
    // Bit n stands for lens n: kArrowLens | kGreenLens is 12 and draws lenses 2 and 3. They lie
    // 0.02 m in front of the dark ones.
    showOn(lamp, faces, parent.scene().shared<LampMaterials>().lens, kLightDistance, [&](MeshBuilder& mesh) {
        for (int lens = 0; lens < 4; ++lens)
            if (lenses >> lens & 1)
                drawLens(mesh.color(kLensColors[lens]), lens, -0.04f);
    });
    lamp.hide();
    return lamp;
}

Spot addWalkPost(Scenery& scenery, const Spot& foot) {
    constexpr Vec3 kFace{0, 2.9f, -0.16f};
    MeshBuilder mesh;
    mesh.color(kMast).lathe({{0.08f, 0}, {0.06f, kFace.y}}, 5);
    mesh.color(kHousing).box(kUp * kFace.y, {kWalkFace + 0.1f, 0.28f});
    scenery.place({.mesh = mesh.share(), .role = Role::Detail, .obstacle = {0.15f, 3, 0.15f}}, scenery.fromWorld(foot));
    return foot.moved(kFace);
}

void addWalkDisplay(WalkSignal& signal, const std::vector<Spot>& faces) {
    const MaterialPtr& figures = signal.scene().shared<LampMaterials>().figures;
    // The texture has two figures side by side; `half` is the u at which the wanted one starts,
    // and the panel takes 0.5 of the width from there.
    const auto show = [&](Object& holder, MaterialPtr material, float half) -> MeshRenderer& {
        return showOn(holder, faces, std::move(material), kWalkDistance, [&](MeshBuilder& mesh) {
            mesh.panel({}, kWalkFace, {half, 0, 0.5f, 1});
        });
    };
    using Display = WalkSignalKind::Display;
    // Lamps get an object for each figure, with the figure fixed in its mesh, so that either can
    // be shown without the other. Other displays have one mesh on the signal's own object, and
    // None gets nothing at all.
    if (signal.kind().display == Display::Lamps) {
        signal.HidenSignUp = show(signal.object().addChild("HidenSignUp"), figures, phase::Walk).object();
        signal.HidenSignDown = show(signal.object().addChild("HidenSignDown"), figures, phase::DontWalk).object();
    } else if (signal.kind().display != Display::None) {
        signal.WalkR2 = makeMaterial(*figures);
        signal.WalkR = show(signal.object(), figures, 0);
    }
}

SignLightAniDONGSI_Ginung& addFunctionTestLight(Scenery& scenery, Object& parent, const Spot& foot, float reach,
                                                Vec3 repeater) {
    static constexpr float kRepeaterHeight = 1.9f, kRepeaterScale = 0.5f;
    const Vec3 repeaterFace(0, kRepeaterHeight, -0.2f);
    const Spot post{repeater, foot.yaw};
    MeshBuilder housing;
    housing.color(kMast).lathe({{0.07f, 0}, {0.07f, kRepeaterHeight}}, 5);
    drawHead(housing.translate(repeaterFace).scale(Vec3(kRepeaterScale)));
    scenery.place({.mesh = housing.share(), .obstacle = {0.15f, kRepeaterHeight, 0.15f}}, scenery.fromWorld(post));

    Object& holder = parent.addChild("TrafficLight");
    holder.setPose(foot.pose());
    // The light needs a material of its own, because the texture offset picks the phase: on a
    // shared one it would change other lights too.
    const MaterialPtr material = lampMaterial(cachedTexture("functionTestLight", paintFunctionTestHeads));
    material->textureOffset = {0, phase::SimultaneousRed};
    // The mast's face has to come first. showOn draws in the order of this list, and the drawing
    // below uses scale 1 once and kRepeaterScale from then on.
    const std::vector faces{addSignalMast(scenery, foot, {reach}).front(), post.moved(repeaterFace)};
    showOn(holder, faces, material, kLightDistance, [scale = 1.0f](MeshBuilder& mesh) mutable {
        mesh.panel({0, 0, -0.04f}, kHeadSize * std::exchange(scale, kRepeaterScale), {0, 0, 1, kStripHeight});
    });
    auto& light = holder.add<SignLightAniDONGSI_Ginung>();
    light.vPos = phase::SimultaneousRed;
    return light;
}

SignWalk_Ginung& addFunctionTestWalkSignal(Scenery& scenery, Object& parent, const Spot& foot) {
    auto& signal = parent.addChild("WalkSignal").add<SignWalk_Ginung>();
    signal.object().setPose(foot.pose());
    addWalkDisplay(signal, {addWalkPost(scenery, foot)});
    return signal;
}

CurveSign& addCurveSign(Scenery& scenery, Object& parent, const Spot& foot, bool bendsRight) {
    constexpr float kHeight = 1.9f, kApart = 0.45f; // m
    // For a left bend x is mirrored, which moves the chevrons as well as turning them. Sign1 is
    // thus at -0.45 m on a right bend and at 0.45 m on a left one, in both cases the one farther
    // back from where the board points.
    const Vec3 pointing(bendsRight ? 1 : -1, 1, 1);
    MeshBuilder board;
    board.color(kMast).lathe({{0.07f, 0}, {0.07f, kHeight}}, 5);
    board.color(kHousing).box({0, kHeight, -0.1f}, {2, 1.15f, 0.08f});
    board.translate({0, kHeight, -0.16f}).scale(pointing).color(hue::Yellow.shaded(0.45f));
    drawChevron(board, -kApart);
    drawChevron(board, kApart);
    scenery.place({.mesh = board.share(), .obstacle = {0.15f, kHeight, 0.15f}}, scenery.fromWorld(foot));

    auto& sign = parent.addChild("CurveSign").add<CurveSign>();
    sign.object().setPose(foot.pose());
    const auto addPanel = [&](std::string name, float x) -> Object& {
        return showOn(sign.object().addChild(std::move(name)), {foot.moved({0, kHeight, -0.18f})},
                      parent.scene().shared<LampMaterials>().lens, 2 * kWalkDistance,
                      [&](MeshBuilder& mesh) { drawChevron(mesh.scale(pointing).color(kLensColors[1]), x); })
            .object();
    };
    sign.Sign1 = addPanel("Sign1", -kApart);
    sign.Sign2 = addPanel("Sign2", kApart);
    return sign;
}

} // namespace rw::content
