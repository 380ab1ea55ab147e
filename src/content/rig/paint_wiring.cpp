/*
 * Gives a paintable model its start point for painting, its colour wave, its palette and the menu
 * button that opens the palette. The palette's handler sits on the model and refers back to the
 * vehicle, while the panel goes to the driving screen and the button to the car menu.
 */
#include "content/rig/paint_wiring.hpp"

#include "content/screens/palette_panel.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/body.hpp"
#include "shell/paint/colour_wave.hpp"
#include "shell/paint/driving_paint.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw::content {

void addDrivingPalette(const DrivingScreen& screen, Object& vehicle, Object& model, CarSlot slot) {
    // Other slots get neither palette nor button.
    if (!isPaintable(slot))
        return;
    auto& start = vehicle.addChild("PaintPos", {0, 0, 3}).add<PaintPos>();
    start.rb = vehicle.get<Body>();
    // This one slot does without the CarBodyColor script, yet still gets the palette and its
    // button below.
    if (slot != CarSlot::Scarlet) {
        auto& body = model.add<CarBodyColor>();
        body.ThisCarNum = slot;
        body.isLocalPlayers = rigIdentity(vehicle).local;
        body.Thisone = model;
    }

    // Below the instruction line, and clear of the car that is being painted.
    const PalettePanel panel = addPalettePanel(*screen.hud, "ColorPal", ui::kTop, {0, -186}, 1);
    auto& handler = model.add<DemoManagerJuhang>();
    handler.model = model;
    handler.MainCar = vehicle;
    handler.ColorSound = addSound(model, Sound::CarColorChange);
    // The handler's model, vehicle and sound are set before the panel can send it a colour.
    panel.bind(handler);

    const SwitchButton button = addSwitch(*screen.carMenu, "ColorChk", sized(kSwitchSize), "paint");
    auto& opener = button.button->object().add<ColorBtn>();
    opener.keyon = button.on;
    opener.keyoff = button.off;
    opener.keyobject = button.image;
    opener.ColorPal = panel.root;
    button.button->onClick.subscribe(opener, &ColorBtn::ColorChk);
}

} // namespace rw::content
