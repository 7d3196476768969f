#include "shell/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace dm {

QStringList QtSound::standard_folders() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath() + "/../share/dorumeki",
            QStringLiteral(DM_DATA_DIR), QStringLiteral(DM_BUILD_DATA_DIR)};
}

QtSound::QtSound(QStringList folders) : folders_(std::move(folders)) {}

QtSound::~QtSound() { qDeleteAll(effects_); }

QString QtSound::locate(const QString& name) const {
    // Only the bare names the game uses: two digits, nothing that leaves the folder.
    if (name.size() != 2 || !name[0].isDigit() || !name[1].isDigit()) return {};
    for (const QString& dir : folders_) {
        QFileInfo f(dir + "/" + name + ".wav");
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

QString QtSound::source(const QString& name) const {
    const QSoundEffect* e = effects_.value(name);
    return e ? e->source().toLocalFile() : QString();
}

void QtSound::play(const std::string& name) {
    const QString key = QString::fromStdString(name);
    auto it = effects_.find(key);
    if (it == effects_.end()) {
        // A found file stays loaded; a missing one is silent this time only.
        const QString file = locate(key);
        if (file.isEmpty()) return;
        auto* made = new QSoundEffect;
        made->setSource(QUrl::fromLocalFile(file));
        it = effects_.insert(key, made);
    }
    QSoundEffect* e = it.value();
    if (playing_ && playing_ != e) playing_->stop();
    e->stop();
    e->play();
    playing_ = e;
}

} // namespace dm
