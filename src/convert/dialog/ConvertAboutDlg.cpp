#include "convert/dialog/ConvertAboutDlg.h"

#include <QPushButton>

#include "convert/dialog/ConvertControls.h"
#include "convert/dialog/LinkLabel.h"
#include "platform/MessageService.h"

QString AboutLinks::OtherProgramName() { return QStringLiteral("族谱编印"); }
QString AboutLinks::OtherProgramPage() {
  return QStringLiteral("https://zh.wikipedia.org/wiki/族谱");
}
QString AboutLinks::WebAddress() { return QStringLiteral("zh.wikipedia.org/wiki/年号"); }
QString AboutLinks::WebPage() { return QStringLiteral("https://") + WebAddress(); }
QString AboutLinks::MailAddress() { return QStringLiteral("clanbook@example.org"); }

namespace {

DialogTemplate AboutTemplate() {
  using K = ControlKind;
  // The link texts are set at run time, so the table holds none.
  return ConvertTemplate(
      CConvertAboutDlg::IDD, QStringLiteral("关于纪年换算"), 235, 147,
      {
          {-1, K::Icon, {}, 11, 10, 21, 21},
          {-1, K::Static, QStringLiteral("纪年换算 1.0 版"), 40, 10, 119, 8},
          {-1, K::Static, QStringLiteral("公元25年至2050年的纪年互查"), 40, 25, 119, 8},
          {IDOK, K::PushButton, QStringLiteral("确定"), 178, 126, 50, 14, kDefault},
          {-1, K::EtchedLine, {}, 7, 43, 221, 1},
          {CConvertAboutDlg::IDC_LINK_PROGRAM, K::Link, {}, 75, 54, 98, 11},
          {CConvertAboutDlg::IDC_LINK_WEB, K::Link, {}, 75, 74, 153, 11},
          {CConvertAboutDlg::IDC_LINK_MAIL, K::Link, {}, 75, 94, 117, 11},
          {-1, K::Static, QStringLiteral("其它软件："), 24, 54, 47, 11},
          {-1, K::Static, QStringLiteral("欢迎访问："), 24, 74, 47, 11},
          {-1, K::Static, QStringLiteral("联 系 我："), 24, 94, 47, 11},
          {-1, K::EtchedLine, {}, 7, 114, 221, 1},
      });
}

}  // namespace

CConvertAboutDlg::CConvertAboutDlg(QWidget* parent)
    : CTemplateDialog(AboutTemplate(), parent, ConvertProgramControl) {
  const QString program = AboutLinks::OtherProgramName();
  const QString web = AboutLinks::WebAddress();
  const QString mail = AboutLinks::MailAddress();
  Link(IDC_LINK_PROGRAM)->setText(program);
  Link(IDC_LINK_WEB)->setText(web);
  Link(IDC_LINK_MAIL)->setText(mail);
  InitialiseLinks();
}

CLinkLabel* CConvertAboutDlg::Link(int id) const { return Item<CLinkLabel>(id); }

void CConvertAboutDlg::InitialiseLinks() {
  for (int id : {IDC_LINK_MAIL, IDC_LINK_PROGRAM, IDC_LINK_WEB}) Link(id)->PreSubclassWindow();
  const QList<QPair<int, QString>> targets = {
      {IDC_LINK_MAIL, QStringLiteral("mailto:") + AboutLinks::MailAddress()},
      {IDC_LINK_PROGRAM, AboutLinks::OtherProgramPage()},
      {IDC_LINK_WEB, AboutLinks::WebPage()},
  };
  for (const auto& [id, target] : targets) {
    CLinkLabel* link = Link(id);
    link->SetTarget(target);
    link->SetUnderlined(true);
    link->SetLinkCursor(QCursor(Qt::PointingHandCursor));
    link->SetFitToText(true);
  }
}
