#pragma once

#include "engine/ui/controls.hpp"
#include "multiplayer/online/session.hpp"

namespace rw {

/// Takes a nickname, connects, publishes the chosen car and goes on to the lobby.
class ConnectToServer final : public NetworkScript {
public:
    static constexpr std::size_t kShortestName = 3, kLongestName = 20; ///< Characters

    Ref<ui::TextField> usernameInput;
    Ref<ui::Button> connectButton;
    Ref<ui::Text> connectText;
    Ref<Object> MultiImage; ///< Shows that something is under way.
    Ref<ui::Text> message;  ///< Why it did not work.

    void OnClickConnect();
    /// The same a second later, for the Return key.
    void TestText();
    void BackToMenu();

    void onCreate() override;

private:
    void IVKOnClickConnect();
    void publishCar();
    void fail(std::string term);

    std::string BadChkName; ///< The nickname, filtered.
};

/// Joins any open room, or opens one, and puts an object into it.
class MatchMaker final : public NetworkScript {
public:
    TemplatePtr prefab;

    void onStart() override;
};

} // namespace rw
