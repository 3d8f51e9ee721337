// The checks of what a printed book says.
#include "PageContent.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace {

bool IsNumeral(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９') ||
         std::u32string_view(U"〇零一二三四五六七八九十百千廿卅").find(c) != std::u32string_view::npos;
}

// A letter of the reading form: a Han character of any plane.
bool IsLetter(char32_t c) { return QChar::script(c) == QChar::Script_Han; }

qsizetype Occurrences(const QString& text, const QString& part) {
  qsizetype count = 0;
  for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) ++count;
  return count;
}

// The pages (1-based) whose reading form holds `part`.
QString PagesHolding(const QStringList& pages, const QString& part) {
  QStringList numbers;
  for (qsizetype n = 0; n < pages.size(); ++n)
    if (pages.at(n).contains(part)) numbers << QString::number(n + 1);
  return numbers.isEmpty() ? QStringLiteral("across pages") : QStringLiteral("pages ") + numbers.join(u',');
}

// The Han characters of a text, numerals and all: how a name is read.
QString LettersOf(const QString& text) {
  QString out;
  for (const char32_t c : text.toUcs4())
    if (IsLetter(c)) out += QString::fromUcs4(&c, 1);
  return out;
}

}  // namespace

QString ReadingForm(const QString& text) {
  QString out;
  bool inNumber = false;
  for (const char32_t c : text.toUcs4()) {
    // A name or a word holding a numeral (陈始一) reads the same way on
    // both sides of a comparison.
    if (IsNumeral(c)) {
      if (!inNumber) out += u'#';
      inNumber = true;
      continue;
    }
    inNumber = false;
    if (IsLetter(c)) out += QString::fromUcs4(&c, 1);
  }
  return out;
}

QStringList ContentFaults(const QStringList& pageTexts, const BookContent& content, bool eachOnce) {
  QStringList faults;
  QStringList pages;
  for (const QString& text : pageTexts) pages << ReadingForm(text);
  // The book read through, each page's text after the one before: a memo
  // carried to the next page reads on there after that page's headings.
  const QString book = pages.join(QString());

  QMap<QString, int> typed;
  QStringList memoForms;
  for (const QString& memo : content.memos) {
    memoForms << ReadingForm(memo);
    ++typed[memoForms.last()];
  }
  for (qsizetype k = 0; k < memoForms.size(); ++k) {
    const QString& memo = memoForms.at(k);
    if (memo.size() < 6 || typed.value(memo) != 1) continue;
    const qsizetype read = Occurrences(book, memo);
    const QString member = k < content.members.size() ? content.members.at(k) : QString();
    if (read > 1)
      faults << QStringLiteral("text twice: the memo \"%1…\" read %2 times (%3)")
                    .arg(content.memos.at(k).left(16))
                    .arg(read)
                    .arg(PagesHolding(pages, memo));
  }

  QStringList letters;
  for (const QString& text : pageTexts) letters << LettersOf(text);
  const QString lettersRead = letters.join(QString());
  for (const QString& name : content.members) {
    const QString form = LettersOf(name);
    const qsizetype read = Occurrences(lettersRead, form);
    if (read == 0) faults << QStringLiteral("member missing: ") + name;
    else if (eachOnce && read > 1)
      faults << QStringLiteral("member twice: %1 read %2 times (%3)").arg(name).arg(read).arg(PagesHolding(letters, form));
  }

  QStringList headings;
  for (const QString& h : content.headings)
    if (const QString form = ReadingForm(h); !form.isEmpty()) headings << form;
  // The longest first, so that a heading inside another goes with it.
  std::sort(headings.begin(), headings.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  const auto printsMembers = [&](qsizetype page) {
    return std::any_of(content.members.begin(), content.members.end(),
                       [&](const QString& name) { return letters.at(page).contains(LettersOf(name)); });
  };
  for (qsizetype n = 1; n + 1 < pages.size(); ++n) {
    QString rest = pages.at(n);
    for (const QString& h : headings) rest.remove(h);
    rest.remove(u'#');
    if (rest.isEmpty() && printsMembers(n - 1) && printsMembers(n + 1))
      faults << QStringLiteral("page %1: page holds only its headings (%2)").arg(n + 1).arg(pageTexts.at(n).left(60));
  }
  return faults;
}

QStringList RecordFaults(const QStringList& pageTexts, const QList<QPair<QString, int>>& records, int firstPage,
                         int pagesPerSheet) {
  QStringList letters;
  for (const QString& text : pageTexts) letters << LettersOf(text);
  QStringList faults;
  for (const auto& [name, page] : records) {
    const QString form = LettersOf(name);
    const qsizetype at = (page - firstPage) / std::max(1, pagesPerSheet);
    if (form.isEmpty() || (at >= 0 && at < letters.size() && letters.at(at).contains(form))) continue;
    faults << QStringLiteral("record names a page without him: %1|%2 (he stands on %3)")
                  .arg(name)
                  .arg(page)
                  .arg(PagesHolding(letters, form));
  }
  return faults;
}
