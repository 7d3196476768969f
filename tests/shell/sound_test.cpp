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
