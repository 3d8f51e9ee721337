#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <string_view>

constexpr int kMemberListColumns = 24;

// One row of a member table: its 24 column texts back to back in one string
// and where each ends. A table of 100,000 members then costs one allocation
// a row instead of one a text. Reads like the QStringList it stands for; a
// column past the texts given reads as empty.
class MemberListRow {
 public:
  MemberListRow() = default;
  MemberListRow(std::initializer_list<QString> texts);
  MemberListRow(const QStringList& texts);  // NOLINT: rows are built from lists
  // From UTF-8 column texts (a null data pointer: an empty text), as the
  // database hands them out.
  static MemberListRow FromUtf8(const std::array<std::string_view, kMemberListColumns>& texts);

  qsizetype size() const { return kMemberListColumns; }
  QStringView View(int column) const;
  QString at(int column) const { return View(column).toString(); }
  QString value(int column) const { return at(column); }
  QString join(QChar separator) const;
  operator QStringList() const;  // NOLINT: reads as the list it stands for

  friend bool operator==(const MemberListRow& a, const MemberListRow& b) {
    return a.ends_ == b.ends_ && a.text_ == b.text_;
  }
  friend bool operator==(const MemberListRow& row, const QStringList& list) {
    return QStringList(row) == list;
  }

 private:
  QString text_;
  std::array<int, kMemberListColumns> ends_{};
};
