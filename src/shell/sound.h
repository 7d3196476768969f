// The sound call: plays "NN.wav" from the working folder or the program's data
// folder, asynchronously; a new sound replaces the one playing. A missing file
// or no audio device is silent.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "engine/core.h"

class QSoundEffect;

namespace dm {

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const std::string& name) override;
    // Where a sound of that name is found, or an empty string.
    QString locate(const QString& name) const;

private:
    QStringList folders_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace dm
