/*
 * Ties the NetworkViews of one scene to the game's Network. dispatchEvents() lets Network take
 * what has arrived, and spawns, calls and streams come back through handle(); endFrame() sends the
 * streams of the views that are ours. Local and remote spawns both go through create(), so the
 * same limits on template and pose hold for both.
 */
#include "engine/net/scene_views.hpp"

#include "engine/core/log.hpp"
#include "engine/net/transform_sync.hpp"
#include "engine/scene/game.hpp"

namespace rw::net {

SceneViews::SceneViews(Scene& scene) : scene_(scene), network_(scene.game().shared<Network>()) {}

Object& SceneViews::spawn(std::string_view templateName, const Pose& pose) {
    // own_ keeps the ids of destroyed objects too, so the third spawn gets serial 3 even if the
    // first two are gone.
    const ViewId id{network_.localPlayer().actor, std::uint8_t(own_.size() + 1)};
    const Spawn request{id, std::string(templateName), pose.position, pose.rotation};
    // Before create(), so that isMine() is already true while the template builds.
    own_.insert(id);
    send(request);
    const Ref<Object> copy = create(request);
    if (!copy)
        throw std::runtime_error(format("\"{}\" may not be spawned", templateName));
    return *copy;
}

Ref<Object> SceneViews::create(const Spawn& spawn) {
    const auto source = std::ranges::find(spawnable_, spawn.templateName, &ObjectTemplate::name);
    const std::optional<Pose> pose = plausiblePose(spawn.position, spawn.rotation);
    // Empty for a template that was not allowed here or a pose that is not plausible.
    if (source == spawnable_.end() || !pose)
        return {};
    const auto build = [id = spawn.view, recipe = *source](Object& root) {
        root.add<NetworkView>().id_ = id;
        recipe->build(root);
    };
    return scene_.instantiate(std::make_shared<const ObjectTemplate>(ObjectTemplate{spawn.templateName, build}), pose);
}

// A view that has never been active has not enrolled.
Ref<NetworkView> SceneViews::find(ViewId id) const {
    // The entry may hold an empty Ref if its view is gone, and that is returned without a search.
    if (const auto found = views_.find(id); found != views_.end())
        return found->second;
    for (const Ref<NetworkView>& view : scene_.findComponents<NetworkView>(Search::All))
        if (view->id() == id)
            return view;
    return {};
}

void SceneViews::destroyObjectsOf(Actor actor) {
    // Scene objects have kNoActor as owner and so stay when a player leaves.
    for (const auto& [id, view] : views_)
        if (id.owner == actor && view)
            view->object().destroy();
}

void SceneViews::send(Request request) {
    if (network_.room())
        network_.send(std::move(request));
}

void SceneViews::dispatchEvents() {
    network_.receive(scene_);
}

// By the wall clock, however fast frames run.
void SceneViews::endFrame() {
    if (!network_.room() || steadySeconds() < nextStreamAt_)
        return;
    const double interval = 1.0 / network_.streamRate;
    // At 30 Hz the interval is 33 ms. Due at 10.000 s and run at 10.010 s, the next is due at
    // 10.033 s, which keeps the rhythm. Run at 10.100 s after a stall, it is due at 10.117 s, so
    // missed turns are not made up in a burst.
    nextStreamAt_ = std::max(nextStreamAt_ + interval, steadySeconds() + interval / 2);
    for (const auto& [id, view] : views_)
        if (view && view->running() && view->isMine())
            if (std::optional<Stream> stream = view->nextStream(network_.time()))
                send(std::move(*stream));
}

void SceneViews::handle(const Spawn& notice) {
    // room() is not null here, because Network passes object notices on only while in a room. An
    // id that already has a view is not built twice.
    if (notice.view.serial <= kMaxSpawns && network_.room()->find(notice.view.owner) && !find(notice.view))
        create(notice);
}

void SceneViews::handle(const Call& notice) {
    if (const Ref<NetworkView> view = find(notice.view))
        view->receive(notice);
}

void SceneViews::handle(const Stream& notice) {
    // Only enrolled views are looked up, without find()'s search of the scene. Our own views are
    // left out, so an incoming stream cannot overwrite the state that we decide.
    if (const auto found = views_.find(notice.view); found != views_.end() && found->second && !found->second->isMine())
        found->second->receive(notice);
}

} // namespace rw::net
