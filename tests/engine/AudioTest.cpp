/*
 * Plays generated and built-in sounds through an AudioSource and compares what the engine reports
 * with what SDL_mixer says is playing. Time moves by engine.StepFor(), so the tests place their
 * checks just before and just after the moment a sound should end. The last test needs no engine:
 * it checks where ALSA's own error messages go.
 */
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AlsaErrors.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

/// 8-bit mono at 8000 Hz.
Bytes Wave(uint32_t seconds) {
    // Copies the four bytes as they lie in memory, which is the order that RIFF wants on a
    // little-endian machine.
    const auto word = [](uint32_t value) { return Bytes(reinterpret_cast<const char*>(&value), sizeof value); };
    // One byte a sample, so a second takes 8000 bytes.
    const uint32_t size = 8000 * seconds;
    // Two words hold a pair of 16-bit fields each: 0x10001 is PCM and one channel, 0x80001 is one
    // byte a frame and 8 bits a sample. 36 is the 44-byte header less the first 8 bytes. Samples
    // of 0x80 are the middle of the unsigned range, that is silence.
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) + word(0x80001) +
           "data" + word(size) + Bytes(size, '\x80');
}

class AudioTest : public testing::Test {
protected:
    // Stays above the source: members are built in this order, so the engine exists when the
    // object is created.
    Engine engine{{}};
    AudioSource& source = Object::Create("player").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ATrackGoesOnFromWhereTheBackgroundPausedIt) {
    source.clip = DecodeAudioClip(Wave(4), "track");
    source.Play();
    // Of the 4 seconds 3 are played here, and the 5 in the background do not count. Another 0.9
    // make 3.9, still playing, and 0.2 more make 4.1, past the end.
    engine.StepFor(3);
    engine.SetPaused(true);
    EXPECT_FALSE(Mix_PlayingMusic());
    engine.StepFor(5);
    engine.SetPaused(false);
    EXPECT_TRUE(Mix_PlayingMusic());
    engine.StepFor(0.9);
    EXPECT_TRUE(source.isPlaying());
    engine.StepFor(0.2);
    EXPECT_FALSE(source.isPlaying());

    // Coming back from the background must not start a track that was stopped before it.
    source.Play();
    source.Stop();
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, AnEffectReportsItsEndOnTheRunsClock) {
    bool hasEnded = false;
    source.PlayOneShot(DecodeAudioClip(Wave(2), "effect"), {source, [&] { hasEnded = true; }});
    // -1 asks for the number of channels playing, over all of them.
    EXPECT_EQ(Mix_Playing(-1), 1);
    engine.StepFor(1.9);
    EXPECT_FALSE(hasEnded);
    engine.StepFor(0.2);
    EXPECT_TRUE(hasEnded);
}

TEST_F(AudioTest, ABuiltInTrackPlaysFromItsFileWhichMayGoAwayMeanwhile) {
    const TempFolder folder;
    const auto music = files::Read(BuildFolder() / "content/picture/Resources/App/Audio/Bg.ogg");
    ASSERT_TRUE(music);
    // A copy in a folder of its own, so that the test can delete it later.
    const files::Path file = folder.Write("Track.ogg", *music);
    Resources::main().SetRoot(folder.path());
    source.clip = LoadAudioClip("Track");
    ASSERT_TRUE(source.clip);
    source.Play();
    engine.StepFor(0.5);
    EXPECT_TRUE(Mix_PlayingMusic());
    source.Stop();

    // This clip is loaded while the file is there and stays valid as an object after the removal.
    // Loading again fails at once, whereas playing the old clip fails at that point and logs the
    // track's name.
    const AudioClipPtr gone = LoadAudioClip("Track");
    files::Remove(file);
    EXPECT_FALSE(LoadAudioClip("Track"));
    LogCapture log;
    source.clip = gone;
    source.Play();
    engine.StepFor(0.5);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(Contains(log.text(Log::Level::Error), "Track")) << log.text();
}

TEST_F(AudioTest, WhatIsNoSoundIsRefusedByName) {
    // Nothing at all, the mere start of an Ogg file, a server's error text, and a WAV cut off
    // inside its 44-byte header.
    for (const Bytes& bytes : {Bytes(), Bytes("OggS.."), Bytes("{\"error\": 500}"), Wave(1).substr(0, 30)}) {
        LogCapture log;
        EXPECT_FALSE(DecodeAudioClip(bytes, "the reply"));
        EXPECT_TRUE(Contains(log.text(Log::Level::Error), "the reply"));
    }
}

TEST(AlsaErrorsTest, ReachOnlyTheDebugLogAndNeverStandardError) {
    // Loaded at run time, so the test is skipped where the library is absent.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) GTEST_SKIP() << "there is no ALSA here";
    using OpenDevice = int (*)(void** device, const char* name, int stream, int mode);
    const auto openDevice = reinterpret_cast<OpenDevice>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_TRUE(openDevice);
    RouteAlsaErrorsToLog();

    const bool wasVerbose = Log::isVerbose();
    for (const bool isVerbose : {false, true}) {
        Log::SetVerbose(isVerbose);
        const LogCapture log;
        testing::internal::CaptureStderr();
        void* device = nullptr;
        // The device does not exist, so the open must fail and give ALSA something to complain
        // about.
        EXPECT_LT(openDevice(&device, "pintu_no_such_device", 0, 0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(log.text().find("ALSA lib") != std::string::npos, isVerbose) << log.text();
    }
    // Verbosity is shared by the whole process, so later tests need the old value back.
    Log::SetVerbose(wasVerbose);
    dlclose(alsa);
}

}  // namespace
}  // namespace pintu
