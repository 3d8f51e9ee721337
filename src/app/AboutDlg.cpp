/*
 * Builds the about box from a table of controls, paints its title picture in code and carries out
 * its commands. The constructor hands the table to the base dialog and then adjusts single
 * controls, found by id or, where they have none of their own, by their position in the table.
 * OnInitDialog then sets the caption and the contact text, and OnCommand sends the user's choices
 * to the product page or to the upgrade. The upgrade ends by closing both this dialog and the main
 * window.
 */
#include "app/AboutDlg.h"

#include <QLabel>
#include <QPainter>

#include <QFileInfo>

#include "app/Colours.h"
#include "app/DialogJiapu.h"
#include "app/ExternalPrograms.h"
#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "app/MakerInfo.h"
#include "app/UrlOpener.h"
#include "platform/dialog/TemplateDialog.h"

namespace {

QString Dashes(int count) { return QString(count, QChar(0x2014)); }

// The rule's place in the template's table.
constexpr int kRuleIndex = 7;

DialogTemplate AboutTemplate() {
  DialogTemplate t;
  t.resourceId = 100;
  t.caption = QStringLiteral("关于族谱编印");
  t.cx = 318;
  t.cy = 190;
  t.pointSize = 9;
  // The order of the rows matters: several share the id -1, so the constructor reaches the picture
  // as row 3 and the rule as row 7, counted from 0. A row added or moved above them must be
  // matched there and in kRuleIndex.
  t.controls = {
      {CAboutDlg::kContact, ControlKind::Static, maker::kContactLine, 176, 72, 139, 8, 0},
      {1, ControlKind::VxButton, QStringLiteral("确定"), 250, 159, 44, 16, 0},
      {-1, ControlKind::Static, QStringLiteral("合作单位:") + maker::kPartner, 182, 25, 114, 8, 0},
      {-1, ControlKind::Picture, {}, 0, 0, 171, 190, 0},
      {-1, ControlKind::Static, QStringLiteral("windows 系列操作系统"), 183, 141, 72, 8, 0},
      {-1, ControlKind::Static, QStringLiteral("单机版本,自带数据库"), 183, 129, 65, 8, 0},
      {-1, ControlKind::Static, QStringLiteral("使用环境："), 183, 115, 35, 8, 0},
      {-1, ControlKind::Static, Dashes(18), 183, 101, 114, 8, 0},
      {-1, ControlKind::Static, QStringLiteral("协作单位:") + maker::kCollaborator, 182, 37, 114, 8, 0},
      {-1, ControlKind::Static, QString(14, u' ') + maker::kThirdOrganisation, 180, 47, 114, 8, 0},
      {CAboutDlg::kShopLink, ControlKind::Static, maker::kShopLinkText, 182, 88, 29, 9, kNotify},
      {CAboutDlg::kOverview, ControlKind::VxButton, QStringLiteral("软件概况"), 218, 85, 43, 13, 0},
      {CAboutDlg::kWebAddress, ControlKind::Static, QStringLiteral("官网:") + maker::kWebAddress, 176, 61,
       121, 8, 0},
      {CAboutDlg::kUnusedEdit, ControlKind::Edit, {}, 238, 115, 40, 14, kHidden},
      {CAboutDlg::kUpgrade, ControlKind::VxButton, QStringLiteral("软件升级"), 181, 159, 50, 16, kHidden},
  };
  return t;
}

}  // namespace

// Every main measure is a share of the given size, which must not be empty because a null pixmap
// cannot be painted on. The parts are painted from back to front: paper, frame, title, seal.
QPixmap AboutTitlePicture(const QSize& size) {
  QPixmap picture(size);
  const qreal w = size.width(), h = size.height();
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient paper(0, 0, 0, h);
  paper.setColorAt(0, QColor(253, 246, 228));
  paper.setColorAt(1, QColor(236, 214, 170));
  p.fillRect(picture.rect(), paper);
  // A double frame like a book's title slip.
  const qreal margin = qMin(w, h) * 0.05;
  p.setPen(QPen(QColor(140, 30, 30), 3));
  p.drawRect(QRectF(margin, margin, w - 2 * margin, h - 2 * margin));
  p.setPen(QPen(QColor(140, 30, 30), 1));
  p.drawRect(QRectF(margin + 7, margin + 7, w - 2 * margin - 14, h - 2 * margin - 14));
  // The title, written top to bottom.
  const QString name = QStringLiteral("族谱编印");
  // A cell is the square for one character, limited by the width or by the height left inside the
  // margins. At 300 by 400 the margin is 15, so the cell is the smaller of 66 and 340 / 4 = 85,
  // which is 66; the four cells then start at (400 - 264) / 2 = 68.
  const qreal cell = qMin(w * 0.22, (h - 4 * margin) / name.size());
  QFont title(QStringLiteral("楷体"));
  // A font's pixel size must be above zero, so a tiny picture still gets 8.
  title.setPixelSize(qMax(8, static_cast<int>(cell * 0.85)));
  p.setFont(title);
  p.setPen(QColor(40, 25, 15));
  const qreal column = w * 0.62;
  const qreal top = (h - cell * name.size()) / 2;
  for (int i = 0; i < name.size(); ++i)
    p.drawText(QRectF(column - cell / 2, top + i * cell, cell, cell), Qt::AlignCenter, name.mid(i, 1));
  // A red seal with the version.
  const qreal seal = cell * 1.05;
  // The seal stands left of the title, centred at 0.3 of the width against 0.62, and its lower
  // edge is level with the end of the last character.
  const QRectF sealRect(w * 0.3 - seal / 2, top + cell * name.size() - seal, seal, seal);
  p.setBrush(QColor(178, 34, 34));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(sealRect, seal / 10, seal / 10);
  QFont sealFont(QStringLiteral("楷体"));
  sealFont.setPixelSize(qMax(6, static_cast<int>(seal * 0.36)));
  p.setFont(sealFont);
  p.setPen(QColor(255, 240, 230));
  // Each line of the seal is centred in its own half: the rectangle loses its lower half here and
  // its upper half for the next line.
  p.drawText(sealRect.adjusted(0, 0, 0, -seal / 2), Qt::AlignCenter, QStringLiteral("宗谱"));
  p.drawText(sealRect.adjusted(0, seal / 2, 0, 0), Qt::AlignCenter, QStringLiteral("v1.0"));
  return picture;
}

CAboutDlg::CAboutDlg(QWidget* parent) : CDialogBase(AboutTemplate(), parent) {
  SetBackgroundColour(colours::kFace);
  if (auto* picture = qobject_cast<QLabel*>(ControlAt(3))) {
    // The picture is drawn at the label's own size, so it needs no stretching, which would blur
    // the text.
    picture->setScaledContents(false);
    picture->setPixmap(AboutTitlePicture(picture->size()));
  }
  if (auto* link = Item<QLabel>(kShopLink)) {
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(p);
  }
  // The rule of dashes is wider than its control in any face: it is condensed to fit.
  if (auto* rule = qobject_cast<QLabel*>(ControlAt(kRuleIndex))) FitTextToControl(*rule);
  // These controls are one line high, so a wrapped second line would fall outside them.
  if (auto* address = Item<QLabel>(kWebAddress)) address->setWordWrap(false);
  if (auto* contact = Item<QLabel>(kContact)) contact->setWordWrap(false);
}

bool CAboutDlg::OnInitDialog() {
  // Replaces the template's caption with the one the main window also carries.
  setWindowTitle(StartupCaption());
  SetDlgItemText(kContact, maker::kContactLine);
  ShowDlgItem(kUpgrade, false);
  return true;
}

void CAboutDlg::OnCommand(int id) {
  if (id == kOverview || id == kShopLink) OpenProductPage();
  if (id == kUpgrade) OnUpgrade();
}

void CAboutDlg::OnUpgrade() {
  CDialogJiapu ask(this);
  ask.m_mode = 3;
  ask.m_message = QStringLiteral("升级家谱程序, 升级前建议做下原来家谱程序备份");
  // Any answer but OK leaves the dialog open and starts nothing.
  if (ask.DoModal() != IDOK) return;
  const QString updater = ResolvePath(QStringLiteral(".\\tool\\update"));
  // The updater is started with its own folder as the working directory. A file that is absent or
  // not executable gets the same message as a failed start, and the program keeps running.
  if (!QFileInfo(updater).isExecutable() || !StartDetachedProgram(updater, QFileInfo(updater).absolutePath())) {
    ShowMessage(QStringLiteral("升级程序无法启动：tool/update"));
    return;
  }
  // The updater replaces the program's files: the program ends as the user
  // ends it, with its question and its saving, not under the open genealogy.
  QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
  // The modal dialog ends first, so that the main window's closing question does not come up
  // beneath it.
  EndDialog(IDOK_RESULT);
  if (mainWindow) mainWindow->close();
}

void CAboutDlg::OpenProductPage() { OpenExternalUrl(QUrl(maker::kProductPage)); }
