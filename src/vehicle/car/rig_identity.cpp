/*
 * Chooses between the stored preferences and the numbers the network owner publishes to say which
 * car and paint a rig shows. A rig without a network view counts as local and offline.
 */
#include "vehicle/car/rig_identity.hpp"

#include "common/palette.hpp"
#include "common/player_keys.hpp"
#include "common/pref_keys.hpp"
#include "engine/net/network_view.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

RigIdentity rigIdentity(const Object& partOfRig) {
    const Preferences& prefs = partOfRig.scene().game().prefs();
    const Ref<net::NetworkView> view = partOfRig.getInParents<net::NetworkView>();
    const net::Player* owner = view ? view->owner() : nullptr;
    const auto published = [&](std::string_view key) { return owner ? owner->get<int>(key).value_or(0) : 0; };
    const bool local = !view || view->isMine();
    // A local rig with an owner takes its slot from the published number, but its paint still
    // comes from the preferences, under that slot's key.
    const CarSlot slot = local && !owner ? pref::storedCar(prefs) : carSlotFrom(published(player_key::CarNum));
    const int paint = local ? prefs.getInt(pref::carcolnum(slot)) : published(player_key::ColorNum);
    return {.slot = slot, .paint = paintIndexFrom(paint), .local = local, .online = bool(view)};
}

} // namespace rw
