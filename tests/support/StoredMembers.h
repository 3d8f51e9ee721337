#pragma once
// Members added to an open genealogy as the member page adds them: each
// under its parent (the genealogy's name for a top member), selected in the
// tree first. Header only: the tests that use it link the store already.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "store/TreeListData.h"

// (parent, name) pairs in order, each a man; the last parent stays selected.
inline void AddStoredMembers(CTreeListData& tree,
                             std::initializer_list<std::pair<const char*, const char*>> members) {
  for (const auto& [parent, name] : members) {
    const QString p = QString::fromUtf8(parent);
    TreeItem* item = p == tree.GenealogyName() ? tree.Tree().GetRootItem()
                                               : tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), p);
    ASSERT_NE(item, nullptr) << parent;
    tree.Tree().SelectItem(item);
    ASSERT_TRUE(tree.AddMember(QString::fromUtf8(name), 0)) << name;
  }
}
