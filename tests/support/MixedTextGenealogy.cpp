/*
 * Builds a test genealogy in a database and hands out the same data as lists, so that a printed
 * book can be compared with what was stored. One member table feeds both sides: Make walks it to
 * fill the tree, while Members, Generations and Memos read it in the same order, so index k means
 * the same person in each. Create passes Make to CachedFixture as the builder. Make switches the
 * process's working folder while it runs and puts the old one back on success and on failure.
 */
#include "MixedTextGenealogy.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "FixtureCache.h"
#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

struct MixedMember {
  const char16_t* name;
  const char16_t* parent;  // none: the founder
  int generation;
  int wives;  // 0 to 3
  // The member's text as typed; none: composed of the sentences below.
  const char16_t* memo = nullptr;
};

// A parent is looked up by name in the tree built so far, so each row must come after its parent's
// and names must stay unique.
const MixedMember kMixedMembers[] = {
    {u"林开泰", nullptr, 1, 1}, {u"林承德", u"林开泰", 2, 3}, {u"林家栋", u"林承德", 3, 1},
    {u"林家梁", u"林承德", 3, 0}, {u"林世杰", u"林家栋", 4, 2}, {u"林世英", u"林家栋", 4, 1},
    {u"林永安", u"林世杰", 5, 1}, {u"林永福", u"林世英", 5, 0}, {u"林思远", u"林永安", 6, 0},
    // The A4 Su book fills a column with "...[甲辰" exactly: its "]" comes
    // at the head of the next one.
    {u"林思明", u"林永安", 6, 0, u"电邮chen@example.com，早年就读于泉州培[甲辰]年生。"},
};

// A member's wives count indexes this array unchecked; a count above 3 would read past its end.
const char16_t* const kMixedWives[] = {u"陈氏", u"黄秀英", u"郑氏"};

// The sentences of the member texts, each with a run that must stay whole
// or a bracket or "T" that must print as typed.
const char16_t* const kMixedSentences[] = {
    u"居（T区）石码镇，距村道3.5公里。",
    u"电话：0594-2681357。",
    u"手机13906001234，",
    u"毕业于厦门大学（Amoy University）化学系，",
    u"师从John's Hopkins学派的O'Neil教授。",
    u"电邮chen@example.com。",
    u"任T3级技师，[甲辰]年退休，",
    u"居所距县城12.5公里，海拔0.8千米。",
};

// A member's text: every sentence, each after a filler of 1 to 9
// characters that the member's place shifts.
QString MixedMemoOf(int member) {
  if (const char16_t* typed = kMixedMembers[member].memo) return QString::fromUtf16(typed);
  static const QString kFiller = QStringLiteral("早年就读于泉州培元中学");
  QString text;
  const int n = int(std::size(kMixedSentences));
  for (int k = 0; k < n; ++k) {
    // Member 1 at k = 2 gives (4 + 6) % 9 + 1 = 2 filler characters, then sentence (1 + 2) % 8 =
    // 3. The shift never exceeds 9, within the filler's 11 characters.
    const int shift = (member * 4 + k * 3) % 9 + 1;
    text += kFiller.left(shift) + QString::fromUtf16(kMixedSentences[(member + k) % n]);
  }
  return text;
}

}  // namespace

QString MixedTextGenealogy::Name() { return QStringLiteral("林氏"); }
QString MixedTextGenealogy::Founder() { return QStringLiteral("林开泰"); }

QStringList MixedTextGenealogy::Members() {
  QStringList names;
  for (const MixedMember& m : kMixedMembers) names << QString::fromUtf16(m.name);
  return names;
}

QList<int> MixedTextGenealogy::Generations() {
  QList<int> generations;
  for (const MixedMember& m : kMixedMembers) generations << m.generation;
  return generations;
}

QStringList MixedTextGenealogy::Memos() {
  QStringList memos;
  for (int k = 0; k < int(std::size(kMixedMembers)); ++k) memos << MixedMemoOf(k);
  return memos;
}

// Kept by hand: a number or Latin word changed in kMixedSentences must be changed here too.
QStringList MixedTextGenealogy::WholeTexts() {
  return {"3.5", "0594-2681357", "13906001234", "Amoy", "University", "John's", "Hopkins", "O'Neil",
          "chen@example.com", "12.5", "0.8"};
}

QString MixedTextGenealogy::Overview() {
  return QStringLiteral(
      "林氏祖居（T区）石码镇，距村道3.5公里。族人多任T3级技师，[甲辰]年重修族谱。联络电话0594-2681357，"
      "手机13906001234，电邮chen@example.com。族中子弟就读厦门大学（Amoy University）者12名，"
      "师从John's Hopkins学派者3名。");
}

QStringList MixedTextGenealogy::Headings() {
  return {"家谱名称=林氏族谱", "卷号=卷三", "堂号=西河堂", "续修日期=公元2025年续修", "反面日期=乙巳年",
          "地址=福建龙海3.5公里处"};
}

bool MixedTextGenealogy::Create(const QString& folder) {
  return CachedFixture(QStringLiteral("mixed-text-genealogy"), folder, &MixedTextGenealogy::Make);
}

bool MixedTextGenealogy::Make(const QString& folder) {
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  // CreateDatabase takes no path, so the folder has to be set before it.
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    // Scoped to this block, so it is destroyed before the CloseAll below.
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    int order = 0;
    for (const MixedMember& m : kMixedMembers) {
      // Failures leave by break, not return, so that the folder is still restored.
      if (!made) break;
      const QString name = QString::fromUtf16(m.name);
      TreeItem* parent = m.parent ? data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(),
                                                              QString::fromUtf16(m.parent))
                                  : data.Tree().GetRootItem();
      made = parent != nullptr;
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      data.Tree().SelectItem(parent);
      made = data.AddMember(name, 0);
      EXPECT_TRUE(made) << name.toStdString();
      if (!made) break;
      // The founder (order 0, generation 1) gets 1885年1月2日; the last row (order 9, generation 6)
      // gets 2019年10月11日.
      std::map<QString, QString> fields{
          {"memo", MixedMemoOf(order)},
          {"bdate", QStringLiteral("%1年%2月%3日").arg(1860 + 25 * m.generation + order).arg(order % 12 + 1).arg(order + 2)}};
      if (!m.parent) fields["gene"] = QString::number(FirstGeneration());
      if (order % 3 == 1) fields["guan"] = QStringLiteral("T3级技师");
      if (order % 3 == 2) fields["study"] = QStringLiteral("Amoy University");
      made = SaveTypedFields(data, name, fields);
      std::vector<TypedSpouse> wives;
      // 林承德 (order 1, generation 2) gets wives dated 1913年2月, 1914年3月 and 1915年4月, at 2.5, 3.5 and
      // 4.5公里.
      for (int w = 0; w < m.wives; ++w)
        wives.push_back({QString::fromUtf16(kMixedWives[w]), m.generation,
                         QStringLiteral("%1年%2月").arg(1862 + 25 * m.generation + order + w).arg((order + w) % 12 + 1),
                         QStringLiteral("福建省龙海县村道%1.5公里处").arg(order + w + 1)});
      if (made && !wives.empty()) made = AddTypedSpouses(data, name, wives);
      // Tracks the row index, which MixedMemoOf needs to pick this member's text.
      ++order;
    }
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
