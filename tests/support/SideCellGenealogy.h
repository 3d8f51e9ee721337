#pragma once
#include <QString>
#include <QStringList>

// A founder and his thirty-nine sons (欧阳氏), every name of four characters
// and every son of the generation name 文: in the table styles each son's
// kinship cell ("欧阳始祖长子", two lines, the generation under them) and
// his name cell (two lines, "（文）" under them) run to three lines. Every
// eleventh son's biography runs to three lines, the others' to one: on
// every page a row then starts within its side cells' reach of the foot.
struct SideCellGenealogy {
  static QString Name() { return QStringLiteral("欧阳氏"); }
  static QString Founder() { return QStringLiteral("欧阳始祖"); }
  // The founder, then his sons in their order.
  static QStringList Members();
  // Makes it in `folder`; false (with a test failure) when it could not.
  static bool Make(const QString& folder);
};
