/*
 * Plays files by handle through SDL_mixer: small ones are decoded once into a cache and played on
 * channels, larger ones go through the single music stream. Each `play` records a Voice in
 * `mixer`, and the voice's channel tells later calls whether to act on a channel, on the stream or
 * on the record alone. Volume and pause are kept in the voice too, so that they survive a sleep.
 * `sleep` closes the device and marks what should return; `wake` reopens it and sends those voices
 * through `start` again.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
// Anything larger is music: it is streamed, not decoded whole.
constexpr std::uintmax_t kLargestEffect = 300'000;
// Besides a channel, a voice may be silent, the music, or waiting to be heard again when the device wakes.
constexpr int kSilent = -1, kStream = -2, kWaking = -3;

struct Voice {
    // Zero and up is a mixer channel, below that one of the constants above. kSilent is also the
    // -1 that Mix_PlayChannel returns on failure, so its result is stored as it is.
    int channel = kSilent;
    bool loop = false, paused = false;
    float volume = 1;
    std::string path;
    double musicSeconds = 0;  // where music was when the device went to sleep
};

struct DeviceFormat {
    int frequency = 0, channels = 0;
    Uint16 format = 0;

    bool operator==(const DeviceFormat&) const = default;
};

struct Mixer {
    bool open = false;
    bool asleep = false;
    DeviceFormat format;  // that the effects were converted to
    Audio::Handle lastHandle = 0;
    std::map<Audio::Handle, Voice> voices;
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
} mixer;

Voice* voiceOf(Audio::Handle handle) {
    const auto found = mixer.voices.find(handle);
    return found == mixer.voices.end() ? nullptr : &found->second;
}

std::string locate(const std::string& file) {
    std::string path = Files::resolve(file);
    if (path.empty()) reportMissing(file);
    return path;
}

bool isMusic(const std::string& path) {
    std::error_code ignored;
    // If the size cannot be read, file_size returns the largest value of its type, so such a file
    // counts as music. A file of exactly 300,000 bytes is still an effect.
    return std::filesystem::file_size(path, ignored) > kLargestEffect;
}

Mix_Chunk* effect(const std::string& path) {
    const auto [entry, isNew] = mixer.effects.try_emplace(path);
    // A failed load leaves a null entry, so the file is neither tried nor reported again until the
    // cache is emptied.
    if (isNew && !(entry->second = Mix_LoadWAV(path.c_str()))) reportMissing(path + " (damaged)");
    return entry->second;
}

int startStream(const std::string& path, bool loop) {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(mixer.music, Mix_LoadMUS(path.c_str())));
    if (!mixer.music) reportMissing(path + " (damaged)");
    // Silent until the caller's volume is applied.
    Mix_VolumeMusic(0);
    // For music, 1 means once through; Mix_PlayChannel counts repeats instead, so there 0 is once.
    return mixer.music && Mix_PlayMusic(mixer.music, loop ? -1 : 1) == 0 ? kStream : kSilent;
}

void freeEffects() {
    for (const auto& [path, chunk] : std::exchange(mixer.effects, {})) Mix_FreeChunk(chunk);
}

bool openMixer() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(kChannels);
    DeviceFormat format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    // Effects are decoded for the device's format, and another one would play them wrongly.
    if (std::exchange(mixer.format, format) != format) freeEffects();
    return true;
}

int start(const std::string& path, bool loop) {
    if (!mixer.open || path.empty()) return kSilent;
    if (isMusic(path)) return startStream(path, loop);
    Mix_Chunk* chunk = effect(path);
    // With -1 the library picks a free channel; when all are busy the sound stays silent.
    return chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : kSilent;
}

}  // namespace

bool Audio::openDevice() {
    mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer();
    if (!mixer.open) log("no sound device, so the game runs silent: {}", SDL_GetError());
    return mixer.open;
}

void Audio::closeDevice() {
    stopAll();
    const bool wasOpen = std::exchange(mixer.open, false);
    // After `sleep` the mixer is closed, but cached effects and the SDL subsystem are still held,
    // so a sleeping device needs the rest of the cleanup too.
    if (!wasOpen && !std::exchange(mixer.asleep, false)) return;
    freeEffects();
    Mix_FreeMusic(std::exchange(mixer.music, nullptr));
    if (wasOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::sleep() {
    if (!mixer.open) return;
    for (auto& [handle, voice] : mixer.voices) {
        // Music that ran out must not start again on waking. Paused music still counts as playing
        // here.
        if (voice.channel == kStream && !Mix_PlayingMusic()) voice.channel = kSilent;
        if (voice.channel == kStream) voice.musicSeconds = std::max(0.0, Mix_GetMusicPosition(mixer.music));
        // One-shot effects end here. A looping effect returns from its beginning, since only music
        // has a stored position.
        if (voice.channel == kStream || (voice.channel >= 0 && voice.loop)) {
            voice.channel = kWaking;
        } else if (voice.channel >= 0) {
            voice.channel = kSilent;
        }
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(mixer.music, nullptr));
    Mix_CloseAudio();
    mixer.open = false;
    mixer.asleep = true;
}

void Audio::wake() {
    if (!std::exchange(mixer.asleep, false)) return;
    mixer.open = openMixer();
    if (!mixer.open) log("the sound device did not come back, so the game runs silent: {}", SDL_GetError());
    for (auto& [handle, voice] : mixer.voices) {
        if (voice.channel != kWaking) continue;
        // Without a device `start` returns kSilent, so no voice is left waiting.
        voice.channel = start(voice.path, voice.loop);
        if (voice.channel == kStream && voice.musicSeconds > 0) Mix_SetMusicPosition(voice.musicSeconds);
        if (voice.paused) pause(handle);
        setVolume(handle, voice.volume);
    }
}

void Audio::preload(const std::string& file) {
    if (const std::string path = locate(file); mixer.open && !path.empty() && !isMusic(path)) effect(path);
}

Audio::Handle Audio::play(const std::string& file, bool loop, float volume) {
    std::string path = locate(file);
    const int channel = start(path, loop);
    const Handle handle = ++mixer.lastHandle;
    // A voice has ended when its channel is taken over, or when it is silent and long past.
    std::erase_if(mixer.voices, [&](const auto& entry) {
        const auto& [old, voice] = entry;
        // Silent one-shots stay known for 32 more handles: playing 40 forgets 7 (40 - 7 = 33) but
        // keeps 8. Silent loops stay until stopped.
        return voice.channel == kSilent ? !voice.loop && handle - old > kChannels : voice.channel == channel;
    });
    mixer.voices[handle] = {.channel = channel, .loop = loop, .path = std::move(path)};
    setVolume(handle, volume);
    return handle;
}

void Audio::stop(Handle handle) {
    const Voice* voice = voiceOf(handle);
    if (!voice) return;
    if (voice->channel == kStream) Mix_HaltMusic();
    if (voice->channel >= 0) Mix_HaltChannel(voice->channel);
    mixer.voices.erase(handle);
}

void Audio::stopAll() {
    while (!mixer.voices.empty()) stop(mixer.voices.begin()->first);
}

void Audio::pause(Handle handle) {
    Voice* voice = voiceOf(handle);
    if (!voice) return;
    // Recorded even without a channel, so that `wake` can pause the voice again.
    voice->paused = true;
    if (voice->channel == kStream) Mix_PauseMusic();
    if (voice->channel >= 0) Mix_Pause(voice->channel);
}

void Audio::resume(Handle handle) {
    Voice* voice = voiceOf(handle);
    if (!voice) return;
    voice->paused = false;
    if (voice->channel == kStream) Mix_ResumeMusic();
    if (voice->channel >= 0) Mix_Resume(voice->channel);
}

bool Audio::isPaused(Handle handle) { return voiceOf(handle) && voiceOf(handle)->paused; }

void Audio::setVolume(Handle handle, float volume) {
    Voice* voice = voiceOf(handle);
    if (!voice) return;
    // The clamp matters because SDL_mixer takes a negative volume as a query and changes nothing.
    // A volume of 0.5 gives level 64 of 128.
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    const int level = static_cast<int>(std::lround(voice->volume * MIX_MAX_VOLUME));
    if (voice->channel == kStream) Mix_VolumeMusic(level);
    if (voice->channel >= 0) Mix_Volume(voice->channel, level);
}

float Audio::getVolume(Handle handle) { return voiceOf(handle) ? voiceOf(handle)->volume : 0; }

}  // namespace engine
