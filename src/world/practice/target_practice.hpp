#pragma once

#include "engine/scene/script.hpp"

namespace rw {

class CharacterRagdollController;
class ClassicProgressBar;

/// On a character of the proving ground: balls are thrown at it on request, and each that hits costs some health.
class TargetPractice final : public Script {
public:
    Ref<CharacterRagdollController> life;
    Ref<ClassicProgressBar> bar;
    TemplatePtr ball;
    Ref<Object> court; ///< Holds the balls.

    void throwBall();

    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;
};

} // namespace rw
