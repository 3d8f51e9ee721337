#pragma once
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class CListCtrlCl;
class QTabWidget;

// Views of the shell that no window of the program creates: a tab view, a
// folder's picture, and two lists of a folder's files.

// The files of the folder "<prefix><name>\" in the order a walk finds them
// ("." and ".." left out). Empty when the name would leave the prefix's
// folder or the folder does not exist.
QStringList ListFolderFiles(const QString& prefix, const QString& name);

// A tab control with one tab "Option 1" over the whole view.
class CTabView : public QWidget {
  Q_OBJECT
 public:
  explicit CTabView(QWidget* parent = nullptr);
  void OnInitialUpdate();
  QTabWidget* Tabs() const { return tabs_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabWidget* tabs_ = nullptr;
};

// A folder's picture: "<prefix>bmp\<name>.bmp" scaled to 450 x 450.
class CFrameInfo : public QWidget {
  Q_OBJECT
 public:
  explicit CFrameInfo(QWidget* parent = nullptr);
  // Creates the bmp folder when missing and shows the picture (an empty
  // control when there is none).
  void ShowFolderPicture(const QString& prefix, const QString& name);
  QLabel* Picture() const { return picture_; }

 private:
  QLabel* picture_;
  QString name_;
  QString folder_;
};

// A coloured list of a folder's files: node name, file name.
class CFrameList : public QWidget {
  Q_OBJECT
 public:
  explicit CFrameList(QWidget* parent = nullptr);
  void OnInitialUpdate();
  void ListFolder(const QString& prefix, const QString& name);
  CListCtrlCl* List() const { return list_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CListCtrlCl* list_;
  QString name_;
  QString folder_;
};

// A plain list of a folder's files (node name, file name) under a
// demonstration coloured list; a double-click opens the chosen file.
class CListInfo : public QListWidget {
  Q_OBJECT
 public:
  explicit CListInfo(QWidget* parent = nullptr);
  // Sets up the coloured list with every colour it can hold and fills it
  // with sample measurements.
  void OnInitialUpdate();
  CListCtrlCl* DemoList() const { return demo_; }
  void ListFolder(const QString& prefix, const QString& name);
  void ResetPage() { clear(); }
  // The file of the first selected row, opened when it exists inside the
  // listed folder.
  void OpenSelectedFile();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CListCtrlCl* demo_;
  QString name_;
  QString folder_;
};
