// Flat shapes in their object's xz plane, rebuilt whenever one of their measures changes.
#pragma once

#include "engine/render/mesh.hpp"
#include "engine/scene/script.hpp"
#include "engine/scene/tween.hpp"

namespace rw {

/// Fills the mesh renderer on its object.
class PrimitiveBase : public Script {
public:
    Vec3 offset; ///< m

    void Init();
    /// Builds triangles and texture coordinates, then the shape.
    virtual void InitMesh() {}
    virtual void UpdateShape() {}
    void UpdateMesh();

    void onCreate() override;

protected:
    Mesh& mesh();
    /// Sets one of the shape's measures, and rebuilds it.
    void setMeasure(float& measure, float value);
    /// Tweens one of the shape's measures, rebuilding it at every change.
    Tween& tweenMeasure(float& measure, float endValue, float duration, float delay);

private:
    std::shared_ptr<Mesh> mesh_;
};

class RectMesh final : public PrimitiveBase {
public:
    enum class PivotAlign { Left = 0, Center = 1, Right = 2 };

    float m_Width = 1, m_Length = 1; ///< m, along x and z
    PivotAlign widthAlign = PivotAlign::Center, lengthAlign = PivotAlign::Center;

    void setLength(float length);
    Tween& DoLength(float endValue, float duration, float delay);

    void InitMesh() override;
    void UpdateShape() override;
};

class RingMesh final : public PrimitiveBase {
public:
    int segment = 1;                        ///< Quads
    float ringWidth = 0.1f, ringRadius = 1; ///< m; the radius is that of the centre line
    float angleBegin = 0, angleEnd = 360;   ///< Degrees from x towards z

    void setAngleBegin(float angle);
    void setAngleEnd(float angle);
    Tween& DoEndAngle(float endValue, float duration, float delay);

    void InitMesh() override;
    void UpdateShape() override;
};

} // namespace rw
