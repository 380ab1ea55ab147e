// One frame of a scene, phase by phase.
#include "engine/scene/game.hpp"
#include "engine/scene/scene_state.hpp"
#include "engine/scene/scheduler.hpp"

namespace rw {

void Scene::runFrame() {
    // Needed even though each phase starts newcomers too: a frame may have no physics step, and
    // dispatchEvents comes before the first other phase.
    startComponents();
    runPhysicsSteps();
    runSystems(&SceneSystem::dispatchEvents);
    runPhase(Component::Frame, &Component::onFrame);
    scheduler_->runFrame();
    runSystems(&SceneSystem::animate);
    runPhase(Component::LateFrame, &Component::onLateFrame);
    scheduler_->resume(Wait::Kind::EndOfFrame);
    // Late in the frame, so a doomed object still takes part in the phases before it, and no phase
    // list is being walked while components leave it.
    destroyDue();
    runSystems(&SceneSystem::endFrame);
}

void Scene::runPhysicsSteps() {
    Clock& clock = game_.clock();
    constexpr double kStep = Clock::kPhysicsStep;
    // A script that stops time in one step stops the next, even in the same frame.
    while (clock.timeScale > 0 && clock.physicsTime_ + kStep <= clock.time_) {
        // Objects shown between two poses return to the simulated one before scripts and physics
        // read them.
        for (const Ref<Object>& object : state_->movedInStep)
            if (object)
                object->finishStepMotion();
        state_->movedInStep.clear();

        clock.physicsTime_ += kStep;
        // While this is set, writeLocal records motion. It covers the scripts, the systems and the
        // routines resumed after the step.
        clock.inPhysicsStep_ = true;
        runPhase(Component::PhysicsStep, &Component::onPhysicsStep);
        runSystems(&SceneSystem::simulate);
        scheduler_->resume(Wait::Kind::PhysicsStep);
        clock.inPhysicsStep_ = false;
    }

    // With the clock 2.5 steps ahead, two steps run and 0.5 is left to blend by. The clamp matters
    // when a script has stopped time with whole steps still outstanding.
    const float fraction = clamp01(float((clock.time_ - clock.physicsTime_) / kStep));
    for (const Ref<Object>& object : state_->movedInStep)
        if (object)
            object->showStepMotion(fraction);
}

// Call it before the pose changes. The first call in a step stores the current pose as both start
// and end, so a part that is not written stays put; later calls in that step keep this start.
void Scene::noteStepMotion(Object& object) {
    if (!object.stepMotion_)
        object.stepMotion_ = std::make_unique<Object::StepMotion>();
    Object::StepMotion& motion = *object.stepMotion_;
    if (std::exchange(motion.listed, true))
        return;
    motion.from = motion.to = {object.localPosition_, object.localRotation_};
    state_->movedInStep.emplace_back(object);
}

void Scene::runPhase(Component::Hook hook, void (Component::*callback)()) {
    // In this order, because a component that has just started is only queued for the lists, and
    // refreshLists enters it in time for this phase.
    startComponents();
    refreshLists();
    // The hook must be one of the three in the phase lists. A component that stops during the
    // phase stays in the list and is passed over by the check on running_.
    for (Component* component : std::ranges::find(state_->phases, hook, &State::PhaseList::hook)->components)
        if (component->running_)
            component->call(callback);
}

// By index, because a system may come into being while another runs.
void Scene::runSystems(void (SceneSystem::*phase)()) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        (systems_[i]->*phase)();
}

// Only queues the change, since a phase may be walking the lists. Components that listen for moves
// alone need no list: announceMove reaches them through the tree.
void Scene::enlist(Component& component) {
    if (!component.running_)
        state_->listsHoldStopped |= component.listed_;
    else if (!component.started_)
        state_->awaitingStart.emplace_back(component);
    else if (component.hooks_ & ~Component::Moved)
        state_->awaitingListing.emplace_back(component);
}

void Scene::startComponents() {
    // Repeated, because onStart may create components that need starting as well.
    while (!state_->awaitingStart.empty()) {
        std::vector<Ref<Component>> waiting = std::exchange(state_->awaitingStart, {});
        std::erase_if(waiting, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(waiting, {}, [](const Ref<Component>& component) { return component->order_; });
        for (const Ref<Component>& component : waiting) {
            // A stopped component is skipped before its started flag is touched, so it can be
            // queued again when it next runs.
            if (!component->running_ || std::exchange(component->started_, true))
                continue;
            component->call(&Component::onStart);
            enlist(*component);
        }
    }
}

void Scene::refreshLists() {
    if (std::exchange(state_->listsHoldStopped, false))
        for (State::PhaseList& phase : state_->phases)
            std::erase_if(phase.components, [](Component* component) {
                // Clearing the flag on removal allows the component to be listed again later.
                component->listed_ = component->running_;
                return !component->running_;
            });

    for (const Ref<Component>& component : state_->awaitingListing) {
        if (!component || !component->running_ || std::exchange(component->listed_, true))
            continue;
        for (auto& [hook, components] : state_->phases)
            if (component->hooks_ & hook)
                components.insert(std::ranges::upper_bound(components, component->order_, {}, &Component::order),
                                  component.get());
    }
    state_->awaitingListing.clear();
}

} // namespace rw
