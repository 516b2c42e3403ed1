#include "analytics/TAData.h"
#include "common/Presentation.h"
#include "data/GameSharedService.h"

namespace {

constexpr Saved<bool> kMusicOn{"PLAY_MUSIC"};

}  // namespace

unsigned Presentation::playEffect(const std::string& path) { return kSoundOn.get() ? Audio::play(path) : 0; }

void Presentation::stopEffect(unsigned handle) { Audio::stop(handle); }

void Presentation::playBgMusic(const std::string& path, bool loop) {
    Audio::stop(BG_MUSIC_AUDIO_ID);
    const bool on = GameSharedService::getGameInstance()->getIsPlayMusic();
    BG_MUSIC_AUDIO_ID = Audio::play(path, loop, on ? BG_MUSIC_VOLUME : 0);
}

void Presentation::setBgMusicVolume(float volume) {
    if (BG_MUSIC_AUDIO_ID == 0) playBgMusic("sound/bgmusic.mp3", true);
    Audio::setVolume(BG_MUSIC_AUDIO_ID, volume);
}

void Presentation::setBgMusicMute(bool mute) {
    setBgMusicVolume(mute ? 0 : BG_MUSIC_VOLUME);
    kMusicOn.set(!mute);
    TAData::getInstance()->common.bg_music.setValue(!mute);
}

bool Presentation::isBgMusicMute() { return Audio::getVolume(BG_MUSIC_AUDIO_ID) <= 1e-6f; }

void Presentation::pauseBgMusic() { Audio::pause(BG_MUSIC_AUDIO_ID); }

void Presentation::resumeBgMusic() { Audio::resume(BG_MUSIC_AUDIO_ID); }

void Presentation::stopBgMusic() { Audio::stop(std::exchange(BG_MUSIC_AUDIO_ID, 0)); }
