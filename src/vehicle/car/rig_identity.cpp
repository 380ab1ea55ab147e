#include "vehicle/car/rig_identity.hpp"

#include "common/palette.hpp"
#include "common/pref_keys.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

RigIdentity rigIdentity(const Object& partOfRig) {
    const Preferences& prefs = partOfRig.scene().game().prefs();
    const CarSlot slot = pref::storedCar(prefs);
    return {.slot = slot, .paint = paintIndexFrom(prefs.getInt(pref::carcolnum(slot)))};
}

} // namespace rw
