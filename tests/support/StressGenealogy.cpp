#include "StressGenealogy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "DriverProcess.h"
#include "FixtureCache.h"
#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Members per generation, from the 18th to the 25th.
constexpr int kPerGeneration[] = {1, 3, 6, 10, 16, 22, 30, 40};
constexpr int kGenerations = int(std::size(kPerGeneration));
const QString kGenerationWords = QStringLiteral("文德家声振世永昌");
// Given names, one per member of a generation.
const QString kGiven = QStringLiteral("远安明诚福寿康宁和平忠孝仁义礼智信勇毅强刚正方圆亮清华荣贵富春秋冬夏山海江河湖松柏竹梅兰菊");
const QString kSpouseSurnames = QStringLiteral("王陈黄吴郑许蔡洪谢苏");

// The names with characters outside the basic plane, by generation and place.
QString ExtendedName(int generation, int n) {
  if (generation == 1 && n == 1) return QStringLiteral("林德𠀋");
  if (generation == 2 && n == 2) return QStringLiteral("林家𡈽");
  if (generation == 3 && n == 3) return QStringLiteral("林声𣎴");
  return {};
}

QString MemberName(int generation, int n) {
  if (const QString extended = ExtendedName(generation, n); !extended.isEmpty()) return extended;
  return QStringLiteral("林") + kGenerationWords.at(generation) + kGiven.at(n);
}

// Daughters from the 20th generation on: every fifth member.
bool IsDaughter(int generation, int n) { return generation >= 2 && n % 5 == 4; }

// The parent of a member: the sons of the generation above in turn.
QString ParentName(int generation, int n) {
  QStringList sons;
  for (int m = 0; m < kPerGeneration[generation - 1]; ++m)
    if (!IsDaughter(generation - 1, m)) sons << MemberName(generation - 1, m);
  return sons.at(n % sons.size());
}

// A year of a member's life, each generation about 28 years on.
int BirthYear(int generation, int n) { return 1729 + generation * 28 + n % 9; }

// A biography with many multi-digit numbers: years, house and telephone
// numbers, a school's name with digits.
QString NumberedBiography(int generation, int n) {
  const int year = BirthYear(generation, n);
  return QStringLiteral("%1年生于福建省泉州市晋江县安海镇西河村%2号，%3年入泉州第%4中学读书，"
                        "%5年迁居厦门市思明区中山路%6号，1968年重修族谱，电话0595-2278%7，手机1380245%8。"
                        "%9年修建祖厝，捐银%10两。")
      .arg(year)
      .arg(100 + n * 7)
      .arg(year + 16)
      .arg(n % 9 + 1)
      .arg(year + 30)
      .arg(218 + n)
      .arg(1000 + n * 37)
      .arg(4000 + generation * 131 + n)
      .arg(year + 41)
      .arg(1200 + n * 15);
}

// The biography of the member whose text outruns a page.
QString EndlessBiography() {
  QString text;
  for (int year = 1901; text.size() < 2400; year += 3)
    text += QStringLiteral("%1年，族中修葺宗祠，公出银%2两、田%3亩，并书《重修宗祠记》一篇，"
                           "勒石于祠堂东壁，载捐资者%4人，")
                .arg(year)
                .arg(120 + year % 97)
                .arg(3 + year % 11)
                .arg(40 + year % 53);
  return text + QStringLiteral("族人至今称之。");
}

// What a member's page holds beyond the name: by name, the fields a user
// typed (the member page's column names).
std::map<QString, std::map<QString, QString>> Details() {
  std::map<QString, std::map<QString, QString>> details;
  details[QStringLiteral("林文远")] = {
      {"love", "汉族"},
      {"bdate", "1729年3月5日"},
      {"date2", "1801年10月12日"},
      {"ad", "福建省泉州市晋江县安海镇西河村1729号"},
      {"ad2", "葬于晋江县安海镇灵源山南麓，坐北朝南，1968年重修"},
      {"memo", "乾隆14年（1749年）自莆田迁居晋江安海，为本支始迁祖。" + NumberedBiography(0, 0)},
  };
  details[QStringLiteral("林德𠀋")] = {
      {"love", "汉族"},
      {"hight", "福建晋江"},
      {"memo", NumberedBiography(1, 1)},
  };
  details[QStringLiteral("林家𡈽")] = {
      {"love", "汉族"},
      {"ad", "福建省厦门市思明区中山路218号"},
      {"memo", NumberedBiography(2, 2)},
  };
  details[QStringLiteral("林声𣎴")] = {
      {"love", "畲族"},
      {"ad", "广东省广州市越秀区中山五路218号1968室"},
      {"live", "13802456789"},
      {"memo", NumberedBiography(3, 3)},
  };
  // The heir: a second son given out to a brother of his father's line.
  details[MemberName(3, 6)] = {{"son2", "次子*出继"}, {"memo", NumberedBiography(3, 6)}};
  details[MemberName(3, 7)] = {{"son2", "继子*入继"}, {"memo", NumberedBiography(3, 7)}};
  details[MemberName(4, 5)] = {{"memo", EndlessBiography()}, {"bdate", "1901年正月初八"}};
  return details;
}

// Adds the member's wives as the spouse page's 增加 and 保存 do.
bool AddWives(CTreeListData& data, const QString& member, const QStringList& wives, int generation) {
  const int first = StressGenealogy::FirstGeneration();
  std::vector<TypedSpouse> spouses;
  for (int w = 0; w < wives.size(); ++w)
    spouses.push_back({wives.at(w), generation,
                       QStringLiteral("%1年%2月").arg(BirthYear(generation - first, w) + 2 + w).arg(w + 2),
                       QStringLiteral("福建省泉州市南安县%1村").arg(QStringLiteral("诗山镇第%1").arg(12 + w))});
  return AddTypedSpouses(data, member, spouses);
}

}  // namespace

QString StressGenealogy::Name() { return QStringLiteral("林氏"); }

QString StressGenealogy::Founder() { return QStringLiteral("林文远"); }

QString StressGenealogy::ThreeWives() { return QStringLiteral("林德𠀋"); }

QStringList StressGenealogy::Heirs() { return {MemberName(3, 6), MemberName(3, 7)}; }

QString StressGenealogy::Longest() { return MemberName(4, 5); }

QStringList StressGenealogy::Members() {
  QStringList names;
  for (int g = 0; g < kGenerations; ++g)
    for (int n = 0; n < kPerGeneration[g]; ++n) names << MemberName(g, n);
  return names;
}

QList<int> StressGenealogy::Generations() {
  QList<int> generations;
  for (int g = 0; g < kGenerations; ++g)
    for (int n = 0; n < kPerGeneration[g]; ++n) generations << FirstGeneration() + g;
  return generations;
}

QStringList StressGenealogy::Memos() {
  const std::map<QString, std::map<QString, QString>> details = Details();
  QStringList memos;
  for (int g = 0; g < kGenerations; ++g)
    for (int n = 0; n < kPerGeneration[g]; ++n) {
      QString memo = n % 3 == 1 ? NumberedBiography(g, n) : QString();
      if (const auto typed = details.find(MemberName(g, n)); typed != details.end())
        memo = typed->second.count("memo") ? typed->second.at("memo") : QString();
      memos << memo;
    }
  return memos;
}

QStringList StressGenealogy::Headings() {
  return {"家谱名称=林氏族谱", "卷号=卷一", "堂号=西河堂", "续修日期=公元2024年续修", "反面日期=甲辰年",
          "地址=福建晋江安海"};
}

bool StressGenealogy::Create(const QString& folder) {
  return CachedFixture(QStringLiteral("stress-genealogy"), folder, &StressGenealogy::Make);
}

bool StressGenealogy::CreateWithNewFolderKeys(const QString& folder) {
  QTemporaryDir fresh;
  if (!Create(folder)) return false;
  const ProcessOutput init = RunDriverIn(fresh.path(), {"init"});
  EXPECT_EQ(init.exitCode, 0) << init.out.toStdString();
  const QString keys = QDir(folder).filePath(QStringLiteral("key.ini"));
  QFile::remove(keys);
  const bool copied = init.exitCode == 0 && QFile::copy(QDir(fresh.path()).filePath(QStringLiteral("key.ini")), keys);
  EXPECT_TRUE(copied) << "key.ini of a new working folder";
  return copied;
}

bool StressGenealogy::Make(const QString& folder) {
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  const std::map<QString, std::map<QString, QString>> details = Details();
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    for (int g = 0; made && g < kGenerations; ++g) {
      for (int n = 0; made && n < kPerGeneration[g]; ++n) {
        const QString name = MemberName(g, n);
        TreeItem* parent = g == 0 ? data.Tree().GetRootItem()
                                  : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), ParentName(g, n));
        made = parent != nullptr;
        EXPECT_TRUE(made) << name.toStdString();
        if (!made) break;
        data.Tree().SelectItem(parent);
        made = data.AddMember(name, IsDaughter(g, n) ? 1 : 0);
        EXPECT_TRUE(made) << name.toStdString();
        if (!made) break;
        // The founder's generation first, so that his line counts on from it.
        std::map<QString, QString> fields;
        if (g == 0) fields["gene"] = QString::number(FirstGeneration());
        if (const auto typed = details.find(name); typed != details.end())
          fields.insert(typed->second.begin(), typed->second.end());
        else if (n % 3 == 1)
          fields["memo"] = NumberedBiography(g, n);
        if (!fields.count("bdate")) fields["bdate"] = QStringLiteral("%1年%2月%3日").arg(BirthYear(g, n)).arg(n % 12 + 1).arg(n % 28 + 1);
        made = SaveTypedFields(data, name, fields);
        // Wives before the children, so that they are the children's mothers:
        // three for one member, one for every other son with children.
        if (made && !IsDaughter(g, n) && g + 1 < kGenerations) {
          QStringList wives{QString(kSpouseSurnames.at(n % kSpouseSurnames.size())) + QStringLiteral("氏")};
          if (name == ThreeWives())
            wives = QStringList{QStringLiteral("王淑贞"), QStringLiteral("陈氏"), QStringLiteral("黄玉兰")};
          made = AddWives(data, name, wives, FirstGeneration() + g);
        }
      }
    }
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
