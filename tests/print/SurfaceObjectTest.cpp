/*
 * Exercises CPrintRX without opening a printer or page, along with the parser for font metrics
 * texts. Where a result depends on the device, the tests set fields such as dpi and outputMode
 * directly. Metrics pass from a text through ParseWordMetrics into a struWord, and from a map of
 * these through SetFontMetrics to the four getters, which fall back to defaults for a face the map
 * lacks.
 */
#include <gtest/gtest.h>

#include "print/FontMetrics.h"
#include "print/PrintRX.h"

TEST(SurfaceObject, StartsInPrinterModeWithDefaults) {
  CPrintRX surface;
  EXPECT_EQ(surface.outputMode, 0);
  EXPECT_EQ(surface.charset, DEFAULT_CHARSET);
  EXPECT_TRUE(surface.mainFontName.isEmpty());
  EXPECT_EQ(surface.printWord2, QStringLiteral("0"));
  EXPECT_EQ(surface.pdfPageOpen, 0);
  EXPECT_EQ(surface.fontSlotCount, 0);
  EXPECT_EQ(surface.device(), nullptr);
  // Nothing opened: drawing and ending are harmless.
  surface.DrawTextLine(10, 10, 10, 10, QStringLiteral("孙"));
  surface.DrawLine(0, 0, 10, 10, nullptr);
  // With no device there is nothing to measure, and the width is 0; callers that divide by it must
  // allow for that.
  EXPECT_EQ(surface.GlyphWidth(50), 0);
}

TEST(SurfaceObject, FontSlotsFillTenThenRefuse) {
  CPrintRX surface;
  surface.dpi = 600;
  LOGFONT lf;
  lf.lfHeight = -108;
  lf.lfWeight = 400;
  lf.lfFaceName = QStringLiteral("Arial");
  // One call fills four variants of the slot: 0 and 2 keep the caller's weight of 400, 1 and 3
  // have 900.
  ASSERT_EQ(surface.SetFontSlot(&lf), 0);
  EXPECT_EQ(surface.fontSlots[0][0].lfHeight, -108);
  EXPECT_EQ(surface.fontSlots[0][0].lfWeight, 400);
  EXPECT_EQ(surface.fontSlots[0][1].lfWeight, 900);
  // 25 points at the surface's dpi: 600 * 25 / 72 is 208 in whole numbers, so the height is -208.
  // This is why dpi is set before the call.
  EXPECT_EQ(surface.fontSlots[0][2].lfHeight, -(600 * 25 / 72));
  EXPECT_EQ(surface.fontSlots[0][2].lfWeight, 400);
  EXPECT_EQ(surface.fontSlots[0][3].lfWeight, 900);
  EXPECT_EQ(lf.lfWeight, 900) << "the caller's font is changed by the call";
  // Slot 0 is taken, so nine more fill the table; each height equals its slot number, which lets
  // the last slot be recognised below.
  for (int i = 1; i < 10; ++i) {
    LOGFONT more;
    more.lfHeight = i;
    ASSERT_EQ(surface.SetFontSlot(&more), 0);
  }
  LOGFONT eleventh;
  eleventh.lfHeight = 99;
  // A refused font changes nothing: the count stays 10, slot 9 keeps its height of 9 and the
  // caller's font is left alone.
  EXPECT_EQ(surface.SetFontSlot(&eleventh), -1);
  EXPECT_EQ(surface.fontSlotCount, 10);
  EXPECT_EQ(surface.fontSlots[9][0].lfHeight, 9);
  EXPECT_EQ(eleventh.lfHeight, 99);
  // Slot 3 in variant 1, the heavy one, hence the weight of 900 found in the context.
  EXPECT_EQ(surface.SelectFontSlot(3, 1), 0);
  EXPECT_EQ(surface.currentFontSlot, 3);
  EXPECT_EQ(surface.slotVariants[3], 1);
  EXPECT_EQ(surface.GetDC()->font().lfWeight, 900);
}

TEST(SurfaceObject, FaceNamesAndSetters) {
  CPrintRX surface;
  surface.SetMainFontName(QStringLiteral("宋体"));
  // The setter returns the name it replaces, so a caller can put it back later; the new name is
  // stored with its suffix.
  EXPECT_EQ(surface.SetFontName(QStringLiteral("黑体*2")), QStringLiteral("宋体"));
  EXPECT_EQ(surface.mainFontName, QStringLiteral("黑体*2"));

  // The name is cut at its first asterisk: nothing remains of one that starts with it, and a name
  // without one comes back whole.
  EXPECT_EQ(CPrintRX::StripFontName(QStringLiteral("宋体*1")), QStringLiteral("宋体"));
  EXPECT_EQ(CPrintRX::StripFontName(QStringLiteral("*1")), QString());
  EXPECT_EQ(CPrintRX::StripFontName(QStringLiteral("楷体*1*2")), QStringLiteral("楷体"));
  EXPECT_EQ(CPrintRX::StripFontName(QStringLiteral("隶书")), QStringLiteral("隶书"));
}

TEST(FontMetricsLookup, WholeNameExactlyWithDefaults) {
  CPrintRX surface;
  FontMetricsMap master;
  master[QStringLiteral("宋体")] = struWord{3.0f, 500, 2.5f, 700};
  surface.SetFontMetrics(master);
  master[QStringLiteral("宋体")].bodyRatio = 9;  // the surface keeps its own copy
  EXPECT_FLOAT_EQ(surface.GetBodyRatio(QStringLiteral("宋体")), 3.0f);
  EXPECT_FLOAT_EQ(surface.GetBodyWeight(QStringLiteral("宋体")), 500);
  EXPECT_FLOAT_EQ(surface.GetNameRatio(QStringLiteral("宋体")), 2.5f);
  EXPECT_FLOAT_EQ(surface.GetNameWeight(QStringLiteral("宋体")), 700);
  // A suffixed name is a metric set of its own: no lookup under the cut name.
  EXPECT_FLOAT_EQ(surface.GetBodyRatio(QStringLiteral("宋体*1")), 2.25f);
  EXPECT_FLOAT_EQ(surface.GetBodyWeight(QStringLiteral("宋体*1")), 100);
  EXPECT_FLOAT_EQ(surface.GetNameRatio(QStringLiteral("宋体*1")), 2.25f);
  EXPECT_FLOAT_EQ(surface.GetNameWeight(QStringLiteral("宋体*1")), 300);
  // The new map replaces the old one instead of being merged into it, so 宋体 is back at the
  // default.
  surface.SetFontMetrics({});
  EXPECT_FLOAT_EQ(surface.GetBodyRatio(QStringLiteral("宋体")), 2.25f);
}

TEST(FontMetricsText, MissingPartsGetDefaults) {
  struct Case {
    const char* text;
    struWord expected;
  };
  // Parts count by position, and one that is absent, blank or not a number gets its own default:
  // 2.25, 100, 2.25 and 300 in turn. Thus "x,,2," keeps only its third value. Spaces around a
  // number are ignored.
  const Case cases[] = {
      {"3,500,2.5,700", {3, 500, 2.5f, 700}},
      {"2.8,300", {2.8f, 300, 2.25f, 300}},
      {"2.8", {2.8f, 100, 2.25f, 300}},
      {"", {2.25f, 100, 2.25f, 300}},
      {"x,,2,", {2.25f, 100, 2, 300}},
      {" 2.5 , 200 ,3 ,400 ", {2.5f, 200, 3, 400}},
  };
  for (const Case& c : cases) {
    const struWord w = ParseWordMetrics(QString::fromUtf8(c.text));
    EXPECT_FLOAT_EQ(w.bodyRatio, c.expected.bodyRatio) << c.text;
    EXPECT_FLOAT_EQ(w.bodyWeight, c.expected.bodyWeight) << c.text;
    EXPECT_FLOAT_EQ(w.nameRatio, c.expected.nameRatio) << c.text;
    EXPECT_FLOAT_EQ(w.nameWeight, c.expected.nameWeight) << c.text;
  }
  // The stored form the font list editor writes: "ratio,weight,ratio,weight".
  const struWord round = ParseWordMetrics(QStringLiteral("2.5,200,3,400"));
  EXPECT_FLOAT_EQ(round.bodyRatio, 2.5f);
  EXPECT_FLOAT_EQ(round.nameWeight, 400);
}

TEST(Charset, NamesExactlyElseGb2312) {
  struct Case {
    const char* name;
    int value;
  };
  const Case cases[] = {{"ANSI_CHARSET", 0},        {"DEFAULT_CHARSET", 1},
                        {"GB2312_CHARSET", 134},    {"CHINESEBIG5_CHARSET", 136},
                        {"OEM_CHARSET", 255},       {"HANGEUL_CHARSET", 129},
                        {"HANGUL_CHARSET", 129},    {"gb2312_charset", 134},
                        {"", 134},                  {"SYMBOL_CHARSET", 134}};
  // One surface serves all cases, so an unknown name must actively set 134: "gb2312_charset" comes
  // right after a case that left 129.
  CPrintRX surface;
  for (const Case& c : cases) {
    surface.SetCharsetByName(QString::fromUtf8(c.name));
    EXPECT_EQ(surface.charset, c.value) << c.name;
  }
}

TEST(GlyphSize, ReferenceWidthAtResolutionOr25InPdf) {
  CPrintRX surface;
  surface.dpi = 600;
  surface.refGlyphWidth = 50;
  // 50 units at 600 to the inch are 50 * 72 / 600 = 6 points; 49 would be 5.88, and the fraction
  // is dropped.
  EXPECT_EQ(surface.GlyphSize(50), 6);
  EXPECT_EQ(surface.GlyphSize(49), 5);
  surface.outputMode = 1;
  // In this mode the argument no longer matters: 49 and 1000 both give 25.
  EXPECT_EQ(surface.GlyphSize(49), 25);
  EXPECT_EQ(surface.GlyphSize(1000), 25);
}

TEST(AnsiRoundTrip, CopiesTheText) {
  EXPECT_EQ(CPrintRX::AnsiRoundTrip(QStringLiteral("宋体*1")), u"宋体*1");
}
