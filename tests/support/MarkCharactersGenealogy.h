#pragma once
#include <QString>
#include <QStringList>

// A line of one member a generation (黄氏, generations 1 to 6) whose memos
// and overview hold the characters the print texts use as marks, as a
// family types them: a Latin "T" ("（T区）", "T3级"), square brackets
// ("[甲辰]"), braces ("{讳}"), "#", "$", "@" and "&", and in the memos Latin
// words and an e-mail address. Each prints as itself, in its own place.
struct MarkCharactersGenealogy {
  static QString Name() { return QStringLiteral("黄氏"); }
  // Every member's name, the founder first.
  static QStringList Members();
  // The memo of the member at `k` (from 0).
  static QString Memo(int k);
  // The genealogy's stored overview.
  static QString Overview();
  // Makes it in `folder`; false (with a test failure) when it could not.
  static bool Make(const QString& folder);
};
