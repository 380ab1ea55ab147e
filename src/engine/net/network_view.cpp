/*
 * Carries method calls and state streams between the copies of one object in different games. A
 * call names a method that answer() registered, and receive() checks who sent it before the
 * handler runs. A stream is one flat list of values to which each Streamer adds its share, so
 * observe() must be called in the same order in every game. SceneViews does the sending and finds
 * the view for whatever arrives.
 */
#include "engine/net/network_view.hpp"

#include "engine/net/scene_views.hpp"

namespace rw::net {
namespace {

/// An unchanged state is sent again this often, in case the last copy was lost.
constexpr double kRepeatInterval = 0.5; // s

/// False if the values were not what the handler expected.
bool runHandler(const Component& owner, const std::function<void()>& handler) {
    // Mismatch has to come through runGuarded() to be caught here.
    try {
        runGuarded(owner, handler);
        return true;
    } catch (const ValueReader::Mismatch&) {
        return false;
    }
}

} // namespace

void NetworkView::onEnable() {
    scene().shared<SceneViews>().enrol(*this);
}

bool NetworkView::isMine() const {
    const Network& net = network(scene());
    // The record of spawns decides and not the actor number, which is reset on leaving a room, so
    // an object spawned here stays ours.
    if (id_.owner != kNoActor)
        return scene().shared<SceneViews>().spawnedHere(id_);
    return !net.room() || net.isHost();
}

const Player* NetworkView::owner() const {
    const Room* room = network(scene()).room();
    return room ? room->find(id_.owner == kNoActor ? room->host : id_.owner) : nullptr;
}

void NetworkView::answer(Component& receiver, std::string method, From from,
                         std::function<void(ValueReader&)> handler) {
    // A second handler under the same name replaces the first.
    methods_.insert_or_assign(std::move(method), Method{receiver, from, std::move(handler)});
}

void NetworkView::callAll(std::string_view method, Values arguments) {
    Call call{id_, kNoActor, std::string(method), std::move(arguments)};
    scene().shared<SceneViews>().send(call);
    // Now peer names the sender, so receive() applies the same check as to a remote call: a
    // From::Host method called by another player does not run here either.
    call.peer = network(scene()).localPlayer().actor;
    receive(call);
}

void NetworkView::call(Actor player, std::string_view method, Values arguments) {
    const Call call{id_, player, std::string(method), std::move(arguments)};
    if (player == network(scene()).localPlayer().actor)
        receive(call);
    else
        scene().shared<SceneViews>().send(call);
}

void NetworkView::receive(const Call& call) {
    const auto found = methods_.find(call.method);
    if (found == methods_.end() || !found->second.receiver)
        return;
    const Method& method = found->second;
    if (const Room* room = network(scene()).room(); room && method.from != From::Anyone) {
        // A scene object has no owner of its own, so From::Owner means the host there. On a view
        // of player 3, a From::Owner call by player 2 is dropped.
        const bool hostOnly = method.from == From::Host || id_.owner == kNoActor;
        if (call.peer != (hostOnly ? room->host : id_.owner))
            return;
    }
    ValueReader arguments(call.arguments);
    runHandler(*method.receiver, [&] { method.handler(arguments); });
}

void NetworkView::receive(const Stream& stream) {
    ValueReader values(stream.values);
    // Shares have no marks between them, so after a failed or missing reader the rest cannot be
    // placed and is given up.
    for (const Streamer& streamer : streamers_)
        if (!streamer.holder || !runHandler(*streamer.holder, [&] { streamer.read(values, stream.time); }))
            return;
}

std::optional<Stream> NetworkView::nextStream(double time) {
    Stream stream{id_, time};
    for (const Streamer& streamer : streamers_) {
        if (!streamer.holder)
            break;
        runGuarded(*streamer.holder, [&] { streamer.write(stream.values); });
    }
    // Unchanged values sent at 10.0 s are held back at 10.3 s and sent again at 10.5 s.
    if (stream.values.empty() || (stream.values == lastSent_.values && time < lastSent_.time + kRepeatInterval))
        return {};
    return lastSent_ = std::move(stream);
}

} // namespace rw::net
