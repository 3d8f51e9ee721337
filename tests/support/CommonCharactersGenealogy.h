#pragma once
#include <QString>
#include <QStringList>

// A line of one member a generation (黄氏) whose memos, taken in turn, hold
// every character of the first level of the common-character list (the 3,500
// of the 通用规范汉字表, tests/support/common-characters.txt, written by
// tools/gen-common-characters.py), each once; a book of it prints them all
// on a few pages, in the face its form names.
struct CommonCharactersGenealogy {
  static QString Name() { return QStringLiteral("黄氏"); }
  // The 3,500 characters, in the list's order; empty (with a test failure)
  // when the list cannot be read.
  static QString Characters();
  // Every member's name, the founder first.
  static QStringList Members();
  // The memo of the member at `k` (from 0).
  static QString Memo(int k);
  // Makes it in `folder`; false (with a test failure) when it could not.
  static bool Make(const QString& folder);
};
