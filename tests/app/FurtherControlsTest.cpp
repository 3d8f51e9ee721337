// The button classes and the small windows no command opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QUrl>

#include "app/ColorButton.h"
#include "app/FolderViews.h"
#include "app/FurtherDialogs.h"
#include "app/ListCtrlCl.h"
#include "store/PictureStore.h"
#include "app/SafeDocumentOpen.h"
#include "app/SkinButton.h"
#include "TestSupport.h"
#include "app/UrlOpener.h"

namespace {

// Records what would be handed to the desktop's viewer.
class OpenedUrls {
 public:
  // The lambda captures this, so the object must stay in place while it is installed. Returning
  // true tells the caller that the opening succeeded.
  OpenedUrls() {
    previous_ = SetUrlOpener([this](const QUrl& url) {
      urls.push_back(url);
      return true;
    });
  }
  // Putting the former opener back keeps later calls from reaching a lambda whose object is gone.
  ~OpenedUrls() { SetUrlOpener(previous_); }
  std::vector<QUrl> urls;

 private:
  UrlOpenerFunction previous_;
};

TEST(ColorButton, BevelRingColours) {
  auto [light, dark] = CColorButton::RingColours(1, 0);
  EXPECT_EQ(light, QColor(Qt::white));
  EXPECT_EQ(dark, QColor(128, 128, 128));
  // The second pair is assigned to the same two variables. With (2, 1) both colours are darker
  // than with (1, 0): 255 falls to 223 and 128 to 85.
  std::tie(light, dark) = CColorButton::RingColours(2, 1);
  EXPECT_EQ(light, QColor(223, 223, 223));
  EXPECT_EQ(dark, QColor(85, 85, 85));
}

TEST(ColorButton, TakesThePlaceOfADialogButton) {
  CDialogSave dialog;
  // Declared after the dialog, so it is destroyed first. In the other order a dialog that had
  // become its parent would delete an object on the stack.
  CColorButton button;
  // The dialog has no control 4711: the call returns false, and the same button can still take the
  // place of control 1 below.
  EXPECT_FALSE(button.SubclassWithColors(4711, &dialog, Qt::red, Qt::white, Qt::gray));
  ASSERT_TRUE(button.SubclassWithColors(1, &dialog, Qt::red, Qt::white, Qt::gray, 3));
  EXPECT_EQ(button.text(), QStringLiteral("确定"));
  EXPECT_EQ(button.FaceColour(), QColor(Qt::red));
  EXPECT_EQ(button.BevelWidth(), 3u);
}

TEST(SkinButton, DrawStateFollowsFocusHoverAndEnable) {
  // The cases change one argument at a time. Clearing the first turns hover into normal, setting
  // the second gives pressed, and clearing the last gives disabled even with the second set.
  EXPECT_EQ(CSkinBtn::DrawState(true, false, true, true), CSkinBtn::kHover);
  EXPECT_EQ(CSkinBtn::DrawState(false, false, true, true), CSkinBtn::kNormal);
  EXPECT_EQ(CSkinBtn::DrawState(true, true, true, true), CSkinBtn::kPressed);
  EXPECT_EQ(CSkinBtn::DrawState(true, true, true, false), CSkinBtn::kDisabled);
  // Both cells fit a step of 18 pixels: x is 18 * (2 - 1) = 18 here and 18 * (3 - 1) = 36 below.
  // The heights differ, 14 and 15, so the cells are not all one size.
  EXPECT_EQ(CSkinBtn::StripCell(2, CSkinBtn::kHover), QRect(18, 18, 15, 14));
  EXPECT_EQ(CSkinBtn::StripCell(3, CSkinBtn::kPressed), QRect(36, 36, 15, 15));
}

TEST(SkinButton, NotifiesOncePerPressInStripStyle) {
  CSkinBtn button;
  button.SetStripStyle(CSkinBtn::kStripStyle, 1);
  int notified = 0;
  button.SetNotifyWindow([&](QPoint) { ++notified; });
  button.resize(20, 20);
  button.show();
  QTest::mousePress(&button, Qt::LeftButton);
  // Held through several beats of the press timer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return button.PressCount() >= 3; }, 60000));
  QTest::mouseRelease(&button, Qt::LeftButton);
  // The press count reached at least 3 while the button was held, yet the callback ran once; the
  // release sets the count back to 0.
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(button.PressCount(), 0);
}

TEST(FolderViews, ListFilesOfAFolderNewestRowFirst) {
  TempWorkingFolder folder(false);
  QDir(folder.path()).mkpath(QStringLiteral("家/陈甲"));
  for (const char* name : {"a.txt", "b.txt"}) {
    QFile f(folder.file(QStringLiteral("家/陈甲/") + QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The folder was made with forward slashes and is asked for with backslashes, relative to the
  // working folder. Both spellings must lead to the same place.
  EXPECT_EQ(ListFolderFiles(QStringLiteral(".\\家\\"), QStringLiteral("陈甲")),
            QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
  // A missing folder gives an empty list, and so does "..", which would otherwise name the folder
  // above.
  EXPECT_TRUE(ListFolderFiles(QStringLiteral(".\\家\\"), QStringLiteral("无此人")).isEmpty());
  EXPECT_TRUE(ListFolderFiles(QStringLiteral(".\\家\\"), QStringLiteral("..")).isEmpty());

  CFrameList list;
  list.OnInitialUpdate();
  list.ListFolder(QStringLiteral(".\\家\\"), QStringLiteral("陈甲"));
  ASSERT_EQ(list.List()->GetItemCount(), 2);
  // The view reverses the order of ListFolderFiles: a.txt, b.txt there becomes b.txt in row 0.
  // Column 0 holds the member and column 1 the file.
  EXPECT_EQ(list.List()->GetItemText(0, 1), QStringLiteral("b.txt"));
  EXPECT_EQ(list.List()->GetItemText(0, 0), QStringLiteral("陈甲"));
  // Listing a folder that does not exist also removes the two earlier rows.
  list.ListFolder(QStringLiteral(".\\家\\"), QStringLiteral("空"));
  EXPECT_EQ(list.List()->GetItemCount(), 0);

  OpenedUrls opened;
  CListInfo info;
  info.ListFolder(QStringLiteral(".\\家\\"), QStringLiteral("陈甲"));
  // Row 0 is b.txt in this list too, as the opened path confirms.
  info.setCurrentRow(0);
  info.OpenSelectedFile();
  ASSERT_EQ(opened.urls.size(), 1u);
  EXPECT_EQ(opened.urls[0].toLocalFile(), folder.file(QStringLiteral("家/陈甲/b.txt")));
}

TEST(SafeDocuments, NamesThatLeaveTheirFolderAreRefused) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  OpenedUrls opened;
  // The refusal comes with a message, unlike the missing picture below, which returns false
  // silently.
  EXPECT_FALSE(OpenStoredPicture(QStringLiteral("陈氏"), QStringLiteral("陈甲"), QStringLiteral("../x.jpg")));
  EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("名称不能含有 / \\ 或 .. ！")}));
  // No stored picture: nothing written, nothing opened, nothing said.
  messages.clear();
  EXPECT_FALSE(OpenStoredPicture(QStringLiteral("陈氏"), QStringLiteral("陈甲"), QStringLiteral("x.jpg")));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("bmp/x.jpg"))));
  EXPECT_TRUE(opened.urls.empty());
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_FALSE(OpenExistingDocument(folder.file(QStringLiteral("file/none.txt"))));
  EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("文件不存在：none.txt")}));
}

TEST(SafeDocuments, ListDoubleClickOpensTheStoredPicture) {
  TempWorkingFolder folder;
  OpenedUrls opened;
  QFile source(folder.file(QStringLiteral("p.jpg")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("picture");
  // Closing flushes the bytes to disk before the insert reads the file by its path.
  source.close();
  ASSERT_TRUE(InsertPictureFromFile("insert into listinfo values (?,?,?,'0',?)",
                                    {QStringLiteral("陈氏"), QStringLiteral("陈甲"), QStringLiteral("p.jpg")},
                                    folder.file(QStringLiteral("p.jpg"))));
  CListCtrlCl list;
  for (int c = 0; c < 3; ++c) list.InsertColumn(c, QString::number(c));
  list.InsertItem(0, QStringLiteral("陈氏"));
  // The columns of the list run genealogy, file, member, while the insert above binds genealogy,
  // member, file. Swapping columns 1 and 2 would look for another picture.
  list.SetItemText(0, 1, QStringLiteral("p.jpg"));
  list.SetItemText(0, 2, QStringLiteral("陈甲"));
  // OpenRowPicture takes no row, so the current cell has to select it.
  list.setCurrentCell(0, 0);
  list.OpenRowPicture();
  ASSERT_EQ(opened.urls.size(), 1u);
  QFile written(opened.urls[0].toLocalFile());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Comparing the content shows that the stored bytes were written out again for the viewer.
  EXPECT_EQ(written.readAll(), QByteArray("picture"));
}

TEST(FurtherDialogs, PrintingNoticeStopsItsPrintDialog) {
  int stop = 0;
  CDialogPdf dialog;
  // The dialog writes through this pointer when command 1 arrives, so the flag is declared before
  // the dialog and outlives it.
  dialog.m_stopFlag = &stop;
  dialog.SendCommand(1);
  EXPECT_EQ(stop, 1);
  EXPECT_EQ(dialog.result(), 1);
  CDialogHelp help;
  help.show();
  EXPECT_EQ(help.Item<QListWidget>(CDialogHelp::kSteps)->count(), 4);
  CDialogChineseDate dates;
  dates.show();
  // Command 1 leaves this window open; command 2 closes it.
  dates.SendCommand(1);
  EXPECT_TRUE(dates.isVisible());
  dates.SendCommand(2);
  EXPECT_FALSE(dates.isVisible());
}

}  // namespace
