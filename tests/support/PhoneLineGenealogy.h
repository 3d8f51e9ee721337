#pragma once
#include <QString>
#include <QStringList>

// A line of one member a generation (王氏, generations 1 to 22) whose memos
// each end with the same sentences after a lead of one more character than
// the member before ("早，电话：…", "早年，电话：…", …): telephone numbers of
// seven digits and of eleven (as long as a column of many books) before
// their full stops, and stops after closing brackets (》。 』。 ）。), so
// that in every book each of them falls at every place of a column in
// turn, its head and its foot among them.
struct PhoneLineGenealogy {
  static QString Name() { return QStringLiteral("王氏"); }
  static int Generations() { return 22; }
  // The sentences after the lead; the last one fills the column a number
  // or a bracket goes on in.
  static QString Sentences() {
    return QStringLiteral("电话：0594-2681357。手机13802456789。著有《晋江乡土志》。其文曰：『敦本睦族，耕读传家』。"
                          "书成（1962年刊行）。后迁居厦门鼓浪屿定居至今。");
  }
  // Every member's name, the founder first.
  static QStringList Members();
  // Makes it in `folder`; false (with a test failure) when it could not.
  static bool Make(const QString& folder);
};
