#pragma once
#include <QString>

#include "store/TreeListData.h"

// A small genealogy held in memory: the member tree's items, the member and
// spouse maps, as loading a genealogy leaves them (details shown). Members
// are added under their parent in the order given.
class MiniGenealogy {
 public:
  explicit MiniGenealogy(const QString& name = QStringLiteral("陈氏")) {
    tree.m_strGenealogy = name;
    TreeItem* root = tree.Tree().InsertItem(name, kImageMale, kImageFemale, nullptr);
    root->memberId = -1;
    tree.theMemberNodeMap[-1] = root;
  }

  // Adds a member under `parent` (the genealogy's name for a top member);
  // its father or mother is the parent as a new member gets it.
  struInfo& Add(const QString& name, const QString& sex, const QString& parent,
                const QString& otherParent = QString()) {
    const int id = ++lastId_;
    const struInfo* p = tree.FindMember(parent);
    TreeItem* parentItem = tree.theMemberNodeMap[p ? p->id.toInt() : -1];
    TreeItem* item = tree.Tree().InsertItem(name + QStringLiteral("[][世][][~]"),
                                            sex == u"男" ? kImageMale : kImageFemale, kImageSelected,
                                            parentItem);
    item->memberId = id;
    tree.theMemberNodeMap[id] = item;
    struInfo r;
    r.id = QString::number(id);
    r.upid = p ? p->id : QStringLiteral("-1");
    r.name = name;
    r.up = parent;
    r.sex = sex;
    r.upsex = p ? p->sex : QStringLiteral("男");
    if (r.upsex == u"女") {
      r.mother = parent;
      r.father = otherParent;
    } else {
      r.father = parent;
      r.mother = otherParent;
    }
    return tree.theMemberMap[name] = r;
  }

  struInfo& AddSpouse(const QString& member, const QString& spouse, const QString& order) {
    struInfo s;
    s.name = spouse;
    s.husband = member;
    s.marrylist = order;
    auto& list = tree.theSpouseMap[member];
    list.push_back(s);
    return list.back();
  }

  // The spouse, children and date words the biography tests compose with:
  // 配 / 适, "生二子：" lists, 生于 and 卒于.
  void UseBiographyWords() {
    tree.m_strWifeWord = QStringLiteral("配");
    tree.m_strHusbandWord = QStringLiteral("适");
    tree.Config().m_strSpouseNameMark = QStringLiteral("，");
    tree.Config().m_strSpouseEndMark = QStringLiteral("。");
    tree.Config().m_strSon = QStringLiteral("1");
    tree.Config().m_strWifeList = QStringLiteral("0");
    tree.Config().m_strBrotherSeparator = QStringLiteral("、");
    tree.SplitChildrenLabel(QStringLiteral("生*子"));
    tree.Config().m_strSonsAfterMark = QStringLiteral("：");
    tree.Config().m_strBrothersAfterMark = QStringLiteral("，");
    tree.Config().m_strBirthDateLabel = QStringLiteral("生于");
    tree.Config().m_strMemorialDateLabel = QStringLiteral("卒于");
  }

  void Select(const QString& name) {
    tree.Tree().SelectItem(name.isEmpty() ? nullptr
                                          : tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), name));
  }

  // The printed field list, one row per key: key, separator, tab.
  void Fields(std::initializer_list<std::tuple<const char*, const char*, const char*>> rows) {
    tree.m_printFields.clear();
    int n = 0;
    for (const auto& [key, inter, tab] : rows)
      tree.m_printFields.push_back({QString::fromUtf8(key), QString::number(++n), QString::fromUtf8(inter),
                                    QString::fromUtf8(tab)});
  }

  CTreeListData tree;

 private:
  int lastId_ = 0;
};
