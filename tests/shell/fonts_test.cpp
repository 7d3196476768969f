// The two Japanese faces: each asks for its installed IPA P font by name, and
// the designed name, used where that font is missing, maps to the same font.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "shell/fonts.h"

using namespace dm;

TEST(Fonts, EachFaceIsItsIpaFontAndTheDesignedNameMapsToIt) {
    const struct { QString face; QString installed; } cases[] = {
        {kGothic, "IPAPGothic"},
        {kMincho, "IPAPMincho"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed.toStdString());
        const QFont f = jp_font(c.face, 14.25, true, true);
        EXPECT_EQ(f.families(), QStringList({c.installed})) << "one family: no search through fallbacks";
        EXPECT_EQ(QFontInfo(f).family(), c.installed);
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 14.25);
        EXPECT_TRUE(f.bold());
        EXPECT_TRUE(f.italic());
        // where the IPA P font were missing under that name, the designed name finds it
        EXPECT_EQ(QFontInfo(QFont(c.face)).family(), c.installed);
    }
}
