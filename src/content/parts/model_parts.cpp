/*
 * Looks up a car slot in one table and, for each matching row, builds the toggles, animators,
 * sounds and accessories that one button works. One Fitter serves the whole pass, so state carries
 * over from row to row: the windows toggle that equipWindows stores is the one that equipRoof
 * hands to a roof. Within a row, fit equips a toggle for each class name, then gives the sounds to
 * the first alone. The controls keep the table's order, and addPartButton ties the toggles of a
 * control to the same click.
 */
#include "content/parts/model_parts.hpp"

#include "content/parts/accessories.hpp"
#include "content/parts/part_motion.hpp"
#include "content/sounds/sounds.hpp"

namespace rw::content {
namespace {

using enum CarSlot;
using Kind = CarPanel::Kind;
using Side = CarPanel::Side;
using Classes = std::vector<std::string_view>;

struct Row {
    CarSlot slot;
    Feature feature;
    Classes onRoad;
    // Unset falls back to onRoad, but a list that is set and empty drops the feature: Maverick's
    // gun has no control in the showroom.
    std::optional<Classes> inShowroom{}; ///< Where they are others, or none.
};

// A roof comes after the windows that it works.
const Row kRows[] = {
    {Monarch, Feature::Spoiler, {"BugattiSpoiler"}},
    {Talon, Feature::Doors, {"AvenDoorL", "AvenDoorR"}},
    {Vesper, Feature::Doors, {"R8DoorL", "R8DoorR"}},
    {Scarlet, Feature::Doors, {"FerrariDoorL_JU", "FerrariDoorR_JU"}, Classes{"FerrariDoorL", "FerrariDoorR"}},
    {Aria, Feature::Doors, {"LaFerrariDoorL", "LaFerrariDoorR"}},
    {Aria, Feature::Spoiler, {"LaferrariSpoiler"}},
    {Fenrir, Feature::Doors, {"LykanDoorL", "LykanDoorR"}},
    {Fenrir, Feature::Spoiler, {"LykanSpoiler"}},
    {Razor, Feature::Doors, {"VenenoDoorL", "VenenoDoorR"}},
    {Razor, Feature::LightBar, {"VenenoPolice"}},
    {RazorOpen, Feature::Doors, {"VenenoDoorL", "VenenoDoorR"}},
    {RazorOpen, Feature::LiftOffRoof, {"VenenoPoliceOpen"}},
    {RazorOpen, Feature::LightBar, {"VenenoPolice"}},
    {Meridian, Feature::Doors, {"G70DoorL"}, Classes{"G70DoorLF"}},
    {Meridian, Feature::Sunroof, {"G70Sunroof"}},
    {Meridian, Feature::Trunk, {"G70Trunk"}, Classes{"G70TrunkF"}},
    {Bruiser, Feature::Doors, {"CamaroDoor"}},
    {Bruiser, Feature::Windows, {"CamaroWindow"}},
    {Bruiser, Feature::SoftTop, {"CamaroOpenCar"}},
    {Zephyr, Feature::Doors, {"MclarenDoor"}},
    {Zephyr, Feature::Windows, {"MclarenWindows"}},
    {Zephyr, Feature::HardTop, {"MclarenOpen"}},
    {Zephyr, Feature::Trunk, {"MclarenTrunk"}},
    {Zephyr, Feature::EngineBay, {"MclarenBody"}},
    {Zephyr, Feature::Spoiler, {"MclarenSpoiler"}, Classes{"MclarenSpoilerFirst"}},
    {Ion, Feature::Doors, {"SianDoor"}},
    {Ion, Feature::Windows, {"SianWindow"}},
    {Ion, Feature::RoofForHoops, {"SianOpen"}},
    {Ion, Feature::Trunk, {"SianTrunk"}},
    {Ion, Feature::Spoiler, {"SianSpoiler"}},
    {Apogee, Feature::Doors, {"BolideDoor"}},
    {Apogee, Feature::Windows, {"BolideWindow"}},
    {Pulse, Feature::Doors, {"TeslaDoor"}},
    {Pulse, Feature::Windows, {"TeslaWindows"}},
    {Pulse, Feature::Targa, {"TeslaOpen"}},
    {Pulse, Feature::Trunk, {"TeslaTrunk"}},
    {Pulse, Feature::BoostingSpoiler, {"TeslaSpoiler"}, Classes{"TeslaSpoilerFirst"}},
    {Pulse, Feature::Neon, {"TeslaNeon"}, Classes{"TeslaNeon_First"}},
    {Retrowave, Feature::Doors, {"N74Door"}},
    {Retrowave, Feature::BoostingSpoiler, {"N74Spoiler"}, Classes{}},
    {Maverick, Feature::Doors, {"MustangDoor"}},
    {Maverick, Feature::Trunk, {"MustangTrunk"}},
    {Maverick, Feature::Gun, {"MustangGun"}, Classes{}},
    {Maverick, Feature::BoostingSpoiler, {"MustangSpoiler"}, Classes{}},
};

/// The icon, which also names the term "part.<icon>".
std::string_view iconOf(Feature feature) {
    // The five roof features share the default, so a new feature left out here would quietly get
    // the roof's icon and term.
    switch (feature) {
    case Feature::Doors: return "door";
    case Feature::Windows: return "window";
    case Feature::Sunroof: return "sunroof";
    case Feature::Trunk: return "trunk";
    case Feature::EngineBay: return "engine";
    case Feature::Spoiler:
    case Feature::BoostingSpoiler: return "spoiler";
    case Feature::Neon: return "neon";
    case Feature::LightBar: return "light_bar";
    case Feature::Gun: return "gun";
    default: return "roof";
    }
}

/// Fits the parts of one model.
class Fitter {
public:
    // Keeps a reference, so the model must outlive the fitter. The Parts object is added even if
    // no row matches the slot.
    Fitter(const CarModel& model, CarSlot slot)
        : model_(model), slot_(slot), accessories_(model, slot), holder_(model.root->addChild("Parts")) {
        if (isElectric(slot))
            accessories_.addTailSweep();
    }

    // The list must not be empty, because the sounds go to front(). addModelParts leaves out empty
    // lists before it calls.
    PartControl fit(Feature feature, const Classes& classes) {
        PartControl control{feature, {}};
        // Counts across the classes of one row. With two classes of one state each, the first
        // leaves it at 1, and the second therefore takes the right door.
        doorsFitted_ = 0;
        for (const std::string_view className : classes) {
            PartToggle& toggle = addToggle(feature, partKind(className));
            equip(feature, toggle);
            control.toggles.emplace_back(toggle);
        }
        // Comes after equip, since the sounds of a boosting spoiler depend on whether it was given
        // an animator.
        addSounds(feature, *control.toggles.front());
        return control;
    }

private:
    // Two features need a script class of their own; the rest differ only by their kind. The cast
    // in equipRoof counts on RoofForHoops giving a SianOpen.
    PartToggle& addToggle(Feature feature, const PartKind& kind) {
        if (feature == Feature::RoofForHoops)
            return holder_.add<SianOpen>();
        if (feature == Feature::Neon)
            return holder_.add<Neon>(kind);
        return holder_.add<PartToggle>(kind);
    }

    const CarPanel& panel(Kind kind, Side side = Side::Centre) const { return panelOf(model_, kind, side); }

    /// Gives the toggle its next animator.
    static void animate(PartToggle& toggle, const PanelMotion& motion, std::optional<float> closeLength = {}) {
        // The number of animators so far picks the states: the first call takes index 0, the
        // second index 1. The equip methods must therefore call in the order of the kind's states,
        // and no more often than there are states.
        const PartKind& kind = toggle.kind();
        // Opening takes the delay less the lift delay: with 2 s and 0.5 s that is 1.5 s, while
        // closing takes the full 2 s unless a length is given.
        toggle.animators.emplace_back(animatePanel(motion, kind.states.at(toggle.animators.size()),
                                                   kind.delay - kind.liftDelay, closeLength.value_or(kind.delay)));
    }

    void equip(Feature feature, PartToggle& toggle) {
        switch (feature) {
        case Feature::Doors: return equipDoors(toggle);
        case Feature::Windows: return equipWindows(toggle);
        case Feature::Sunroof: return animate(toggle, {panel(Kind::Sunroof)});
        case Feature::Targa:
        case Feature::HardTop:
        case Feature::SoftTop:
        case Feature::RoofForHoops: return equipRoof(feature, toggle);
        case Feature::LiftOffRoof: return equipLiftOffRoof(toggle);
        case Feature::Trunk: return equipTrunk(toggle);
        case Feature::EngineBay:
            toggle.cover = panel(Kind::Bonnet).object->get<MeshRenderer>();
            toggle.shownUntilShut = {accessories_.addEngineDressing()};
            return;
        case Feature::Spoiler:
        case Feature::BoostingSpoiler:
            // A kind without states is a fixed wing, and the model then needs no spoiler panel.
            // For a boosting spoiler the empty animator list later picks the nitro sound and icon.
            if (!toggle.kind().states.empty())
                animate(toggle, {panel(Kind::Spoiler)});
            return;
        case Feature::Neon: toggle.shownWhileOpen = {accessories_.addNeon()}; return;
        case Feature::LightBar: toggle.shownWhileOpen = {accessories_.addLightBar()}; return;
        case Feature::Gun:
            animate(toggle, {accessories_.addGun()});
            toggle.shownUntilShut = {toggle.animators.front()->object()};
            return;
        }
    }

    /// From the left, however the doors are shared out among the classes.
    void equipDoors(PartToggle& toggle) {
        while (toggle.animators.size() < toggle.kind().states.size()) {
            const CarPanel& door = panel(Kind::Door, doorsFitted_++ == 0 ? Side::Left : Side::Right);
            animate(toggle, {door});
            if (slot_ == Retrowave)
                toggle.shownWhileOpen.emplace_back(accessories_.addDoorLed(door));
        }
    }

    void equipWindows(PartToggle& toggle) {
        for (const Side side : {Side::Left, Side::Right})
            animate(toggle, {panel(Kind::Window, side)});
        // Three states leave one over after the two windows, and it drives the wind deflector.
        // With two states nothing is left over and none is added.
        if (toggle.animators.size() < toggle.kind().states.size())
            animate(toggle, {accessories_.addWindDeflector()});
        windows_ = toggle;
    }

    void equipRoof(Feature feature, PartToggle& toggle) {
        const CarPanel& roof = panel(Kind::Roof);
        // The four slots with such a roof have their windows row earlier in the table; in the
        // other order this would copy an unset reference.
        toggle.windows = windows_;
        if (feature == Feature::Targa) {
            animate(toggle, {roof});
        } else if (feature == Feature::HardTop) {
            // The order follows the states: here the roof has the first and its cover the second,
            // while a soft top has cover, roof, hoops.
            animate(toggle, {roof, travel::kRoof});
            animate(toggle, {asRoofCover(panel(Kind::Bonnet)), travel::kCover});
        } else if (feature == Feature::SoftTop) {
            animate(toggle, {asRoofCover(panel(Kind::Trunk)), travel::kCover});
            animate(toggle, {roof, travel::kRoof});
            // The hoops start at 0.8 of the clip, once the roof has come to rest at 0.76.
            animate(toggle, {accessories_.addRollHoops(), travel::kAfterRoof});
        } else {
            auto& swap = static_cast<SianOpen&>(toggle);
            animate(swap, {roof}, SianOpen::kReturnTime);
            animate(swap, {accessories_.addRollHoops()});
            swap.Openobject2 = roof.object;
            // The last animator is the hoops', so this must follow the second animate.
            swap.Openobject1 = swap.animators.back()->object();
            swap.Openobject1->hide();
        }
    }

    /// The same lid hinged at its far end, so that it opens towards the roof.
    static CarPanel asRoofCover(CarPanel lid) {
        // A turn R about the lid's origin carries the far end p to R p, and adding p - R p brings
        // it back, so that end acts as the hinge. With p one unit away, 32 degrees make a shift of
        // 2 sin 16, about 0.55. The lid is a copy, so the model's own keeps its angles.
        const Vec3 farEnd = kForward * lid.object->get<MeshRenderer>()->mesh->bounds.min.z;
        lid.openAngles = {-32, 0, 0};
        lid.openOffset = farEnd - euler(lid.openAngles) * farEnd + kUp * 0.03f;
        return lid;
    }

    // Open means that the roof is on: roof and windows belong to that state, and the hoops to the
    // other. Nothing is animated, so the hoops are posed at full height once.
    void equipLiftOffRoof(PartToggle& toggle) const {
        for (const CarPanel& part : model_.panels)
            if (part.kind == Kind::Roof || part.kind == Kind::Window)
                toggle.shownWhileOpen.push_back(part.object);
        const CarPanel hoops = accessories_.addRollHoops();
        hoops.pose(1);
        toggle.hiddenWhileOpen = {hoops.object};
    }

    void equipTrunk(PartToggle& toggle) const {
        const CarPanel& lid = panel(Kind::Trunk);
        animate(toggle, {lid});
        if (toggle.kind().shutTime > 0)
            toggle.shownUntilShut = {accessories_.addLuggage(), accessories_.addLidLamp(lid)};
    }

    void addSounds(Feature feature, PartToggle& toggle) {
        const auto both = [&](Sound open, Sound close) {
            toggle.openSound = addSound(holder_, open);
            toggle.closeSound = addSound(holder_, close);
        };
        switch (feature) {
        case Feature::Doors:
            toggle.openSound = addSound(holder_, Sound::DoorOpen);
            // The closing sound of a door goes to latchSound, and closeSound is left as it was.
            toggle.latchSound = addSound(holder_, Sound::DoorClose);
            return;
        case Feature::Trunk: return both(Sound::TrunkUp, Sound::TrunkDown);
        case Feature::Spoiler:
        case Feature::Gun: return both(Sound::SpoilerMotor, Sound::SpoilerMotor);
        case Feature::BoostingSpoiler:
            return toggle.animators.empty() ? both(Sound::Nitro, Sound::ButtonClick)
                                            : both(Sound::SpoilerMotor, Sound::SpoilerMotor);
        case Feature::LiftOffRoof:
        case Feature::EngineBay:
        case Feature::Neon:
        case Feature::LightBar: return both(Sound::LightOpen, Sound::LightClose);
        // Windows, the sunroof and the four roofs that move.
        default: return both(Sound::WindowDown, Sound::WindowUp);
        }
    }

    const CarModel& model_;
    CarSlot slot_;
    Accessories accessories_;
    Object& holder_;
    Ref<PartToggle> windows_;
    int doorsFitted_ = 0;
};

} // namespace

// Adds new scripts and objects at each call, so a second call on the same model would double them.
std::vector<PartControl> addModelParts(const CarModel& model, CarSlot slot, Venue venue) {
    Fitter fitter(model, slot);
    std::vector<PartControl> controls;
    for (const Row& row : kRows) {
        // Meridian's doors run on G70DoorL on the road and G70DoorLF in the showroom. Monarch's
        // row has no showroom list, so BugattiSpoiler serves both.
        const Classes& classes = venue == Venue::Showroom && row.inShowroom ? *row.inShowroom : row.onRoad;
        if (row.slot == slot && !classes.empty())
            controls.push_back(fitter.fit(row.feature, classes));
    }
    return controls;
}

SwitchButton addPartButton(Object& parent, const PartControl& control, const Placement& placement, bool labelled) {
    PartToggle& first = *control.toggles.front();
    // A wing that stays where it is has only its boost to show.
    const bool justBoost = control.feature == Feature::BoostingSpoiler && first.animators.empty();
    const std::string icon(justBoost ? "nitro" : iconOf(control.feature));
    ui::Button& button = addButton(parent, first.className(), placement,
                                   {.term = labelled ? "part." + icon : "", .icon = icon, .tone = Tone::Glass});
    const SwitchButton result = asSwitch(button, icon);
    // Only the first toggle is given the pictures, though the loop below makes each of them answer
    // the click.
    first.pictures.push_back({result.image, result.on, result.off});
    for (const Ref<PartToggle>& toggle : control.toggles)
        button.onClick.subscribe(*toggle, &PartToggle::press);
    return result;
}

} // namespace rw::content
