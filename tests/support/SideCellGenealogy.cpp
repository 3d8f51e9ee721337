#include "SideCellGenealogy.h"

#include <gtest/gtest.h>

#include <map>

#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

QStringList SideCellGenealogy::Members() {
  static const QString kGiven = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬东南西北金木水火土日月星云");
  QStringList names{Founder()};
  for (const QChar given : kGiven) names << QStringLiteral("欧阳文") + given;
  return names;
}

bool SideCellGenealogy::Make(const QString& folder) {
  static const QString kBiography = QStringLiteral(
      "早年就读于泉州培元中学毕业后赴厦门大学攻读经济学后任教于集美学校历任教务主任校长等职热心宗族事务主持续修族谱捐资修建宗祠");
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
    for (qsizetype k = 0; made && k < names.size(); ++k) {
      TreeItem* parent = k == 0 ? data.Tree().GetRootItem()
                                : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), Founder());
      made = parent != nullptr;
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      data.Tree().SelectItem(parent);
      made = data.AddMember(names.at(k), 0);
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      std::map<QString, QString> fields;
      if (k == 0) {
        fields["gene"] = QStringLiteral("1");
      } else {
        fields["memo"] = kBiography.left((k - 1) % 11 == 10 ? 58 : 10) + u'。';
        fields["sename"] = QStringLiteral("文");
      }
      made = SaveTypedFields(data, names.at(k), fields);
    }
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
