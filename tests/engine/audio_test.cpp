/*
 * Checks sound sources, the mixer and speech, partly by the clock and partly by listening. The
 * fixture captures what the mixer puts out while the game runs and reduces it to a loudness for
 * each ear and a peak. Tests that need no samples only ask whether a source is still playing,
 * which must hold even when nothing is synthesised.
 */
#include <atomic>
#include <thread>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/speech.hpp"
#include "engine/test_game.hpp"

namespace rw {
namespace {

using testing::ElementsAre;

// One wave takes 100 samples, and the remainder keeps the sine's argument small. The RMS is the
// amplitude divided by the square root of 2, about 0.35 for 0.5.
AudioClipPtr sine(float seconds, float amplitude = 0.5f) {
    return std::make_shared<const AudioClip>(seconds, [amplitude](std::span<float> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = amplitude * std::sin(2 * kPi * float(i % 100) / 100);
    });
}

struct Heard {
    float left = 0, right = 0; ///< RMS, 0..1
    int peak = 0;
};

class Audio : public testing::Test {
protected:
    // The members declared below are already initialised when this body runs, so ears exists.
    Audio() { ears.add<AudioListener>(); }

    // Each call adds a new object. The loop lets the one-second clip outlast a longer listen().
    AudioSource& hum(Vec3 position = {}, float amplitude = 0.5f) {
        auto& source = test.scene().addObject("Hum", position).add<AudioSource>(sine(1, amplitude));
        source.loop = true;
        source.play();
        return source;
    }

    Heard listen(float seconds = 0.3f) {
        mixer.beginCapture();
        test.run(seconds);
        const std::vector<std::int16_t> mix = mixer.endCapture();
        // Two channels for each sampling instant; the tolerance allows for rounding to whole
        // frames.
        EXPECT_NEAR(double(mix.size()), seconds * AudioMixer::kCaptureRate * 2, 4);
        Heard heard;
        // Samples alternate between left and right. Each channel has half of them, hence the
        // factor 2 in its mean square.
        for (std::size_t i = 0; i < mix.size(); ++i) {
            (i % 2 ? heard.right : heard.left) += std::pow(float(mix[i]) / 32768, 2.0f) * 2 / float(mix.size());
            heard.peak = std::max(heard.peak, std::abs(int(mix[i])));
        }
        return {std::sqrt(heard.left), std::sqrt(heard.right), heard.peak};
    }

    // It must stay first, as the references below point into its game and scene.
    TestGame test{{.audio = AudioOutput::Capture}};
    AudioMixer& mixer = test.game().audio();
    Speech& speech = test.game().speech();
    Object& ears = test.scene().addObject("Ears");
};

TEST_F(Audio, ASourceKeepsRealTimeWithoutSynthesisingAnything) {
    auto& source = test.scene().addObject("Source").add<AudioSource>(sine(2));
    test.game().clock().timeScale = 0;
    // At double pitch the two-second clip lasts one second of real time, though the game's clock
    // stands still.
    source.pitch = 2;
    source.play();
    test.run(0.5f);

    mixer.listenerPaused = true;
    test.run(2);
    mixer.listenerPaused = false;
    source.pause();
    test.run(2);
    source.resume();

    // Neither pause counts, so 0.5 + 0.45 = 0.95 s have been played, and 1.05 s after the next
    // run.
    test.run(0.45f);
    EXPECT_TRUE(source.isPlaying());
    test.run(0.1f);
    EXPECT_FALSE(source.isPlaying());
    // Nothing was captured, so timing alone must not have caused the samples to be made.
    EXPECT_FALSE(source.clip->ready());
}

TEST_F(Audio, APreparedClipIsMadeAheadOnAThreadOfItsOwn) {
    // Atomic, because another thread writes it.
    std::atomic<std::thread::id> maker;
    const auto clip =
        std::make_shared<const AudioClip>(1, [&](std::span<float>) { maker = std::this_thread::get_id(); });
    mixer.prepare(clip);
    // Gives up after 1000 waits of 10 ms, so that a clip which is never made fails the test and
    // does not hang it.
    for (int wait = 0; wait < 1000 && !clip->ready(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(clip->ready());
    EXPECT_NE(maker.load(), std::this_thread::get_id());
}

TEST(AudioOutOfCapture, ASentenceWaitsToBeginUntilItIsSpokenAndTheFramesDoNotWait) {
    TestGame test{{.audio = AudioOutput::None}};
    std::atomic<bool> mayFinish = false;
    const auto sentence = std::make_shared<const AudioClip>(
        std::string("Turn left"),
        [&] {
            // Holds the maker back until the test lets it go, or for about 5 s at most.
            for (int wait = 0; wait < 500 && !mayFinish; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return std::vector<float>(AudioClip::kDefaultSampleRate / 2);
        },
        AudioClip::kDefaultSampleRate);
    auto& voice = test.scene().addObject("Voice").add<AudioSource>(sentence);
    voice.play();
    // A full second passes, twice the sentence's length. The run returns although the maker is
    // still held, and the voice counts as playing although it has not begun.
    test.run(1);
    EXPECT_FALSE(sentence->ready());
    EXPECT_TRUE(voice.isPlaying());

    mayFinish = true;
    for (int wait = 0; wait < 500 && !sentence->ready(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The sentence lasts half a second from when it was ready: at 0.4 s it still plays, at 0.7 s
    // it is over.
    test.run(0.4f);
    EXPECT_TRUE(voice.isPlaying()) << "it began when it was made, not when it was asked for";
    test.run(0.3f);
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(Audio, ASoundEndsWithItsObject) {
    AudioSource& hidden = hum();
    hidden.object().hide();
    // Playing on a hidden object must not start anything.
    hidden.play();
    EXPECT_FALSE(hidden.isPlaying());
    hum().object().destroy();
    playSoundAt(test.scene(), sine(0.1f), {});
    test.run(0.2f);
    // The passing sound's own object goes when its 0.1 s are over.
    EXPECT_FALSE(test.scene().find("PassingSound"));
    EXPECT_EQ(listen().peak, 0);
}

TEST_F(Audio, PositionalSoundComesFromItsSideAndFadesWithDistance) {
    AudioSource& source = hum({5, 0, 0});
    source.spatialBlend = 1;
    const Heard onTheRight = listen();
    EXPECT_GT(onTheRight.right, 3 * onTheRight.left);

    // Turned round, the listener has the source on the left. It is four times as far away as
    // before, so a quarter of the loudness is expected.
    ears.setEulerAngles({0, 180, 0});
    source.object().setPosition({20, 0, 0});
    const Heard farLeft = listen();
    EXPECT_NEAR(farLeft.left, onTheRight.right / 4, 0.01);

    source.object().setPosition({source.maxDistance + 1, 0, 0});
    EXPECT_EQ(listen().peak, 0);
}

TEST_F(Audio, SilentSourcesLeaveTheVoicesToOthersAndALoudMixDoesNotClip) {
    // The silent sources start first, so they would hold the voices if volume were not considered.
    for (int i = 0; i < 200; ++i)
        hum().volume = 0;
    // Eight equal waves of 0.9 add up to 7.2 times full scale; the mix must stay loud and yet
    // below the largest sample value.
    for (int i = 0; i < 8; ++i)
        hum({}, 0.9f);
    const Heard heard = listen();
    EXPECT_GT(heard.left, 0.3f);
    EXPECT_LT(heard.peak, 32767);

    mixer.muted = true;
    EXPECT_EQ(listen().peak, 0);
}

TEST_F(Audio, TwoGamesHearOnlyTheirOwnSounds) {
    TestGame other({.audio = AudioOutput::Capture});
    hum();
    mixer.beginCapture();
    other.game().audio().beginCapture();
    // The games take turns frame by frame, so that any state shared between their mixers would let
    // the hum through.
    for (int i = 0; i < 10; ++i) {
        test.frame();
        other.frame();
    }
    EXPECT_THAT(other.game().audio().endCapture(), testing::Each(0));
    EXPECT_THAT(mixer.endCapture(), testing::Contains(testing::Gt(3000)));
}

TEST_F(Audio, SpeaksEnglishAndKoreanAndCutsOffWhatWasBeingSaid) {
    for (const auto& [culture, text] :
         {std::pair{"en-US", "Turn left at the junction."}, {"ko-KR", "교차로에서 좌회전하세요."}}) {
        ASSERT_TRUE(speech.hasVoice(culture));
        speech.beginScene();
        speech.speak("This is a long sentence that nobody will hear to its end, however patient they are.", {});
        // Replaces the long sentence, which must not be heard out: after 1 + 2.5 s nothing may be
        // speaking any more.
        speech.speak(text, {culture});
        EXPECT_GT(listen(1).left, 0.05f) << culture;
        EXPECT_TRUE(speech.isSpeaking());
        test.run(2.5f);
        EXPECT_FALSE(speech.isSpeaking());
        EXPECT_EQ(listen().peak, 0);
        EXPECT_EQ(speech.transcript().back(), text);
    }
}

TEST_F(Audio, OnlyWhatCanBeHeardEntersTheTranscript) {
    speech.speak("No voice", {"xx-XX"});
    speech.setMuted(true);
    speech.speak("Muted", {});
    EXPECT_EQ(listen().peak, 0);

    // Recording alone adds nothing to the transcript; playing does, even while speech is muted.
    auto& instructor = test.scene().addObject("Instructor").add<AudioSource>(speech.record("Fasten your belt.", {}));
    EXPECT_THAT(speech.transcript(), testing::IsEmpty());
    instructor.play();
    EXPECT_THAT(speech.transcript(), ElementsAre("Fasten your belt."));
    // With no voice for the language, the clip still gets a length, so whatever waits for its end
    // keeps its pace.
    EXPECT_GT(speech.record("An instruction without a voice still takes time.", {"xx"})->length(), 2);
}

} // namespace
} // namespace rw
