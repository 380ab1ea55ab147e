#pragma once

#include <utility>

#include "engine/net/network.hpp"

namespace rw::net {

/// Reads the values of a call or a stream in order. One of the wrong type, or one too few, ends the receiving callback
/// and nothing more.
class ValueReader {
public:
    struct Mismatch {};

    explicit ValueReader(std::span<const Value> values) : rest_(values) {}

    template <class T>
    T next() {
        if (rest_.empty() || !std::holds_alternative<T>(rest_.front()))
            throw Mismatch{};
        return std::get<T>(std::exchange(rest_, rest_.subspan(1)).front());
    }

private:
    std::span<const Value> rest_;
};

/// What makes an object the same object in every player's game. Offline it counts as the local player's.
class NetworkView final : public Component {
public:
    /// For an object of the scene, which answers to the host: a number from 1 that no other view of the scene has. A
    /// template's root needs none.
    explicit NetworkView(std::uint8_t sceneSerial = 0) : id_{kNoActor, sceneSerial} {}

    ViewId id() const { return id_; }
    bool isMine() const;
    /// Null offline, and once the owner has left.
    const Player* owner() const;

    /// Whose calls a method takes.
    enum class From { Anyone, Host, Owner };
    /// Offers a method to remote calls, for as long as the receiver lives. Wire it in the builder, so that no call
    /// comes too early.
    void answer(Component& receiver, std::string method, From from, std::function<void(ValueReader&)> handler);
    /// Runs here at once, and in the other games when it arrives.
    void callAll(std::string_view method, Values arguments = {});
    void call(Actor player, std::string_view method, Values arguments = {});

    /// One share of the view's state stream. The owner's copy writes, at the network's stream rate while anything
    /// changes, and the other copies read. A stream may be lost, so each holds the whole state.
    struct Streamer {
        Ref<Component> holder;
        std::function<void(Values&)> write;
        /// `sentAt` is on the shared clock.
        std::function<void(ValueReader&, double sentAt)> read;
    };
    void observe(Streamer streamer) { streamers_.push_back(std::move(streamer)); }

    void onEnable() override;

private:
    friend class SceneViews;

    struct Method {
        Ref<Component> receiver;
        From from;
        std::function<void(ValueReader&)> handler;
    };

    void receive(const Call& call);
    void receive(const Stream& stream);
    std::optional<Stream> nextStream(double time);

    ViewId id_;
    std::map<std::string, Method, std::less<>> methods_;
    std::vector<Streamer> streamers_;
    Stream lastSent_;
};

} // namespace rw::net
