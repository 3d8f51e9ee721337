/*
 * Builds a genealogy from one fixed table of people, with texts and dates computed from each row's
 * place. Create goes through the fixture cache, which calls Make only when it has no finished copy
 * or cannot use one. Make fills a database in the folder it is given, member by member in table
 * order. Members, Generations and Memos read the same table, so one index means the same person in
 * each list and in what Make stored.
 */
#include "FamilyTextGenealogy.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "FixtureCache.h"
#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

struct FamilyMember {
  const char16_t* name;
  const char16_t* parent;  // none: the founder
  int generation;
  bool wife;  // a wife of his own
  bool daughter = false;
};

// A parent has to stand above his children, because Make looks him up by name in the tree built so
// far; names must therefore also be unique. The generation is not worked out from the parent, so a
// new row needs one more than its parent's.
const FamilyMember kFamilyMembers[] = {
    {u"郑开元", nullptr, 1, true},   {u"郑承先", u"郑开元", 2, true}, {u"郑家兴", u"郑承先", 3, true},
    {u"郑家旺", u"郑承先", 3, true}, {u"郑世昌", u"郑家兴", 4, true}, {u"郑世荣", u"郑家兴", 4, false},
    {u"郑世华", u"郑家旺", 4, true}, {u"郑永安", u"郑世昌", 5, true}, {u"郑永平", u"郑世昌", 5, true},
    {u"郑永福", u"郑世荣", 5, false}, {u"郑秀兰", u"郑世华", 5, false, true}, {u"郑思远", u"郑永安", 6, true},
    {u"郑思明", u"郑永平", 6, true}, {u"郑思聪", u"郑永福", 6, false}, {u"郑德润", u"郑思远", 7, true},
    {u"郑德泽", u"郑思远", 7, false}, {u"郑德海", u"郑思明", 7, true}, {u"郑德山", u"郑思聪", 7, true},
    {u"郑文博", u"郑德润", 8, true}, {u"郑文轩", u"郑德泽", 8, false}, {u"郑文静", u"郑德海", 8, false, true},
    {u"郑文杰", u"郑德山", 8, true}, {u"郑立新", u"郑文博", 9, false}, {u"郑立强", u"郑文轩", 9, true},
    {u"郑立言", u"郑文杰", 9, false},
};

// The sentences of the biographies, each with what a family types: slash
// dates, Latin words, an e-mail address, numbers and brackets.
const char16_t* const kFamilySentences[] = {
    u"生于1952/3/5，",
    u"毕业于厦门大学（Amoy University）化学系。",
    u"曾任T3级工程师，",
    u"电话0594-2681357，手机13905941234。",
    u"邮箱zheng.lx@example.com。",
    u"师从John's Hopkins学派，",
    u"于2024/11/20迁居[甲辰]新宅，",
    u"乐善好施，捐资1,000元修桥铺路，",
    u"晚年居（T区）东岩村，享年83岁。",
};

// A member's biography: his sentences in an order and number his place
// draws, between fillers of 1 to 11 characters, from about fifty
// characters to more than four hundred.
QString FamilyMemoOf(int member) {
  static const QString kFiller = QStringLiteral("早年随父经商往来闽粤之间勤俭持家");
  // Member 3 gets 2 + 21 % 17 = 6 sentences: the first is number 3 after 5 filler characters, the
  // second number 5 after 8. Steps of two through nine sentences reach them all before one
  // repeats.
  const int n = int(std::size(kFamilySentences));
  const int count = 2 + (member * 7) % 17;
  QString text;
  for (int k = 0; k < count; ++k) {
    const int shift = (member * 5 + k * 3) % 11 + 1;
    text += kFiller.left(shift) + QString::fromUtf16(kFamilySentences[(member + k * 2) % n]);
  }
  return text + QStringLiteral("子孙繁衍。");
}

}  // namespace

QString FamilyTextGenealogy::Name() { return QStringLiteral("郑氏"); }
QString FamilyTextGenealogy::Founder() { return QStringLiteral("郑开元"); }

QStringList FamilyTextGenealogy::Members() {
  QStringList names;
  for (const FamilyMember& m : kFamilyMembers) names << QString::fromUtf16(m.name);
  return names;
}

QList<int> FamilyTextGenealogy::Generations() {
  QList<int> generations;
  for (const FamilyMember& m : kFamilyMembers) generations << m.generation;
  return generations;
}

QStringList FamilyTextGenealogy::Memos() {
  QStringList memos;
  for (int k = 0; k < int(std::size(kFamilyMembers)); ++k) memos << FamilyMemoOf(k);
  return memos;
}

bool FamilyTextGenealogy::Create(const QString& folder) {
  return CachedFixture(QStringLiteral("family-text-genealogy"), folder, &FamilyTextGenealogy::Make);
}

bool FamilyTextGenealogy::Make(const QString& folder) {
  // The working folder belongs to the whole process, so it is put back at the end; failures below
  // leave the loop instead of returning so that this still happens.
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    int order = 0;
    for (const FamilyMember& m : kFamilyMembers) {
      if (!made) break;
      const QString name = QString::fromUtf16(m.name);
      TreeItem* parent = m.parent ? data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(),
                                                              QString::fromUtf16(m.parent))
                                  : data.Tree().GetRootItem();
      made = parent != nullptr;
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      // AddMember takes no parent, so the selection decides where the new member goes.
      data.Tree().SelectItem(parent);
      made = data.AddMember(name, m.daughter ? 1 : 0);
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      // Row 4, in generation 4, gives 1850 + 88 + 4 = 1942 and the date 1942/5/5. Days stop at 27,
      // so every month has them.
      std::map<QString, QString> fields{
          {"memo", FamilyMemoOf(order)},
          {"bdate", QStringLiteral("%1/%2/%3").arg(1850 + 22 * m.generation + order % 7).arg(order % 12 + 1).arg(order % 27 + 1)}};
      if (!m.parent) fields["gene"] = QString::number(FirstGeneration());
      if (order % 4 == 1) fields["study"] = QStringLiteral("Amoy University");
      made = SaveTypedFields(data, name, fields);
      if (made && m.wife)
        made = AddTypedSpouses(data, name,
                               {{QStringLiteral("陈氏"), m.generation,
                                 QStringLiteral("%1/%2/%3").arg(1852 + 22 * m.generation + order % 5).arg(order % 9 + 1).arg(order % 20 + 3),
                                 QStringLiteral("福建省莆田县东岩村%1号").arg(order + 1)}});
      // Has to follow the row's index, since Memos() computes the texts from that.
      ++order;
    }
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
