/*
 * Walks and runs a built figure by the root motion of its clips and checks, frame by frame, that
 * the left toe stays put while it is down.
 */
#include "content/people/person.hpp"
#include "content/people/person_clips.hpp"
#include "engine/animation/animator.hpp"
#include "engine/test_game.hpp"

namespace rw::content {
namespace {

TEST(People, AFootOnTheGroundDoesNotSlide) {
    for (const AnimationClipPtr& clip : {walkClip(), runClip()}) {
        TestGame world;
        const Person person = buildPerson(world.scene().addObject("Walker"), "woman");
        Animator& animator = person.root->add<Animator>();
        animator.addState("go", clip);
        animator.applyRootMotion = true;

        int framesOnGround = 0;
        std::optional<Vec3> planted;
        for (int frame = 0; frame < 180; ++frame) {
            world.frame();
            const Vec3 toe = person.bone(Bone::FootL).toWorldPoint({0, -joint(Bone::FootL).position.y, kToe});
            EXPECT_GT(toe.y, -0.01f) << "frame " << frame;
            if (toe.y > 0.003f) {
                planted.reset();
                continue;
            }
            // The first grounded frame sets the spot and later ones are measured from it until the
            // toe rises above 0.003, so a slow drift adds up and is caught.
            planted = planted.value_or(toe);
            EXPECT_LT(distance(toe, *planted), 0.02f) << "frame " << frame;
            ++framesOnGround;
        }
        EXPECT_GT(framesOnGround, 30);
        EXPECT_GT(person.root->position().z, 3.5f);
    }
}

} // namespace
} // namespace rw::content
