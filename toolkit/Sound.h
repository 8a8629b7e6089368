// Sound effects and one piece of background music through SDL_mixer. Relies on the audio device
// and the mixing channels opened at start-up; every failure is logged and otherwise ignored.
#pragma once

#include <SDL_mixer.h>

#include <vector>

class Sound {
public:
    Sound();
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads the sample file and plays it once on the first free channel.
    void playSound(const char* path);
    // Pauses (true) or resumes (false) every channel.
    void pauseAll(bool pause);
    // Replaces the current music by the file and plays it once.
    void playMusic(const char* path);
    void pauseMusic(bool pause);
    // Halts and frees the current music, when there is one.
    void stopMusic();

protected:
    // The samples loaded by playSound, indexed by the channel they were started on; null where
    // the channel holds none of ours.
    std::vector<Mix_Chunk*> samples;

    // Frees every held sample whose channel no longer plays it.
    void freeFinishedSamples();

    // Set by the constructor; no operation changes them.
    bool enabled;
    int effectVolume; // SDL_mixer's scale, 0 to 128
    int musicVolume;

private:
    Mix_Music* music;
};
