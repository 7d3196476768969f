// The sound call: plays "NN.wav" from the working folder or the program's data
// folder, asynchronously; a new sound replaces the one playing. A missing file
// or no audio device is silent, and is looked for again at the next play, so a
// file put in place while the program runs is heard from then on.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>

#include "engine/core.h"
#include "sound/player.h"

namespace dm {

class QtSound : public Sound {
public:
    // The folders searched, in order: the working folder, then the program's.
    static QStringList standard_folders();
    // Where the sound player plugin may lie, in the order tried.
    static QStringList standard_players();
    // Starts loading the standard player on a thread of its own, once per run,
    // so that it is ready by the first sound; every QtSound shares it.
    static void preload();
    explicit QtSound(QStringList folders = standard_folders());
    // With a player of its own, from the first of these files that loads.
    QtSound(QStringList folders, QStringList players);
    ~QtSound() override;
    void play(const std::string& name) override;
    // Where a sound of that name is found, or an empty string.
    QString locate(const QString& name) const;
    // The file a sound of that name plays from, once found; empty before.
    QString source(const QString& name) const;
    // Whether the player has been loaded; without it every sound is silent.
    bool has_player();

private:
    SoundPlayer* player();

    QStringList folders_;
    QHash<QString, QString> found_;
    std::shared_future<MakeSoundPlayer> loading_;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace dm
