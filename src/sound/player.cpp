/*
 * Keeps one loaded QSoundEffect per file path and lets one sound play at a time, behind a C-named
 * factory function.
 */
#include "sound/player.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace dm {
namespace {

class EffectPlayer : public SoundPlayer {
public:
    ~EffectPlayer() override { qDeleteAll(effects_); }

    void play(const QString& file) override {
        // A file stays loaded once played: the next play starts at once.
        QSoundEffect*& e = effects_[file];
        // A path not yet in the hash was just inserted as null.
        if (!e) {
            e = new QSoundEffect;
            e->setSource(QUrl::fromLocalFile(file));
        }
        if (playing_ && playing_ != e) playing_->stop();
        // Stopping first makes a repeat of the same file start over.
        e->stop();
        e->play();
        playing_ = e;
    }

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace
} // namespace dm

extern "C" Q_DECL_EXPORT dm::SoundPlayer* dm_make_sound_player() { return new dm::EffectPlayer; }
