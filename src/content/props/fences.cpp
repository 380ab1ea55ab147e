/*
 * Turns a path into a fence. For most kinds a table supplies a modelling function, a default
 * colour and the size of the obstacle. The function fills two meshes, a body and finer posts,
 * which go to the scenery under separate roles, while the obstacle follows the path as given.
 * Bunting takes its own way, since it reads the path's points as masts and adds its mesh and
 * obstacles itself.
 */
#include "content/props/fences.hpp"

namespace rw::content {
namespace {

constexpr float kLongestPiece = 25; // m; longer triangles would not be culled with their cell

/// What is seen from afar, and what only from near by.
struct FenceMeshes {
    MeshBuilder body, posts;
};

void addPosts(MeshBuilder& b, const Path& path, float spacing, float width, float height) {
    for (const PathPoint& point : path.every(spacing)) {
        const auto placed = b.at(point.position, point.heading() + 45);
        // A lathe with 4 sides makes a square post. Its radius reaches the corners, hence 0.7 of
        // the width, about half the diagonal, and the 45 degrees above turn its flat sides along
        // the path.
        b.lathe({{width * 0.7f, -0.1f}, {width * 0.7f, height}, {0, height + 0.02f}}, 4, Edges::Sharp);
    }
}

void addRail(MeshBuilder& b, const Path& path, float bottom, float top, float thickness) {
    const float half = thickness / 2;
    // The section is a triangle standing on its point, one face fewer than a box. The first point
    // is repeated to close it.
    b.sweep(path, {{0, bottom}, {-half, top}, {half, top}, {0, bottom}});
}

/// A section that stands on the ground, with its ends closed.
void addSolidRun(MeshBuilder& b, const Path& path, const Outline& section, Edges edges = Edges::Sharp) {
    b.sweep(path, section, edges);
    // A closed path has no ends to cover.
    if (path.closed())
        return;
    // The section is laid across both ends, with the last one turned half round so that its cap
    // faces outwards too.
    for (const auto& [end, turn] : {std::pair(path.at(0), 0.0f), {path.at(path.length()), 180.0f}}) {
        const auto placed = b.at(end.position, end.heading() + turn);
        std::vector<Vec3> cap;
        for (const Vec2& corner : section)
            cap.emplace_back(corner, 0);
        b.polygon(cap);
    }
}

void guardRail(FenceMeshes& m, const Path& path, Color color) {
    m.body.color(color).sweep(
        path, {{0, 0.42f}, {-0.1f, 0.5f}, {-0.06f, 0.6f}, {-0.1f, 0.72f}, {0, 0.8f}, {0.1f, 0.6f}, {0, 0.42f}});
    addPosts(m.posts.color(hue::Steel.shaded(0.75f)), path, 4, 0.1f, 0.72f);
}

void barrier(FenceMeshes& m, const Path& path, Color color) {
    // Rounds down and then stretches: 18 m gives 4 blocks of 4.5 m. A path under 4 m is one block.
    const int blocks = std::max(1, int(path.length() / 4));
    const float each = path.length() / float(blocks);
    const Outline section{{-0.34f, -0.1f}, {-0.14f, 0.35f}, {-0.1f, 0.9f},
                          {0.1f, 0.9f},    {0.14f, 0.35f},  {0.34f, -0.1f}};
    for (int i = 0; i < blocks; ++i) {
        const Path block = path.slice(each * float(i), each * float(i + 1));
        m.body.color(i % 2 ? hue::White : color);
        // Blocks in between touch their neighbours at both ends, so caps there would never be
        // seen.
        if (i == 0 || i + 1 == blocks)
            addSolidRun(m.body, block, section);
        else
            m.body.sweep(block, section);
    }
}

void railing(FenceMeshes& m, const Path& path, Color color) {
    for (const float top : {0.4f, 0.75f, 1.1f})
        addRail(m.body.color(color), path, top - 0.06f, top, 0.06f);
    addPosts(m.posts.color(color), path, 2.5f, 0.07f, 1.1f);
}

void wall(FenceMeshes& m, const Path& path, Color color) {
    addSolidRun(m.body.part(surface::Concrete).color(color), path,
                {{-0.15f, -0.1f}, {-0.15f, 1}, {0.15f, 1}, {0.15f, -0.1f}});
    addSolidRun(m.body.color(hue::White), path, {{-0.2f, 0.98f}, {-0.2f, 1.1f}, {0.2f, 1.1f}, {0.2f, 0.98f}});
}

void hedge(FenceMeshes& m, const Path& path, Color color) {
    const Outline section{{-0.5f, -0.1f}, {-0.6f, 0.8f}, {-0.35f, 1.2f}, {0.35f, 1.2f}, {0.6f, 0.8f}, {0.5f, -0.1f}};
    // The extra points along the path give the noise below something to move, since a long
    // straight piece would stay smooth.
    addSolidRun(m.body.part(surface::Grass), path.subdivided(3), section, Edges::Smooth);
    // Heights are measured from the first point, so the hedge expects a path on level ground.
    const float ground = path.points().front().y;
    m.body.edit(0, [&](Vec3& position, Vec3&, Vec2& uv, Color& shade) {
        // The noise depends on x and z alone, so points at one place move together and the surface
        // does not tear. Height is taken before the point moves, and it scales the shift: the foot
        // stays put, while at 1.2 m a lump of 1 lifts by 0.18 m.
        const float lump = perlinNoise(position.x * 0.83f, position.z * 0.83f), height = position.y - ground;
        position.y += height * 0.3f * (lump - 0.5f);
        shade = color.shaded(0.55f + 0.35f * height + 0.3f * lump);
        uv *= 3;
    });
}

void paddock(FenceMeshes& m, const Path& path, Color color) {
    for (const float top : {0.6f, 1.1f})
        addRail(m.body.color(color), path, top - 0.16f, top, 0.07f);
    addPosts(m.posts.color(color), path, 4, 0.14f, 1.25f);
}

/// From afar the stacks are left out, and a core of their average colour stands in.
void tyres(FenceMeshes& m, const Path& path, Color color) {
    constexpr Color kRubber = Color::hex(0x2b2d31);
    constexpr float kRun = 3.3f, kRadius = 0.56f, kTop = 1.1f; // m
    constexpr int kStacksInRun = 3, kSides = 5;
    const int runs = std::max(1, int(path.length() / kRun));
    const float each = path.length() / float(runs);
    for (int run = 0; run < runs; ++run) {
        // A straight chord between two points of the path, so that the core and its stacks share
        // one line even in a bend.
        const Path piece = Path::line(path.at(each * float(run)).position, path.at(each * float(run + 1)).position);
        const Color band = run % 2 ? hue::White : color;
        // The core is a ridge 1 m high and 0.6 m wide at its foot, which fits inside the stacks
        // when they are shown.
        m.body.color(lerp(band, kRubber, 0.55f)).sweep(piece, {{-0.3f, 0}, {0, kTop - 0.1f}, {0.3f, 0}});
        for (int stack = 0; stack < kStacksInRun; ++stack) {
            // Stacks stand at 1/6, 3/6 and 5/6 of a run. In a run of 3.33 m they are 1.11 m apart,
            // just about touching at a radius of 0.56 m.
            const auto placed = m.posts.at(piece.at(each * (float(stack) + 0.5f) / kStacksInRun).position);
            m.posts.color(band).lathe({{kRadius + 0.04f, kTop / 3}, {kRadius + 0.04f, kTop * 2 / 3}}, kSides);
            m.posts.color(kRubber)
                .lathe({{kRadius, 0}, {kRadius, kTop}}, kSides)
                .disc(kUp * kTop, kUp, kRadius, kSides);
        }
    }
}

void noiseWall(FenceMeshes& m, const Path& path, Color color) {
    constexpr float kFooting = 0.7f, kTop = 3.8f, kPanels = 4; // m
    addSolidRun(m.body.part(surface::Concrete).color(hue::Concrete), path,
                {{-0.22f, -0.1f}, {-0.22f, kFooting}, {0.22f, kFooting}, {0.22f, -0.1f}});
    const int panels = std::max(1, int(path.length() / kPanels));
    const float each = path.length() / float(panels);
    for (int i = 0; i < panels; ++i) {
        // Every third panel a shade lighter, as they are on a real wall.
        m.body.part(surface::Plain).color(color.shaded(i % 3 ? 1 : 1.14f));
        // The panels start at the footing's top, and each has its own end caps.
        addSolidRun(m.body, path.slice(each * float(i), each * float(i + 1)),
                    {{-0.08f, kFooting}, {-0.08f, kTop}, {0.08f, kTop}, {0.08f, kFooting}});
    }
    m.body.color(hue::Steel.shaded(0.8f));
    // The capping starts 2 cm below the top of the panels, so the two overlap and no slit shows.
    addSolidRun(m.body, path,
                {{-0.13f, kTop - 0.02f}, {-0.13f, kTop + 0.14f}, {0.13f, kTop + 0.14f}, {0.13f, kTop - 0.02f}});
    addPosts(m.posts.color(hue::Steel.shaded(0.8f)), path, kPanels, 0.2f, kTop + 0.1f);
}

void bunting(Scenery& scenery, const Path& path, Color mastColor) {
    constexpr float kHeight = 7.5f, kSag = 1.3f, kPennant = 0.9f;
    constexpr Color kColors[] = {hue::Red, hue::Yellow, Color::hex(0x25b2a4), hue::White, hue::Blue, hue::Orange};
    MeshBuilder b;
    const auto& masts = path.points();
    for (std::size_t i = 0; i < masts.size(); ++i) {
        b.color(mastColor).cone(masts[i], masts[i] + kUp * (kHeight + 0.2f), 0.11f, 0.06f, 6, false);
        scenery.addObstacle({masts[i]}, {0.2f, kHeight, 0.2f});
        // The first mast has nothing before it to hang a line from. Masts closer than 0.9 m get a
        // count of 0 too, which skips the loop and with it the division by the count.
        const int count = i == 0 ? 0 : int(distance(masts[i - 1], masts[i]) / kPennant);
        const auto hang = [&](int n) {
            const float t = float(n) / float(count);
            // A parabola that is 0 at both masts and deepest halfway, where 4 * 0.5 * 0.5 = 1
            // gives the full sag: 7.5 - 1.3 = 6.2 m.
            return lerp(masts[i - 1], masts[i], t) + kUp * (kHeight - 4 * kSag * t * (1 - t));
        };
        for (int n = 0; n < count; ++n) {
            const Vec3 from = hang(n), to = hang(n + 1), tip = (from + to) / 2.0f - kUp * kPennant;
            // Drawn twice with opposite winding, so that a pennant shows from both sides.
            b.color(kColors[n % std::size(kColors)]).triangle(from, to, tip).triangle(to, from, tip);
        }
    }
    scenery.add(b, Role::Structure);
}

struct Style {
    void (*model)(FenceMeshes&, const Path&, Color);
    Color color;
    float thickness, height; ///< m, of the obstacle
};

/// In the order of Fence.
constexpr Style kStyles[] = {
    {guardRail, Color::hex(0xcfd6dc), 0.25f, 0.9f},
    {barrier, hue::Red, 0.5f, 0.95f},
    {railing, hue::Graphite, 0.15f, 1.1f},
    {wall, hue::Concrete, 0.35f, 1.1f},
    {hedge, Color::hex(0x4f8f3e), 1, 1.2f},
    {paddock, hue::White, 0.2f, 1.2f},
    {tyres, hue::Red, 1, 1.2f},
    {noiseWall, Color::hex(0x7f9a8c), 0.45f, 3.9f},
};

} // namespace

void addFence(Scenery& scenery, const Path& path, Fence kind, std::optional<Color> color) {
    // Has to come before the table lookup, which has no row for bunting. The path is passed on
    // undivided, because every added point would become another mast.
    if (kind == Fence::Bunting) {
        bunting(scenery, path, color.value_or(hue::White));
        return;
    }
    const Style& style = kStyles[int(kind)];
    FenceMeshes meshes;
    // Only the meshes need the shorter pieces.
    style.model(meshes, path.subdivided(kLongestPiece), color.value_or(style.color));
    scenery.add(meshes.body, Role::Structure);
    scenery.add(meshes.posts, Role::Detail);
    scenery.addObstacle(path, style.thickness, style.height);
}

} // namespace rw::content
