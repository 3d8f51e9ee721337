// clanbook-driver five-gen-texts: the five-generation manager's database
// texts, bound to the genealogy it was opened on.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Runs the driver's five-gen-texts on a genealogy whose member 德昌 has a namesake in a second one,
// and checks that the texts come from the genealogy named. The driver runs share one temporary
// folder, so the members and spouses that SetUp stores are what the tests read back.
class FiveGenerationTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    for (const char* genealogy : {"陈氏", "林氏"}) ASSERT_EQ(Driver({"create", genealogy}).exitCode, 0);
    // A parent is added before his children, since each call names the parent by a name already
    // stored.
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德昌", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "德昌", "永安", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "德昌", "永福", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-spouse", "陈氏", "德昌", "林氏"}).exitCode, 0);
    ASSERT_EQ(Driver({"save-member", "陈氏", "永福", "date2=1950"}).exitCode, 0);
    // A namesake in another genealogy, with a spouse of its own.
    ASSERT_EQ(Driver({"add-member", "林氏", "林氏", "德昌", "男"}).exitCode, 0);
    // 黄氏 is married only to the namesake, so her name in 陈氏's texts would betray a lookup by
    // member name alone.
    ASSERT_EQ(Driver({"add-spouse", "林氏", "德昌", "黄氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(FiveGenerationTexts, ComposesTheGenealogysOwnTexts) {
  const ProcessOutput out = Driver({"five-gen-texts", "陈氏", "德昌"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  // 文华 stands at generation 1, 德昌 at 2 and his two sons at 3.
  EXPECT_TRUE(lines.contains("min=1")) << out.out.toStdString();
  EXPECT_TRUE(lines.contains("max=3"));
  EXPECT_TRUE(lines.contains("parent=文华"));
  // A death date without a birth date follows "~" alone.
  const QString children = lines.filter(QRegularExpression("^children=")).value(0);
  EXPECT_TRUE(children.startsWith("children=【永安】")) << children.toStdString();
  EXPECT_TRUE(children.contains("【永福】,母亲林氏~1950")) << children.toStdString();
  EXPECT_TRUE(children.endsWith(u'T'));
  const QString member = lines.filter(QRegularExpression("^member=")).value(0);
  EXPECT_TRUE(member.startsWith("member=【德昌】T父亲文华")) << member.toStdString();
  EXPECT_TRUE(member.contains("配偶 林氏")) << member.toStdString();
  // An empty text would pass this too; the two checks above rule that out.
  EXPECT_FALSE(member.contains("黄氏")) << member.toStdString();

  // No spouse row, no child: empty texts.
  const ProcessOutput alone = Driver({"five-gen-texts", "陈氏", "永安"});
  // The list matches whole lines, so this holds only when nothing follows the equals sign.
  EXPECT_TRUE(alone.Lines().contains("children=")) << alone.out.toStdString();
  EXPECT_TRUE(alone.Lines().contains("member="));
}

}  // namespace
