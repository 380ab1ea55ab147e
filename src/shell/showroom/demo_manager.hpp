#pragma once

#include <array>

#include "common/car_slot.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"
#include "shell/paint/paint.hpp"

namespace rw {

class cameraMoveTest;

/// Whether the showroom lets the player take this car.
bool isUnlocked(const Preferences& prefs, CarSlot slot);

/// The menu scene's controller: the carousel, the way between the main menu and the selection view, and the palette.
class DemoManager final : public Script {
public:
    /// One car's place in the carousel.
    struct Stand {
        TemplatePtr source; ///< Built when the car is first shown.
        Ref<Object> model;
        Ref<Object> ownButtons; ///< The row for its doors, trunk and so on.
        Ref<Object> lockHint;   ///< May be empty, or shared with other cars.
    };

    std::array<Stand, kCarSlotCount> sportsCars;
    Ref<Object> AllThings;       ///< The turntable.
    bool CameraRotOnOff = true;  ///< The turntable turns.
    float rotationSpeed = 0.05f; ///< Degrees a frame
    Ref<AudioSource> ButtonSound, ColorSound;
    Ref<Object> FirstFade, FadeShowAni;
    Ref<Object> Langmenu;
    Ref<Object> IphoneNoLang1, IphoneNoLang2; ///< Menu items that iOS does not allow.

    // The main menu
    Ref<Object> Camera1, GameName, mainmenu;
    Ref<cameraMoveTest> cameramovetest;
    Ref<Object> DriverLicense1, DriverLicense2;
    std::vector<Ref<Object>> testButtons; ///< Every way into the two licence tests.
    Ref<Object> noTestsNote;              ///< In their place, for the bus and the motorbike.

    // The selection view
    Ref<Object> Camera2, Carok;
    Ref<Object> changebutton; ///< The arrows.
    Ref<Object> CarSelectOkBtn;
    Ref<Object> lockedMark; ///< In OK's place.
    Ref<Object> colormenu;
    Ref<Object> oneFinishNote; ///< In the palette's place, for the cars that have none.
    Ref<Object> ChangeDealyI;  ///< Holds off further presses during a colour wave.
    Palette palette;

    Event<CarSlot> onCarShown;
    /// At the start, for a car that was unlocked just before.
    Event<CarSlot> onNewCar;

    CarSlot index() const { return index_; }

    void showNextCar() { step(+1); }
    void showPreviousCar() { step(-1); }
    void CarSelect();
    void CarSelectok();
    /// Back to the main menu with the car that was taken before.
    void leaveGarage();
    void changeColor(int no);
    void ChangeDelay() { ChangeDealyI->hide(); }

    // Each plays the video that unlocks one car.
    void GoGod() { watchVideoFor(CarSlot::Bruiser); }
    void GoGod2() { watchVideoFor(CarSlot::Fenrir); }
    void GoGod3() { watchVideoFor(CarSlot::Razor); }
    void GoGod4() { watchVideoFor(CarSlot::Zephyr); }
    void GoGod5() { watchVideoFor(CarSlot::Apogee); }

    void openChannel();
    /// Only for the cars that the channel has a video about.
    void openCarChannel();
    static bool hasChannelVideo(CarSlot slot);
    void NewGameGo();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Stand& stand() { return sportsCars[std::size_t(number(index_))]; }
    void writeFirstStartDefaults();
    void step(int direction);
    void showModel(bool shown);
    void setUpSlot();
    void hideSlotControls();
    void showView(bool selection);
    void showTestButtons();
    void turnBadges(float yaw);
    void watchVideoFor(CarSlot slot);

    void CamFade();
    void CamFade2();
    void savecardata();
    void CarSok();
    void CarSok2();

    CarSlot index_ = kDefaultCar;
    Quat FirstCarRot; ///< The turntable's rotation at the start.
};

} // namespace rw
