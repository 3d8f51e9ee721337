#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <QRegularExpression>
#include <set>

#include "ConvertTestSupport.h"
#include "convert/EraTable.h"
#include "TestSupport.h"
#include "convert/YearConversion.h"

namespace {

// The era table that ships with the program, read once.
const CEraTable& Shipped() {
  static const CEraTable table = [] {
    CEraTable t;
    t.ReadDataFile(ShippedEraFile());
    return t;
  }();
  return table;
}

// Years inside a dynasty's span for which it had no era name of its own:
// it counted the years of another court's era, or of its ruler's reign.
const QMultiMap<QString, std::pair<int, int>>& KnownGaps() {
  static const QMultiMap<QString, std::pair<int, int>> gaps = {
      {QStringLiteral("后赵"), {319, 327}},   // 赵王 years of 石勒
      {QStringLiteral("前燕"), {337, 351}},   // 燕王 years before 元玺
      {QStringLiteral("南燕"), {398, 399}},   // 燕王 years before 建平
      {QStringLiteral("西秦"), {401, 408}},   // under 后秦
      {QStringLiteral("南凉"), {405, 407}},   // under 后秦
      {QStringLiteral("西魏"), {552, 556}},   // 废帝 and 恭帝 used no era name
      {QStringLiteral("北周"), {557, 558}},   // 孝闵帝 and 明帝 before 武成
      {QStringLiteral("唐"), {691, 704}},     // the 武周 years
      {QStringLiteral("武周"), {705, 705}},   // 神龙 is counted under 唐
      {QStringLiteral("吴越"), {907, 907}},   // 开平 of 后梁
      {QStringLiteral("吴越"), {932, 978}},   // the northern courts' eras again
      {QStringLiteral("闽"), {909, 932}},     // used the northern courts' eras
      {QStringLiteral("后晋"), {947, 947}},   // fell in the first month of 947
      {QStringLiteral("南唐"), {959, 975}},   // used 后周 and 宋 eras
      {QStringLiteral("南明"), {1644, 1644}}, // 崇祯 still counted
  };
  return gaps;
}

// "东汉(25-220)" -> 东汉, 25, 220.
struct DynastyLabel {
  QString name;
  int first = 0, last = 0;
};
DynastyLabel ParseLabel(const QString& label) {
  static const QRegularExpression pattern(QStringLiteral("^(.+)\\((\\d+)-(\\d+)\\)$"));
  const QRegularExpressionMatch m = pattern.match(label);
  if (!m.hasMatch()) return {label};
  return {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
}

TEST(ShippedEraFile, EveryYearFrom25To1911HasAnEra) {
  const CEraTable& table = Shipped();
  ASSERT_GT(table.EraCount(), 600);
  for (int year = 25; year <= 1911; ++year) {
    QStringList lines;
    table.FindEras(year, lines);
    EXPECT_FALSE(lines.isEmpty()) << "no era covers " << year;
  }
}

TEST(ShippedEraFile, EachDynastyIsLabelledWithItsYearsAndCoveredByItsEras) {
  const CEraTable& table = Shipped();
  std::set<QString> names;
  for (int d = 0; d < table.DynastyCount(); ++d) {
    const DynastyLabel label = ParseLabel(table.DynastyName(d));
    ASSERT_GT(label.last, 0) << "no (first-last) in " << table.DynastyName(d).toStdString();
    EXPECT_LE(label.first, label.last) << label.name.toStdString();
    EXPECT_TRUE(names.insert(label.name).second) << "twice: " << label.name.toStdString();

    std::set<int> covered;
    for (int i = 0; i < table.EraCount(); ++i) {
      const EraEntry& era = table.Era(i);
      if (era.dynastyIndex != d) continue;
      for (int y = era.firstYear; y <= era.lastYear; ++y) covered.insert(y);
    }
    const QList<std::pair<int, int>> gaps = KnownGaps().values(label.name);
    for (int year = label.first; year <= label.last; ++year) {
      const bool inGap = std::any_of(gaps.begin(), gaps.end(), [year](const auto& gap) {
        return year >= gap.first && year <= gap.second;
      });
      EXPECT_EQ(covered.count(year) == 1, !inGap)
          << label.name.toStdString() << " " << year << (inGap ? " has an era inside its known gap"
                                                               : " has no era");
    }
  }
}

TEST(ShippedEraFile, ErasOfADynastyNeverRunBackwards) {
  const CEraTable& table = Shipped();
  QMap<int, int> lastFirstYear;
  for (int i = 0; i < table.EraCount(); ++i) {
    const EraEntry& era = table.Era(i);
    const std::string where =
        (table.DynastyName(era.dynastyIndex) + era.name).toStdString();
    EXPECT_GE(era.span(), 1) << where;
    EXPECT_LE(era.span(), 61) << where;  // no reign era ran longer than 康熙
    if (lastFirstYear.contains(era.dynastyIndex)) {
      EXPECT_GE(era.firstYear, lastFirstYear[era.dynastyIndex]) << where;
    }
    lastFirstYear[era.dynastyIndex] = era.firstYear;
  }
}

// A dynasty's lines start at its founding and end with it, so no year reads
// as a reign of a dynasty that did not yet (or no longer) exist. The eras
// listed here are the exceptions the data file's header names.
TEST(ShippedEraFile, EveryEraLiesWithinItsDynastysYears) {
  const std::set<std::pair<QString, QString>> outside = {
      {"西晋", "建兴"},  // its fifth year, 317, was still counted after the fall
      {"成汉", "建初"},  // 李特's era, the year before the state
      {"隋", "皇泰"},    // 杨侗 in 洛阳 into 619
      {"西夏", "显道"}, {"西夏", "开运"}, {"西夏", "广运"}, {"西夏", "大庆"},  // 元昊 before 1038
      {"元", "中统"},   {"元", "至元"},  // 忽必烈 before the name 元 (1271)
  };
  const CEraTable& table = Shipped();
  std::set<std::pair<QString, QString>> found;
  for (int i = 0; i < table.EraCount(); ++i) {
    const EraEntry& era = table.Era(i);
    const DynastyLabel label = ParseLabel(table.DynastyName(era.dynastyIndex));
    const bool within = era.firstYear >= label.first && era.lastYear <= label.last;
    if (within) continue;
    found.insert({label.name, era.name});
    EXPECT_TRUE(outside.count({label.name, era.name}))
        << (label.name + era.name).toStdString() << " " << era.firstYear << "-" << era.lastYear;
  }
  EXPECT_EQ(found, outside) << "an exception no longer needed";
}

TEST(ShippedEraFile, ADynastyBeforeItsFoundingHasNoLine) {
  struct Case {
    int year;
    const char* absent;   // a reign that must not show
    const char* present;  // and the one that does
  } cases[] = {
      {940, "后汉天福5", "后晋天福5"},
      {948, "北汉乾祐1", "后汉乾祐1"},
      {901, "前蜀天复1", "唐天复1"},
      {901, "杨吴天复1", "唐天复1"},
  };
  const CEraTable& table = Shipped();
  for (const Case& c : cases) {
    QStringList lines;
    ASSERT_TRUE(QueryWesternYear(table, c.year, lines));
    auto line = [&](const char* reign) {
      return QStringLiteral("公元%1年---->%2年(%3年)")
          .arg(c.year)
          .arg(CEraTable::CycleName(c.year), QString::fromUtf8(reign));
    };
    EXPECT_FALSE(lines.contains(line(c.absent))) << c.year << " " << c.absent;
    EXPECT_TRUE(lines.contains(line(c.present))) << c.year << " " << c.present;
  }
}

TEST(ShippedEraFile, RepeatedEraNamesAreTold) {
  struct Case {
    int year;
    const char* reign;
  } cases[] = {
      {750, "唐天宝9"},   {910, "吴越天宝3"}, {924, "吴越宝大1"}, {931, "吴越宝正6"},
      {1264, "元至元1"}, {1335, "元后至元1"}, {1340, "元后至元6"},
  };
  const CEraTable& table = Shipped();
  for (const Case& c : cases) {
    QStringList lines;
    ASSERT_TRUE(QueryWesternYear(table, c.year, lines));
    const QString line = QStringLiteral("公元%1年---->%2年(%3年)")
                             .arg(c.year)
                             .arg(CEraTable::CycleName(c.year), QString::fromUtf8(c.reign));
    EXPECT_TRUE(lines.contains(line)) << c.year << " " << c.reign;
  }
}

TEST(ShippedEraFile, WellKnownErasHaveTheirYears) {
  struct Case {
    const char* dynasty;
    const char* era;
    int first, last;
  } cases[] = {
      {"东汉", "建武", 25, 56},       {"东汉", "建安", 196, 220},     {"蜀汉", "建兴", 223, 237},
      {"西晋", "太康", 280, 289},     {"东晋", "永和", 345, 356},     {"北魏", "太和", 477, 499},
      {"南朝梁", "天监", 502, 519},   {"隋", "开皇", 581, 600},       {"唐", "贞观", 627, 649},
      {"唐", "开元", 713, 741},       {"唐", "天宝", 742, 756},       {"北宋", "熙宁", 1068, 1077},
      {"南宋", "绍兴", 1131, 1162},   {"元", "至正", 1341, 1368},     {"明", "洪武", 1368, 1398},
      {"明", "嘉靖", 1522, 1566},     {"明", "万历", 1573, 1620},     {"清", "康熙", 1662, 1722},
      {"清", "乾隆", 1736, 1795},     {"清", "光绪", 1875, 1908},     {"清", "宣统", 1909, 1911},
  };
  const CEraTable& table = Shipped();
  for (const Case& c : cases) {
    int found = 0;
    for (int i = 0; i < table.EraCount(); ++i) {
      const EraEntry& era = table.Era(i);
      if (ParseLabel(table.DynastyName(era.dynastyIndex)).name != QString::fromUtf8(c.dynasty) ||
          era.name != QString::fromUtf8(c.era))
        continue;
      ++found;
      EXPECT_EQ(era.firstYear, c.first) << c.dynasty << c.era;
      EXPECT_EQ(era.lastYear, c.last) << c.dynasty << c.era;
    }
    EXPECT_EQ(found, 1) << c.dynasty << c.era;
  }
}

// A dynasty that took over a running era lists it from its own founding and
// keeps the era's count, in both directions of the lookup.
TEST(ShippedEraFile, ErasTakenOverByANewDynastyKeepTheirCount) {
  struct Case {
    const char* dynasty;
    const char* era;
    int year;
    int number;
  } cases[] = {
      {"后汉", "天福", 947, 12},
      {"北汉", "乾祐", 951, 4},
      {"杨吴", "天复", 902, 2},
      {"前蜀", "天复", 907, 7},
  };
  const CEraTable& table = Shipped();
  for (const Case& c : cases) {
    const QString era = QString::fromUtf8(c.era);
    const QString reign = QString::fromUtf8(c.dynasty) + era;
    QStringList lines;
    ASSERT_TRUE(QueryWesternYear(table, c.year, lines));
    EXPECT_TRUE(lines.contains(QStringLiteral("公元%1年---->%2年(%3%4年)")
                                   .arg(c.year)
                                   .arg(CEraTable::CycleName(c.year), reign)
                                   .arg(c.number)))
        << reign.toStdString() << " " << c.year;
    bool listed = false;
    for (int d = 0; d < table.DynastyCount(); ++d) {
      if (!table.DynastyName(d).startsWith(QString::fromUtf8(c.dynasty))) continue;
      for (const EraRow& row : DynastyEraRows(table, d)) {
        if (row.name != era) continue;
        listed = true;
        EXPECT_EQ(row.firstYear, QString::number(c.year));
        const QStringList years = EraYearLines(row.name, row.firstYear.toInt(), row.span.toInt(),
                                               row.firstNumber);
        ASSERT_FALSE(years.isEmpty());
        EXPECT_EQ(years.first(), QStringLiteral("%1年(%2%3年)---->公元%4年")
                                     .arg(CEraTable::CycleName(c.year), era)
                                     .arg(c.number)
                                     .arg(c.year));
      }
    }
    EXPECT_TRUE(listed) << reign.toStdString();
  }
}

TEST(ShippedEraFile, ChangesOfEraAndDynastyGiveEveryReign) {
  struct Case {
    int year;
    std::vector<const char*> reigns;  // each must be among the year's lines
  } cases[] = {
      {56, {"东汉建武32", "东汉建武中元1"}},
      {220, {"东汉建安25", "东汉延康1", "魏黄初1"}},
      {265, {"魏咸熙2", "西晋泰始1", "东吴甘露1"}},
      {317, {"西晋建兴5", "东晋建武1"}},
      {420, {"东晋元熙2", "南朝宋永初1", "北魏泰常5"}},
      {581, {"北周大定1", "隋开皇1", "南朝陈太建13"}},
      {618, {"隋大业14", "唐武德1"}},
      {690, {"唐载初2", "武周天授1"}},
      {705, {"唐神龙1"}},
      {907, {"唐天祐4", "后梁开平1"}},
      {947, {"辽大同1", "后汉天福12"}},  // 后汉 listed from its founding, counting on
      {960, {"后周显德7", "北宋建隆1"}},
      {1127, {"北宋靖康2", "南宋建炎1", "金天会5"}},
      {1279, {"南宋祥兴2", "元至元16"}},
      {1368, {"元至正28", "明洪武1"}},
      {1644, {"明崇祯17", "清顺治1"}},
      {1662, {"南明永历16", "清康熙1"}},
  };
  const CEraTable& table = Shipped();
  for (const Case& c : cases) {
    QStringList lines;
    ASSERT_TRUE(QueryWesternYear(table, c.year, lines));
    for (const char* reign : c.reigns) {
      const QString line = QStringLiteral("公元%1年---->%2年(%3年)")
                               .arg(c.year)
                               .arg(CEraTable::CycleName(c.year), QString::fromUtf8(reign));
      EXPECT_TRUE(lines.contains(line)) << c.year << " " << reign;
    }
  }
  QStringList lines;
  ASSERT_TRUE(QueryWesternYear(table, 1911, lines));
  EXPECT_EQ(lines, QStringList{QStringLiteral("公元1911年---->辛亥年(清宣统3年)")});
  ASSERT_TRUE(QueryWesternYear(table, 1644, lines));
  EXPECT_EQ(lines, (QStringList{QStringLiteral("公元1644年---->甲申年(明崇祯17年)"),
                                QStringLiteral("公元1644年---->甲申年(清顺治1年)")}));
}

}  // namespace
