// clanbook-driver paragraph: the marriages text from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Runs the driver's paragraph command and compares the marriages text of one member in its
// different layouts. The genealogy is built with driver commands, and the spouse is then inserted
// directly, with print rows deleted so that only data and layout marks remain.
class DriverParagraph : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QTemporaryDir dir;
};

TEST_F(DriverParagraph, PrintsTheSuAndOuMarriagesTexts) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈甲", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈乙", "男"}), 0);
  // The Latin T in the father's name is deliberate: it must come out as \T, apart from the T that
  // the layout itself writes.
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                            "delete from infocfg;"
                            "insert into wife (bname,husband,name,marrylist,father) "
                            "values ('陈氏','陈甲','李氏',1,'李T');"
                            "update info set mother='李氏' where name='陈乙';"}).exitCode,
            0);
  QString out;
  ASSERT_EQ(Driver({"paragraph", "陈氏", "陈甲", "su"}, &out), 0);
  // Composed without print rows: no labels, marks or separators.
  EXPECT_EQ(out.toStdString(), "配李氏父李\\T一陈乙\n");
  ASSERT_EQ(Driver({"paragraph", "陈氏", "陈甲", "ou"}, &out), 0);
  // Here the leading T and the brackets belong to the layout, so they stay unescaped.
  EXPECT_EQ(out.toStdString(), "T[配李氏] 父李\\T一陈乙\n");
  for (const char* order : {"ou-order", "ou-order2"}) {
    ASSERT_EQ(Driver({"paragraph", "陈氏", "陈甲", order}, &out), 0);
    EXPECT_EQ(out.toStdString(), "T[配李氏] 父李\\T一陈乙\n") << order;
  }
  EXPECT_EQ(Driver({"paragraph", "陈氏", "无此人", "su"}), 1);
  EXPECT_EQ(Driver({"paragraph", "陈氏", "陈甲", "xx"}), 2);
}

}  // namespace
