#pragma once
#include <QObject>

// The messages one pane posts to another. Each is a signal that the main
// frame connects as a queued connection, so the receiver handles it after
// the sender's handler has returned, reading the state of that moment.
class CPaneMessages : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  // To the member page: load the tree's selected member.
  void MemberSelectedToMemberPage();
  // To the spouse page: load the spouses of its member.
  void PageResetToSpousePage();
  // To the member page: a genealogy was opened or created.
  void GenealogyOpenedToMemberPage();
  // To the biography view: rebuild from the tree's selection.
  void MemberSelectedToBiography();
};
