#include "toolkit/Sound.h"

#include <SDL.h>

#include <cstddef>

#include "model/Logger.h"

Sound::Sound() : enabled(true), effectVolume(128), musicVolume(128), music(nullptr) {}

Sound::~Sound() {
    stopMusic();
    // Freeing a sample halts any channel still playing it.
    for (Mix_Chunk*& sample : samples) {
        if (sample) Mix_FreeChunk(sample);
        sample = nullptr;
    }
}

// A sample must stay loaded while its channel plays it. The channel-finished hook of SDL_mixer
// runs on the audio thread, where SDL_mixer must not be called, and there is only one such hook
// for the whole program. So the samples are kept in a table by channel and freed here, on the
// main thread, at the next playSound once their channel has finished or moved on to another
// sample; at most one sample per channel stays held, and the destructor frees the rest.
void Sound::freeFinishedSamples() {
    for (std::size_t channel = 0; channel < samples.size(); ++channel) {
        Mix_Chunk* sample = samples[channel];
        if (sample == nullptr) continue;
        int c = static_cast<int>(channel);
        if (Mix_Playing(c) && Mix_GetChunk(c) == sample) continue;
        Mix_FreeChunk(sample);
        samples[channel] = nullptr;
    }
}

void Sound::playSound(const char* path) {
    if (!enabled) return;

    Mix_Chunk* sample = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (sample == nullptr) {
        Logger::instance()->log("Sound::playSound Mix_LoadWAV FAILED Loading (%s) Error %s\n",
                                path, SDL_GetError());
        return;
    }
    // Only after a successful load: with the audio device closed the load fails, and SDL_mixer
    // must not be asked about its channels then.
    freeFinishedSamples();
    Mix_VolumeChunk(sample, effectVolume);
    int channel = Mix_PlayChannelTimed(-1, sample, 0, -1);
    if (channel < 0) {
        Logger::instance()->log("Problem playing sound");
        // Nothing plays it, so nothing needs it any more.
        Mix_FreeChunk(sample);
        return;
    }
    std::size_t slot = static_cast<std::size_t>(channel);
    if (slot >= samples.size()) samples.resize(slot + 1, nullptr);
    // A sample of ours still listed for this channel has stopped: the channel plays the new one.
    if (samples[slot]) Mix_FreeChunk(samples[slot]);
    samples[slot] = sample;
}

void Sound::pauseAll(bool pause) {
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void Sound::playMusic(const char* path) {
    if (!enabled) return;
    stopMusic();

    music = Mix_LoadMUS(path);
    if (music == nullptr) {
        Logger::instance()->log("Mix_LoadMUS: [FAILED LOAD %s] %s\n", path, SDL_GetError());
        return;
    }
    Mix_VolumeMusic(musicVolume);
    if (Mix_PlayMusic(music, 0) == -1)
        Logger::instance()->log("Mix_PlayMusic: [FAILED LOAD] %s\n", SDL_GetError());
}

void Sound::pauseMusic(bool pause) {
    if (pause)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Sound::stopMusic() {
    if (music == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
}
