#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "world/player_contact.hpp"

namespace rw::Tessio::CurvedLine {

/// A hose or a rope: a tube round a curve that cuts the corners of its control points. After the first two seconds it
/// follows them only while the player is inside its trigger.
class CurvedLine3D final : public PlayerTrigger {
public:
    enum class Axis { AxisX = 0, AxisY = 1, AxisZ = 2, Auto = 3 };

    bool ActiveChk = true; ///< The curve follows the points.
    std::vector<Ref<Object>> paths;
    int precision = 4;   ///< Passes of corner cutting.
    float shape = 0.25f; ///< The share of a segment that each cuts off.
    bool skip_extremities = false;
    Axis axis_ref = Axis::Auto;
    MaterialPtr material;
    int mesh_precision = 10; ///< Sides of the tube.
    float radius = 1;        ///< m
    float max_length = 0;    ///< m; 0 is no limit
    bool auto_refresh_playmode = true;
    float refresh_rate = 0.01f; ///< s
    bool frustum_cull_playmode = true;
    float frustum_cull_radius = 1; ///< m

    void RefreshAll();
    void Refresh();
    const std::vector<Vec3>& GetOriginalPath() const { return oripaths; }
    const std::vector<Vec3>& GetCurvedPath() const { return subpaths; }

    void onCreate() override { RefreshAll(); }
    void onStart() override;
    void onFrame() override;

private:
    void onPlayerEnter() override { ActiveChk = true; }
    void onPlayerExit() override { ActiveChk = false; }
    bool inView() const;
    void makeCurve();
    void makeTube();
    Vec3 sideAt(Vec3 tangent, std::optional<Vec3> previous) const;

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Vec3> oripaths, subpaths;
    float refresh_timer = 0; ///< s
};

} // namespace rw::Tessio::CurvedLine
