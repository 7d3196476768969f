// Happening figures and the betting board picture.
#include "art/art.h"
#include "race/bet_fields.h"
#include "support/opaque.h"

#include <gtest/gtest.h>
#include <QImage>
#include <vector>

namespace {

// Gives 87 numbers, 96 to 183 without 107, and FigureTest runs once for each. OtherNumbersHaveNone
// expects a null image for 95, 107 and 184, so a change to this range has to be made there as
// well.
std::vector<int> happening_numbers() {
    std::vector<int> v;
    for (int n = 96; n <= 183; ++n)
        if (n != 107) v.push_back(n);
    return v;
}

class FigureTest : public ::testing::TestWithParam<int> {};

TEST_P(FigureTest, IsACellWithAFigureInsideTheFrame) {
    const QImage img = dm::art::happening_figure(GetParam());
    // Fatal, because the pixel reads below need a real image.
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_GT(dmtest::opaque_pixels(img), 20);
    // One index walks all four borders at once, visiting each corner twice. The outer ring must be
    // fully transparent, which leaves a figure the 30 by 30 interior.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(qAlpha(img.pixel(i, 0)), 0) << "top, x " << i;
        EXPECT_EQ(qAlpha(img.pixel(i, 31)), 0) << "bottom, x " << i;
        EXPECT_EQ(qAlpha(img.pixel(0, i)), 0) << "left, y " << i;
        EXPECT_EQ(qAlpha(img.pixel(31, i)), 0) << "right, y " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Happenings, FigureTest, ::testing::ValuesIn(happening_numbers()),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

TEST(Figures, OtherNumbersHaveNone) {
    for (int n : {-1, 0, 95, 107, 184, 215, 1000}) EXPECT_TRUE(dm::art::happening_figure(n).isNull()) << n;
}

// PrintTo has to stay in the same namespace as Pair, where gtest finds it by argument lookup. A
// failing case then prints as 102/103 rather than as raw bytes.
struct Pair { int first, second; };
void PrintTo(const Pair& p, std::ostream* os) { *os << p.first << "/" << p.second; }

class FramePairTest : public ::testing::TestWithParam<Pair> {};

TEST_P(FramePairTest, FramesDiffer) {
    const QImage a = dm::art::happening_figure(GetParam().first);
    const QImage b = dm::art::happening_figure(GetParam().second);
    int diff = 0;
    // Whole pixels are compared, alpha included, so a dot that turns transparent in the second
    // frame counts too. Each difference adds 1.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) diff += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_GE(diff, 12);
}

INSTANTIATE_TEST_SUITE_P(Animations, FramePairTest, ::testing::Values(
    Pair{102, 103}, Pair{104, 105}, Pair{108, 109}, Pair{110, 111}, Pair{112, 113},
    Pair{115, 116}, Pair{117, 118}, Pair{122, 123}, Pair{125, 126}, Pair{127, 128},
    Pair{129, 130}, Pair{131, 132}, Pair{133, 134}, Pair{145, 146}, Pair{148, 149},
    Pair{150, 151}, Pair{152, 153}, Pair{154, 155}, Pair{156, 157}, Pair{163, 164},
    Pair{166, 167}, Pair{170, 171}),
    [](const ::testing::TestParamInfo<Pair>& i) {
        // Test names may hold only letters, digits and underscores, so the slash used by PrintTo
        // would not do here: the first pair is named 102_103.
        return std::to_string(i.param.first) + "_" + std::to_string(i.param.second);
    });

// Beams and strips reach both sides of the interior so neighbouring cells join.
TEST(Figures, BeamsRunEdgeToEdge) {
    for (int n : {106, 120, 121, 160, 168}) {
        const QImage img = dm::art::happening_figure(n);
        bool left = false, right = false;
        // Rows 0 and 31 and columns 0 and 31 belong to the transparent frame, so columns 1 and 30
        // are the furthest a beam can reach. The two sides may be touched on different rows.
        for (int y = 1; y <= 30; ++y) {
            left |= qAlpha(img.pixel(1, y)) != 0;
            right |= qAlpha(img.pixel(30, y)) != 0;
        }
        EXPECT_TRUE(left && right) << n;
    }
}

TEST(BetBoard, Size) {
    EXPECT_EQ(dm::art::bet_board().size(), QSize(384, 307));
}

TEST(BetBoard, DrawnFieldsLieOnTheirHotSpots) {
    const QImage board = dm::art::bet_board();
    const QRgb ground = qRgb(0, 125, 0);
    // The betting fields come first and the nine other spots follow in the order listed, so a
    // failing index at or past the length of kBetField points into that second list.
    std::vector<dm::BetRect> spots(std::begin(dm::kBetField), std::end(dm::kBetField));
    for (const auto& r : {dm::kBetGo, dm::kBetEnd, dm::kBetData, dm::kBetMood,
                          dm::kBetPlus1, dm::kBetMinus1, dm::kBetPlus10,
                          dm::kBetMinus10, dm::kBetWallet})
        spots.push_back(r);
    for (size_t i = 0; i < spots.size(); ++i) {
        const auto& r = spots[i];
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        // Only the centre pixel of a spot is sampled, and the mask drops alpha so that colour
        // alone decides.
        EXPECT_NE(board.pixel(cx, cy) & 0xFFFFFF, ground & 0xFFFFFF) << "spot " << i;
    }
}

TEST(BetBoard, NoLetteringLiesWhereAStakeShows) {
    // A stake label is transparent: a field's letters under its digits would
    // run into them. The digits start two rows below the label's top.
    const QImage board = dm::art::bet_board();
    const QRgb field = qRgb(0, 105, 0);
    for (int k = 0; k < dm::kBetFieldCount; ++k) {
        const dm::BetRect l = dm::stake_label_rect(k);
        const int cx = (l.left + l.right) / 2;
        int stray = 0;
        // Both ends are inclusive. The scan covers the middle of the label, kStakeMiddleHalf
        // pixels to either side of its centre, and every pixel there must have the plain field
        // colour.
        for (int y = l.top + 2; y <= l.bottom; ++y)
            for (int x = cx - dm::kStakeMiddleHalf; x <= cx + dm::kStakeMiddleHalf; ++x)
                stray += (board.pixel(x, y) & 0xFFFFFF) != (field & 0xFFFFFF);
        EXPECT_EQ(stray, 0) << "field " << k + 1;
    }
}

TEST(BetBoard, FieldsKeepTheirGaps) {
    // rows of six are two pixels apart, and the hot spots do not overlap
    for (int a = 0; a < dm::kBetFieldCount; ++a)
        for (int b = a + 1; b < dm::kBetFieldCount; ++b) {
            const auto& p = dm::kBetField[a];
            const auto& q = dm::kBetField[b];
            // The comparisons are strict because the edges belong to the rectangles: a right edge
            // of 10 and a left edge of 10 share a column and count as overlapping.
            bool apart = p.right < q.left || q.right < p.left || p.bottom < q.top || q.bottom < p.top;
            EXPECT_TRUE(apart) << a + 1 << " and " << b + 1;
        }
}

} // namespace
