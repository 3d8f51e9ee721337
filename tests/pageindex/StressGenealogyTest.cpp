// The large genealogy the page checks print: what it promises is stored as
// the member and spouse pages show it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "StressGenealogy.h"

namespace {

TEST(StressGenealogyFixture, HoldsTheMembersWivesHeirAndLongTextsItPromises) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  const QString name = StressGenealogy::Name();
  // Each call starts the driver anew and returns the member page as lines of key=value.
  auto shown = [&](const QString& member) { return RunDriverIn(dir.path(), {"show-member", name, member}).Lines(); };

  const QStringList founder = shown(StressGenealogy::Founder());
  EXPECT_TRUE(founder.contains(QStringLiteral("gene=18"))) << founder.join(u'\n').toStdString();
  EXPECT_TRUE(founder.contains(QStringLiteral("love=汉族")));
  // The founder is generation 18 and the last listed member 25, so the genealogy spans eight
  // generations.
  const QStringList last = shown(StressGenealogy::Members().constLast());
  EXPECT_TRUE(last.contains(QStringLiteral("gene=25"))) << last.join(u'\n').toStdString();

  const ProcessOutput wives = RunDriverIn(dir.path(), {"spouses", name, StressGenealogy::ThreeWives()});
  EXPECT_EQ(wives.Lines().size(), 3) << wives.out.toStdString();

  const QString tree = RunDriverIn(dir.path(), {"tree", name, "--plain"}).out;
  for (const QString& member : StressGenealogy::Members())
    EXPECT_TRUE(tree.contains(member)) << member.toStdString();
  EXPECT_GE(StressGenealogy::Members().size(), 100);
  // The last character of each name lies outside the Basic Multilingual Plane and takes two UTF-16
  // units, so a surrogate pair split in storage would show here.
  for (const char* extended : {"林德𠀋", "林家𡈽", "林声𣎴"})
    EXPECT_TRUE(StressGenealogy::Members().contains(QString::fromUtf8(extended))) << extended;

  // The prefix "son2=" is five characters long: a longer line has a value, and mid(5) keeps just
  // that, as "次子*出继". The comparison also fixes the order, which follows Heirs().
  QStringList heirs;
  for (const QString& member : StressGenealogy::Heirs())
    for (const QString& line : shown(member))
      if (line.startsWith(QStringLiteral("son2=")) && line.size() > 5) heirs << line.mid(5);
  EXPECT_EQ(heirs, (QStringList{QStringLiteral("次子*出继"), QStringLiteral("继子*入继")}));

  const QStringList longest = shown(StressGenealogy::Longest());
  const auto memo = std::find_if(longest.begin(), longest.end(), [](const QString& l) { return l.startsWith(u"memo="); });
  // Must stop the test here, since the next line dereferences the iterator. The size there counts
  // the five characters of "memo=" too.
  ASSERT_NE(memo, longest.end());
  EXPECT_GT(memo->size(), 2000);
}

}  // namespace
