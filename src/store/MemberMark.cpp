/*
 * Keeps one marked member at a time and swaps tree pictures to show it. The stored name is the
 * only state; each operation looks the item up again by that name before touching its pictures.
 */
#include "store/MemberMark.h"

#include "platform/MessageService.h"
#include "store/TreeListData.h"

namespace {

bool CheckGenealogyOpen(const CTreeListData& tree) {
  if (tree.IsGenealogyOpen()) return true;
  ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

}  // namespace

void CMemberMark::RestorePictures(CTreeListData& tree, TreeItem* item) const {
  const QString name = tree.GetItemMemberName(item->text);
  // Any sex text other than m_strMale, an empty one included, gets the female picture.
  tree.Tree().SetItemImage(item, tree.GetMemberSex(name) == tree.m_strMale ? kImageMale : kImageFemale,
                           kImageSelected);
}

void CMemberMark::MarkSelected(CTreeListData& tree) {
  if (!CheckGenealogyOpen(tree)) return;
  TreeItem* selected = tree.Tree().GetSelectedItem();
  if (!selected || selected->text == tree.GenealogyName()) return;
  // The old mark is undone before the new one is drawn. In the other order, marking the same
  // member twice would leave it with its ordinary pictures.
  if (!marked_.isEmpty())
    if (TreeItem* old = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), marked_))
      RestorePictures(tree, old);
  tree.Tree().SetItemImage(selected, kImageMarked, kImageMarked);
  marked_ = tree.GetItemMemberName(selected->text);
}

void CMemberMark::ReturnToMark(CTreeListData& tree) {
  if (!CheckGenealogyOpen(tree)) return;
  if (marked_.isEmpty()) return;
  TreeItem* item = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), marked_);
  if (!item) return;
  RestorePictures(tree, item);
  tree.Tree().SelectItem(item);
  marked_.clear();
}

void CMemberMark::RedrawMark(CTreeListData& tree) const {
  if (marked_.isEmpty()) return;
  if (TreeItem* item = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), marked_))
    tree.Tree().SetItemImage(item, kImageMarked, kImageMarked);
}
