/*
 * Drives the two network dialogs, upload and download, over one shared base. The base lays out and
 * fills the connection edits, connects, and reads the genealogy names into the combo box through
 * session_; each derived class supplies its template, its NetDatabase value and OnTransfer. A
 * transfer uses the session together with whatever name stands in the combo box, picked or typed.
 */
#include "exchange/dialog/DialogInternet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "booktext/PrintSetMap.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDownload.h"
#include "exchange/NetUpload.h"
#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The connection group and the genealogy row, as both dialogs lay them out.
std::vector<ControlEntry> CommonControls(const char* nameLabel, int width) {
  std::vector<ControlEntry> c;
  // Sizes follow the dialog width: at 322 the edits are 162 wide and end at x 232, ten units left
  // of the buttons at 242. The four rows start at y 20, 38, 56 and 74 and so stay inside this box,
  // which ends at 105.
  c.push_back({-1, ControlKind::GroupBox, U("数据库连接"), 7, 7, width - 14, 98, 0});
  const std::pair<const char*, int> edits[] = {{nameLabel, CDialogInternet::kNameEdit},
                                               {"服务器地址", CDialogInternet::kServerEdit},
                                               {"用户名", CDialogInternet::kUserEdit},
                                               {"密码", CDialogInternet::kPasswordEdit}};
  int y = 20;
  for (const auto& [label, id] : edits) {
    c.push_back(Text(U(label), 16, y + 2, 50, 8));
    c.push_back(Edit(id, 70, y, width - 160, 12));
    y += 18;
  }
  c.push_back(Push(CDialogInternet::kConnectButton, U("连接数据库"), width - 80, 20, 0, 60, 14));
  c.push_back(Text(U("家谱名称"), 16, 116, 50, 8));
  c.push_back(Combo(CDialogInternet::kGenealogyCombo, 70, 114, width - 160, 120));
  c.push_back(Push(CDialogInternet::kReadButton, U("读取家谱"), width - 80, 113, 0, 60, 14));
  return c;
}

DialogTemplate UploadTemplate() {
  std::vector<ControlEntry> c = CommonControls("数据源名称", 322);
  c.push_back(Check(CDialogInternet::kNoPicturesCheck, U("取消图形"), 70, 136, 60, 10));
  c.push_back(Push(CDialogInternet::kTransferButton, U("导进数据库"), 70, 190, kDefault, 60, 14));
  c.push_back(Push(CDialogInternet::kSaveButton, U("保存数据"), 140, 190, 0, 60, 14));
  c.push_back(Push(2, U("退出"), 242, 190, 0, 60, 14));
  return Template(264, U("网络数据库"), 322, 215, std::move(c));
}

DialogTemplate DownloadTemplate() {
  std::vector<ControlEntry> c = CommonControls("数据库名称", 315);
  c.push_back(Push(CDialogInternet::kTransferButton, U("导进数据库"), 70, 168, kDefault, 60, 14));
  c.push_back(Push(3, U("退出"), 235, 168, 0, 60, 14));
  return Template(267, U("Dialog"), 315, 193, std::move(c));
}

}  // namespace

CDialogInternet::CDialogInternet(const DialogTemplate& dialogTemplate, NetDatabase which,
                                 QWidget* parent)
    : CFeatureDialog(dialogTemplate, parent), session_(which, TheNetConnection()) {}

bool CDialogInternet::OnInitDialog() {
  if (auto* password = Item<QLineEdit>(kPasswordEdit)) password->setEchoMode(QLineEdit::Password);
  if (auto* combo = Item<QComboBox>(kGenealogyCombo)) {
    combo->setEditable(true);
    // Pressing Return on a typed name does not add it to the list, yet the name still counts,
    // because GenealogyText() reads the edit text.
    combo->setInsertPolicy(QComboBox::NoInsert);
  }
  const NetEdits edits = session_.ReadEdits();
  SetDlgItemText(kNameEdit, edits.name);
  SetDlgItemText(kServerEdit, edits.server);
  SetDlgItemText(kUserEdit, edits.user);
  SetDlgItemText(kPasswordEdit, edits.password);
  return true;
}

QString CDialogInternet::GenealogyText() const {
  const auto* combo = Item<QComboBox>(kGenealogyCombo);
  return combo ? combo->currentText() : QString();
}

void CDialogInternet::SetGenealogyText(const QString& text) {
  if (auto* combo = Item<QComboBox>(kGenealogyCombo)) combo->setEditText(text);
}

void CDialogInternet::OnCommand(int id) {
  switch (id) {
    case kConnectButton: OnConnect(); break;
    case kReadButton: OnReadGenealogies(); break;
    case kTransferButton: OnTransfer(); break;
    // Id 3 is the exit button of the download template; the upload template gives its exit button
    // id 2, which this switch leaves alone.
    case 3: EndDialog(IDCANCEL_RESULT); break;
    default: break;  // 保存数据 does nothing
  }
}

void CDialogInternet::OnConnect() {
  // Must be read before Connect(), since afterwards an old connection could not be told from a new
  // one. The caption changes only when this click made the connection.
  const bool was = session_.Connected();
  const bool ok = session_.Connect({GetDlgItemText(kNameEdit), GetDlgItemText(kServerEdit),
                                    GetDlgItemText(kUserEdit), GetDlgItemText(kPasswordEdit)});
  if (ok && !was) SetDlgItemText(kConnectButton, QStringLiteral("连接数据库成功"));
}

void CDialogInternet::OnReadGenealogies() {
  auto* combo = Item<QComboBox>(kGenealogyCombo);
  // A failed read leaves the list and the typed name untouched; after a successful one clear()
  // drops both.
  if (!session_.ReadGenealogies() || !combo) return;
  combo->clear();
  combo->addItems(session_.ComboNames());
  if (combo->count() > 0) combo->setCurrentIndex(0);
}

CDialogInternet_1::CDialogInternet_1(QWidget* parent)
    : CDialogInternet(UploadTemplate(), NetDatabase::First, parent) {}

void CDialogInternet_1::OnTransfer() {
  // Stands in when no tree is attached, so the upload still runs; being static, it outlives the
  // call. The check box means "without pictures", hence the negated last argument.
  static const CTreeListData noGenealogy;
  UploadPageRecords(Session(), GenealogyText(), thePrintSetMap,
                    m_pTreeList ? *m_pTreeList : noGenealogy, !IsDlgButtonChecked(kNoPicturesCheck));
}

CDialogInternet_2::CDialogInternet_2(QWidget* parent)
    : CDialogInternet(DownloadTemplate(), NetDatabase::Second, parent) {}

void CDialogInternet_2::OnTransfer() {
  // Unlike the upload, the download writes into the tree and cannot run without one.
  if (!m_pTreeList) return;
  // The download stands first in the condition so that it runs even when no callback is set; the
  // callback follows only a true result.
  if (DownloadGenealogy(Session(), GenealogyText(), *m_pTreeList) && m_onDownloaded)
    m_onDownloaded();
}
