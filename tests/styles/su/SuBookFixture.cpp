/*
 * Builds a working folder holding one genealogy of 60 members in eight generations, and supplies
 * the names and form values that go with it. Creation goes through a fixture cache, which is
 * handed the building function. That function adds the members in this process, closes the
 * database, and then has the driver save the details of three of them.
 */
#include "SuBookFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "FixtureCache.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Members per generation; each member's parent is taken in turn from the
// generation above, so families differ in size.
constexpr int kPerGeneration[] = {1, 3, 6, 8, 10, 10, 11, 11};
const char* const kGenerationWords[] = {"始", "德", "昌", "文", "武", "明", "光", "华"};
// Eleven ordinals are needed because the largest generations have eleven members; a bigger
// generation needs more entries here.
const char* const kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "甲"};

// Both indexes count from 0 and are not checked: generation 2 with n 4 gives 陈昌五. No two pairs
// give the same name, which the parent lookup by name relies on.
QString MemberName(int generation, int n) {
  return QStringLiteral("陈") + QString::fromUtf8(kGenerationWords[generation]) + QString::fromUtf8(kOrdinals[n]);
}

// Fields of a few members as the member page saves them.
const char* const kDetails[][3] = {
    {"陈德一", "bdate=1902年3月5日", "ad=福建莆田，城厢区"},
    {"陈文二", "bdate=1931年", "date2=1952年，葬于祖山"},
    {"陈武一", "ad2=葬于福建莆田城厢区凤凰山南麓祖茔之侧，坐北朝南，1987年重修", "date2=1986年"},
};

}  // namespace

bool SuBookFixture::Create(const QString& folder) {
  // Made with this build's driver as well, so a new driver makes it anew.
  return CachedFixture(QStringLiteral("su-book"), folder, &SuBookFixture::Make, {DriverProgram()});
}

bool SuBookFixture::Make(const QString& folder) {
  // The working folder is a setting of the whole process, so it is remembered here and put back
  // below, on failure too: a failed step only clears `made`, and nothing returns early.
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(QStringLiteral("陈氏")) && data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions());
    EXPECT_TRUE(made);
    // Generations are added from the top down because each member's parent must already be in the
    // tree.
    for (int g = 0; made && g < 8; ++g) {
      for (int n = 0; made && n < kPerGeneration[g]; ++n) {
        // The remainder deals the children out in turn: in generation 2, n 4 gives 4 % 3 = 1, so
        // the parent is 陈德二.
        const QString parent = g == 0 ? QStringLiteral("陈氏") : MemberName(g - 1, n % kPerGeneration[g - 1]);
        TreeItem* item = g == 0 ? data.Tree().GetRootItem()
                                : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), parent);
        made = item != nullptr;
        EXPECT_TRUE(made) << parent.toStdString();
        if (!made) break;
        // `AddMember` is given no parent, so the parent has to be selected first.
        data.Tree().SelectItem(item);
        made = data.AddMember(MemberName(g, n), 0);
        EXPECT_TRUE(made) << MemberName(g, n).toStdString();
      }
    }
  }
  // Closed before the driver runs below, which work on the same folder from a process of their
  // own.
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  for (const auto& details : kDetails) {
    if (!made) break;
    const ProcessOutput run = RunDriverIn(folder, {"save-member", "陈氏", details[0], details[1], details[2]});
    made = run.exitCode == 0;
    EXPECT_TRUE(made) << details[0] << run.out.toStdString();
  }
  return made;
}

QStringList SuBookFixture::Members() {
  QStringList names;
  for (int g = 0; g < 8; ++g)
    for (int n = 0; n < kPerGeneration[g]; ++n) names << MemberName(g, n);
  return names;
}

// Tied to the order of the details table: its third row is the member with the longest field.
QString SuBookFixture::Widest() { return QString::fromUtf8(kDetails[2][0]); }

QStringList SuBookFixture::Headings() {
  return {"家谱名称=陈氏宗谱", "卷号=卷一", "堂号=颍川堂", "续修日期=甲子年续修", "反面日期=甲子年续修", "地址=福建莆田"};
}

QStringList SuBookFixture::A4Book() {
  return Headings() + QStringList{"TOP=35.3",       "HIGHT=278.7",       "LEFT=14.12",          "RIGHT=17.64",
          "WIDTH=185.21",      "TEXT_DIFFER=4.59", "TEXT_COUNT=11",    "TEXT_HIGHT=4.24",     "NAME_DIFFER=7.06",
          "BROTHER_DIFFER=18.5", "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4", "TOP_TITLE_WIDTH=10.8", "TITLE_WIDTH=12",
          "GENE_HIGHT=90",     "TANGHIGHT=215",  "ADDR_HIGHT=40",     "BENAME_HIGHT=5"};
}

// Replaces the whole key.ini, so keys written earlier are lost; call it before adding others.
bool SuBookFixture::WritePrintKeys(const QString& folder) {
  QFile ini(QDir(folder).filePath(QStringLiteral("key.ini")));
  const bool written = ini.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       ini.write("[PRINT]\nBENAME_WIDTH=20\nDATE_WIDTH=11\nTANG_WIDTH=16\nJUAN_WIDTH=11\n"
                                 "GENE_FONT_WIDTH=10\nGENE_WIDTH=2\nGENE_HEIGHT=0\nFISH=1\nPAGE=0\n"
                                 "LINE_OUT=4\nLINE_INTER=2\n") > 0;
  EXPECT_TRUE(written);
  return written;
}
