// The sound player: plays WAV files through Qt Multimedia. It is built as a
// plugin of its own, which the sound call loads when the first sound is near,
// so that the multimedia libraries stay out of the program's start.
#pragma once

#include <QString>

namespace dm {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file asynchronously; the sound that plays stops. A file that
    // cannot be played, or no audio device, is silent.
    virtual void play(const QString& file) = 0;
};

// The plugin's one entry point, by this name: a new player, owned by the caller.
using MakeSoundPlayer = SoundPlayer* (*)();
constexpr const char* kMakeSoundPlayer = "dm_make_sound_player";

} // namespace dm
