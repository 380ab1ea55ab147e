#pragma once

#include <set>

#include "engine/net/network_view.hpp"
#include "engine/scene/scene.hpp"

namespace rw::net {

/// The networked objects of one scene: scene.shared<SceneViews>().
class SceneViews final : public SceneSystem {
public:
    explicit SceneViews(Scene& scene);

    Network& network() const { return network_; }

    /// Lets players create this template in each other's games. No other can be.
    void allowSpawning(TemplatePtr source) { spawnable_.push_back(std::move(source)); }
    /// Creates a copy for everyone in the room, owned by the local player. Its root has a NetworkView, which knows its
    /// owner, before the template builds on it. The other copies go when the owner leaves.
    Object& spawn(std::string_view templateName, const Pose& pose);
    Ref<NetworkView> find(ViewId id) const;

    void dispatchEvents() override;
    void endFrame() override;

private:
    friend class Network;
    friend class NetworkView;

    void enrol(NetworkView& view) { views_[view.id()] = view; }
    bool spawnedHere(ViewId id) const { return own_.contains(id); }
    void send(Request request);
    Ref<Object> create(const Spawn& spawn);
    void destroyObjectsOf(Actor actor);

    void handle(const Spawn& notice);
    void handle(const Call& notice);
    void handle(const Stream& notice);

    Scene& scene_;
    Network& network_;
    std::vector<TemplatePtr> spawnable_;
    std::map<ViewId, Ref<NetworkView>> views_;
    std::set<ViewId> own_;
    double nextStreamAt_ = 0; ///< s on the wall clock
};

} // namespace rw::net
