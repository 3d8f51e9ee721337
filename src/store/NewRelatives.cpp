// Where the member page's 增加兄弟 and 增加子女 put the new member: beside
// the selected member (under its parent) or below it.
#include "platform/MessageService.h"
#include "store/TreeListData.h"

namespace {

void WarnRelatives(const char* text) {
  ShowMessage(QString::fromUtf8(text), QStringLiteral("提示"), MessageIcon::Warning);
}

}  // namespace

// Gives the item and name to add under, or nothing once a warning has been shown: the comma
// operator runs the warning and then yields nullopt.
std::optional<CTreeListData::NewMemberParent> CTreeListData::ParentForNewRelative(
    Relative relative) const {
  if (!IsGenealogyOpen()) return WarnRelatives("请先选择族人   !"), std::nullopt;
  TreeItem* selected = m_tree.GetSelectedItem();
  NewMemberParent parent;
  if (relative == Relative::Brother) {
    // The root item has no parent, so a brother for the genealogy itself is refused just like an
    // empty selection.
    if (!selected || !selected->parent) return WarnRelatives("请先在树上选择族人   !"), std::nullopt;
    parent.item = selected->parent;
    parent.name = parent.item->text == m_strGenealogy ? m_strGenealogy
                                                      : GetItemMemberName(parent.item->text);
    parent.saveShownMember = true;
    return parent;
  }
  // A child needs no selection: without one it goes directly under the genealogy's root.
  if (!selected) {
    parent.item = GenealogyRootItem();
    parent.name = m_strGenealogy;
    return parent;
  }
  if (selected->text == m_strGenealogy) {
    parent.item = selected;
    parent.name = m_strGenealogy;
    return parent;
  }
  parent.item = selected;
  parent.name = GetItemMemberName(selected->text);
  parent.saveShownMember = true;
  return parent;
}

// The shown member is saved before the dialog opens, so that save has already run when the user
// cancels. Cancelling returns false and adds nobody.
bool CTreeListData::AddRelative(Relative relative, QString* storedName) {
  const std::optional<NewMemberParent> parent = ParentForNewRelative(relative);
  if (!parent) return false;
  if (parent->saveShownMember) SaveShownMember();
  QString name;
  int sexChoice = 0;
  if (!RunNewMemberDialog(parent->name, name, sexChoice)) return false;
  // A name already taken is marked without a question.
  return AddMemberUnder(parent->item, parent->name, name, sexChoice, storedName, TakenName::Mark);
}
