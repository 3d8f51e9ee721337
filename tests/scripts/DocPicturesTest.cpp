// The README's pictures are what docs/pictures/make.sh prints now: it makes
// them again into a folder of its own and each is compared with the one in
// docs/pictures/ as windows are compared (anti-aliasing may move a few
// pixels). A change of looks fails here until `docs/pictures/make.sh` has
// made the pictures again.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VisualCompare.h"

namespace {

TEST(DocPictures, WhatMakeShPrintsIsWhatTheReadmeShows) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess make;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DRIVER"), QStringLiteral(CLANBOOK_DRIVER));
  make.setProcessEnvironment(env);
  make.setProcessChannelMode(QProcess::MergedChannels);
  make.start(QStringLiteral(CLANBOOK_SOURCE_DIR "/docs/pictures/make.sh"), {dir.path()});
  ASSERT_TRUE(make.waitForFinished(600000));
  ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();
  for (const char* name : {"su-book", "ou-book", "a3-sheet", "pagoda-chart", "main-window"}) {
    SCOPED_TRACE(name);
    const QString file = QString::fromLatin1(name) + QStringLiteral(".png");
    EXPECT_TRUE(PicturesAlike(dir.filePath(file), QStringLiteral(CLANBOOK_SOURCE_DIR "/docs/pictures/") + file))
        << "make the README's pictures again with docs/pictures/make.sh, look at them and commit them";
  }
}

}  // namespace
