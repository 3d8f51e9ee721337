// The cache of the sample genealogies: made once per build, a copy for each
// test, nothing kept from a failed or broken making, nothing from an older build.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

#include "FixtureCache.h"
#include "TestSupport.h"

namespace {

// A fixture of a file and a file in a subfolder, counting its makings.
struct CountedFixture {
  std::atomic<int> made{0};
  QByteArray content = "genealogy";
  FixtureMaker Maker() {
    return [this](const QString& folder) {
      ++made;
      WriteFileBytes(QDir(folder).filePath(QStringLiteral("data.db")), content);
      return QDir(folder).mkpath(QStringLiteral("sub")) &&
             QFile(QDir(folder).filePath(QStringLiteral("sub/key.ini"))).open(QIODevice::WriteOnly);
    };
  }
};

class FixtureCacheTest : public ::testing::Test {
 protected:
  QString Root() const { return cache.filePath(QStringLiteral("cache")); }
  // What the cache holds, beside the lock file.
  QStringList Kept() const {
    QStringList names = QDir(Root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral("sample.lock"));
    return names;
  }
  static QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  QTemporaryDir cache;
  QTemporaryDir first;
  QTemporaryDir second;
  CountedFixture fixture;
};

TEST_F(FixtureCacheTest, IsMadeOnceAndCopiedIntoEachFolder) {
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", first.path(), fixture.Maker()));
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", second.path(), fixture.Maker()));
  EXPECT_EQ(fixture.made, 1);
  for (const QTemporaryDir* dir : {&first, &second}) {
    EXPECT_EQ(Files(dir->path()), (QStringList{"data.db", "sub"}));
    EXPECT_EQ(ReadFileBytes(dir->filePath("data.db")), "genealogy");
    EXPECT_TRUE(QFile::exists(dir->filePath("sub/key.ini")));
  }
  // A test writing into its copy changes neither the cache nor another copy.
  WriteFileBytes(first.filePath("data.db"), "changed");
  QTemporaryDir third;
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", third.path(), fixture.Maker()));
  EXPECT_EQ(ReadFileBytes(third.filePath("data.db")), "genealogy");
  EXPECT_EQ(ReadFileBytes(second.filePath("data.db")), "genealogy");
  EXPECT_EQ(fixture.made, 1);
  EXPECT_EQ(Kept().size(), 2) << Kept().join(' ').toStdString();  // the fixture and its marker
}

TEST_F(FixtureCacheTest, AFolderHoldingFilesIsMadeInPlace) {
  WriteFileBytes(first.filePath("key.ini"), "[PRINT]\n");
  QString madeIn;
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", first.path(), [&](const QString& folder) {
    madeIn = folder;
    return fixture.Maker()(folder);
  }));
  EXPECT_EQ(madeIn, first.path());
  EXPECT_EQ(Files(first.path()), (QStringList{"data.db", "key.ini", "sub"}));
  EXPECT_TRUE(Kept().isEmpty()) << Kept().join(' ').toStdString();
}

TEST_F(FixtureCacheTest, AFailedMakingKeepsNothing) {
  const FixtureMaker failing = [](const QString& folder) {
    WriteFileBytes(QDir(folder).filePath(QStringLiteral("half.db")), "half");
    return false;
  };
  EXPECT_FALSE(CachedFixtureIn(Root(), "sample", first.path(), failing));
  EXPECT_TRUE(Kept().isEmpty()) << Kept().join(' ').toStdString();
  EXPECT_TRUE(Files(first.path()).isEmpty());
  // The next test makes it again, without the half-made file.
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", second.path(), fixture.Maker()));
  EXPECT_EQ(fixture.made, 1);
  EXPECT_EQ(Files(second.path()), (QStringList{"data.db", "sub"}));
}

TEST_F(FixtureCacheTest, AMakingBrokenOffIsNeverUsed) {
  // A making that stops halfway, as when its process dies.
  const FixtureMaker broken = [](const QString& folder) -> bool {
    WriteFileBytes(QDir(folder).filePath(QStringLiteral("half.db")), "half");
    throw std::runtime_error("broken off");
  };
  EXPECT_THROW(CachedFixtureIn(Root(), "sample", first.path(), broken), std::runtime_error);
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", second.path(), fixture.Maker()));
  EXPECT_EQ(fixture.made, 1);
  EXPECT_EQ(Files(second.path()), (QStringList{"data.db", "sub"}));
  // The half-made folder gave way to a whole one, which the next test takes.
  QTemporaryDir third;
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", third.path(), fixture.Maker()));
  EXPECT_EQ(fixture.made, 1);
  EXPECT_EQ(Files(third.path()), (QStringList{"data.db", "sub"}));
}

TEST_F(FixtureCacheTest, ANewBuildOfAProgramItIsMadeWithMakesItAnew) {
  // The stand-in for the driver the making runs.
  const QString program = cache.filePath("driver");
  WriteFileBytes(program, "build one");
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", first.path(), fixture.Maker(), {program}));
  WriteFileBytes(program, "build number two");
  fixture.content = "genealogy of build two";
  ASSERT_TRUE(CachedFixtureIn(Root(), "sample", second.path(), fixture.Maker(), {program}));
  EXPECT_EQ(fixture.made, 2);
  EXPECT_EQ(ReadFileBytes(second.filePath("data.db")), "genealogy of build two");
  // The older build's fixture is gone.
  EXPECT_EQ(Kept().size(), 2) << Kept().join(' ').toStdString();
  // A program it is made with that is missing: made in place, nothing kept.
  QTemporaryDir third;
  ASSERT_TRUE(CachedFixtureIn(Root(), "other", third.path(), fixture.Maker(), {cache.filePath("missing")}));
  EXPECT_EQ(fixture.made, 3);
  EXPECT_EQ(Files(third.path()), (QStringList{"data.db", "sub"}));
  EXPECT_FALSE(Kept().join(' ').contains("other"));
}

TEST_F(FixtureCacheTest, MakersSideBySideMakeItOnce) {
  // The making goes on only once both callers have come: whichever makes
  // it, the other has asked meanwhile and must wait for it, however late a
  // busy machine runs either thread.
  std::atomic<int> callers{0};
  std::atomic<bool> bothCame{false};
  FixtureMaker waiting = [this, &callers, &bothCame](const QString& folder) {
    QDeadlineTimer limit(60000);
    while (callers < 2 && !limit.hasExpired()) QThread::msleep(1);
    bothCame = callers == 2;
    return fixture.Maker()(folder);
  };
  const auto fill = [&](const QString& folder) {
    return std::async(std::launch::async, [this, folder, waiting, &callers] {
      ++callers;
      return CachedFixtureIn(Root(), "sample", folder, waiting);
    });
  };
  std::future<bool> a = fill(first.path());
  std::future<bool> b = fill(second.path());
  EXPECT_TRUE(a.get());
  EXPECT_TRUE(b.get());
  EXPECT_TRUE(bothCame) << "the second caller never came";
  EXPECT_EQ(fixture.made, 1);
  for (const QTemporaryDir* dir : {&first, &second})
    EXPECT_EQ(ReadFileBytes(dir->filePath("data.db")), "genealogy");
}

}  // namespace
