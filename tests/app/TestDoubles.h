#pragma once
#include <QStringList>
#include <QTreeWidget>

#include "app/InfoPage.h"
#include "app/MemberTreePane.h"
#include "store/TreeListData.h"

// Makes the tree data hold an open genealogy of that name, as opening one
// would. The one place the tests write the tree's state.
inline void SetOpenGenealogy(CTreeListData& tree, const QString& name) { tree.m_strGenealogy = name; }

// A member tree pane that handles the commands given to it and records
// what the frame asks of it.
class FakeTreePane : public QTreeWidget, public CMemberTreePane {
 public:
  explicit FakeTreePane(QStringList* log) : log_(log) {}
  QWidget* PaneWidget() override { return this; }
  CTreeListData& TreeData() override { return data_; }
  void SaveTreeName() override { *log_ << QStringLiteral("tree name"); }
  void SetPanes(CFormTxt*, CFormWife*, CPaneMessages*) override {}
  bool HasCommandHandler(int id) const override { return commands_.HasCommandHandler(id); }
  void OnCommand(int id) override { commands_.OnCommand(id); }

  void Handle(int id) {
    commands_.Add(id, [this, id] { *log_ << QStringLiteral("tree %1").arg(id); });
  }

 private:
  QStringList* log_;
  CTreeListData data_;
  CCommandMap commands_;
};

// An information-form page that records its saves and whether it was
// visible when asked.
class RecordingPage : public QWidget, public CInfoPage {
 public:
  RecordingPage(const QString& name, QStringList* log) : name_(name), log_(log) {}
  QWidget* PageWidget() override { return this; }
  void AutoSave() override { *log_ << name_ + (isHidden() ? QString() : QStringLiteral(" (shown)")); }

 private:
  QString name_;
  QStringList* log_;
};
