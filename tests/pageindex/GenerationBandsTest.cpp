// The check of generation labels against the names beside them, read from
// the glyphs of doctored pages.
#include <gtest/gtest.h>

#include "GenerationBands.h"

namespace {

// A text drawn as one run at (x, y) in glyphs of `em` points, down a column
// or along a line.
void Put(LaidPage& page, const QString& text, double x, double y, double em, bool down) {
  const double length = em * double(GlyphsOf(text).size());
  LaidText t;
  t.text = text;
  t.box = down ? QRectF(x, y, em, length) : QRectF(x, y, length, em);
  t.em = em;
  t.order = int(page.texts.size());
  page.texts.push_back(t);
}

TEST(GenerationBands, EachMemberStandsBesideHisGenerationsLabel) {
  const QMap<QString, int> generationOf{
      {QStringLiteral("王开基"), 18}, {QStringLiteral("王承𠀋"), 19}, {QStringLiteral("王承"), 19}, {QStringLiteral("王家声"), 20}};
  struct Case {
    const char* what;
    bool down;
    std::vector<std::tuple<const char*, double, double, double>> texts;  // text, x, y, em
    const char* fault;  // a fault expected, or none
  };
  const Case cases[] = {
      {"bands down the page, each name beside its label",
       true,
       {{" 十八世 ", 475, 120, 11}, {"十九世", 475, 260, 11}, {"二十世", 475, 400, 11},
        {"王开基", 430, 130, 15}, {"王承𠀋", 430, 270, 15}, {"王家声", 430, 410, 15},
        {"王开基长子", 410, 270, 10}},  // his name in his son's text, a band below his own
       nullptr},
      {"names set at the texts' size, a father's name opening his son's text",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 430, 140, 10}, {"王承𠀋", 430, 280, 10}, {"王家声", 430, 420, 10},
        {"王开基子，母陈氏", 417, 250, 10}, {"生一子，王承𠀋。", 404, 130, 10}, {"王承𠀋子", 417, 390, 10}},
       nullptr},
      {"names set smaller than the texts, a father's name in a list parted by a corner 、",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 430, 140, 10}, {"王承𠀋", 430, 280, 10},
        {"王开基", 417, 250, 13}, {"、", 423, 292, 13}, {"王家声", 417, 302, 13}},
       nullptr},
      // A low band: texts of three glyphs a column, names set smaller.
      {"a father's name filling the first column of his son's text, its columns as short as a name",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 460, 140, 7}, {"王承𠀋", 460, 280, 7}, {"王家声", 460, 420, 7},
        {"王开基", 434, 250, 13}, {"长子", 421, 250, 13}, {"母陈氏", 408, 250, 13},
        {"王承𠀋", 434, 390, 13}, {"子", 421, 390, 13}, {"母吴氏", 408, 390, 13}},
       nullptr},
      // A low band's last member on a page: his name set smaller and
      // wrapped, the first column of his text his father's name, the rest
      // of it carried over the page's turn.
      {"a father's name opening his son's text at the page's end, the rest carried to the next page",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"某甲乙", 447, 250, 10}, {"王", 434, 275, 12}, {"承𠀋", 421, 250, 12}, {"王开基", 408, 252, 10}},
       nullptr},
      // Names set no larger than the texts (a low page's layout pass): the
      // column right of the father's name is known by spelling his son's.
      {"a father's name opening his son's text at the page's end, the son's name at the texts' size",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王家声", 434, 390, 10}, {"王承𠀋", 421, 390, 10}},
       nullptr},
      {"the same, the son's given name heading his column, his surname set lower beside it",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王", 447, 415, 10}, {"家声", 434, 390, 10}, {"王承𠀋", 421, 390, 10}},
       nullptr},
      {"the same, the son's name set smaller than his text",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王家声", 436, 390, 7}, {"王承𠀋", 423, 390, 10}},
       nullptr},
      // The names set apart from their texts: the son's name column two
      // text steps right of his text's first column.
      {"the same, the son's name set apart from his text, two text steps right of it",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王家声", 447, 390, 9.6}, {"王承𠀋", 421, 390, 10}},
       nullptr},
      {"a name at the page's end two steps from a son's name, another text's glyph between them",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王家声", 447, 390, 10}, {"某", 434, 400, 10}, {"王承𠀋", 421, 390, 10}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"a name at the page's end beside a member two generations below, not his son",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王家声", 434, 390, 10}, {"王开基", 421, 390, 10}},
       "page 1: label beside another generation: 王开基 of generation 18 beside the label of 20"},
      {"a name of another generation at the page's end beside the text before it",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"某甲乙", 421, 390, 10}, {"王承𠀋", 408, 390, 10}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"a name heading a band a band below his label, his text's longer columns beside it",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 430, 130, 10}, {"王承𠀋", 430, 400, 10}, {"王开基子，母陈", 417, 400, 10}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"a list of sons carried to a column's head in a band above theirs, its full stop half a cell up in the "
       "cell after the last name",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 430, 140, 13}, {"王承𠀋", 430, 280, 13},
        {"王承𠀋", 404, 130, 13}, {"。", 410.5, 162.5, 13}},
       nullptr},
      {"names set at the texts' size, one a band below his label",
       true,
       {{"十八世", 475, 120, 10}, {"十九世", 475, 260, 10}, {"二十世", 475, 400, 10},
        {"王开基", 430, 140, 10}, {"王承𠀋", 430, 420, 10}, {"王开基子", 417, 250, 10}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"labels one band above their members",
       true,
       {{"十七世", 475, 120, 11}, {"十八世", 475, 260, 11}, {"十九世", 475, 400, 11},
        {"王开基", 430, 130, 15}, {"王承𠀋", 430, 270, 15}},
       "page 1: label beside another generation: 王开基 of generation 18 beside the label of 17"},
      {"a label spread over its box", true,
       {{"二", 475, 100, 8}, {"十", 475, 120, 8}, {"世", 475, 140, 8}, {"十九世", 475, 260, 8},
        {"王承𠀋", 430, 130, 15}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"a caption over the frame naming the first band's parent", true,
       {{"十九世", 475, 120, 11}, {"二十世", 475, 260, 11}, {"王开基", 430, 40, 15}, {"王承𠀋", 430, 130, 15}}, nullptr},
      {"columns side by side under their labels", false,
       {{"第十八世", 66, 40, 16}, {"第十九世", 153, 40, 16}, {"第二十世", 240, 40, 16},
        {"王开基", 63, 74, 21.6}, {"王承𠀋", 150, 74, 21.6}, {"王家声", 237, 123, 21.6}},
       nullptr},
      {"a name under the next generation's label", false,
       {{"第十八世", 66, 40, 16}, {"第十九世", 153, 40, 16}, {"第二十世", 240, 40, 16},
        {"王开基", 63, 74, 21.6}, {"王承𠀋", 237, 74, 21.6}},
       "page 1: label beside another generation: 王承𠀋 of generation 19 beside the label of 20"},
      {"the last band's label just above the frame's row of small waves (简单外框, a large name size)", true,
       {{"十八世", 475, 100, 40}, {"十九世", 475, 260, 40}, {"二十世", 475, 420, 40}, {"≈", 490, 553, 12},
        {"王家声", 420, 410, 40}},
       nullptr},
      {"labels level with each other over data columns mark no bands", true,
       {{"十八世", 475, 60, 11}, {"十九世", 300, 60, 11}, {"王承𠀋", 430, 130, 15}}, nullptr},
  };
  for (const Case& c : cases) {
    LaidPage page;
    page.paper = QSizeF(595, 842);
    for (const auto& [text, x, y, em] : c.texts) Put(page, QString::fromUtf8(text), x, y, em, c.down);
    const QStringList faults = GenerationBandFaults({page}, generationOf, c.down);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    EXPECT_TRUE(faults.contains(QString::fromUtf8(c.fault))) << c.what << ": " << faults.join(u'\n').toStdString();
  }
}

TEST(GenerationBands, ALabelReadFromTheRightStartsItsGeneration) {
  const QMap<QString, int> generationOf{
      {QStringLiteral("王开基"), 1}, {QStringLiteral("王承𠀋"), 2}, {QStringLiteral("王家声"), 3}};
  struct Case {
    const char* what;
    std::vector<std::vector<std::tuple<const char*, double, double>>> sheets;  // text, x, y in 15-point glyphs
    const char* fault;  // a fault expected, or none
    double frameLeft = 0, frameRight = 0;  // the spread frame's sides, when it has one
  };
  const Case cases[] = {
      {"each label before its generation's first column, across sheets",
       {{{"一世", 1120, 60}, {"王开基", 1090, 60}, {"二世", 640, 60}, {"王承𠀋", 400, 60}},
        {{"王承𠀋", 1090, 60}, {"三世", 300, 60}, {"王家声", 270, 60}}},
       nullptr},
      {"a sheet of one generation named on its fold",
       {{{"二世", 588, 60}, {"王承𠀋", 1090, 60}, {"王承𠀋", 300, 60}}}, nullptr},
      // A wider left margin sets the whole spread, its fold too, right of
      // the sheet's middle.
      {"a sheet of one generation named on the fold of a frame set right",
       {{{"二世", 615, 60}, {"王承𠀋", 1080, 60}, {"王承𠀋", 500, 60}},
        {{"三世", 615, 60}, {"王家声", 1080, 60}, {"王家声", 500, 60}}},
       nullptr, 103, 1109},
      {"a label one generation past its members",
       {{{"一世", 1120, 60}, {"王开基", 1090, 60}, {"三世", 640, 60}, {"王承𠀋", 400, 60}}},
       "page 1: label of another generation: 王承𠀋 of generation 2 after the label of 3"},
      {"a generation begun before its label",
       {{{"一世", 1120, 60}, {"王开基", 1090, 60}, {"王承𠀋", 700, 60}, {"二世", 640, 60}}},
       "page 1: label of another generation: 王承𠀋 of generation 2 after the label of 1"},
  };
  for (const Case& c : cases) {
    std::vector<LaidPage> pages;
    for (const auto& sheet : c.sheets) {
      LaidPage page;
      page.paper = QSizeF(1190, 842);
      for (const double x : {c.frameLeft, c.frameRight})
        if (x > 0) page.rules.push_back({QLineF(x, 17, x, 790), 4, Qt::black, 0});
      for (const auto& [text, x, y] : sheet) Put(page, QString::fromUtf8(text), x, y, 15, true);
      pages.push_back(page);
    }
    const QStringList faults = RunningLabelFaults(pages, generationOf);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    EXPECT_TRUE(faults.contains(QString::fromUtf8(c.fault))) << c.what << ": " << faults.join(u'\n').toStdString();
  }
}

// The fold's generation word alone (a large 世 at the fold's foot, the
// sheet holding two generations) under a date of one digit (续修日期 2):
// no label of generation 2 names the sheet; with its numerals it does.
TEST(GenerationBands, ADatesDigitOverTheFoldsGenerationWordIsNoLabel) {
  const QMap<QString, int> generationOf{{QStringLiteral("王开基"), 1}, {QStringLiteral("王承𠀋"), 2}};
  const struct {
    const char* numerals;  // the fold word's own numerals, at its size
    const char* fault;     // a fault expected, or none
  } cases[] = {{"", nullptr},
               {"二", "page 1: label of another generation: 王开基 of generation 1 after the label of 2"}};
  for (const auto& c : cases) {
    LaidPage page;
    page.paper = QSizeF(1190, 842);
    Put(page, QStringLiteral("一世"), 1120, 60, 15, true);
    Put(page, QStringLiteral("王开基"), 1090, 60, 15, true);
    Put(page, QStringLiteral("2"), 588, 580, 15, true);
    const QString numerals = QString::fromUtf8(c.numerals);
    Put(page, numerals + QStringLiteral("世"), 570, 727 - 51 * numerals.size(), 51, true);
    Put(page, QStringLiteral("王开基"), 400, 60, 15, true);
    Put(page, QStringLiteral("二世"), 300, 60, 15, true);
    Put(page, QStringLiteral("王承𠀋"), 270, 60, 15, true);
    const QStringList faults = RunningLabelFaults({page}, generationOf);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.numerals << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    EXPECT_TRUE(faults.contains(QString::fromUtf8(c.fault))) << c.numerals << ": " << faults.join(u'\n').toStdString();
  }
}

// A name size below the body's sets a member's own name smaller than the
// texts that name his sons and than the caption naming his father over it:
// his own column is read, not the names inside the texts.
TEST(GenerationBands, ANameSmallerThanTheTextsIsReadInItsOwnColumn) {
  const QMap<QString, int> generationOf{
      {QStringLiteral("王开基"), 18}, {QStringLiteral("王承𠀋"), 19}, {QStringLiteral("王家声"), 20}};
  const struct {
    const char* label;
    const char* fault;  // a fault expected, or none
  } cases[] = {{"十九世", nullptr},
               {"二十世", "page 1: label of another generation: 王承𠀋 of generation 19 after the label of 20"}};
  for (const auto& c : cases) {
    LaidPage page;
    page.paper = QSizeF(1190, 842);
    Put(page, QString::fromUtf8(c.label), 1120, 60, 15, true);
    Put(page, QStringLiteral("王开基"), 1090, 30, 13, true);  // the caption: the father's name,
    Put(page, QStringLiteral("长子"), 1077, 30, 13, true);    // the rank word touching it
    Put(page, QStringLiteral("王承𠀋"), 1090, 100, 10, true);
    Put(page, QStringLiteral("生一子王家声、女"), 1090, 140, 15, true);
    const QStringList faults = RunningLabelFaults({page}, generationOf);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.label << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    EXPECT_EQ(faults, QStringList{QString::fromUtf8(c.fault)}) << c.label;
  }
}

}  // namespace
