/*
 * Shows one member's pictures by name and deletes the chosen one. Refill is the only place that
 * fills the list; it runs when the window opens and after each successful deletion, so the list is
 * read anew rather than edited in place.
 */
#include "tree/MemberPicturesDialog.h"

#include <QListWidget>

#include "app/Colours.h"
#include "platform/MessageService.h"
#include "store/MemberPictures.h"
#include "store/QXDataBase.h"

namespace {

DialogTemplate PicturesTemplate() {
  DialogTemplate t;
  t.resourceId = 170;
  t.caption = QStringLiteral("图形语音资料");
  t.cx = 220;
  t.cy = 160;
  t.fontFace = QStringLiteral("MS Shell Dlg");
  t.controls = {
      {-1, ControlKind::Static, QStringLiteral("族人图片"), 10, 8, 120, 10, 0},
      {CDialog9::kList, ControlKind::ListBox, {}, 10, 20, 200, 110, 0},
      {CDialog9::kDelete, ControlKind::VxButton, QStringLiteral("删除"), 40, 138, 56, 16, 0},
      {2, ControlKind::VxButton, QStringLiteral("退出"), 124, 138, 56, 16, 0},
  };
  return t;
}

}  // namespace

CDialog9::CDialog9(QWidget* parent) : CDialogBase(PicturesTemplate(), parent) {
  SetBackgroundColour(colours::kFace);
}

// Reads the member's name and genealogy, so the owner must set both before opening the window.
bool CDialog9::OnInitDialog() {
  if (!m_strMemberName.isEmpty())
    setWindowTitle(QStringLiteral("图形语音资料 - ") + m_strMemberName);
  Refill();
  return true;
}

void CDialog9::Refill() {
  auto* list = Item<QListWidget>(kList);
  // Cleared before anything can return, so a missing name or a failed listing shows an empty list
  // rather than old entries.
  list->clear();
  if (m_strGenealogy.isEmpty() || m_strMemberName.isEmpty()) return;
  if (const std::optional<QStringList> names = ListMemberPictures(m_strGenealogy, m_strMemberName))
    list->addItems(*names);
}

QStringList CDialog9::ListedPictures() const {
  QStringList names;
  const auto* list = Item<QListWidget>(kList);
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

void CDialog9::OnCommand(int id) {
  if (id != kDelete) return;
  const QListWidgetItem* chosen = Item<QListWidget>(kList)->currentItem();
  if (!chosen) return;
  // On failure the list is left alone and the entry can be tried again. After a success Refill
  // deletes the items, so `chosen` must not be used beyond that call.
  if (!DeleteMemberPicture(m_strGenealogy, m_strMemberName, chosen->text())) {
    ShowWriteFailure();
    return;
  }
  ShowMessage(QStringLiteral(" 删除成功 ！   "));
  Refill();
}
