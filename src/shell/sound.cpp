#include "shell/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace dm {

namespace {

// Runs on a thread of its own: mapping the multimedia libraries takes a few
// milliseconds that the event thread does not wait for.
MakeSoundPlayer load_player(const QStringList& files) {
    for (const QString& f : files) {
        QLibrary lib(f);
        if (!lib.load()) continue;
        if (auto make = reinterpret_cast<MakeSoundPlayer>(lib.resolve(kMakeSoundPlayer))) return make;
    }
    return nullptr;
}

std::shared_future<MakeSoundPlayer> start_loading(QStringList files) {
    return std::async(std::launch::async, load_player, std::move(files)).share();
}

const std::shared_future<MakeSoundPlayer>& standard_loading() {
    static const std::shared_future<MakeSoundPlayer> loading = [] {
        auto f = start_loading(QtSound::standard_players());
        // A program that ends at once lets the load finish before its statics go.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [f] { f.wait(); });
        return f;
    }();
    return loading;
}

} // namespace

QStringList QtSound::standard_folders() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath() + "/../share/dorumeki",
            QStringLiteral(DM_DATA_DIR), QStringLiteral(DM_BUILD_DATA_DIR)};
}

QStringList QtSound::standard_players() {
    const QString name = QStringLiteral("/dm_sound.so");
    const QString built = QStringLiteral(DM_BUILD_PLUGIN_DIR) + name;
    // A program run from its build folder takes the player built with it, not
    // an installed one of another build.
    if (QDir(QCoreApplication::applicationDirPath()) == QDir(QStringLiteral(DM_BUILD_DIR))) return {built};
    return {QCoreApplication::applicationDirPath() + "/../lib/dorumeki" + name, QStringLiteral(DM_PLUGIN_DIR) + name,
            built};
}

void QtSound::preload() { standard_loading(); }

QtSound::QtSound(QStringList folders) : folders_(std::move(folders)), loading_(standard_loading()) {}

QtSound::QtSound(QStringList folders, QStringList players)
    : folders_(std::move(folders)), loading_(start_loading(std::move(players))) {}

QtSound::~QtSound() = default;

QString QtSound::locate(const QString& name) const {
    // Only the bare names the game uses: two digits, nothing that leaves the folder.
    if (name.size() != 2 || !name[0].isDigit() || !name[1].isDigit()) return {};
    for (const QString& dir : folders_) {
        QFileInfo f(dir + "/" + name + ".wav");
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

QString QtSound::source(const QString& name) const { return found_.value(name); }

SoundPlayer* QtSound::player() {
    if (!player_ && loading_.valid()) {
        // waits only when the first sound comes before the player is loaded
        if (MakeSoundPlayer make = loading_.get()) player_.reset(make());
        loading_ = {};
    }
    return player_.get();
}

bool QtSound::has_player() { return player() != nullptr; }

void QtSound::play(const std::string& name) {
    const QString key = QString::fromStdString(name);
    auto it = found_.find(key);
    if (it == found_.end()) {
        // A found file stays; a missing one is silent this time only.
        const QString file = locate(key);
        if (file.isEmpty()) return;
        it = found_.insert(key, file);
    }
    if (SoundPlayer* p = player()) p->play(it.value());
}

} // namespace dm
