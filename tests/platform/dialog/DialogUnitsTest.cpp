// Dialog units: the one conversion both programs' templates go through.
#include <gtest/gtest.h>

#include "platform/FontSetup.h"
#include "platform/dialog/DialogUnits.h"

namespace {

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(10, 7, 4), 18);  // 17.5 rounds up
  EXPECT_EQ(MulDiv(-10, 7, 4), -18);
  EXPECT_EQ(MulDiv(3, 5, 8), 2);    // 1.875
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

// Template sizes and the window sizes a Chinese system gives them with its
// 9-point dialog font (1.75 pixels a unit across, 1.5 down).
TEST(DialogUnits, TemplatesComeOutAtTheirKnownSizesInBothPrograms) {
  ASSERT_TRUE(LoadFontAliases());
  struct Case {
    const char* face;
    int points;
    int cx, cy;
    int width, height;
  } cases[] = {
      {"MS Shell Dlg", 8, 249, 79, 436, 119},  // the new-genealogy dialog
      {"MS Shell Dlg", 8, 186, 90, 326, 135},  // the small confirmations
      {"MS Shell Dlg", 9, 318, 190, 557, 285},  // the main program's about box
      {"宋体", 9, 420, 275, 735, 413},          // the era program's window
      {"宋体", 9, 235, 147, 411, 221},          // its about box
  };
  for (const Case& c : cases) {
    const QFont font = DialogUnits::DialogFont(QString::fromUtf8(c.face), c.points);
    EXPECT_EQ(font.pixelSize(), 12) << c.face << " " << c.points;
    const DialogUnits units(font);
    EXPECT_EQ(units.ToPixels(c.cx, c.cy), QSize(c.width, c.height))
        << c.face << " " << c.cx << " x " << c.cy;
  }
}

TEST(DialogUnits, PlacesConvertWithTheSameUnitsAsSizes) {
  const DialogUnits units(DialogUnits::DialogFont(QStringLiteral("MS Shell Dlg"), 8));
  EXPECT_EQ(units.ToPixels(7, 7, 50, 14), QRect(12, 11, 88, 21));
  EXPECT_EQ(units.ToPixels(0, 0, 1, 1), QRect(0, 0, 2, 2));  // 1.75 and 1.5 round up
}

}  // namespace
