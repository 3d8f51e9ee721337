#pragma once
#include <QString>
#include <vector>

// What the member page shows of one member: one text per data control. The
// fields are named after the info columns they are stored in; rankName is
// the rank word the box shows (its code goes to column listnum), statistic
// is "1" or "0" (the check box), up the parent's name of the hidden edit.
struct MemberFields {
  QString wife;
  QString father;
  QString mother;
  QString gene;
  QString sename;
  QString rankName;
  QString brother;
  QString sister;
  QString son;
  QString bdate;
  QString date2;
  QString ad;
  QString ad2;
  QString live;
  QString love;
  QString happy;
  QString guan;
  QString name2;
  QString face;
  QString hight;
  QString weight;
  QString study;
  QString marry;
  QString son2;
  QString memo;
  QString statistic = QStringLiteral("0");
  QString up;

  bool operator==(const MemberFields&) const = default;
};

// One data control of the member page: the info column it stands for (the
// rank box: "listnum"), the control's id and the field that holds its text.
struct MemberFieldControl {
  const char* column;
  int controlId;
  QString MemberFields::*field;
};

// Every data control in the order the page fills them when it loads a member.
const std::vector<MemberFieldControl>& MemberFieldControls();
// The entry of a column name; null when the page has no such field.
const MemberFieldControl* FindMemberFieldControl(const QString& column);
