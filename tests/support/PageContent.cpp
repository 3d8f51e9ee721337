// The checks of what a printed book says.
#include "PageContent.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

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
  // A page may carry no more of a member's text than the end of a
  // telephone number, which the reading form counts as a number like the
  // page's own: a run of five digits or more (longer than a page number or
  // a year) that a memo holds is his text.
  const auto carriesMemoDigits = [&](qsizetype page) {
    static const QRegularExpression digitRun(QStringLiteral("[0-9]{5,}"));
    for (auto it = digitRun.globalMatch(pageTexts.at(page)); it.hasNext();) {
      const QString digits = it.next().captured();
      if (std::any_of(content.memos.begin(), content.memos.end(), [&](const QString& m) { return m.contains(digits); }))
        return true;
    }
    return false;
  };
  for (qsizetype n = 1; n + 1 < pages.size(); ++n) {
    QString rest = pages.at(n);
    for (const QString& h : headings) rest.remove(h);
    rest.remove(u'#');
    if (rest.isEmpty() && printsMembers(n - 1) && printsMembers(n + 1) && !carriesMemoDigits(n))
      faults << QStringLiteral("page %1: page holds only its headings (%2)").arg(n + 1).arg(pageTexts.at(n).left(60));
  }
  return faults;
}

QStringList RecordFaults(const QStringList& pageTexts, const QList<QPair<QString, int>>& records, int firstPage,
                         int pagesPerSheet, const QString& what) {
  QStringList letters;
  for (const QString& text : pageTexts) letters << LettersOf(text);
  QStringList faults;
  for (const auto& [name, page] : records) {
    const QString form = LettersOf(name);
    const qsizetype at = (page - firstPage) / std::max(1, pagesPerSheet);
    if (form.isEmpty() || (at >= 0 && at < letters.size() && letters.at(at).contains(form))) continue;
    faults << QStringLiteral("%1 names a page without him: %2|%3 (he stands on %4)")
                  .arg(what, name)
                  .arg(page)
                  .arg(PagesHolding(letters, form));
  }
  return faults;
}

namespace {

int DigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return int(c - U'0');
  if (c >= U'０' && c <= U'９') return int(c - U'０');
  const size_t at = std::u32string_view(U"〇一二三四五六七八九").find(c);
  if (at != std::u32string_view::npos) return int(at);
  if (c == U'零') return 0;
  return -1;
}

int UnitValue(char32_t c) {
  switch (c) {
    case U'十': return 10;
    case U'廿': return 20;
    case U'卅': return 30;
    case U'百': return 100;
    case U'千': return 1000;
    default: return 0;
  }
}

}  // namespace

int PrintedNumber(const QString& text) {
  // The first run of numerals the text holds.
  std::u32string run;
  for (const char32_t c : text.toUcs4()) {
    if (DigitValue(c) >= 0 || UnitValue(c)) run += c;
    else if (!run.empty()) break;
  }
  if (run.empty()) return -1;
  if (std::none_of(run.begin(), run.end(), [](char32_t c) { return UnitValue(c) != 0; })) {
    int value = 0;
    for (const char32_t c : run) value = value * 10 + DigitValue(c);
    return value;
  }
  // Counted: each digit takes the unit after it; 十, 廿, 卅 without one
  // before them count themselves.
  int value = 0, digit = -1;
  for (const char32_t c : run) {
    if (const int unit = UnitValue(c)) {
      value += (unit >= 100 || unit == 10) ? (digit < 0 ? 1 : digit) * unit : unit;
      digit = -1;
    } else {
      digit = DigitValue(c);
    }
  }
  return value + (digit > 0 ? digit : 0);
}

QList<int> DrawnNumbers(const LaidPage& page) {
  std::vector<const LaidText*> drawn;
  for (const LaidText& t : page.texts) drawn.push_back(&t);
  std::stable_sort(drawn.begin(), drawn.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QList<int> numbers;
  std::u32string run;
  const auto endRun = [&] {
    if (run.empty()) return;
    // A column going up the page draws its last glyph first; the two
    // numbers of a sheet may be drawn one right after the other: every
    // stretch of the run is read, either way along it.
    std::u32string reversed(run.rbegin(), run.rend());
    for (const std::u32string& r : {run, reversed})
      for (size_t from = 0; from < r.size(); ++from)
        for (size_t length = 1; from + length <= r.size(); ++length)
          if (const int n = PrintedNumber(QString::fromStdU32String(r.substr(from, length)));
              n >= 0 && !numbers.contains(n))
            numbers << n;
    run.clear();
  };
  // Digits and Chinese numerals side by side are two numbers ("卷一" and
  // the "12" after it).
  const auto arabic = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); };
  for (const LaidText* t : drawn)
    for (const char32_t c : AsTypedText(t->text).toUcs4()) {
      if (DigitValue(c) < 0 && !UnitValue(c)) {
        endRun();
        continue;
      }
      if (!run.empty() && arabic(run.back()) != arabic(c)) endRun();
      run += c;
    }
  endRun();
  return numbers;
}

QStringList UndrawnPageNumberFaults(const std::vector<LaidPage>& pages, const QList<QPair<int, QList<int>>>& listed) {
  QStringList faults;
  for (const auto& [sheet, numbers] : listed) {
    if (sheet < 1 || size_t(sheet) > pages.size()) continue;
    const QList<int> drawn = DrawnNumbers(pages[size_t(sheet - 1)]);
    for (const int n : numbers)
      if (!drawn.contains(n))
        faults << QStringLiteral("page %1: page number not drawn: the run numbers it %2, the page shows no such number")
                      .arg(sheet)
                      .arg(n);
  }
  return faults;
}

QStringList PageNumberFaults(const QList<QPair<int, QList<int>>>& printed, int pagesPerSheet) {
  QStringList faults;
  int last = -1, lastSheet = 0;
  for (const auto& [sheet, numbers] : printed) {
    if (numbers.isEmpty()) continue;
    if (last >= 0 && numbers.first() != last + 1)
      faults << QStringLiteral("page numbers do not run on: sheet %1 prints %2 after %3 on sheet %4")
                    .arg(sheet)
                    .arg(numbers.first())
                    .arg(last)
                    .arg(lastSheet);
    for (qsizetype k = 1; k < numbers.size(); ++k)
      if (numbers.at(k) != numbers.at(k - 1) + 1)
        faults << QStringLiteral("page numbers do not run on: sheet %1 prints %2 after %3")
                      .arg(sheet)
                      .arg(numbers.at(k))
                      .arg(numbers.at(k - 1));
    last = numbers.last() + (numbers.size() == 1 ? std::max(1, pagesPerSheet) - 1 : 0);
    lastSheet = sheet;
  }
  return faults;
}

QStringList LinkFaults(const QStringList& pageTexts, const QStringList& members, const QMap<int, int>& sheetOfNumber) {
  static const QRegularExpression link(QStringLiteral("[<‹]※(\\d+)[>›]"));
  // The names, the longest first: a link follows the longest name its text
  // before it ends with.
  QStringList names = members;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  struct Link {
    QString name;
    int number;
    qsizetype page;
  };
  std::vector<Link> links;
  QStringList bare;  // each page's text, its links and the names they follow taken out
  for (qsizetype p = 0; p < pageTexts.size(); ++p) {
    const QString& text = pageTexts.at(p);
    QString rest;
    qsizetype from = 0;
    for (auto it = link.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString before = text.mid(from, m.capturedStart() - from);
      const auto named = std::find_if(names.begin(), names.end(),
                                      [&](const QString& n) { return !n.isEmpty() && before.endsWith(n); });
      if (named == names.end()) {
        rest += before;
      } else {
        links.push_back({*named, m.captured(1).toInt(), p});
        rest += before.chopped(named->size());
      }
      from = m.capturedEnd();
    }
    bare << rest + text.mid(from);
  }
  QStringList faults;
  for (const Link& l : links) {
    const qsizetype sheet = sheetOfNumber.isEmpty() ? l.number - 1 : sheetOfNumber.value(l.number, -1);
    if (sheet >= 0 && sheet < bare.size() && bare.at(sheet).contains(l.name)) continue;
    QStringList holding;
    for (qsizetype p = 0; p < bare.size(); ++p)
      if (bare.at(p).contains(l.name)) holding << QString::number(p + 1);
    faults << QStringLiteral("page %1: link names a page without him: %2※%3 (he stands on sheet %4)")
                  .arg(l.page + 1)
                  .arg(l.name)
                  .arg(l.number)
                  .arg(holding.isEmpty() ? QStringLiteral("none") : holding.join(u','));
  }
  return faults;
}

namespace {

struct GenerationLabel {
  int generation;
  double middle;  // the middle of its column, down the page
};

bool IsNumeralGlyph(const QString& text) {
  const QList<uint> c = text.toUcs4();
  return c.size() == 1 && (DigitValue(char32_t(c.first())) >= 0 || UnitValue(char32_t(c.first())));
}

// The glyph drawn right under `upper` in its column, if `lower` is.
bool Below(const LaidText& upper, const LaidText& lower) {
  const double em = std::max(upper.box.height(), 1.0);
  return std::abs(upper.box.center().x() - lower.box.center().x()) < 0.3 * em &&
         std::abs(lower.box.top() - upper.box.bottom()) < 0.3 * em;
}

std::vector<GenerationLabel> LabelsOf(const LaidPage& page) {
  std::vector<const LaidText*> texts;
  for (const LaidText& t : page.texts) texts.push_back(&t);
  std::sort(texts.begin(), texts.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  std::vector<GenerationLabel> labels;
  for (size_t k = 1; k < texts.size(); ++k) {
    if (texts[k]->text != u"世" || !IsNumeralGlyph(texts[k - 1]->text) || !Below(*texts[k - 1], *texts[k])) continue;
    if (k + 1 < texts.size() && Below(*texts[k], *texts[k + 1])) continue;  // 世 goes on: no label
    size_t first = k - 1;
    while (first > 0 && IsNumeralGlyph(texts[first - 1]->text) && Below(*texts[first - 1], *texts[first])) --first;
    if (first > 0 && Below(*texts[first - 1], *texts[first])) continue;  // words before the numerals
    QString numerals;
    for (size_t j = first; j < k; ++j) numerals += texts[j]->text;
    labels.push_back({PrintedNumber(numerals), (texts[first]->box.top() + texts[k]->box.bottom()) / 2});
  }
  return labels;
}

}  // namespace

QStringList GenerationLabelFaults(const std::vector<LaidPage>& pages, const QList<MemberPlace>& places,
                                  const QMap<QString, int>& generationOf) {
  QStringList faults;
  std::vector<std::vector<GenerationLabel>> labels;
  for (const LaidPage& page : pages) labels.push_back(LabelsOf(page));
  for (const MemberPlace& p : places) {
    if (p.sheet < 1 || p.sheet > int(labels.size()) || !generationOf.contains(p.name)) continue;
    const std::vector<GenerationLabel>& on = labels.at(size_t(p.sheet - 1));
    if (on.empty()) continue;
    const auto nearest = std::min_element(on.begin(), on.end(), [&](const GenerationLabel& a, const GenerationLabel& b) {
      return std::abs(a.middle - p.at.y()) < std::abs(b.middle - p.at.y());
    });
    const int generation = generationOf.value(p.name);
    if (nearest->generation != generation)
      faults << QStringLiteral("page %1: label beside another generation: %2 of generation %3 beside the label of %4")
                    .arg(p.sheet)
                    .arg(p.name)
                    .arg(generation)
                    .arg(nearest->generation);
  }
  return faults;
}
