/*
 * Exercises pictures kept as blobs in the listinfo table: a file goes in as a portrait row, comes
 * back as bytes or as a written file, and is deleted with a compaction of the database. The free
 * page count shows whether the compaction really ran, since deleted rows alone leave their pages
 * in the file. Compaction has to wait for an open transaction or a running row loop to end, and
 * without a database the operations fail without a message.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "TestSupport.h"

namespace {

class PictureStoreTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder;

  void SetUp() override {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // The schema may not hold the table yet; the columns are those of a
    // delivered database, in their order (rows are inserted by position).
    ASSERT_TRUE(db.ExecSQL(
        " create table if not exists listinfo ( bname VARCHAR(200), name VARCHAR(100), "
        "filename VARCHAR(100), filename_tail VARCHAR(20), fzip  BLOB(100) ) "));
  }

  // The file closes on return, so its bytes are on disk before the store reads the returned path.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(folder.file(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  // The condition is joined into the statement as it stands; values belong in args.
  static int RowCount(const QString& where = QStringLiteral("1=1"), const SqlArgs& args = {}) {
    CQXDataBase db;
    db.Connection();
    db.Open("select count(*) as n from listinfo where " + where, args);
    return db.GetIntValue("n");
  }

  // Counts pages the database file still holds but no longer uses. A deletion adds to them and a
  // vacuum brings them to zero.
  static int FreePages() {
    CQXDataBase db;
    db.Connection();
    db.Open("pragma freelist_count");
    return db.GetIntValue("freelist_count");
  }

  // Bytes that are not text: NULs, high bytes and a quote.
  static QByteArray PictureBytes(int size) {
    // The size must be at least 2, because b[1] is overwritten. The pattern repeats after 256
    // bytes and runs through every byte value, so 5000 bytes contain NULs in many places.
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i) b[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    b[1] = '\'';
    return b;
  }
};

TEST_F(PictureStoreTest, PortraitRoundTripKeepsBytesAndNames) {
  const QByteArray bytes = PictureBytes(5000);
  const QString path = WriteFile("photo.jpg", bytes);
  // Quotes in both names would end a text literal early if they were pasted into the SQL.
  const QString genealogy = QStringLiteral("O'Neil 陈氏");
  const QString name = QStringLiteral("陈'一");
  ASSERT_TRUE(InsertPortraitFromFile(genealogy, name, path));

  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.Open("select bname, name, filename, filename_tail from listinfo"));
  EXPECT_EQ(db.GetString("bname"), genealogy);
  EXPECT_EQ(db.GetString("name"), name);
  // The row gets this fixed filename, not photo.jpg; the export below selects the portrait by it.
  EXPECT_EQ(db.GetString("filename"), QStringLiteral("default.jpg"));
  EXPECT_EQ(db.GetString("filename_tail"), QStringLiteral("0"));

  EXPECT_EQ(ReadPortrait(genealogy, name), bytes);
  // No row gives an empty optional, which differs from the empty picture of an empty file.
  EXPECT_FALSE(ReadPortrait(genealogy, QStringLiteral("陈二")).has_value());

  const QString out = folder.file("bmp/out.jpg");
  ASSERT_TRUE(SavePictureBlobToFile(
      "select  fzip from listinfo  where bname =? and name =? and filename=? ",
      {genealogy, name, QStringLiteral("default.jpg")}, out));
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), bytes);
}

TEST_F(PictureStoreTest, UnreadablePictureFileInsertsNothing) {
  EXPECT_FALSE(InsertPortraitFromFile("g", "m", folder.file("missing.jpg")));
  EXPECT_FALSE(InsertPortraitFromFile("g", "m", folder.path()));  // a folder, not a file
  EXPECT_EQ(RowCount(), 0);

  // An empty file is still a file: its row holds an empty picture.
  ASSERT_TRUE(InsertPortraitFromFile("g", "m", WriteFile("empty.jpg", {})));
  // An optional without a value would not equal an empty array, so this also proves that the row
  // exists.
  EXPECT_EQ(ReadPortrait("g", "m"), QByteArray());
}

TEST_F(PictureStoreTest, NoRowWritesNoFile) {
  const QString out = folder.file("bmp/none.jpg");
  // The missing row has to be noticed before the output is created, or an empty file would stay
  // behind.
  EXPECT_FALSE(SavePictureBlobToFile("select fzip from listinfo where name = ?", {"x"}, out));
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(PictureStoreTest, DeleteCompactsTheFile) {
  // Big enough to fill many pages. A tiny picture could share a page with other rows, and the free
  // count would be zero even without a compaction.
  const QString path = WriteFile("big.jpg", PictureBytes(400 * 1024));
  ASSERT_TRUE(InsertPortraitFromFile("g", "a", path));
  ASSERT_TRUE(InsertPortraitFromFile("g", "b", path));

  ASSERT_TRUE(DeletePicturesAndCompact(
      "delete from listinfo  where bname =? and name =? and filename='default.jpg' ",
      {"g", "a"}));
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(ReadPortrait("g", "b")->size(), 400 * 1024);
  // A vacuum rebuilds the file: the pages the picture used are gone.
  EXPECT_EQ(FreePages(), 0);
}

TEST_F(PictureStoreTest, CompactionWaitsForTheCallersCommit) {
  const QString path = WriteFile("big.jpg", PictureBytes(200 * 1024));
  ASSERT_TRUE(InsertPortraitFromFile("g", "a", path));

  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // SQLite cannot vacuum inside a transaction, so the deletion has to succeed here with the
  // compaction left undone. The caller runs it after the commit, as below.
  const bool committed = RunInTransaction(db, [&] {
    return DeletePicturesAndCompact("delete from listinfo  where bname =? ", {"g"});
  });
  ASSERT_TRUE(committed);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_GT(FreePages(), 0);  // not compacted inside the transaction

  EXPECT_TRUE(CompactDatabase());
  EXPECT_EQ(FreePages(), 0);
}

TEST_F(PictureStoreTest, CompactionRefusedWhileARowLoopRuns) {
  const QString path = WriteFile("p.jpg", PictureBytes(10));
  ASSERT_TRUE(InsertPortraitFromFile("g", "a", path));
  // With a second row the select below is still unfinished after its first row, and an unfinished
  // select blocks a vacuum.
  ASSERT_TRUE(InsertPortraitFromFile("g", "b", path));
  CQXDataBase reader;
  ASSERT_TRUE(reader.Connection());
  ASSERT_TRUE(reader.Open("select name from listinfo"));
  ASSERT_FALSE(reader.Eof());
  EXPECT_FALSE(CompactDatabase());
  // Closing ends the select, after which the same compaction succeeds.
  reader.Close();
  EXPECT_TRUE(CompactDatabase());
}

TEST(PictureStoreWithoutDatabase, EveryOperationFailsQuietly) {
  TempWorkingFolder folder(false);
  ScriptedMessages messages;
  QFile f(folder.file("p.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  // Closed by hand, because the insert below reads the file while f is still in scope.
  f.close();
  EXPECT_FALSE(InsertPortraitFromFile("g", "m", f.fileName()));
  EXPECT_FALSE(ReadPortrait("g", "m").has_value());
  EXPECT_FALSE(DeletePicturesAndCompact("delete from listinfo", {}));
  EXPECT_FALSE(CompactDatabase());
  // Opening a missing SQLite file normally creates it, so a failed call could leave an empty
  // database behind.
  EXPECT_FALSE(QFile::exists(folder.file("systeminfo.db")));
  // The return value is the only sign of failure; telling the user is up to the caller.
  EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
