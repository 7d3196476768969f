// The two Japanese faces: each asks for its installed IPA P font first and
// keeps the designed name behind it, which maps to the same font.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "shell/fonts.h"

using namespace dm;

TEST(Fonts, EachFaceIsItsIpaFontWithTheDesignedNameAsFallback) {
    const struct { QString face; QString installed; } cases[] = {
        {kGothic, "IPAPGothic"},
        {kMincho, "IPAPMincho"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed.toStdString());
        const QFont f = jp_font(c.face, 14.25, true, true);
        EXPECT_EQ(f.families(), QStringList({c.installed, c.face}));
        EXPECT_EQ(QFontInfo(f).family(), c.installed);
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 14.25);
        EXPECT_TRUE(f.bold());
        EXPECT_TRUE(f.italic());
        // where the IPA P name were missing, the designed name finds the same font
        EXPECT_EQ(QFontInfo(QFont(c.face)).family(), c.installed);
    }
}
