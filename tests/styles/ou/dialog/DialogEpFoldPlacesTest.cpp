// Dialog 249 "欧式输出" shows 鱼尾位置 and 堂号位置 where the print sets the
// fish tails: opened on a folder whose positions were placed for no
// headings (a new folder's 14 and 265) while the genealogy holds its
// headings, after a longer book name is typed, and after 普通设置 is chosen
// again, which then changes nothing. The print is recorded and its fish
// tails read back.
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "LayoutFormDialogFixture.h"
#include "PageLayout.h"
#include "WindowPrint.h"
#include "pages/LengthUnits.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"
#include "settings/PresetPrintValues.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/dialog/DialogEp.h"

namespace {

// Where a page's fish tails stand, points: the upper one's top and the
// lower one's foot (the first two black fills, which the frame draws before
// anything of the page's rows).
struct DrawnTails {
  int upper = -1;
  int lower = -1;
};

DrawnTails TailsOf(const LaidPage& page) {
  std::vector<const LaidFill*> fills;
  for (const LaidFill& fill : page.fills)
    if (fill.colour == Qt::black) fills.push_back(&fill);
  if (fills.size() < 2) return {};
  std::sort(fills.begin(), fills.end(), [](const LaidFill* a, const LaidFill* b) { return a->order < b->order; });
  const QRectF first = fills[0]->shape.boundingRect(), second = fills[1]->shape.boundingRect();
  return {qRound(std::min(first.top(), second.top())), qRound(std::max(first.bottom(), second.bottom()))};
}

class DialogEpFoldPlaces : public LayoutFormDialogFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PrintHeadings headings = ChenHeadings();
    headings.hallName = QStringLiteral("颍川堂");
    PrepareForm({.headings = headings, .withMember = true, .section = "EPRINT", .keyIni = OuKeyIni, .keys = {}});
    // key.ini as a new folder gets it: every form on its 普通设置, placed
    // for no headings; the open genealogy holds the heading sizes written.
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    ASSERT_EQ(Ini("GENE_HIGHT"), "14");
    ASSERT_EQ(Ini("TANGHIGHT"), "265");
    for (const PresetPrintValue& v : PresetHeadingPrintValues()) tree.Config().*v.held = QLatin1String(v.heldValue);
    tree.Config().m_nPrintPdf = 1;
    rx.SetOutputFactory(
        [this](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<RecordingDevice>(log); });
  }
  // Prints the book through the dialog's 打印输出: its first page's tails.
  DrawnTails PrintFromTheForm(CDialogEp& dialog) {
    log->clear();
    dialog.Item<QPushButton>(kOuContinuousPrint)->click();
    const std::vector<LaidPage> pages = LaidPages(*log);
    if (pages.empty()) return {};
    return TailsOf(pages.front());
  }
  // The form's positions as the points a print reads them as.
  static DrawnTails Shown(CDialogEp& dialog) {
    return {SuMillimetresToPoints(dialog.GetDlgItemText(kOuFishTailPos)),
            SuMillimetresToPoints(dialog.GetDlgItemText(kOuHallNamePos))};
  }

  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  CPrintRX rx;
};

TEST_P(DialogEpFoldPlaces, TheFormShowsWhereThePrintSetsTheFishTails) {
  OuBookRun runs(rx, tree);
  CDialogEp dialog;
  dialog.m_openSurface = [&](int) { return runs.OpenSurface(dialog.m_settings, false); };
  dialog.m_run = [&](int) { runs.RunPrepared(dialog.m_settings); };
  dialog.m_settings.style = GetParam();
  Open(dialog, 1, 5);

  // Positions placed for no headings would set 陈氏宗谱 over the fish tail:
  // the form opens on where the print puts it.
  EXPECT_NE(dialog.GetDlgItemText(kOuFishTailPos), "14");
  EXPECT_NE(dialog.GetDlgItemText(kOuHallNamePos), "265");
  const DrawnTails opened = Shown(dialog);
  DrawnTails printed = PrintFromTheForm(dialog);
  EXPECT_EQ(printed.upper, opened.upper);
  EXPECT_EQ(printed.lower, opened.lower);

  // A longer book name and hall name typed move them on.
  ASSERT_TRUE(FillDialogField(&dialog, QStringLiteral("家谱名称"), QStringLiteral("颍川陈氏大宗族谱")));
  ASSERT_TRUE(FillDialogField(&dialog, QStringLiteral("堂号"), QStringLiteral("颍川德星堂")));
  const DrawnTails typed = Shown(dialog);
  EXPECT_GT(typed.upper, opened.upper);
  EXPECT_LT(typed.lower, opened.lower);
  printed = PrintFromTheForm(dialog);
  EXPECT_EQ(printed.upper, typed.upper);
  EXPECT_EQ(printed.lower, typed.lower);

  // 普通设置 chosen again changes neither.
  const QString fish = dialog.GetDlgItemText(kOuFishTailPos), hall = dialog.GetDlgItemText(kOuHallNamePos);
  emit dialog.Item<QComboBox>(kOuPresetCombo)->activated(0);
  EXPECT_EQ(dialog.GetDlgItemText(kOuFishTailPos), fish);
  EXPECT_EQ(dialog.GetDlgItemText(kOuHallNamePos), hall);
  printed = PrintFromTheForm(dialog);
  EXPECT_EQ(printed.upper, typed.upper);
  EXPECT_EQ(printed.lower, typed.lower);
}

// 普通欧式, 世代版式 (the family frames) and 表格世代 (the table frame, whose
// foot lies lower).
INSTANTIATE_TEST_SUITE_P(Styles, DialogEpFoldPlaces, ::testing::Values(0, 7, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return "Style" + std::to_string(info.param); });

}  // namespace
