/*
 * Builds the window of the five-generation print manager from a table of controls and turns its
 * buttons into calls on the manager it owns. A command first copies the edit fields into the
 * manager's headings; the four page commands then go on only if the manager has no refusal to
 * report. The manager chooses the page, and the dialog draws it into an image shown in a label,
 * while printed pages go to the separate surface held in printer_. The opener builds the dialog
 * for a genealogy's generation range and runs it modally, optionally with a callback that works it
 * and then closes it.
 */
#include "pageindex/dialog/DialogPrint2.h"

#include <QListWidget>
#include <QTimer>
#include <algorithm>

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"
#include "print/ImageDevice.h"
#include "store/TreeListData.h"

using namespace tpl;

namespace {

// The exit number 2 is also the literal that the opener sends to close the dialog, so the two must
// change together.
enum FiveGenControl {
  kFiveGenFirstPage = 32948,
  kFiveGenNextPage = 32949,
  kFiveGenPrintPage = 1014,
  kFiveGenContinuous = 32950,
  kFiveGenExit = 2,
  kFiveGenHall = 1213,
  kFiveGenAddress = 1214,
  kFiveGenDate = 1215,
  kFiveGenTitleSize = 1216,
  kFiveGenBodySize = 1217,
  kFiveGenLayoutList = 1210,
};

QString FiveGenText(const char* text) { return QString::fromUtf8(text); }

DialogTemplate FiveGenerationTemplate() {
  std::vector<ControlEntry> c;
  c.push_back(Push(kFiveGenFirstPage, FiveGenText("显示首页"), 380, 10, kDefault, 60));
  c.push_back(Push(kFiveGenNextPage, FiveGenText("显示下一页"), 380, 30, kDisabled, 60));
  c.push_back(Push(kFiveGenPrintPage, FiveGenText("打印当前页"), 380, 50, 0, 60));
  c.push_back(Push(kFiveGenContinuous, FiveGenText("连续打印"), 380, 70, 0, 60));
  c.push_back(Push(kFiveGenExit, FiveGenText("退出"), 380, 90, 0, 60));
  // The five rows start at 120, 138, 156, 174 and 192, which leaves y at 210; the hidden label and
  // list below are placed from that value, so adding a row moves them down too.
  int y = 120;
  for (const auto& [id, label] : {std::pair{kFiveGenHall, "堂号"}, std::pair{kFiveGenAddress, "地址"},
                                  std::pair{kFiveGenDate, "日期"}, std::pair{kFiveGenTitleSize, "标题大小"},
                                  std::pair{kFiveGenBodySize, "正文大小"}}) {
    // Two units lower than its field, so the label's 8 units sit in the middle of the field's 12.
    c.push_back(Text(FiveGenText(label), 380, y + 2, 40, 8));
    c.push_back(Edit(id, 422, y, 140, 12));
    y += 18;
  }
  c.push_back(Text(FiveGenText("本页为打印预览，不怎么正确，以实际打印输出为主"), 4, 366, 300, 8));
  // The layout list, hidden with its label: one entry, the family pages.
  c.push_back(Text(FiveGenText("打印样式列表"), 380, y + 2, 60, 8, kHidden));
  c.push_back(ControlEntry{kFiveGenLayoutList, ControlKind::ListBox, QString(), 380, y + 12, 182, 30, kHidden});
  return Template(225, FiveGenText("打印管理"), 574, 380, std::move(c));
}

}  // namespace

CDialogPrint2::CDialogPrint2(const QString& genealogy, int startGene, int endGene, QWidget* parent)
    : CFeatureDialog(FiveGenerationTemplate(), parent), manager_(genealogy, startGene, endGene) {}

bool CDialogPrint2::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  SetDlgItemText(kFiveGenTitleSize, QStringLiteral("30"));
  SetDlgItemText(kFiveGenBodySize, QStringLiteral("30"));
  preview_ = new QLabel(this);
  // The preview area: the left part of the form, above its note.
  preview_->setGeometry(Units().ToPixels(4, 4, 366, 358));
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layouts = Item<QListWidget>(kFiveGenLayoutList);
  layouts->addItem(FiveGenText("五代苏式世代格式"));
  layouts->setCurrentRow(0);
  // Set directly because the selection signal is connected only afterwards: choosing row 0 above
  // does not reach OnSelectLayout, and the page buttons keep the states the template gave them.
  manager_.layout = 0;
  connect(layouts, &QListWidget::currentRowChanged, this, [this](int row) { OnSelectLayout(row); });
  return true;
}

void CDialogPrint2::OnSelectLayout(int row) {
  // Qt reports row -1 when the list has no current entry; the layout then stays as it was.
  if (row < 0) return;
  manager_.SelectLayout(row);
  // Off for either layout until ShowPreview has drawn a page and asked the manager whether another
  // follows.
  EnableDlgItem(kFiveGenNextPage, false);
  EnableDlgItem(kFiveGenFirstPage, row == 0);
}

void OpenFiveGenerationPrintManager(const CTreeListData& tree, QWidget* parent,
                                    const std::function<void(CDialogPrint2&)>& whileOpen) {
  const CTreeListData::GeneRange range = tree.GetGeneRange();
  CDialogPrint2 dialog(tree.GenealogyName(), range.lowest.toInt(), range.highest.toInt(), parent);
  // The timer fires only once DoModal runs its event loop. Capturing by reference holds because
  // this function does not return before DoModal does, and naming the dialog as context drops the
  // call if the dialog is gone.
  if (whileOpen)
    QTimer::singleShot(0, &dialog, [&dialog, &whileOpen] {
      whileOpen(dialog);
      dialog.SendCommand(2);  // 退出
    });
  dialog.DoModal();
}

void CDialogPrint2::ReadLayoutSettings() {
  FiveGenerationHeadings& h = manager_.headings;
  h.hallName = GetDlgItemText(kFiveGenHall);
  h.address = GetDlgItemText(kFiveGenAddress);
  h.date = GetDlgItemText(kFiveGenDate);
  // Text that is not a whole number becomes 0, and that 0 is what the refusal check in OnCommand
  // gets to judge.
  h.titleSize = GetDlgItemText(kFiveGenTitleSize).toInt();
  h.bodySize = GetDlgItemText(kFiveGenBodySize).toInt();
}

void CDialogPrint2::ShowPreview() {
  // The preview is drawn at the window's resolution, as on its own device
  // context; only a window too small for the page shrinks it to fit.
  const int windowDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  constexpr double kPreviewWidth = 380, kPreviewHeight = 440;
  // The resolution at which 380 by 440 points just fill the label, taking the tighter direction. A
  // label of 285 by 440 pixels gives 54 and 72, so 54 is used; one of 570 by 880 gives 108 and
  // 144, and a 96 dpi window then keeps its 96.
  const int fitting =
      preview_ ? int(std::min(preview_->width() * 72 / kPreviewWidth, preview_->height() * 72 / kPreviewHeight))
               : windowDpi;
  const int dpi = std::max(1, std::min(windowDpi, fitting));
  ImageDevice device(dpi, QColor(248, 214, 163));
  // On failure the earlier preview and the state of the next-page button stay as they are.
  if (!device.BeginPage(QSizeF(kPreviewWidth, kPreviewHeight))) return;
  CPrintRX rx;
  rx.AttachDC(&device);
  rx.dpi = rx.dpiY = 72;
  manager_.DrawPreview(rx, dpi);
  device.EndPage();
  if (preview_ && !device.pages().empty()) preview_->setPixmap(QPixmap::fromImage(device.pages().back()));
  EnableDlgItem(kFiveGenNextPage, manager_.NextPageEnabled());
}

QImage CDialogPrint2::PreviewImage() const {
  return preview_ && !preview_->pixmap().isNull() ? preview_->pixmap().toImage() : QImage();
}

void CDialogPrint2::OnCommand(int id) {
  // Must come before the refusal check, which would otherwise judge the sizes of the previous
  // command.
  ReadLayoutSettings();
  // A size the pages cannot set is refused before a page is shown or printed.
  if (id == kFiveGenFirstPage || id == kFiveGenNextPage || id == kFiveGenPrintPage || id == kFiveGenContinuous)
    if (const QString refusal = manager_.Refusal(); !refusal.isEmpty()) {
      ShowMessage(refusal);
      return;
    }
  switch (id) {
    case kFiveGenFirstPage: manager_.ShowFirstPage(); ShowPreview(); break;
    case kFiveGenNextPage: manager_.ShowNextPage(); ShowPreview(); break;
    case kFiveGenPrintPage: manager_.PrintCurrentPage(printer_); break;
    case kFiveGenContinuous: manager_.PrintContinuous(printer_); ShowPreview(); break;
    default: break;
  }
}
