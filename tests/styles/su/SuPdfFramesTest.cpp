// The Su book's PDF pages, the frame-only pages of the 欧式资料 data and the
// block title pages, drawn on a recording PDF surface. The page: LEFT 30,
// RIGHT 40, TOP 100, HIGHT 800, W 500, so a front page has its fold line at
// 60 and its outer right line at 550, a back page its fold line at 530 and
// its frame's open end at 560; bands ((800 - 8) - 85) / 5 = 141 points.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "flows/MemberFlowServices.h"
#include "vertical/SuLayoutContext.h"
#include "styles/su/SuLineageTitleFrames.h"
#include "styles/su/SuOlderBackPages.h"
#include "styles/su/SuPdfFrames.h"
#include "booktext/BookText.h"

namespace {

class SuPdfPages : public ::testing::Test {
 protected:
  SuPdfPages() {
    v.geometry.frontMargin = 30;
    v.geometry.backMargin = 40;
    v.geometry.topMargin = 100;
    v.geometry.frameBottom = 800;
    v.geometry.frameWidth = 500;
    v.fishTailY = 300;
    v.hallNameY = 600;
    v.addressY = 120;
    v.bookNameOffset = 60;
    v.charsPerColumn = 10;
    v.columnStep = 20;
    v.topTextGlyph = 60;
    v.addressGlyph = 50;
    v.geneWidth = 5;
    v.geneHeight = 40;
    v.geneFontWidth = 50;
    v.bookNameGlyph = 80;
    v.volumeGlyph = 50;
    v.dateGlyph = 50;
    v.hallGlyph = 60;
    v.titleHeight = 10;
    v.topShift = 5;
    v.doubleFish = true;
    v.pdf = true;
    v.bookTitle = QStringLiteral("陈氏族谱");
    v.volume = QStringLiteral("卷一");
    v.hallName = QStringLiteral("颍川堂");
    v.address = QStringLiteral("福建");
    v.frontDate = QStringLiteral("甲子年");
    v.backDate = QStringLiteral("乙丑年");
    page.labelled = true;
    page.caption = QStringLiteral("文华T长子");
    page.pageNumber = QStringLiteral("12");
    for (int k = 0; k < 5; ++k) page.labels[size_t(k)] = QStringLiteral(" %1世 ").arg(k + 1);
  }

  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }

  // A point of the recorded PDF calls back in page coordinates (y down).
  static QPointF Down(const QPointF& p) { return {p.x(), 842 - p.y()}; }
  std::vector<QPointF> PolylineDown(size_t i) const {
    std::vector<QPointF> out;
    const std::vector<RecordedCall> calls = rs.Calls(QStringLiteral("polyline"));
    for (const QPointF& p : calls.at(i).points) out.push_back(Down(p));
    return out;
  }

  ScriptedMessages messages;
  RecordedSurface rs{1};
  SuFrameValues v;
  SuFramePage page;
};

TEST_F(SuPdfPages, TheFrontPageIsTwoOpenPolylinesWithAThreePointFoldLine) {
  DrawPageFrame(rs.surface, SuPdfFrontFrame(v, page, SuPdfBody::Base), MemberFlowServices());
  // The outer frame (4 points) and the inner one (2 points), open at LEFT.
  EXPECT_EQ(PolylineDown(0), Pts({{30, 29}, {550, 29}, {550, 800}, {30, 800}}));
  EXPECT_EQ(rs.Calls(QStringLiteral("polyline")).at(0).pen->width, 4);
  EXPECT_EQ(PolylineDown(1), Pts({{30, 37}, {542, 37}, {542, 792}, {30, 792}}));
  EXPECT_EQ(rs.Calls(QStringLiteral("polyline")).at(1).pen->width, 2);
  const std::vector<RecordedCall> lines = rs.Calls(QStringLiteral("line"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Down(lines[0].points[0]), QPointF(68, 85));  // header rule
  EXPECT_EQ(Down(lines[1].points[0]), QPointF(60, 37));  // fold line, 3 points
  EXPECT_EQ(lines[1].pen->width, 3);
  EXPECT_EQ(lines[2].pen->width, 1);  // inner fold line
}

TEST_F(SuPdfPages, EachBodyPlacesItsPiecesWhereItsLayoutsWantThem) {
  struct Case {
    SuPdfBody body;
    int headerRuleEnd;
    int labelLeft;
    int captionY;
    int captionStep;
    bool bandRulesBetweenLabels;
    bool addressBesideFrame;
    int dateX;
  };
  const Case cases[] = {
      // 60 - 5 - 50 / 5 = 45 for every body's fold date: 5 pt clear of the
      // fold line, as the other fold texts stand.
      {SuPdfBody::Base, 542, 510, 45, 10, false, true, 45},
      {SuPdfBody::DataSimple, 542, 510, 55, 20, true, true, 45},
      {SuPdfBody::Style, 542, 510, 55, 20, false, false, 45},
      {SuPdfBody::First, 492, 460, 45, 20, false, false, 45},
  };
  for (const Case& c : cases) {
    const PageFrame f = SuPdfFrontFrame(v, page, c.body);
    const auto* rule = f.Get<FrameLine>(FrameElementName("header rule"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->to.x, c.headerRuleEnd) << int(c.body);
    const auto* box = f.Get<FrameLabelBox>(FrameElementName("label box 1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->points[0].x, c.labelLeft) << int(c.body);
    EXPECT_EQ(box->points[0].y, 100 + 20 - 5) << int(c.body);
    EXPECT_EQ(box->points[2].y, 100 + 20 + 65 - 5 + 40) << int(c.body);
    EXPECT_EQ(box->points.size(), 6u);
    const auto* caption = f.Get<FrameText>(FrameElementName("top caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->form, FrameText::Form::ColumnsPhoto);
    EXPECT_EQ(caption->x, 485 + 5 - 10) << int(c.body);
    EXPECT_EQ(caption->y, c.captionY) << int(c.body);
    EXPECT_EQ(caption->step, c.captionStep) << int(c.body);
    EXPECT_EQ(f.Has(FrameElementName("band rule 1")), c.bandRulesBetweenLabels) << int(c.body);
    const auto* address = f.Get<FrameText>(FrameElementName("address"));
    if (c.addressBesideFrame) {
      ASSERT_TRUE(address);
      EXPECT_EQ(address->x, 555);
    } else if (c.body == SuPdfBody::First) {
      ASSERT_TRUE(address);  // in the strip left of the labels: 492 + (50 - 16) / 2
      EXPECT_EQ(address->x, 509);
    } else {
      EXPECT_FALSE(address);
    }
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("date"))->x, c.dateX) << int(c.body);
    // Fold texts by the PDF glyph width: hall name at TANGHIGHT + 30.
    const auto* hall = f.Get<FrameText>(FrameElementName("hall name"));
    EXPECT_EQ(hall->y, 630);
  }
}

TEST_F(SuPdfPages, TheBackPageMirrorsTheFoldBandAndOpensAtTheFold) {
  const PageFrame f = SuPdfBackFrame(v, page, SuPdfBody::Base);
  DrawPageFrame(rs.surface, f, MemberFlowServices());
  EXPECT_EQ(PolylineDown(0), Pts({{560, 29}, {40, 29}, {40, 800}, {560, 800}}));
  EXPECT_EQ(PolylineDown(1), Pts({{560, 37}, {48, 37}, {48, 792}, {560, 792}}));
  EXPECT_EQ(f.Get<FrameLabelBox>(FrameElementName("label box 1"))->points[0].x, 560 - 70);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("address"))->x, 40 - 10 - 5);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("top caption"))->form, FrameText::Form::Columns);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("top caption"))->y, 100 + 10 - 55);
  const auto* tail = f.Get<FrameFill>(FrameElementName("upper fish tail"));
  ASSERT_TRUE(tail);
  const std::vector<POINT> expected{{530, 300}, {560, 300}, {560, 325}, {530, 355}};
  ASSERT_EQ(tail->points.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tail->points[i].x, expected[i].x);
    EXPECT_EQ(tail->points[i].y, expected[i].y);
  }
  // The strokes of the fish tails are white between the two colour switches.
  const QStringList names = f.Names();
  const int white = names.indexOf(QStringLiteral("upper fish tail white"));
  EXPECT_LT(white, names.indexOf(QStringLiteral("upper fish tail stroke 1")));
  EXPECT_GT(names.indexOf(QStringLiteral("upper fish tail black")), names.indexOf(QStringLiteral("upper fish tail stroke 2")));
}

TEST_F(SuPdfPages, ThePageNumberStandsUnderTheFrameOrFollowsTheDate) {
  struct Case {
    const char* what;
    bool chinese;
    bool none;
    bool left;
    const char* date;
    bool foot;
    int footX;
  };
  const Case cases[] = {
      {"Arabic, right", false, false, false, "甲子年", true, 550 - 20 - 4},
      {"Arabic, left", false, false, true, "甲子年", true, 50},
      {"Chinese digits after the date", true, false, false, "甲子年 12", false, 0},
      {"no page number", true, true, false, "甲子年", false, 0},
      {"no page number, Arabic", false, true, false, "甲子年", false, 0},
  };
  for (const Case& c : cases) {
    v.chineseDigits = c.chinese;
    v.noPageNumber = c.none;
    v.pageNumberLeft = c.left;
    const PageFrame f = SuPdfFrontFrame(v, page, SuPdfBody::Base);
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("date"))->text, QString::fromUtf8(c.date)) << c.what;
    const auto* foot = f.Get<FrameText>(FrameElementName("foot page number"));
    EXPECT_EQ(foot != nullptr, c.foot) << c.what;
    if (foot) {
      EXPECT_EQ(foot->x, c.footX) << c.what;
    }
  }
}

TEST_F(SuPdfPages, PagesWithoutLabelsOrAfterAFullPageCarryNoCaption) {
  page.labelled = false;
  PageFrame f = SuPdfFrontFrame(v, page, SuPdfBody::Base);
  EXPECT_FALSE(f.Has(FrameElementName("top caption")));
  EXPECT_FALSE(f.Has(FrameElementName("label box 1")));
  page.labelled = true;
  page.nothingCarried = true;
  f = SuPdfFrontFrame(v, page, SuPdfBody::Base);
  EXPECT_FALSE(f.Has(FrameElementName("top caption")));
  EXPECT_TRUE(f.Has(FrameElementName("label box 5")));
}

// The brief lineage (print modes 7 and 8) sets its first band's names where
// the other layouts have their header band: its PDF pages, as its printer
// pages, have no header rule and no caption, and their labels stand by its
// raised bands ((800 - 8) - (100 - 63)) / 5 = 151 high, from 100 - 28 = 72.
// With 取消世系 the bands are not raised and the page is the plain one.
TEST_F(SuPdfPages, TheBriefLineagePageHasNoHeaderBandAndLabelsByItsRaisedBands) {
  v.styleCode = 7;
  for (const bool front : {true, false}) {
    page.front = front;
    const PageFrame f = front ? SuPdfFrontFrame(v, page, SuPdfBody::Base) : SuPdfBackFrame(v, page, SuPdfBody::Base);
    EXPECT_FALSE(f.Has(FrameElementName(QStringLiteral("header rule")))) << front;
    EXPECT_FALSE(f.Has(FrameElementName(QStringLiteral("top caption")))) << front;
    for (int k = 0; k < 5; ++k) {
      const auto* box = f.Get<FrameLabelBox>(FrameElementName(QStringLiteral("label box %1").arg(k + 1)));
      ASSERT_TRUE(box) << front << k;
      EXPECT_EQ(box->points[0].y, 72 + k * 151 - 5) << front << k;
    }
  }
  v.cancelLineage = true;
  page.front = true;
  const PageFrame plain = SuPdfFrontFrame(v, page, SuPdfBody::Base);
  EXPECT_TRUE(plain.Has(FrameElementName(QStringLiteral("header rule"))));
  EXPECT_EQ(plain.Get<FrameLabelBox>(FrameElementName(QStringLiteral("label box 1")))->points[0].y, 100 + 20 - 5);
}

// A heading longer than any fixed text buffer is written whole.
TEST_F(SuPdfPages, ALongBookTitleIsWrittenWhole) {
  v.bookTitle = QString(40, QChar(0x8C31));  // 40 x 谱: 120 bytes of UTF-8
  PageFrame f;
  f.Add(FrameElementName("book title"), *SuPdfFrontFrame(v, page, SuPdfBody::Base).Get<FrameText>(FrameElementName("book title")));
  DrawPageFrame(rs.surface, f, MemberFlowServices());
  QString drawn;
  for (const RecordedCall& c : rs.Calls(QStringLiteral("text"))) drawn += c.text;
  EXPECT_EQ(drawn.count(QChar(0x8C31)), 40);
}

TEST_F(SuPdfPages, FrameOnlyPagesAddTheDataHeaderRuleAndLeaveCaptionAndLabelsOut) {
  v.pdf = false;
  v.lineOut = 20;
  v.lineInter = 8;
  struct Case {
    const char* what;
    PageFrame frame;
    int dataRuleFrom;
    int dataRuleTo;
  };
  const Case cases[] = {
      {"printer front", SuFrameOnlyFrontFrame(v, page), 68, 542},
      {"printer back", SuFrameOnlyBackFrame(v, page), 48, 522},
      {"PDF front", SuPdfFrameOnlyFrontFrame(v, page), 68, 542},
      {"PDF back", SuPdfFrameOnlyBackFrame(v, page), 48, 522},
  };
  for (const Case& c : cases) {
    const auto* rule = c.frame.Get<FrameLine>(FrameElementName("data header rule"));
    ASSERT_TRUE(rule) << c.what;
    EXPECT_EQ(rule->from.y, 160) << c.what;
    EXPECT_EQ(std::min(rule->from.x, rule->to.x), c.dataRuleFrom) << c.what;
    EXPECT_EQ(std::max(rule->from.x, rule->to.x), c.dataRuleTo) << c.what;
    for (const QString& name : c.frame.Names()) {
      EXPECT_FALSE(name.startsWith(QStringLiteral("label"))) << c.what << " " << name.toStdString();
      EXPECT_FALSE(name.contains(QStringLiteral("caption"))) << c.what << " " << name.toStdString();
    }
  }
  // The printer pages: the fold line stops at B - 11, and the text colour is black.
  const PageFrame front = SuFrameOnlyFrontFrame(v, page);
  EXPECT_EQ(front.Get<FrameLine>(FrameElementName("fold line"))->to.y, 789);
  EXPECT_EQ(front.Get<FrameTextColour>(FrameElementName("text colour"))->colour, QColor(0, 0, 0));
}

// The address beside a back page stands outside the frame, 5 points clear
// of its 4-point outer line, on the data's frame-only pages as on the
// others: set 25 points left of the line there whatever its size, a glyph
// wider than 20 points (地址字号 33.2) stood on the line.
TEST_F(SuPdfPages, TheBackPagesAddressStandsOutsideTheFrameAtAnySize) {
  for (const int size : {50, 100, 166, 250}) {
    v.addressGlyph = size;
    const PageFrame base = SuPdfBackFrame(v, page, SuPdfBody::Base);
    const PageFrame frameOnly = SuPdfFrameOnlyBackFrame(v, page);
    for (const PageFrame* f : {&base, &frameOnly}) {
      const auto* address = f->Get<FrameText>(FrameElementName("address"));
      ASSERT_TRUE(address) << size;
      EXPECT_EQ(address->x + size / 5, 40 - 5) << size << (f == &base ? " base" : " frame only");
    }
  }
}

TEST_F(SuPdfPages, PdfFrameOnlyPagesPlaceDateAndHallNameTheirOwnWay) {
  struct Case {
    const char* what;
    bool chinese;
    bool none;
    bool hide;
    const char* date;
    int dateX;
  };
  const Case cases[] = {
      {"Arabic digits: the date near the open side", false, false, false, "甲子年", 40},
      {"隐藏世代 hides the date", false, false, true, "", 40},
      {"Chinese digits: the number takes the date's place", true, false, false, "12", 45},
      {"no page number: the date", true, true, false, "甲子年", 45},
  };
  for (const Case& c : cases) {
    v.chineseDigits = c.chinese;
    v.noPageNumber = c.none;
    v.hideGenerations = c.hide;
    const PageFrame f = SuPdfFrameOnlyFrontFrame(v, page);
    const auto* date = f.Get<FrameText>(FrameElementName("date"));
    EXPECT_EQ(date->text, QString::fromUtf8(c.date)) << c.what;
    EXPECT_EQ(date->x, c.dateX) << c.what;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("hall name"))->y, 625) << c.what;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("hall name"))->x, 30 + 25 - 12) << c.what;
  }
}

TEST_F(SuPdfPages, TheRendererReportsEveryPdfPage) {
  struct Case {
    const char* what;
    const char* numerals;
    bool frameOnly;
    const char* status;
    const char* number;
  };
  const Case cases[] = {
      {"Arabic page number", "0", false, "打印页码,12", "12"},
      {"Chinese page number", "1", false, "打印页码,一二", "一二"},
      {"frame-only page", "0", true, "打印页码,12", "12"},
  };
  for (const Case& c : cases) {
    MiniGenealogy family;
    family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.tree.Config().m_strPageNumerals = QString::fromUtf8(c.numerals);
    SuPdfPageRenderer renderer(v, family.tree);
    QStringList reported;
    renderer.progress = [&](const QString& status, const QString& number) { reported << status << number; };
    SuPageHead head;
    head.front = true;
    head.blockStart = 1;
    head.printedPage = 12;
    head.rootName = QStringLiteral("文华");
    head.frameOnly = c.frameOnly;
    rs.Clear();
    renderer(rs.surface, head);
    EXPECT_EQ(reported, QStringList({QString::fromUtf8(c.status), QString::fromUtf8(c.number)})) << c.what;
    EXPECT_EQ(rs.Calls(QStringLiteral("polyline")).empty(), false) << c.what;
  }
}

TEST_F(SuPdfPages, BlockTitlePagesNameTheLineageAndItsGenerations) {
  MiniGenealogy family;
  EXPECT_EQ(SuLineageTitleRange(CBookText(family.tree, family.tree.Config()), 11), QStringLiteral(" 十一世 至 十五 世 "));
  v.geometry.frontMargin = 40;
  v.geometry.topMargin = 100;
  v.lineOut = 20;
  v.lineInter = 8;
  struct Case {
    bool front;
    int stripText;   // x of the strip's texts
    int addressX;
    int bandFrom;
    int bandTo;
  };
  const Case cases[] = {{true, 45, 550, 70, 535}, {false, 515, 35, 45, 510}};
  for (const Case& c : cases) {
    const PageFrame f = SuLineageTitleFrame(v, c.front, QStringLiteral("文华"), QStringLiteral(" 一世 至 五 世 "));
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("title line"))->text, QStringLiteral("文华世系"));
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("book title"))->x, c.stripText) << c.front;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("generation range"))->x, c.stripText) << c.front;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("address"))->x, c.addressX) << c.front;
    // The band rules split T + 5 .. 745 in five; the rows use fifths of T + 50 .. 750.
    const auto* rule = f.Get<FrameLine>(FrameElementName("band rule 1"));
    EXPECT_EQ(rule->from.y, 105 + 128) << c.front;
    EXPECT_EQ(rule->from.x, c.bandFrom) << c.front;
    EXPECT_EQ(rule->to.x, c.bandTo) << c.front;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("generation range"))->y, 125 + 2 * 120 + 30) << c.front;
    EXPECT_EQ(f.Get<FrameLine>(FrameElementName("outer right line"))->to.y, 750);
  }
}

TEST_F(SuPdfPages, TheOlderPagesKeepTheirForms) {
  v.pdf = false;
  v.lineOut = 20;
  v.lineInter = 8;
  page.pageNumberNumerals = QStringLiteral("十二");
  // The older back page: its fold band from 530 to 560, the page number
  // after the hall name, the generation boxes only when labelled.
  PageFrame back = SuOlderBackFrame(v, page);
  EXPECT_EQ(back.Get<FrameText>(FrameElementName("hall name"))->text, QStringLiteral("颍川堂     十二"));
  EXPECT_EQ(back.Get<FrameText>(FrameElementName("hall name"))->form, FrameText::Form::ColumnsSimple);
  EXPECT_EQ(back.Get<FrameText>(FrameElementName("book title"))->x, 535);
  EXPECT_EQ(back.Get<FrameText>(FrameElementName("address"))->form, FrameText::Form::LinePlain);
  EXPECT_TRUE(back.Has(FrameElementName("label box 5")));
  page.labelled = false;
  back = SuOlderBackFrame(v, page);
  EXPECT_FALSE(back.Has(FrameElementName("label box 1")));
  // The son's page: headed with father and son, five boxes 110 high.
  const PageFrame son = SuSonLineageFrame(v, page, QStringLiteral("文华"), QStringLiteral("德昌"));
  EXPECT_EQ(son.Get<FrameText>(FrameElementName("heading"))->text, QStringLiteral("文华之子德昌"));
  const auto* box = son.Get<FrameBox>(FrameElementName("label box 2"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->rect.left, 495);
  EXPECT_EQ(box->rect.top, 125 + 130);
  EXPECT_EQ(box->rect.bottom - box->rect.top, 110);
}

}  // namespace

// A long volume and a long date under the fish tail, the fish tail and hall
// name stored for a new folder (the tail low, the hall name at the foot):
// the fish tail rises as far as the book name lets it and the hall name
// stays where it ends at the foot, so every volume and date of 1 to 8
// glyphs ends above the lower fish tail (or, with none, above the hall
// name's first glyph), whole where the strip holds it, on both faces.
TEST_F(SuPdfPages, TheVolumeAndDateEndAboveThePieceBelowThemForEveryLength) {
  v.bookTitle = QStringLiteral("宗族谱");
  v.hallName = QStringLiteral("河敦本颍川世德堂");
  v.bookNameGlyph = v.volumeGlyph = v.hallGlyph = 115;
  v.dateGlyph = 75;
  v.fishTailY = 255;
  v.hallNameY = 790;
  const QString volumes = QStringLiteral("卷一之上二三四五");
  const QString dates = QStringLiteral("公元2024年续");
  for (const bool doubleFish : {true, false}) {
    for (const bool front : {true, false}) {
      for (int n = 1; n <= 8; ++n) {
        for (int m = 1; m <= 8; ++m) {
          SuFrameValues w = v;
          w.doubleFish = doubleFish;
          w.volume = volumes.left(n);
          w.frontDate = w.backDate = dates.left(m);
          const FoldPlaces places = SuPdfFoldPlaces(w, dates.left(m));
          w.fishTailY = places.fishTailY;
          w.hallNameY = places.hallNameY;
          const PageFrame f = front ? SuPdfFrontFrame(w, page, SuPdfBody::Base) : SuPdfBackFrame(w, page, SuPdfBody::Base);
          const QString at = QStringLiteral("%1, %2, volume %3, date %4")
                                 .arg(doubleFish ? "two tails" : "one tail", front ? "front" : "back")
                                 .arg(n)
                                 .arg(m);
          const FrameText* hall = f.Get<FrameText>(FrameElementName("hall name"));
          ASSERT_TRUE(hall);
          // The piece below: the lower fish tail's top, or the hall name's
          // first glyph (a PDF cell's ascent above its y).
          const double below = doubleFish ? w.hallNameY - 55 : hall->y - 0.88 * w.hallGlyph / 5;
          // The hall name still ends above the inner foot rule.
          EXPECT_LE(hall->y - 0.88 * w.hallGlyph / 5 + 8 * w.hallGlyph / 5, 800 - 8) << at.toStdString();
          PageFrame under;
          under.Add(FrameElementName("volume"), *f.Get<FrameText>(FrameElementName("volume")));
          under.Add(FrameElementName("date"), *f.Get<FrameText>(FrameElementName("date")));
          rs.Clear();
          DrawPageFrame(rs.surface, under, MemberFlowServices());
          const std::vector<RecordedCall> glyphs = rs.Calls(QStringLiteral("text"));
          ASSERT_FALSE(glyphs.empty()) << at.toStdString();
          QString drawn;
          double lowest = 0;
          for (const RecordedCall& g : glyphs) {
            drawn += g.text;
            lowest = std::max(lowest, Down(g.points.front()).y());
          }
          // A glyph's baseline lies within its box: a last glyph standing
          // on the piece below has its baseline past that piece's top.
          EXPECT_LE(lowest, below) << at.toStdString();
          // This page holds them all: 35 + 24 + 65 + 8 * 23 + 8 * 15 < 800.
          EXPECT_EQ(drawn.size(), n + m) << at.toStdString() << " " << drawn.toStdString();
        }
      }
    }
  }
}
