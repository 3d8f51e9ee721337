/*
 * Extends the shared chart dialog with three groups, a layout picture and a second way to finish.
 * The template is adjusted before the base constructor builds the widgets from it, and the picture
 * is loaded into its label afterwards. Both ways out fill m_values from form_ through
 * PrintSettingsOf, whose second argument tells the opener which was used.
 */
#include "settings/dialog/DialogGenePrint.h"

#include <QLabel>

#include "pages/LayoutRefusal.h"
#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "platform/dialog/TemplateControls.h"
#include "settings/ChartFormLayouts.h"

namespace {

DialogTemplate GenePrintTemplate() {
  DialogTemplate t = ChartSettingsTemplate(
      ChartPrintFormLayout(), 246, QStringLiteral("世系打印设置"), CDialogGenePrint::IDC_PRESETS, true,
      {QStringLiteral("1、选择上述按钮，打开世系图 2、展开世系图 3、打印世系图。"),
       QStringLiteral("展开世系图后需要拖拉左边树图的边框显示全世系图"),
       QStringLiteral("在展开世系图上选择某一族，并将族人展开打印 ")},
      {{CDialogGenePrint::IDC_SPACING_GROUP, QStringLiteral("间距设置"), {1228, 1229, 1232, 1247, 1226, 1234, 1241}},
       {CDialogGenePrint::IDC_SPOUSE_RANK_GROUP, QStringLiteral("配偶排行设置"), {1237, 1236, 1218, 1238, 1211, 1239, 1213}},
       {CDialogGenePrint::IDC_FRAME_GROUP, QStringLiteral("打印边框"), {1214, 1445, 1216}}});
  // Added after the layout is done, so it takes no space there.
  ControlEntry graphic = tpl::Flat(CDialogGenePrint::IDC_PRINT_GRAPHIC, QStringLiteral("打印图形"), 0, 0);
  graphic.style |= kHidden;
  t.controls.push_back(graphic);
  // The picture of a chart's layout stands at the top left, the form below it.
  constexpr int kPictureWidth = 160, kPictureHeight = 75, kPictureGap = 4;
  // Moves the visible controls down by 75 + 4 = 79, so the preset row goes from 7 to 86. The
  // picture is added after this loop and so keeps its place at 4, ending at 79. The dialog's
  // height grows by the same 79.
  for (ControlEntry& control : t.controls)
    if (!(control.style & kHidden)) control.y += kPictureHeight + kPictureGap;
  t.controls.push_back({CDialogGenePrint::IDC_LAYOUT_PICTURE, ControlKind::Picture, {}, 4, 4, kPictureWidth,
                        kPictureHeight, 0});
  t.cy += kPictureHeight + kPictureGap;
  return t;
}

}  // namespace

CDialogGenePrint::CDialogGenePrint(QWidget* parent)
    : CChartSettingsDialog(ChartPrintFormLayout(), GenePrintTemplate(), IDC_PRESETS, parent) {
  const QImage picture(ResolvePath(QStringLiteral(".\\res\\世系图示.png")));
  // When the image cannot be loaded the label stays empty and the dialog works without it.
  if (!picture.isNull()) Item<QLabel>(IDC_LAYOUT_PICTURE)->setPixmap(QPixmap::fromImage(picture));
}

void CDialogGenePrint::TakeValues() { m_values = PrintSettingsOf(form_, 0); }

bool CDialogGenePrint::AcceptsValues() {
  if (!m_refusedField) return true;
  // Asks with the same conversion, kind 0, that TakeValues uses, so the values judged are those
  // the opener would get. OnOK has already read the widgets into form_.
  const QString field = m_refusedField(PrintSettingsOf(form_, 0));
  if (field.isEmpty()) return true;
  // Said before the print dialog, and the refused value is not stored:
  // every later print would be refused with it.
  ShowMessage(LayoutRefusalOf(field), AppTitle(), MessageIcon::Warning);
  return false;
}

void CDialogGenePrint::OnCommand(int id) {
  // The other ids, such as the preset buttons, are left to the base.
  if (id != IDC_PRINT_GRAPHIC) return CChartSettingsDialog::OnCommand(id);
  // Hands the chart what OK would compute, writing nothing.
  ReadForm();
  m_values = PrintSettingsOf(form_, 2);
  // Ends with the same result as OK, so the opener tells the two apart by printKind: 2 here, 0
  // from TakeValues.
  EndDialog(IDOK_RESULT);
}
