// The sound call: plays "NN.wav" from the working folder or the program's data
// folder, asynchronously; a new sound replaces the one playing. A missing file
// or no audio device is silent, and is looked for again at the next play, so a
// file put in place while the program runs is heard from then on.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "engine/core.h"

class QSoundEffect;

namespace dm {

class QtSound : public Sound {
public:
    // The folders searched, in order: the working folder, then the program's.
    static QStringList standard_folders();
    explicit QtSound(QStringList folders = standard_folders());
    ~QtSound() override;
    void play(const std::string& name) override;
    // Where a sound of that name is found, or an empty string.
    QString locate(const QString& name) const;
    // The file a sound of that name plays from, once found; empty before.
    QString source(const QString& name) const;

private:
    QStringList folders_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace dm
