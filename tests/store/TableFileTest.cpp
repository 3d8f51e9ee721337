/*
 * Checks the classes and the join that read and write comma-separated record files. A test puts
 * its input into a temporary folder through the fixture, then passes the bare file name to the
 * code under test, which finds it there. Results are compared as parsed records, as texts popped
 * from a queue, or as bytes read back from disk.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "store/TableFile.h"
#include "store/TableJoin.h"
#include "TestSupport.h"

namespace {

class TableFileTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder{false};

  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(folder.file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A missing file and an empty one both give an empty array, so a check for absence has to ask
  // QFile::exists.
  QByteArray Content(const QString& name) {
    QFile f(folder.file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(TableFileTest, ProLinesParse) {
  Write("pro.txt",
        "7,12,abc\r\n"
        "7,12,a,b\r\n"    // extra commas: the text is the last piece
        "x,3y,文本\r\n"   // numbers read their leading digits only
        "9,tail\r\n"      // no second number
        "plain\r\n");     // no comma at all
  CPro pro("pro.txt");
  ASSERT_TRUE(pro.Process());
  const auto& r = pro.Records();
  // Stops the test on a wrong count, because the loop below indexes the five expected entries by
  // the number of records read.
  ASSERT_EQ(r.size(), 5u);
  const struct {
    int n1, n2;
    QString text;
  } expected[] = {{7, 12, "abc"}, {7, 12, "b"}, {0, 3, QStringLiteral("文本")}, {9, 0, "tail"},
                  {0, 0, "plain"}};
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].number1, expected[i].n1) << i;
    EXPECT_EQ(r[i].number2, expected[i].n2) << i;
    EXPECT_EQ(r[i].text, expected[i].text) << i;
  }
}

TEST_F(TableFileTest, SupQueuesDistinctIdentifiers) {
  Write("sup.txt", "5,x,y\r\n5,again,z\r\n0,zero,z\r\n6,陈,氏\r\n");
  CSup sup("sup.txt");
  ASSERT_TRUE(sup.Process());
  EXPECT_EQ(sup.Count(), 2);  // the second 5 and the 0 are refused
  EXPECT_TRUE(sup.Contains(5));
  EXPECT_FALSE(sup.Contains(0));
  QString a, b;
  ASSERT_TRUE(sup.PopFront(0, &a, &b));
  EXPECT_EQ(a, "x");
  EXPECT_EQ(b, "y");
  ASSERT_TRUE(sup.PopFront(0, nullptr, &b));
  EXPECT_EQ(b, QStringLiteral("氏"));
  EXPECT_FALSE(sup.PopFront(0, &a, &b));
  EXPECT_FALSE(sup.Contains(5));
}

TEST_F(TableFileTest, RecordTextsKeepTheirByteLimit) {
  CSup sup("none.txt");
  CTxt txt("none.txt");
  const QString fits(254, u'a');
  // The limit counts bytes, not characters: these 85 characters take 3 bytes each and are refused,
  // while 254 one-byte letters pass.
  const QString tooLong = QString(85, QChar(u'谱'));  // 255 bytes in UTF-8
  EXPECT_TRUE(sup.Add(1, fits, fits));
  EXPECT_FALSE(sup.Add(2, tooLong, "b"));
  EXPECT_FALSE(sup.Add(-1, "a", "b"));
  EXPECT_TRUE(txt.Push(fits, "b"));
  EXPECT_FALSE(txt.Push("a", tooLong));
}

TEST_F(TableFileTest, FullQueuesRefuseMoreButStillShrink) {
  CSup sup("none.txt");
  CTxt1 txt("none.txt");
  // Starts at 1 because Add refuses 0. After 256 records both queues are full, and one pop makes
  // room for one more.
  for (int i = 1; i <= 256; ++i) {
    ASSERT_TRUE(sup.Add(i, QString::number(i), "s"));
    ASSERT_TRUE(txt.Push(QString::number(i), "t"));
  }
  EXPECT_FALSE(sup.Add(257, "x", "y"));
  EXPECT_FALSE(txt.Push("x", "y"));
  QString first;
  ASSERT_TRUE(sup.PopFront(0, &first, nullptr));
  EXPECT_EQ(first, "1");
  ASSERT_TRUE(txt.Pop(&first, nullptr));
  EXPECT_EQ(first, "1");
  EXPECT_TRUE(sup.Add(257, "x", "y"));
  EXPECT_TRUE(txt.Push("x", "y"));
}

TEST_F(TableFileTest, SorWritesIntoAnExistingFileOnly) {
  CSor missing("absent.txt");
  missing.Add({1, 2, "a", "b", "c"});
  EXPECT_FALSE(missing.Process());
  EXPECT_FALSE(QFile::exists(folder.file("absent.txt")));

  Write("sor.txt", "");
  {
    CSor sor("sor.txt");
    sor.Add({1, 2, "a", "b", "c"});
    // The third text is written before the other two and its comma is not escaped, so this record
    // becomes a line of six pieces, the last one empty.
    sor.Add({-3, 40, QStringLiteral("甲"), "", QStringLiteral("丙,丁")});
    ASSERT_TRUE(sor.Process());
  }
  EXPECT_EQ(Content("sor.txt"), QStringLiteral("1,2,c,a,b\r\n-3,40,丙,丁,甲,\r\n").toUtf8());
}

TEST_F(TableFileTest, JoinMatchesRecordsByIdentifier) {
  Write("ab.txt", "5,张,三\r\n8,李,四\r\n");
  Write("ab1.txt", "100,8,甲\r\n200,9,乙\r\n300,5,丙\r\n");
  Write("ab2.txt", "");
  QStringList matched;
  ASSERT_TRUE(JoinTableFiles("ab.txt", "ab1.txt", "ab2.txt",
                             [&](const QString& t) { matched << t; }));
  // Matches come in the order of ab1.txt: 8 finds 李, 9 finds nothing and is dropped, 5 finds 张.
  EXPECT_EQ(matched, (QStringList{QStringLiteral("李"), QStringLiteral("张")}));
  EXPECT_EQ(Content("ab2.txt"), QStringLiteral("100,8,甲,李,四\r\n300,5,丙,张,三\r\n").toUtf8());
}

}  // namespace
