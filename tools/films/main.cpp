// Films the intro and the reward video in the game's own scenes, and encodes them with the ffmpeg program:
//     build/bin/make-films assets/videos
#include <cstdio>
#include <fstream>

#include "common/layers.hpp"
#include "content/maps/proving_ground.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/showroom/studio.hpp"
#include "engine/core/log.hpp"
#include "engine/services/display.hpp"
#include "films/music.hpp"
#include "playtest/driver.hpp"

namespace {

using namespace rw;
using namespace rw::content;
using enum CarSlot;

// The game's screen and the raw picture size given to ffmpeg both come from here, so the two
// agree. Both sides must stay even, because yuv420p halves the colour planes.
constexpr Int2 kSize{1280, 720};
constexpr int kFrameRate = 24;
constexpr float kCutFade = 0.18f; // s

/// Where the camera is, on a sphere round a point in the car's space.
struct View {
    // The angles are blended as plain numbers, not the short way round a circle: 240 to 208 passes
    // through 224.
    float yaw, pitch, distance;
    Vec3 focus = kStudioFocus;
};

enum class Set { Studio, Outdoors };
enum class Caption { None, Wordmark, Key, Unlock };

// The length should be a whole number of frames. 1.5 s makes 36 frames at 24 a second, but 1.52 s
// would also make 36, and the music would then drift behind the cuts.
struct Shot {
    Set set;
    std::optional<CarSlot> car; ///< None leaves the turntable bare.
    float seconds;
    View from, to;
    Caption caption = Caption::None;
};

const std::vector<Shot> kIntro{
    {Set::Studio, Razor, 1.5f, {196, 5, 4.4f, {0, 0.45f, 1.2f}}, {160, 7, 4.6f, {0, 0.45f, 1.2f}}},
    {Set::Outdoors, Ion, 1.5f, {42, 6, 8}, {75, 7, 8.5f}},
    {Set::Studio, Maverick, 3, {118, 4, 8.4f, {0, 0.9f, 0}}, {146, 8, 10.4f, {0, 1.05f, 0}}, Caption::Wordmark},
};

// Each of the five cars that a video unlocks plays this one film, so it shows none of them: an empty stand, a key and
// an opening lock. The menu names the car afterwards.
const std::vector<Shot> kReward{
    {Set::Studio, {}, 3, {200, 24, 9}, {150, 12, 7.5f}, Caption::Key},
    {Set::Studio, {}, 3, {60, 8, 6.5f, {0, 0.3f, 0}}, {20, 5, 6, {0, 0.3f, 0}}, Caption::Unlock},
    {Set::Studio, {}, 3, {240, 5, 8.4f, {0, 0.9f, 0}}, {208, 9, 10.4f, {0, 1.05f, 0}}, Caption::Wordmark},
};

/// A scene dressed for one shot.
class Stage {
public:
    // Fills the handles that pose moves, so a scene must be built before the first pose. It runs
    // again for the next shot and overwrites them. Both references must outlive the coroutine.
    SceneBuild build(Scene& scene, const Shot& shot) {
        if (shot.set == Set::Studio) {
            holder_ = buildStudio(scene);
        } else {
            // Outdoors the holder is a new object that pose drives on from this start. In the
            // studio start_ goes unused.
            start_ = buildProvingGround(scene).start;
            holder_ = scene.addObject("Car");
        }
        // A shot without a car leaves car_ as it was, so pose must look at shot.car before it
        // touches the wheels.
        if (shot.car)
            car_ = *addStudioCar(*holder_, *shot.car);
        camera_ = scene.addObject("Camera");
        addStudioCamera(*camera_).farClip = shot.set == Set::Studio ? 60 : 1000;

        Object& canvas = addCanvas(scene, "Titles");
        Object& titles = addBox(canvas, "Caption");
        // The group exists even for a shot without a caption, so pose can set its alpha without
        // asking. One alpha fades whatever hangs below it.
        caption_ = titles.add<ui::Group>();
        if (shot.caption == Caption::Wordmark)
            addWordmark(titles, ui::kTop, {0, -84}, 104);
        if (shot.caption == Caption::Key || shot.caption == Caption::Unlock) {
            // Key and lock share one badge. The icon's name and the colour of rim and icon are all
            // that differ.
            const bool key = shot.caption == Caption::Key;
            Object& badge = addImage(titles, "Badge", Placement::at(ui::kCentre, {0, 40}, Vec2(220)),
                                     ui::Sprite::rounded(theme::kPill), theme::kPanel)
                                .object();
            addImage(badge, "Rim", Placement::fill(), ui::Sprite::rounded(theme::kPill, 4),
                     key ? theme::kAccent : theme::kCaution);
            addIcon(badge, "Icon", Placement::fill(50), key ? "key" : "unlock", key ? theme::kAccent : theme::kCaution);
        }
        black_ = addImage(canvas, "Black", Placement::fill(), {}, kBlack);
        co_return;
    }

    // Works everything out from the time since the cut and adds nothing up, so a given time gives
    // the same pose whatever was posed before.
    void pose(const Shot& shot, float time) {
        constexpr float kDrivingSpeed = 14; // m/s
        if (shot.set == Set::Outdoors && shot.car) {
            const float travelled = kDrivingSpeed * time;
            holder_->setPose({start_.position + start_.rotation * kForward * travelled, start_.rotation});
            // Distance over radius is the angle in radians, so the wheels roll without slipping:
            // after 7 m a wheel of 0.5 m radius has turned 14 radians, or about 802 degrees.
            for (const Ref<Object>& wheel : car_.wheels)
                wheel->setLocalEulerAngles({degrees(travelled / carDimensions(*shot.car).wheelRadius), 0, 0});
        }
        // Stops just short of 1: the last frame of a 3 s shot is number 71 of 72, which gives
        // 0.986.
        const float t = time / shot.seconds;
        // Aim and focus are taken from the holder after it has moved, so the camera travels with a
        // driving car.
        const Quat aim = holder_->rotation() *
                         euler(lerp(shot.from.pitch, shot.to.pitch, t), lerp(shot.from.yaw, shot.to.yaw, t), 0);
        const Vec3 focus = holder_->toWorldPoint(lerp(shot.from.focus, shot.to.focus, t));
        // Stepping back from the focus along the line of sight keeps the focus in the middle of
        // the picture at any distance.
        camera_->setPose({focus - aim * kForward * lerp(shot.from.distance, shot.to.distance, t), aim});
        // The caption starts to show at 0.2 s, when the fade from black, 0.18 s long, is already
        // over.
        caption_->alpha = smoothStep(0.2f, 0.8f, time);
        // The nearer end of the shot decides, so one formula fades in and out. The frame at time 0
        // is fully black.
        black_->color.a = 1 - smoothStep(0, kCutFade, std::min(time, shot.seconds - time));
    }

private:
    Ref<Object> holder_, camera_;
    CarModel car_;
    Pose start_;
    Ref<ui::Group> caption_;
    Ref<ui::Image> black_;
};

/// Works in the current folder, so that no path of the caller's reaches a command line.
void shoot(const std::string& name, const std::vector<Shot>& shots) {
    // One more entry than there are shots: the intro gives 0, 1.5, 3 and 6.
    std::vector<float> cuts{0};
    for (const Shot& shot : shots)
        cuts.push_back(cuts.back() + shot.seconds);
    const std::vector<float> music = films::composeMusic(cuts);
    const std::string musicFile = name + ".f32";
    // The stream is a temporary and closes at the end of this statement, so all samples are in the
    // file before ffmpeg opens it. They are written in the machine's own byte order, which must be
    // little-endian to match f32le.
    std::ofstream(musicFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(music.data()), std::streamsize(music.size() * sizeof(float)));

    // Raw pictures carry no header, so size, pixel format and rate must match what is written to
    // the pipe: 1280 x 720 x 4 = 3,686,400 bytes a frame. The names go to the shell unquoted and
    // must be plain words.
    const std::string command = format(
        "ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {}x{} -r {} -i - -f f32le -ar {} -ac 1 -i {} -c:v libx264 "
        "-crf 27 -threads 2 -pix_fmt yuv420p -c:a aac -b:a 80k -movflags +faststart -bitexact {}.mp4",
        kSize.x, kSize.y, kFrameRate, films::kSampleRate, musicFile, name);
    FILE* encoder = popen(command.c_str(), "w");
    if (!encoder)
        throw std::runtime_error("ffmpeg could not be started");

    // The driver's scene builder holds references to stage and current, so both are declared first
    // and outlive it.
    Stage stage;
    const Shot* current = nullptr;
    playtest::Driver driver({.dataFolder = {}, .size = kSize, .extraScenes = {{"Film", [&](Scene& scene) {
                                                                                   return stage.build(scene, *current);
                                                                               }}}});
    for (const Shot& shot : shots) {
        // Must be set before the load, whose scene builder reads the shot through this pointer.
        current = &shot;
        driver.load("Film");
        // Repeated after each load, because loading applies the stored options again.
        driver.game().display().qualityLevel = Display::kQualityLevels - 1;
        for (int frame = 0; frame < int(shot.seconds * kFrameRate); ++frame) {
            stage.pose(shot, float(frame) / kFrameRate);
            driver.game().runFrame(1.0f / kFrameRate);
            const Bitmap picture = driver.screenshot();
            std::fwrite(picture.pixels.data(), sizeof(Bitmap::Pixel), picture.pixels.size(), encoder);
        }
    }
    // Closing the pipe ends the input and waits for ffmpeg to finish. The music file can go only
    // after that, and goes before the status is checked, so that it is removed after a failed
    // encoding too.
    const int status = pclose(encoder);
    std::filesystem::remove(musicFile);
    if (status != 0)
        throw std::runtime_error("ffmpeg failed");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: make-films FOLDER");
    // A relative folder is resolved against the caller's folder, so it is created before the
    // program moves into it. The films then need no path.
    std::filesystem::create_directories(argv[1]);
    std::filesystem::current_path(argv[1]);
    shoot("intro", kIntro);
    shoot("reward", kReward);
} catch (const std::exception& error) {
    logError("{}", error.what());
    return 1;
}
