// The sound call finds the game's numbered sounds, the working folder first.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "shell/sound.h"
#include "support/temp_folder.h"

using namespace dm;

TEST(Sound, FindsTheWorkingFolderFirstAndOnlyBareNumberedNames) {
    dmtest::TempFolder f;
    f.write("03.wav", {'R', 'I', 'F', 'F'});
    const std::string old = std::filesystem::current_path();
    std::filesystem::current_path(f.path);
    {
        QtSound s;
        EXPECT_EQ(s.locate("03"), QDir(QString::fromStdString(f.path)).absoluteFilePath("03.wav"));
        EXPECT_TRUE(s.locate("07").endsWith("/07.wav"));   // from the program's data folder
        for (const char* bad : {"../03", "/etc/passwd", "3", "003", "ab", ""})
            EXPECT_TRUE(s.locate(bad).isEmpty()) << bad;
        s.play("99");   // no such file: silent
        s.play("03");   // not a real sound: silent, no crash
    }
    std::filesystem::current_path(old);
}

TEST(Sound, AFileMissingAtTheFirstPlayIsFoundWhenItArrives) {
    dmtest::TempFolder f;
    QtSound s({QString::fromStdString(f.path)});
    s.play("04");
    EXPECT_TRUE(s.source("04").isEmpty());
    s.play("04");
    std::filesystem::copy_file(std::string(DM_WAV_DIR) + "/04.wav", f.file("04.wav"));
    s.play("04");
    EXPECT_EQ(s.source("04"), QDir(QString::fromStdString(f.path)).absoluteFilePath("04.wav"));
    // Once found it stays loaded, even if the file goes away.
    std::filesystem::remove(f.file("04.wav"));
    s.play("04");
    EXPECT_FALSE(s.source("04").isEmpty());
}

TEST(Sound, ThePlayerIsLoadedAndPlaysTheGameSounds) {
    QtSound s;
    for (const char* n : {"01", "05", "09", "05"}) s.play(n);   // no audio device here: silent
    EXPECT_TRUE(s.has_player()) << "the sound player plugin was not found: every sound is silent";
    EXPECT_TRUE(s.source("09").endsWith("/09.wav"));
}

TEST(Sound, WithoutItsPlayerEverySoundIsSilent) {
    dmtest::TempFolder f;
    f.write("dm_sound.so", {'n', 'o', 't'});   // not a library
    QtSound s(QtSound::standard_folders(), {QString::fromStdString(f.file("dm_sound.so")), "/nonexistent/dm_sound.so"});
    s.play("01");
    s.play("02");
    EXPECT_FALSE(s.has_player());
    EXPECT_TRUE(s.source("02").endsWith("/02.wav"));
}
