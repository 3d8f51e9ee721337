// scripts/test checks the layers before it builds: on a checkout whose
// sources break a layer it stops with the check's words, and CMake is
// never started. A copy of the scripts runs in a small tree of its own, with
// the package step and CMake stood in for by scripts that note their runs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& text, bool executable = false) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text);
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

TEST(TestScript, ALayerBreakStopsItBeforeAnythingIsBuilt) {
  for (const bool broken : {true, false}) {
    SCOPED_TRACE(broken ? "a lower layer includes a higher one" : "layers kept");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath("checkout");
    for (const char* script : {"test", "check-layers"}) {
      const QString to = root + "/scripts/" + QString::fromLatin1(script);
      QDir().mkpath(root + "/scripts");
      ASSERT_TRUE(QFile::copy(QStringLiteral(CLANBOOK_SOURCE_DIR "/scripts/") + QString::fromLatin1(script), to));
    }
    const QString log = dir.filePath("ran.log");
    Write(root + "/scripts/setup-deps", "#!/bin/sh\necho setup-deps >>\"$RAN_LOG\"\n", true);
    Write(dir.filePath("bin/cmake"), "#!/bin/sh\necho cmake >>\"$RAN_LOG\"\nexit 1\n", true);
    Write(dir.filePath("bin/ctest"), "#!/bin/sh\necho ctest >>\"$RAN_LOG\"\nexit 1\n", true);
    Write(root + "/src/store/Rows.cpp",
          broken ? "#include \"app/MainFrame.h\"\n" : "#include \"platform/IniFile.h\"\n");

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", dir.filePath("bin") + u':' + env.value("PATH"));
    env.insert("RAN_LOG", log);
    env.remove("CI");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(root + "/scripts/test", {});
    ASSERT_TRUE(run.waitForFinished(600000));
    const QString said = QString::fromUtf8(run.readAll());
    QFile ran(log);
    const QString steps = ran.open(QIODevice::ReadOnly) ? QString::fromUtf8(ran.readAll()) : QString();
    EXPECT_NE(run.exitCode(), 0) << said.toStdString();
    if (broken) {
      EXPECT_TRUE(said.contains("store may not include app")) << said.toStdString();
      EXPECT_FALSE(steps.contains("cmake")) << "built despite the layer break:\n" << steps.toStdString();
    } else {
      // The stand-in CMake fails the run once the check has passed.
      EXPECT_TRUE(steps.contains("cmake")) << said.toStdString();
    }
  }
}

}  // namespace
