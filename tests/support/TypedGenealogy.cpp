/*
 * Builds a fixed genealogy of ten members through the program's own editing calls and tells tests
 * what it contains. One table feeds both sides: Make types its rows into a new database, while
 * Members, Generations and Memos read the same rows, so their lists agree index by index. Create
 * passes Make to CachedFixture as the builder. A parent's row must stand above its children's,
 * because Make looks each parent up among the members already added.
 */
#include "TypedGenealogy.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "FixtureCache.h"
#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// One row of the table. A null pointer leaves that field, or the spouse, out of the database;
// `memo` is read only when `biography` is negative.
struct TypedMember {
  const char16_t* name;
  const char16_t* parent;  // none: the founder
  // Feeds the birth dates and the spouse's record; the place in the tree comes from `parent`
  // alone.
  int generation;
  bool daughter;
  const char16_t* wife;  // none: no spouse
  int biography;         // -1: the memo below, else a long biography's variant
  const char16_t* memo;
  const char16_t* occupation;
  const char16_t* education;
};

// Generations 1-3 and 6-7 of one member each; 王隆瑞 has no spouse.
const TypedMember kMembers[] = {
    {u"王开基", nullptr, 1, false, u"陈氏", 0, nullptr, nullptr, nullptr},
    {u"王承𠀋", u"王开基", 2, false, u"林淑贞", 1, nullptr, nullptr, nullptr},
    {u"王家声", u"王承𠀋", 3, false, u"黄氏", 2, nullptr, u"塾师", u"秀才"},
    {u"王隆瑞", u"王家声", 4, false, nullptr, -1, u"早年从军，历任排长、连长，解甲归田后务农。", u"退伍军人", u"私塾"},
    {u"王隆昌", u"王家声", 4, false, u"郑秀英", 3, nullptr, nullptr, nullptr},
    {u"王淑兰", u"王家声", 4, true, nullptr, 4, nullptr, nullptr, nullptr},
    {u"王德𡈽", u"王隆昌", 5, false, u"许丽华", 5, nullptr, nullptr, nullptr},
    {u"王德明", u"王隆昌", 5, false, nullptr, 6, nullptr, nullptr, nullptr},
    {u"王世平", u"王德𡈽", 6, false, u"蔡美玲", 7, nullptr, nullptr, nullptr},
    {u"王永康", u"王世平", 7, false, nullptr, 8, nullptr, nullptr, nullptr},
};

// A long biography: sentences with a telephone number before 。, titles in
// 《》 with a year in （）, colons before lists and quotations, and fillers
// of 1 to 9 characters between them, drawn by the variant so that each
// member's marks fall elsewhere in his columns.
QString LongBiography(int variant) {
  // Eleven characters, so the longest cut of nine below never runs short.
  static const QString kFiller = QStringLiteral("早年就读于泉州培元中学");
  QString text;
  for (int k = 0; k < 7; ++k) {
    // Ranges from 1 to 9. Variant 1 gives 4, 9, 5 for its first three rounds.
    const int shift = (variant * 3 + k * 5) % 9 + 1;
    text += kFiller.left(shift) + QStringLiteral("，");
    // Seven rounds over four kinds of sentence give each variant every kind at least once; the
    // variant sets the first, so variant 2 starts with case 2, then 3, 0 and 1.
    switch ((variant + k) % 4) {
      case 0:
        text += QStringLiteral("电话：0594-26813%1%2。").arg(variant).arg(k);
        break;
      case 1:
        // Variant 1 in round 0 gives 1931. The variant fills one digit here and in the telephone
        // numbers, so one of 10 or more would lengthen both.
        text += QStringLiteral("著有《路政刍议》、《晋江乡土志》（19%1%2年刊行）。").arg(3 + k % 6).arg(variant);
        break;
      case 2:
        text += QStringLiteral("子女：长子%1、次女%2。").arg(QStringLiteral("王某")).arg(QStringLiteral("王氏"));
        break;
      default:
        text += QStringLiteral("其文曰：『敦本睦族，耕读传家』。手机1380245%1%2。").arg(variant).arg(k);
        break;
    }
  }
  return text;
}

// Shared by Make and Memos, so the text typed and the text expected cannot drift apart.
QString MemoOf(const TypedMember& m) {
  return m.biography < 0 ? QString::fromUtf16(m.memo) : LongBiography(m.biography);
}

}  // namespace

QString TypedGenealogy::Name() { return QStringLiteral("王氏"); }
QString TypedGenealogy::Founder() { return QStringLiteral("王开基"); }

QStringList TypedGenealogy::Members() {
  QStringList names;
  for (const TypedMember& m : kMembers) names << QString::fromUtf16(m.name);
  return names;
}

QList<int> TypedGenealogy::Generations() {
  QList<int> generations;
  for (const TypedMember& m : kMembers) generations << m.generation;
  return generations;
}

QStringList TypedGenealogy::Memos() {
  QStringList memos;
  for (const TypedMember& m : kMembers) memos << MemoOf(m);
  return memos;
}

// Each entry is a key, "=" and a value. Make does not type them into the database.
QStringList TypedGenealogy::Headings() {
  return {"家谱名称=王氏族谱", "卷号=卷二", "堂号=三槐堂", "续修日期=公元2025年续修", "反面日期=乙巳年",
          "地址=福建漳州龙海"};
}

bool TypedGenealogy::Create(const QString& folder) {
  return CachedFixture(QStringLiteral("typed-genealogy"), folder, &TypedGenealogy::Make);
}

// The working folder is shared state, so every path must reach the restore at the end: a failure
// clears `made` and breaks out of the loop instead of returning.
bool TypedGenealogy::Make(const QString& folder) {
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    // Counts the members added, to make their dates and their spouses' addresses differ.
    int order = 0;
    for (const TypedMember& m : kMembers) {
      if (!made) break;
      const QString name = QString::fromUtf16(m.name);
      TreeItem* parent = m.parent ? data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(),
                                                              QString::fromUtf16(m.parent))
                                  : data.Tree().GetRootItem();
      // Null when no member added so far has the parent's name, as when a row stands above its
      // parent's.
      made = parent != nullptr;
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      // AddMember is given no parent, so the parent has to be the selected item first.
      data.Tree().SelectItem(parent);
      made = data.AddMember(name, m.daughter ? 1 : 0);
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      // The fourth row (generation 4, order 3) is born in 1850 + 100 + 3 = 1953, month 4, day 6.
      std::map<QString, QString> fields{{"memo", MemoOf(m)},
                                        {"bdate", QStringLiteral("%1年%2月%3日").arg(1850 + 25 * m.generation + order).arg(order % 12 + 1).arg(order + 3)}};
      if (!m.parent) fields["gene"] = QString::number(FirstGeneration());
      if (m.occupation) fields["guan"] = QString::fromUtf16(m.occupation);
      if (m.education) fields["study"] = QString::fromUtf16(m.education);
      made = SaveTypedFields(data, name, fields);
      // A wife is born two years after her husband, in the same month. If either call fails,
      // `made` ends the loop at its next turn.
      if (made && m.wife)
        made = AddTypedSpouses(data, name,
                               {{QString::fromUtf16(m.wife), m.generation,
                                 QStringLiteral("%1年%2月").arg(1852 + 25 * m.generation + order).arg(order % 12 + 1),
                                 QStringLiteral("福建省漳州市龙海县石码镇%1号").arg(10 + order)}});
      ++order;
    }
  }
  // Closed before the folder changes back, as at the start, so that nothing stays open across the
  // switch.
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
