#include "content/props/landmarks.hpp"

#include "content/ground/surfaces.hpp"

namespace rw::content {

void modelGrandstand(MeshBuilder& b, Color seats) {
    constexpr int kRows = 7;
    for (int row = 0; row < kRows; ++row) {
        const float top = 1 + 0.6f * float(row), z = -3.85f + 1.28f * float(row);
        b.color(hue::Concrete).box({0, top / 2, z}, {24, top, 1.28f});
        for (const float x : {-7.8f, 0.0f, 7.8f})
            b.color(row % 3 == 1 ? hue::White : seats).box({x, top + 0.2f, z + 0.3f}, {6.8f, 0.4f, 0.5f});
    }
    for (const float x : {-11.6f, -3.9f, 3.9f, 11.6f})
        b.color(hue::White)
            .beam({x, 0, 4.6f}, {x, 8.2f, 4.6f}, {0.3f, 0.3f})
            .beam({x, 6, 4.6f}, {x, 8.9f, -2}, {0.18f, 0.18f});
    for (int strip = 0; strip < 9; ++strip) {
        const float x = 2.8f * float(strip - 4);
        b.color(strip % 2 ? hue::White : seats).beam({x, 8.2f, 5.2f}, {x, 9.3f, -4.6f}, {2.8f, 0.2f});
    }
}

void modelBalloon(MeshBuilder& b, Color stripes) {
    const Outline envelope{{1, 3}, {3.6f, 6.5f}, {6.4f, 10.5f}, {7.3f, 14}, {6.5f, 17.3f}, {4, 19.8f}, {0, 20.8f}};
    constexpr int kGores = 14;
    for (int gore = 0; gore < kGores; ++gore)
        b.color(gore % 2 ? hue::White : stripes).grid(2, int(envelope.size()), [&](int column, int row) {
            return MeshBuilder::GridPoint{bearing(-360 * float(gore + column) / kGores) * envelope[row].x +
                                          kUp * envelope[row].y};
        });
    b.color(hue::Timber).box({0, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    b.color(hue::Graphite).mirrored([&] { b.tube({{0.7f, 1.2f, 0}, {1, 3.1f, 0}}, 0.07f, 3); });
}

void modelFerrisWheel(MeshBuilder& b, Color rim) {
    constexpr int kCabins = 16;
    constexpr float kRadius = 24, kHalfWidth = 1.5f;
    constexpr Color kCabinColors[] = {hue::Red, hue::Yellow, Color::hex(0x25b2a4), hue::Blue};
    const Vec3 hub(0, kRadius + 6, 0);
    const auto onRim = [&](int i, float share, float z) {
        const Vec3 out = bearing(360 * float(i) / kCabins) * (kRadius * share);
        return hub + Vec3(out.x, out.z, z);
    };
    b.color(hue::Concrete).box({0, 0.6f, 0}, {26, 1.2f, 12});
    b.color(rim).cylinder(hub - kForward * 3.0f, hub + kForward * 3.0f, 1.7f, 10);
    for (const float z : {-kHalfWidth, kHalfWidth}) {
        b.color(hue::White).mirrored([&] { b.tube({{11.5f, 1, z * 3.4f}, hub + kForward * (z * 1.7f)}, 0.55f, 5); });
        for (int i = 0; i < kCabins; ++i) {
            b.color(hue::White).tube({hub + kForward * z, onRim(i, 1, z)}, 0.17f, 3);
            b.tube({onRim(i, 0.62f, z), onRim(i + 1, 0.62f, z)}, 0.17f, 3);
            b.color(rim).tube({onRim(i, 1, z), onRim(i + 1, 1, z)}, 0.34f, 4);
        }
    }
    for (int i = 0; i < kCabins; ++i) {
        const auto hung = b.at(onRim(i, 1, 0));
        b.color(kCabinColors[i % 4])
            .lathe({{0, -3.3f}, {1.2f, -3.2f}, {1.55f, -1.9f}}, 6)
            .lathe({{1.7f, -0.9f}, {0, 0}}, 6);
        b.color(Color::hex(0x4d7399)).lathe({{1.5f, -1.9f}, {1.4f, -0.8f}}, 6);
    }
}

} // namespace rw::content
