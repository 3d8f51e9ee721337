// The presets that place the fish tail and the hall name for the headings
// typed count the headings' characters: a rare character outside the Basic
// Multilingual Plane (𥘉, one UTF-16 surrogate pair) takes the place of one
// character, not two.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// What the form shows after its 普通设置 with these headings, on the new
// folder's key.ini (kept as key.ini.new), the headings' own lines left out.
QStringList PlacesAfterPreset(const QString& folder, const char* tag, const QString& bookName,
                              const QString& hallName) {
  const QDir dir(folder);
  QFile::remove(dir.filePath(QStringLiteral("key.ini")));
  EXPECT_TRUE(QFile::copy(dir.filePath(QStringLiteral("key.ini.new")), dir.filePath(QStringLiteral("key.ini"))));
  const ProcessOutput run = RunDriverIn(folder, {"dialog-preset", tag, "陈氏", "apply", "普通设置",
                                                 "家谱名称=" + bookName, "堂号=" + hallName});
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  QStringList shown = run.out.split(u'\n', Qt::SkipEmptyParts);
  shown.removeIf([](const QString& line) {
    return line.startsWith(QStringLiteral("家谱名称=")) || line.startsWith(QStringLiteral("堂号="));
  });
  return shown;
}

TEST(PresetHeadingLength, AnExtBCharacterTakesThePlaceOfOne) {
  QTemporaryDir dir;
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(dir.path(), {"create", "陈氏"}).exitCode, 0);
  ASSERT_TRUE(QFile::copy(QDir(dir.path()).filePath(QStringLiteral("key.ini")),
                          QDir(dir.path()).filePath(QStringLiteral("key.ini.new"))));
  // Each form whose 普通设置 places the headings: the Su and Ou books, Gua,
  // the A3 books, the printing house and the page numbers.
  for (const char* tag : {"su", "ep", "gua", "su2", "ep2", "su_jiapu", "page"}) {
    SCOPED_TRACE(tag);
    const struct {
      QString extB, plain;  // the same length, one with Ext-B characters
    } names[] = {{QStringLiteral("𥘉"), QStringLiteral("甲")},
                 {QStringLiteral("林𥘉氏族谱"), QStringLiteral("林甲氏族谱")},
                 {QStringLiteral("𥘉𥘉𥘉𥘉𥘉𥘉𥘉𥘉"), QStringLiteral("甲甲甲甲甲甲甲甲")}};
    for (const auto& n : names) {
      EXPECT_EQ(PlacesAfterPreset(dir.path(), tag, n.extB, n.extB), PlacesAfterPreset(dir.path(), tag, n.plain, n.plain))
          << n.extB.toStdString();
    }
  }
}

}  // namespace
