/*
 * Drives Sound against SDL_mixer and reads its effects back through Mix_* queries, the log.txt it
 * writes on failure, and two probes. ProbedSound exposes Sound's samples array and effectVolume;
 * Audible counts output samples that are not silence and counts mixing passes on the audio thread.
 * The fixture opens the device at 44100 Hz, 16-bit stereo, with 16 channels, and writes generated
 * WAV files of 20 ms and 3 s into a per-test working directory. The tests rely on short.wav ending
 * quickly and long.wav still playing while checks run.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Sound.h"

namespace {

// Writes the low bytes of value least significant first; e.g. 0x0400 with 2 bytes gives 0x00 then
// 0x04.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM WAV file of the given length, a quiet square wave.
void writeWav(const std::string& path, int milliseconds) {
    const std::uint32_t rate = 22050;
    // 22050 * 20 / 1000 = 441 frames for short.wav, 66150 for long.wav.
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string data;
    // The value switches every 50 frames between 0x0400 and 0xfc00, +1024 and -1024 as signed
    // 16-bit, so no generated sample is zero.
    for (std::uint32_t i = 0; i < frames; ++i) putLe(data, (i / 50) % 2 ? 0x0400 : 0xfc00, 2);
    std::string wav = "RIFF";
    // The RIFF size counts what follows this field: 4 for "WAVE", 8 for the fmt header, 16 for its
    // body, 8 for the data header, plus the data.
    putLe(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    putLe(wav, 16, 4);
    putLe(wav, 1, 2);        // PCM
    putLe(wav, 1, 2);        // mono
    putLe(wav, rate, 4);
    putLe(wav, rate * 2, 4); // bytes per second
    putLe(wav, 2, 2);        // block align
    putLe(wav, 16, 2);       // bits per sample
    wav += "data";
    putLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    zxtest::writeFile(path, wav + data);
}

// Gives the tests a view of the samples the object still holds, and another effect volume.
class ProbedSound : public Sound {
public:
    // Counts the non-null slots of Sound's samples, the chunks the object still keeps.
    int heldSamples() const {
        int held = 0;
        for (Mix_Chunk* sample : samples) held += sample != nullptr;
        return held;
    }
    void setEffectVolume(int volume) { effectVolume = volume; }
};

// Counts, on the audio thread, the output samples that are not silence and the mixing passes.
class Audible {
public:
    // SDL_mixer keeps a single post-mix callback, so only one Audible may exist at a time; the
    // destructor unregisters it before this object goes away.
    Audible() { Mix_SetPostMix(&Audible::count, this); }
    ~Audible() { Mix_SetPostMix(nullptr, nullptr); }
    Audible(const Audible&) = delete;
    Audible& operator=(const Audible&) = delete;

    long samples() const { return heard.load(); }
    // Waits (bounded) for two more mixing passes, so that everything mixed so far is counted.
    bool settle(Uint32 timeoutMs) const {
        long start = passes.load();
        Uint32 begin = SDL_GetTicks();
        // Two passes are awaited because the one under way at the start may have begun before the
        // sound ended; the next full pass is surely counted.
        while (passes.load() < start + 2) {
            if (SDL_GetTicks() - begin > timeoutMs) return false;
            SDL_Delay(5);
        }
        return true;
    }

private:
    // Runs on the audio thread, hence the atomic counters; stream holds 16-bit samples and len
    // counts bytes, so a sample is non-silent if either of its bytes is non-zero.
    static void count(void* self, Uint8* stream, int len) {
        auto* a = static_cast<Audible*>(self);
        long n = 0;
        for (int i = 0; i + 1 < len; i += 2) n += (stream[i] | stream[i + 1]) != 0;
        a->heard += n;
        ++a->passes;
    }

    std::atomic<long> heard{0};
    std::atomic<long> passes{0};
};

// Polls the number of playing channels every 5 ms until it is zero; false on timeout, which the
// tests read as a sample that keeps repeating.
bool waitUntilSilent(Uint32 timeoutMs) {
    Uint32 start = SDL_GetTicks();
    while (Mix_Playing(-1) > 0) {
        if (SDL_GetTicks() - start > timeoutMs) return false;
        SDL_Delay(5);
    }
    return true;
}

// The audio device as the game opens it, on the dummy driver, in a working directory of its own.
class SoundTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
    zxtest::SdlScreen sdl{SDL_INIT_VIDEO | SDL_INIT_AUDIO};

    void SetUp() override {
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 2048), 0) << Mix_GetError();
        // NoFreeChannelIsLoggedAndTheSampleDropped depends on exactly 16 channels.
        Mix_AllocateChannels(16);
        writeWav("short.wav", 20);
        writeWav("long.wav", 3000);
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Runs after every test, so a test that closes the device must reopen it first.
        Mix_CloseAudio();
    }

    // Failure messages end with their own line end, so each appears here followed by an empty
    // line.
    std::vector<std::string> log() const { return zxtest::readLines("log.txt"); }
};

// Sound is expected to take the first free channel, 0 and then 1, and to keep each chunk it plays.
TEST_F(SoundTest, SamplePlaysOnAFreeChannelAtTheEffectVolume) {
    ProbedSound sound;
    sound.playSound("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 1);
    Mix_Chunk* chunk = Mix_GetChunk(0);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(Mix_VolumeChunk(chunk, -1), 128) << "full volume by default";
    EXPECT_EQ(sound.heldSamples(), 1);

    // SDL_mixer gives every new sample 128 itself, so only another volume shows it is set.
    sound.setEffectVolume(37);
    sound.playSound("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    chunk = Mix_GetChunk(1);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(Mix_VolumeChunk(chunk, -1), 37);
    EXPECT_FALSE(zxtest::fileExists("log.txt"));
}

// short.wav holds 441 frames of mono at 22050 Hz; the device plays them as 882 stereo frames
// at 44100 Hz, each two samples, none of them silence.
const long shortWavOutputSamples = 441 * 2 * 2;

TEST_F(SoundTest, SamplePlaysOnceAndMusicIsNotRepeated) {
    {
        // Each Audible lives in its own block so its callback is removed before the next one
        // registers.
        Audible audible;
        Sound sound;
        sound.playSound("short.wav");
        ASSERT_TRUE(waitUntilSilent(5000)) << "the sample repeats";
        ASSERT_TRUE(audible.settle(5000));
        // Exactly one play's worth of output means the sample was played once and not looped.
        EXPECT_EQ(audible.samples(), shortWavOutputSamples);
    }
    {
        Audible audible;
        Sound sound;
        sound.playMusic("short.wav");
        Uint32 start = SDL_GetTicks();
        while (Mix_PlayingMusic() && SDL_GetTicks() - start < 5000) SDL_Delay(5);
        ASSERT_EQ(Mix_PlayingMusic(), 0) << "the music repeats";
        ASSERT_TRUE(audible.settle(5000));
        EXPECT_EQ(audible.samples(), shortWavOutputSamples);
    }
}

TEST_F(SoundTest, UnloadableSampleIsLoggedAndNothingPlays) {
    zxtest::writeFile("noise.wav", "not a sound at all");
    // A missing file and a file that is not audio must both be logged, leaving no channel busy and
    // no chunk kept.
    for (const char* path : {"missing.wav", "noise.wav"}) {
        ProbedSound sound;
        sound.playSound(path);
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_EQ(sound.heldSamples(), 0);
    }
    auto lines = log();
    ASSERT_EQ(lines.size(), 4u);
    const std::string missing = "Sound::playSound Mix_LoadWAV FAILED Loading (missing.wav) Error ";
    const std::string noise = "Sound::playSound Mix_LoadWAV FAILED Loading (noise.wav) Error ";
    EXPECT_EQ(lines[0].substr(0, missing.size()), missing);
    EXPECT_GT(lines[0].size(), missing.size()) << "the SDL error text follows";
    EXPECT_EQ(lines[1], "") << "the message's own line end";
    EXPECT_EQ(lines[2].substr(0, noise.size()), noise);
    EXPECT_EQ(lines[3], "");
}

TEST_F(SoundTest, FinishedSamplesAreFreedWhenTheNextOnePlays) {
    ProbedSound sound;
    // Each earlier sample has finished by the next play, which frees it, so the count stays at
    // one.
    for (int i = 0; i < 5; ++i) {
        sound.playSound("short.wav");
        EXPECT_EQ(sound.heldSamples(), 1) << "play " << i;
        ASSERT_TRUE(waitUntilSilent(2000));
    }
    // Samples that still play are kept; once they have finished one play frees them all.
    sound.playSound("long.wav");
    sound.playSound("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(sound.heldSamples(), 2);
    // Halting every channel finishes both long samples, so the next play frees them and keeps only
    // the new chunk.
    Mix_HaltChannel(-1);
    sound.playSound("short.wav");
    EXPECT_EQ(sound.heldSamples(), 1);
    EXPECT_FALSE(zxtest::fileExists("log.txt"));
}

TEST_F(SoundTest, SampleOverwrittenOnItsChannelByOtherCodeIsFreed) {
    ProbedSound sound;
    sound.playSound("long.wav");
    ASSERT_EQ(Mix_Playing(0), 1);
    Mix_Chunk* other = Mix_LoadWAV("long.wav");
    ASSERT_NE(other, nullptr);
    // Playing another chunk on channel 0 replaces Sound's sample there, which counts as finished
    // and is freed on the next play.
    ASSERT_EQ(Mix_PlayChannel(0, other, 0), 0);
    sound.playSound("long.wav");
    EXPECT_EQ(sound.heldSamples(), 1) << "only the one on channel 1 is ours";
    Mix_HaltChannel(-1);
    Mix_FreeChunk(other);
}

TEST_F(SoundTest, NoFreeChannelIsLoggedAndTheSampleDropped) {
    ProbedSound sound;
    for (int i = 0; i < 16; ++i) sound.playSound("long.wav");
    ASSERT_EQ(Mix_Playing(-1), 16);
    EXPECT_FALSE(zxtest::fileExists("log.txt"));
    // With all 16 channels busy the seventeenth play fails; it is logged without a trailing empty
    // line and the chunk is not kept.
    sound.playSound("short.wav");
    EXPECT_EQ(log(), std::vector<std::string>{"Problem playing sound"});
    EXPECT_EQ(sound.heldSamples(), 16);
}

TEST_F(SoundTest, PlayingAfterTheDeviceClosedIsLoggedAndTouchesNoChannel) {
    ProbedSound sound;
    sound.playSound("long.wav");
    ASSERT_EQ(sound.heldSamples(), 1);
    // With the device closed the load itself fails, so the chunk held earlier stays and no channel
    // is queried.
    Mix_CloseAudio();
    sound.playSound("short.wav");
    auto lines = log();
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = "Sound::playSound Mix_LoadWAV FAILED Loading (short.wav) Error ";
    EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix);
    EXPECT_EQ(sound.heldSamples(), 1);
    // TearDown halts and closes the device, so it must be open again.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 2048), 0) << "for the tear-down";
}

TEST_F(SoundTest, PauseAllPausesAndResumesEveryChannel) {
    Sound sound;
    sound.playSound("long.wav");
    sound.playSound("long.wav");
    sound.pauseAll(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    sound.pauseAll(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SoundTest, MusicPlaysAtItsVolumeAndPausesAndResumes) {
    // Music volume is set low beforehand; 128 afterwards shows that playMusic sets full volume
    // itself.
    Mix_VolumeMusic(10);
    Sound sound;
    sound.playMusic("long.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    sound.pauseMusic(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    sound.pauseMusic(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_FALSE(zxtest::fileExists("log.txt"));
}

TEST_F(SoundTest, StopMusicHaltsOnlyItsOwnMusicAndOnlyOnce) {
    Mix_Music* other = Mix_LoadMUS("long.wav");
    ASSERT_NE(other, nullptr);
    {
        Sound sound;
        // Without a current music of its own the object leaves other music alone.
        ASSERT_EQ(Mix_PlayMusic(other, 0), 0);
        sound.stopMusic();
        EXPECT_EQ(Mix_PlayingMusic(), 1);

        sound.playMusic("long.wav");
        sound.stopMusic();
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        ASSERT_EQ(Mix_PlayMusic(other, 0), 0);
        sound.stopMusic();
        EXPECT_EQ(Mix_PlayingMusic(), 1) << "the second stop had nothing to halt";
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "nor had the destructor";
    Mix_HaltMusic();
    Mix_FreeMusic(other);
}

TEST_F(SoundTest, NewMusicHaltsTheCurrentOneBeforeLoading) {
    Sound sound;
    sound.playMusic("long.wav");
    // Replacing music halts the current one first, so exactly one music plays.
    sound.playMusic("long.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A failed load still halts what played before.
    sound.playMusic("missing.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundTest, MissingMusicIsLoggedAndLeavesNoMusic) {
    Mix_Music* other = Mix_LoadMUS("long.wav");
    ASSERT_NE(other, nullptr);
    {
        Sound sound;
        sound.playMusic("missing.ogg");
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        ASSERT_EQ(Mix_PlayMusic(other, 0), 0);
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the destructor had no music to halt";
    Mix_HaltMusic();
    Mix_FreeMusic(other);
    auto lines = log();
    ASSERT_EQ(lines.size(), 2u);
    // A failed music load is logged with this prefix, then SDL's error text and an empty line, and
    // leaves the object with no music of its own.
    const std::string prefix = "Mix_LoadMUS: [FAILED LOAD missing.ogg] ";
    EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix);
    EXPECT_GT(lines[0].size(), prefix.size()) << "the SDL error text follows";
    EXPECT_EQ(lines[1], "");
}

TEST_F(SoundTest, DestructionStopsTheMusic) {
    {
        Sound sound;
        sound.playMusic("long.wav");
        ASSERT_EQ(Mix_PlayingMusic(), 1);
    }
    // The destructor halts the music the object started.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundTest, DestructionHaltsAndFreesSamplesStillPlaying) {
    {
        ProbedSound sound;
        sound.playSound("long.wav");
        ASSERT_EQ(Mix_Playing(-1), 1);
    }
    // The destructor halts every channel still playing one of its samples before freeing them.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
