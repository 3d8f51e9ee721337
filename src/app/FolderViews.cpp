#include "app/FolderViews.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>

#include "app/Colours.h"
#include "app/ListCtrlCl.h"
#include "app/SafeDocumentOpen.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"

QStringList ListFolderFiles(const QString& prefix, const QString& name) {
  const QString folder = JoinInside(ResolvePath(prefix), name);
  if (folder.isEmpty()) return {};
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

CTabView::CTabView(QWidget* parent) : QWidget(parent) {}

void CTabView::OnInitialUpdate() {
  if (tabs_) return;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("129"));
  tabs_->addTab(new QWidget, QStringLiteral("Option 1"));
  tabs_->setGeometry(rect());
  tabs_->show();
}

void CTabView::resizeEvent(QResizeEvent* event) {
  if (tabs_) tabs_->setGeometry(0, 0, width(), height());
  QWidget::resizeEvent(event);
}

CFrameInfo::CFrameInfo(QWidget* parent) : QWidget(parent), picture_(new QLabel(this)) {
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(230, 240, 250));
  setPalette(p);
  setAutoFillBackground(true);
  picture_->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void CFrameInfo::ShowFolderPicture(const QString& prefix, const QString& name) {
  folder_ = prefix;
  name_ = name;
  const QString folder = ResolvePath(prefix + QStringLiteral("bmp"));
  QDir().mkpath(folder);
  picture_->clear();
  const QString file = JoinInside(folder, name + QStringLiteral(".bmp"));
  const QImage image = file.isEmpty() ? QImage() : ReadPictureFile(file);
  if (image.isNull()) return;
  picture_->setPixmap(QPixmap::fromImage(image.scaled(450, 450)));
  picture_->resize(450, 450);
}

CFrameList::CFrameList(QWidget* parent) : QWidget(parent), list_(new CListCtrlCl(this)) {
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(230, 240, 250));
  setPalette(p);
  setAutoFillBackground(true);
}

void CFrameList::OnInitialUpdate() {
  list_->SetBkColor(colours::kFace);
  list_->SetRowHeight(13);
  list_->SetHeaderHeight(1.1f);
  list_->SetHeaderFontHW(15, 0);
  list_->SetHeaderTextColor(QColor(0, 0, 255));
  list_->SetTextColor(Qt::black);
  list_->SetHeaderBkColor(246, 246, 246, 0);
  list_->SetFontHW(13, 0);
  list_->InsertColumn(0, QStringLiteral("节点名称"), LVCFMT_CENTER, 150);
  list_->InsertColumn(1, QStringLiteral("资料名称"), LVCFMT_CENTER, 250);
  list_->InsertColumn(2, QString(), LVCFMT_CENTER, 550);
}

void CFrameList::ListFolder(const QString& prefix, const QString& name) {
  folder_ = prefix;
  name_ = name;
  list_->DeleteAllItems();
  // Every file found becomes the new first row.
  for (const QString& file : ListFolderFiles(prefix, name)) {
    list_->InsertItem(0, name);
    list_->SetItemText(0, 1, file);
  }
}

void CFrameList::resizeEvent(QResizeEvent* event) {
  list_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

CListInfo::CListInfo(QWidget* parent) : QListWidget(parent), demo_(new CListCtrlCl(this)) {
  demo_->setObjectName(QStringLiteral("159"));
  demo_->resize(250, 250);
}

void CListInfo::OnInitialUpdate() {
  demo_->SetColumnBkColor(0, QColor(10, 150, 20));
  demo_->SetColumnBkColor(2, QColor(30, 100, 90));
  demo_->SetBkColor(QColor(203, 228, 253));
  demo_->SetCellBkColor(1, 1, QColor(100, 100, 10));
  demo_->SetRowHeight(25);
  demo_->SetHeaderHeight(1.5f);
  demo_->SetHeaderFontHW(16, 0);
  demo_->SetHeaderTextColor(QColor(255, 200, 100));
  demo_->SetTextColor(QColor(0, 255, 255));
  demo_->SetHeaderBkColor(200, 255, 100, 8);
  demo_->SetFontHW(15, 0);
  demo_->SetColumnTextColor(2, QColor(255, 255, 100));
  demo_->SetCellTextColor(3, 1, QColor(25, 0, 0));
  demo_->InsertColumn(0, QStringLiteral("名字"), LVCFMT_CENTER, 55);
  demo_->InsertColumn(1, QStringLiteral("籍贯"), LVCFMT_CENTER, 60);
  demo_->InsertColumn(2, QStringLiteral("曾用名"), LVCFMT_CENTER, 60);
  demo_->InsertColumn(3, QStringLiteral("测量时间"), LVCFMT_CENTER, 180);
  // Sample measurements: a name, a height, a weight, when they were taken.
  static const char* const kSamples[][4] = {
      {"张三", "172cm", "65kg", "2008-05-03 08:30:00"},
      {"李四", "168cm", "58kg", "2008-05-04 09:15:00"},
      {"王五", "180cm", "72kg", "2008-05-05 10:00:00"},
  };
  demo_->DeleteAllItems();
  for (const auto& sample : kSamples) {
    const int row = demo_->InsertItem(demo_->GetItemCount(), QString::fromUtf8(sample[0]));
    for (int column = 1; column < 4; ++column) demo_->SetItemText(row, column, QString::fromUtf8(sample[column]));
  }
}

void CListInfo::resizeEvent(QResizeEvent* event) {
  demo_->setGeometry(rect());
  QListWidget::resizeEvent(event);
}

void CListInfo::ListFolder(const QString& prefix, const QString& name) {
  folder_ = prefix;
  name_ = name;
  clear();
  for (const QString& file : ListFolderFiles(prefix, name)) {
    auto* row = new QListWidgetItem(name + QStringLiteral("\t") + file);
    row->setData(Qt::UserRole, name);
    row->setData(Qt::UserRole + 1, file);
    insertItem(0, row);
  }
}

void CListInfo::OpenSelectedFile() {
  const QList<QListWidgetItem*> rows = selectedItems();
  if (rows.isEmpty()) return;
  const QString node = rows.first()->data(Qt::UserRole).toString();
  const QString file = rows.first()->data(Qt::UserRole + 1).toString();
  const QString folder = CheckedPathInside(ResolvePath(folder_), node);
  if (folder.isEmpty()) return;
  const QString path = CheckedPathInside(folder, file);
  if (!path.isEmpty()) OpenExistingDocument(path);
}

void CListInfo::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  OpenSelectedFile();
}
