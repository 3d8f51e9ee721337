// The driver's commands that build the shell's unused widgets offscreen:
// the folder views with their coloured lists, the picture control, the skin
// button and the colour button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DriverProcess.h"

namespace {

class DriverReachedWidgets : public ::testing::Test {
 protected:
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QString RedPicture() {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("red.png");
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(DriverReachedWidgets, FolderViewsListTheFolderAndHoldTheirColours) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("家/陈甲"));
  for (const char* name : {"a.txt", "b.txt"}) {
    QFile file(dir.filePath(QStringLiteral("家/陈甲/") + QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QImage portrait(8, 8, QImage::Format_RGB32);
  portrait.fill(Qt::blue);
  ASSERT_TRUE(QDir(dir.path()).mkpath("家/bmp"));
  ASSERT_TRUE(portrait.save(dir.filePath("家/bmp/陈甲.bmp")));
  const ProcessOutput run = Driver({"folder-views", ".\\家\\", "陈甲"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList lines = run.Lines();
  for (const char* expected : {
           // the tab view follows its size once its tab control exists
           "tab.id=129", "tab.titles=Option 1", "tab.geometry=0,0 400x300",
           // the folder's picture of the name, shown 450 square
           "frame-info.picture=450x450",
           // the coloured file list: newest row first
           "frame-list.columns=节点名称|资料名称|", "frame-list.align=111", "frame-list.header=#f6f6f6 step 0 font 15",
           "frame-list.row-height=13", "frame-list.row0=陈甲|b.txt|", "frame-list.row1=陈甲|a.txt|",
           "frame-list.colours0=#f6f6f6/#000000 #f6f6f6/#000000 #f6f6f6/#000000",
           // the demonstration list fills the plain list and shows each
           // colour setter: column 0 and 2 backgrounds, cell (1,1) background,
           // column 2 text and cell (3,1) text over the list's own colours
           "list-info.demo-geometry=0,0 320x240", "list-info.demo.columns=名字|籍贯|曾用名|测量时间",
           "list-info.demo.align=1111", "list-info.demo.header=#c8ff64 step 8 font 16",
           "list-info.demo.background=#cbe4fd", "list-info.demo.text=#00ffff", "list-info.demo.row-height=25",
           "list-info.demo.font=15", "list-info.demo.row0=张三|172cm|65kg|2008-05-03 08:30:00",
           "list-info.demo.colours0=#0a9614/#00ffff #cbe4fd/#00ffff #1e645a/#ffff64 #cbe4fd/#00ffff",
           "list-info.demo.colours1=#0a9614/#00ffff #64640a/#00ffff #1e645a/#ffff64 #cbe4fd/#190000",
           "list-info.row0=陈甲|b.txt", "list-info.row1=陈甲|a.txt"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n" << run.out.toStdString();

  // A missing folder and one outside the prefix's folder list nothing.
  for (const char* name : {"无此人", ".."}) {
    const ProcessOutput empty = Driver({"folder-views", ".\\家\\", name});
    EXPECT_FALSE(empty.out.contains("frame-list.row0=")) << name;
    EXPECT_FALSE(empty.out.contains("list-info.row0=")) << name;
    EXPECT_TRUE(empty.out.contains("list-info.demo.row2=王五|")) << name;
    EXPECT_TRUE(empty.Lines().contains("frame-info.picture=none")) << name;
  }
}

TEST_F(DriverReachedWidgets, PictureControlLoadsByNameAndByBytes) {
  const QString red = RedPicture();
  const ProcessOutput run = Driver({"picture-control", red});
  ASSERT_EQ(run.exitCode, 0);
  for (const char* way : {"file", "bytes"})
    for (const char* line : {".loaded=1", ".gif=0", ".still=1", ".pixel=#ff0000"})
      EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(way) + QString::fromUtf8(line)))
          << way << line << "\n" << run.out.toStdString();
  EXPECT_EQ(Driver({"picture-control", dir.filePath("none.png")}).Lines(),
            (QStringList{"file.loaded=0", "bytes.loaded=0"}));
}

// The background is given after a load and before the picture draws: it
// shows where the picture is transparent. A control that holds nothing keeps
// its white.
TEST_F(DriverReachedWidgets, PictureControlTakesItsBackgroundAfterALoad) {
  QImage image(6, 4, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setPixelColor(5, 3, Qt::red);
  const QString clear = dir.filePath("clear.png");
  ASSERT_TRUE(image.save(clear));
  const ProcessOutput run = Driver({"picture-control", clear, "#00ff00"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("empty.background=#ffffff")) << run.out.toStdString();
  for (const char* way : {"file", "bytes"})
    for (const char* line : {".background=#00ff00", ".still=1", ".pixel=#00ff00"})
      EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(way) + QString::fromUtf8(line)))
          << way << line << "\n" << run.out.toStdString();
  EXPECT_EQ(Driver({"picture-control", clear, "绿"}).exitCode, 2);
}

// A window told of the strip button's presses hears of a press once, and
// the button repaints itself every second from then on.
TEST_F(DriverReachedWidgets, SkinButtonTellsItsWindowOfAPress) {
  const ProcessOutput strip = Driver({"skin-button", "strip", "--notify"});
  ASSERT_EQ(strip.exitCode, 0) << strip.out.toStdString();
  EXPECT_TRUE(strip.Lines().contains("repaint-timer=1")) << strip.out.toStdString();
  EXPECT_TRUE(strip.Lines().contains("notified=1")) << strip.out.toStdString();
  const ProcessOutput text = Driver({"skin-button", "text", "--notify"});
  EXPECT_TRUE(text.Lines().contains("notified=0")) << text.out.toStdString();
  EXPECT_FALSE(Driver({"skin-button", "strip"}).out.contains("notified=")) << "told only when asked";
}

TEST_F(DriverReachedWidgets, SkinButtonHoldsItsSettingsAndDrawsItsPicture) {
  const QString red = RedPicture();
  const ProcessOutput plain = Driver({"skin-button", "picture"});
  ASSERT_EQ(plain.exitCode, 0);
  for (const char* line : {"text=确定", "colours=#000080/#ffff00", "owner-drawn=1", "state=0", "rect=10,10 60x24",
                           "repeats=0"})
    EXPECT_TRUE(plain.Lines().contains(QString::fromUtf8(line))) << line << "\n" << plain.out.toStdString();
  EXPECT_FALSE(plain.Lines().contains("corner=#ff0000"));
  const ProcessOutput pictured = Driver({"skin-button", "picture", red, red, red, red});
  EXPECT_TRUE(pictured.Lines().contains("corner=#ff0000")) << pictured.out.toStdString();
  EXPECT_FALSE(pictured.Lines().contains("icon-place=#ff0000"));
  // With icons the normal state's icon stands at the left, before the caption.
  EXPECT_TRUE(Driver({"skin-button", "icons"}).Lines().contains("icon-place=#ff0000"));
  EXPECT_EQ(Driver({"skin-button", "round"}).exitCode, 2);
}

TEST_F(DriverReachedWidgets, ColourButtonTakesThePlaceOfTheDialogsButton) {
  const ProcessOutput run = Driver({"color-button", "1"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Lines(), (QStringList{"placed=1", "text=确定", "same-place=1", "colours=#c81e1e/#ffffff/#a0a0a4",
                                      "bevel=3", "clicked-through=1", "centre=#c81e1e"}));
  EXPECT_EQ(Driver({"color-button", "4711"}).Lines(), QStringList{"placed=0"});
}

}  // namespace
