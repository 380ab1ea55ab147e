#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/script.hpp"
#include "vehicle/tyres/common_tools.hpp"
#include "vehicle/tyres/mark_ring.hpp"

namespace rw {
namespace Zorvik2 {

/// All the skid marks of a scene, as one mesh of fixed size whose oldest segments fade and are used again.
class Skidmarks final : public Script {
public:
    /// What a mark's opacity follows.
    enum class Mode { PressureAndSkid = 0, PressureOnly = 1 };

    Mode mode = Mode::PressureAndSkid;
    float pressureBoost = 0;    ///< -1..1; shifts the bias of the pressure curve
    int maxMarks = 1024;        ///< Segments; at least 10.
    float minDistance = 0.1f;   ///< m between two points of a trail
    float groundOffset = 0.02f; ///< m
    float fadeOutRange = 0.5f;  ///< The share of the segments, oldest first, that fades.
    MaterialPtr material;

    /// Continues the trail that ends at `lastIndex`, or starts one with kNoTrail. Returns what to pass next time.
    int AddMark(Vec3 pos, Vec3 normal, float pressureRatio, float skidRatio, float width, int lastIndex);
    void Clear();
    /// The share of the texture that is trimmed off both ends of a segment.
    void setTextureOffsetY(float offset);

    void onEnable() override;
    void onLateFrame() override;

private:
    void AddSegment(const MarkPoint& first, const MarkPoint& second);
    void fadeOldest();

    float textureOffsetY = 0.05f;
    MarkRing m_markPoints;
    int m_segmentCount = 0;     ///< Ever added.
    std::vector<Vec2> m_values; ///< For each segment, its unfaded opacity at both ends.
    CommonTools::BiasLerpContext m_biasCtx;
    bool m_segmentsUpdated = false;
    std::shared_ptr<Mesh> mesh_;
};

} // namespace Zorvik2

/// A simpler mesh of marks, which is rebuilt whenever one is added and never fades. It needs a MeshRenderer.
class Skidmarks_Ori final : public Script {
public:
    int maxMarks = 1024;
    float markWidth = 0.275f;   ///< m
    float groundOffset = 0.02f; ///< m

    /// Trails are numbered as in Zorvik2::Skidmarks. For 2.1 s after it is enabled it takes none.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

    void onEnable() override;
    void onStart() override { object().setPosition({}); }
    void onLateFrame() override;

private:
    Zorvik2::MarkRing skidmarks;
    bool updated = false;
};

} // namespace rw
