// The centre fold of the A3 Ou-style spreads stays clear: the 60-member
// genealogy of the end-to-end pages printed with 普通设置 in each spread
// style onto a recording PDF surface, every side checked for a member text,
// a generation header or a separator standing in the fold band.
#include <gtest/gtest.h>

#include "SuBookFixture.h"
#include "TestSupport.h"
#include "platform/WorkingFolder.h"
#include "print/DrawnBounds.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuBookRun.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPageRun.h"
#include "styles/a3ou/A3OuPresets.h"

namespace {

// What stands where nothing of a member may: in the band between the two
// book pages of a side, or over the frame's inner side rules.
struct Intruder {
  int side = 0;
  QString what;
};

// The spread's measures, points.
struct SpreadEdges {
  double left = 0;    // the inner left rule
  double right = 0;   // the inner right rule
  double centre = 0;  // the fold's centre: its band is 30 points either side
  QString foldFace;    // the face of the fold's own texts (日期字体2)
};

// The call's box in points, whatever units it was drawn in. A column sets
// a full-width comma or stop right of its glyphs' line; such a mark inks
// only the left half of its em, which is what counts.
QRectF BoundsInPoints(const RecordedCall& call) {
  QRectF box = DrawnBounds(call);
  if (call.op == u"text" && call.text.size() == 1 && QStringLiteral("，。、；：").contains(call.text))
    box.setWidth(box.width() / 2);
  const double k = 72 / call.units.perInch;
  return {box.x() * k, box.y() * k, box.width() * k, box.height() * k};
}

std::vector<Intruder> IntrudersOf(const CallLog& log, const SpreadEdges& e) {
  const double from = e.centre - 30 + 0.5, to = e.centre + 30 - 0.5;
  std::vector<Intruder> found;
  int side = 0;
  for (const RecordedCall& call : log) {
    if (call.op == u"begin-page") ++side;
    bool inside = false;
    // Texts, and the boxes of the generation headers (not the white ground
    // every side is painted with first).
    const QRectF box = BoundsInPoints(call);
    // The fold's own texts (the generation 普通欧式 names under the volume)
    // stand wholly inside it in their face.
    if (call.op == u"text" && call.font.face == e.foldFace && box.left() >= from - 0.5 && box.right() <= to + 0.5)
      continue;
    if (call.op == u"text" || (call.op == u"rect" && call.fill != QColor(Qt::white))) {
      inside = (box.right() > from && box.left() < to) || box.left() < e.left || box.right() > e.right;
    } else if (call.op == u"line" && call.points.size() == 2 && call.points[0].x() == call.points[1].x()) {
      // The fold's own border lines stand on its edges, outside this range.
      const double x = call.points[0].x() * 72 / call.units.perInch;
      inside = x > from && x < to;
    }
    if (inside) found.push_back({side, call.Describe()});
  }
  return found;
}

class A3OuFoldBand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(folder.path()));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
    data.Config().m_nPrintPdf = 1;
    data.Tree().SelectItem(nullptr);
  }

  // The whole book in a style, with the headings the end-to-end pages type:
  // 普通设置 places the fold's fish tail and hall name by them. They are
  // emptied before the print, so what the band holds afterwards is the
  // members', the headers' and the separators', not the fold's own texts.
  std::vector<Intruder> Print(int style, int* sides) {
    A3OuOutputSettings settings;
    settings.tree = &data;
    settings.genealogyName = data.GenealogyName();
    settings.lowestGeneration = data.GetMinGene().toInt();
    settings.highestGeneration = data.GetMaxGene().toInt();
    settings.style = style;
    settings.LoadForm();
    const std::pair<int, const char*> headings[] = {
        {kA3OuBookName, "陈氏宗谱"}, {kA3OuVolume, "卷一"},         {kA3OuHallName, "颍川堂"},
        {kA3OuFrontDate, "甲子年续修"}, {kA3OuBackDate, "甲子年续修"}, {kA3OuAddress, "福建莆田"}};
    for (const auto& [id, text] : headings) settings.form.SetText(id, QString::fromUtf8(text));
    ApplyBuiltInA3OuPreset(settings);
    for (const auto& [id, text] : headings) settings.form.SetText(id, QString());

    auto log = std::make_shared<CallLog>();
    CPrintRX rx;
    rx.SetOutputFactory(
        [log](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<RecordingDevice>(log); });
    A3OuBookRun runs(rx, data);
    const BookRunRecord r = runs.PrintBook(settings);
    EXPECT_TRUE(r.printed) << r.message.toStdString();
    *sides = int(r.pages.size());
    const A3OuLayoutValues& v = settings.layout;
    const SpreadEdges edges{double(v.geometry.frontMargin + 8),
                            double(v.geometry.frontMargin + v.geometry.frameWidth + 12),
                            double(v.geometry.frontMargin + (v.geometry.frameWidth + 4) / 2 + 8),
                            A3OuFrameValuesOf(settings, data.Config(), true).dateFont};
    return IntrudersOf(*log, edges);
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  CTreeListData data;
};

// 普通欧式, 家族版式 and 世代版式: no side of the book has anything of a member
// or a generation header in its fold or over its side rules, whichever
// member ends just right of the fold or near the left edge.
TEST_F(A3OuFoldBand, NoSideOfTheBookPrintsIntoTheFoldOrOverTheFrame) {
  for (const int style : {0, 1, 2}) {
    int sides = 0;
    const std::vector<Intruder> found = Print(style, &sides);
    EXPECT_GT(sides, 1) << "style " << style;
    for (const Intruder& f : found)
      ADD_FAILURE() << "style " << style << " side " << f.side << ": " << f.what.toStdString();
  }
}

}  // namespace
