/*
 * Builds a genealogy database in a folder as one unbroken line of descent, each member added under
 * the one before and then given a memo. The database layer works on the current working folder, so
 * connections are closed before the folder is switched and again before it is switched back.
 */
#include "PhoneLineGenealogy.h"

#include <gtest/gtest.h>

#include <map>

#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

QStringList PhoneLineGenealogy::Members() {
  // One character a generation: the string must hold at least Generations() of them, all
  // different, as parents are looked up by name.
  static const QString kGiven = QStringLiteral("始甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌");
  QStringList names;
  for (int k = 0; k < Generations(); ++k) names << QStringLiteral("王") + kGiven.at(k);
  return names;
}

bool PhoneLineGenealogy::Make(const QString& folder) {
  static const QString kLead = QStringLiteral("早年就读于泉州培元中学毕业后赴厦门大学攻读经济");
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    const QStringList names = Members();
    for (int k = 0; made && k < names.size(); ++k) {
      TreeItem* parent = k == 0 ? data.Tree().GetRootItem()
                                : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), names.at(k - 1));
      made = parent != nullptr;
      EXPECT_TRUE(made) << names.at(k).toStdString();
      // Leaves only the loop, so the closing and the folder's return below still run.
      if (!made) break;
      data.Tree().SelectItem(parent);
      made = data.AddMember(names.at(k), 0);
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      // The lead grows from one character at k = 0 to 22 at k = 21; kLead must be at least that
      // long, or the last memos would stop shifting.
      std::map<QString, QString> fields{{"memo", kLead.left(k + 1) + u'，' + Sentences()}};
      if (k == 0) fields["gene"] = QStringLiteral("1");
      made = SaveTypedFields(data, names.at(k), fields);
    }
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
