/*
 * Builds a small test genealogy whose texts are full of characters that print texts use as marks.
 * Make creates a database in the given folder, adds the names of Members as a single line of
 * descent, stores a memo with each, and saves the overview last. It switches the process-wide
 * working folder while it runs and puts the former one back at the end.
 */
#include "MarkCharactersGenealogy.h"

#include <gtest/gtest.h>

#include <map>

#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/OverviewText.h"

namespace {

const char* const kMemos[] = {
    "生于南安（T区）凤山村，任T3级技师。[甲辰]年迁居厦门。",
    "毕业于Amoy University化学系，电邮chen@example.com。",
    "号{讳}德明，见《黄氏族谱》卷#2，捐银$300。",
    "与John Smith & Sons合办商行，[乙巳]年歇业。",
    "T型街口旧宅一座，[丙午]年重修。",
    "字{仲}山，Xiamen University毕业。",
};

}  // namespace

QStringList MarkCharactersGenealogy::Members() {
  static const QString kGiven = QStringLiteral("始甲乙丙丁戊");
  QStringList names;
  for (const QChar given : kGiven) names << QStringLiteral("黄") + given;
  return names;
}

// The index wraps round the six memos, so 6 gives the first again; the six members each get their
// own.
QString MarkCharactersGenealogy::Memo(int k) { return QString::fromUtf8(kMemos[k % std::size(kMemos)]); }

QString MarkCharactersGenealogy::Overview() {
  return QStringLiteral(
      "黄氏世居江夏（T区），[甲辰]年续修族谱，T3级宗亲会主持，{讳}字辈依旧。\n"
      "宗亲会设于厦门&泉州两地，联络处@鼓浪屿。");
}

bool MarkCharactersGenealogy::Make(const QString& folder) {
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
      // The founder goes under the root and each later member under the one before, 黄甲 under 黄始,
      // which makes one member a generation.
      TreeItem* parent = k == 0 ? data.Tree().GetRootItem()
                                : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), names.at(k - 1));
      made = parent != nullptr;
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      data.Tree().SelectItem(parent);
      made = data.AddMember(names.at(k), 0);
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      std::map<QString, QString> fields{{"memo", Memo(k)}};
      // Only the founder is given a generation number.
      if (k == 0) fields["gene"] = QStringLiteral("1");
      made = SaveTypedFields(data, names.at(k), fields);
    }
    if (made) made = SaveOverviewText(Name(), Overview());
    EXPECT_TRUE(made) << "the overview";
  }
  // Reached after a failure too, since the steps above break out of the loop instead of returning;
  // the former folder is thus restored either way.
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
