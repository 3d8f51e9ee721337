// The field sequencers: a member's finished field texts placed in the order
// of the printed field list, each followed by its row's separator and set
// off by a column break "T" where the row asks for one.
#include "booktext/BookText.h"

#include <span>

#include "booktext/TextPieces.h"
#include "store/GenealogyData.h"

namespace {

// Appends one field. Break-before writes the "T" ahead of the text (only
// when text precedes it, unless `alwaysBreak`); break-after writes it after
// everything the field writes.
struct FieldWriter {
  QString& out;
  bool breakAfter;

  void Put(const QString& text, const QString& separator, bool columnBreak, bool alwaysBreak) {
    const QString tail = SeparatorAfter(text, separator);
    if (breakAfter) {
      out += text;
      out += tail;
      if (columnBreak) out += u'T';
      return;
    }
    if (columnBreak && (alwaysBreak || !out.isEmpty())) out += u'T';
    out += text;
    out += tail;
  }
};

// A memo typed with its own separator at the end takes none after it.
bool EndsWithSeparator(const QString& text) { return text.endsWith(u'，') || text.endsWith(u'。'); }

// A field that is written as it stands, by its name in the field list.
using PlainField = std::pair<const char*, const QString*>;

// Writes `row`'s field when it is one of `fields` (nothing when its text is
// empty); false when the row names none of them.
bool PutPlainField(FieldWriter& writer, std::span<const PlainField> fields, const struPrint& row,
                   bool alwaysBreak) {
  for (const auto& [name, value] : fields) {
    if (row.name != QLatin1String(name)) continue;
    if (!value->isEmpty()) writer.Put(*value, row.inter, row.tab == u"1", alwaysBreak);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The member form's walk; the break rule is the writer's.
QString SequenceMember(const CBookText& text, const GenealogyData& tree, const PrintConfig& config, CBookText::MemberFields f,
                       int closedChildren, bool breakAfter) {
  QString result;
  FieldWriter writer{result, breakAfter};
  if (config.m_nChineseDate == 1 && !f.numeralsWritten) {
    text.DigitsToChinese(f.bdate);
    text.DigitsToChinese(f.date2);
    text.DigitsToChinese(f.memo);
  }
  f.listnum = f.listnum.trimmed();
  f.mother = f.mother.trimmed();
  const PlainField ordinary[] = {
      {"listnum", &f.listnum}, {"mother", &f.mother}, {"bename", &f.bename},
      {"name2", &f.name2},     {"weight", &f.weight}, {"bdate", &f.bdate},
      {"date2", &f.date2},     {"ad", &f.ad},         {"happy", &f.happy},
      {"ad2", &f.ad2},         {"guan", &f.guan},     {"love", &f.love},
      {"live", &f.live},       {"study", &f.study},   {"face", &f.face},
      {"brother", &f.brother}};
  for (const struPrint& row : tree.m_printFields) {
    const bool columnBreak = row.tab == u"1";
    const QString& key = row.name;
    if (PutPlainField(writer, ordinary, row, false)) continue;
    if (key == u"hight") {
      // The native place always starts a new column when its row says so.
      if (!f.hight.isEmpty()) writer.Put(f.hight, row.inter, columnBreak, true);
    } else if (key == u"memo") {
      if (!f.memo.isEmpty())
        writer.Put(f.memo, EndsWithSeparator(f.memo) ? QString() : row.inter, columnBreak, false);
    } else if (key == u"wife") {
      if (f.wife.isEmpty()) continue;
      if (breakAfter && result.endsWith(u'T')) {
        // The break that ended the previous field stays; the sentence before
        // it still gets its full stop.
        result.chop(1);
        CBookText::CloseSentence(result);
        result += u'T';
      } else {
        CBookText::CloseSentence(result);
      }
      const bool closed = EndsWithSeparator(f.wife);
      writer.Put(f.wife, closed ? QString() : config.m_strSpouseEndMark, columnBreak, false);
    } else if (key == u"son") {
      if (f.son.trimmed().isEmpty()) continue;
      if (closedChildren == 1) writer.Put(f.son, QString(), columnBreak, false);
      else writer.Put(f.son, row.inter, columnBreak, true);
    }
  }
  if (breakAfter) CBookText::CloseSentence(result);
  return result;
}

}  // namespace

QString CBookText::SequenceMemberFields(MemberFields fields, int closedChildren) const {
  if (config_.m_nPrintWordNext == 1) return SequenceMemberFieldsNext(std::move(fields), closedChildren);
  return SequenceMember(*this, tree_, config_, std::move(fields), closedChildren, false);
}

QString CBookText::SequenceMemberFieldsNext(MemberFields fields, int closedChildren) const {
  return SequenceMember(*this, tree_, config_, std::move(fields), closedChildren, true);
}

namespace {

// The paragraph form's walk; the break rule is the writer's.
// The second form leaves out ethnicity and contact texts of white space only
// and ends the sentence before the children text (and, breaking after the
// fields, at the end).
enum class ParagraphForm { First, Second };

QString SequenceParagraph(const CBookText& text, const std::vector<struPrint>& rows,
                          CBookText::ParagraphFields f, int closedChildren, bool chineseDates,
                          bool breakAfter, ParagraphForm form) {
  const bool second = form == ParagraphForm::Second;
  QString result;
  FieldWriter writer{result, breakAfter};
  if (chineseDates) {
    text.DigitsToChinese(f.bdate);
    text.DigitsToChinese(f.date2);
    text.DigitsToChinese(f.memo);
  }
  const PlainField ordinary[] = {
      {"bename", &f.bename}, {"name2", &f.name2}, {"weight", &f.weight}, {"bdate", &f.bdate},
      {"date2", &f.date2},   {"ad", &f.ad},       {"ad2", &f.ad2},       {"guan", &f.guan},
      {"love", &f.love},     {"live", &f.live},   {"study", &f.study},   {"face", &f.face},
      {"hight", &f.hight}};
  bool parentsWritten = false;
  for (const struPrint& row : rows) {
    const bool columnBreak = row.tab == u"1";
    const QString& key = row.name;
    if (second && (key == u"love" || key == u"live")) {
      const QString& value = key == u"love" ? f.love : f.live;
      if (!value.trimmed().isEmpty()) writer.Put(value, row.inter, columnBreak, true);
      continue;
    }
    if (PutPlainField(writer, ordinary, row, true)) continue;
    if (key == u"mother") {
      if (parentsWritten) continue;
      parentsWritten = true;
      for (const QString& parent : {f.father.trimmed(), f.mother.trimmed()})
        if (!parent.isEmpty()) writer.Put(parent, row.inter, columnBreak, true);
    } else if (key == u"brother") {
      for (const QString* sibling : {&f.brothers, &f.sisters})
        if (!sibling->isEmpty()) writer.Put(*sibling, row.inter, columnBreak, true);
    } else if (key == u"memo") {
      if (!f.memo.isEmpty())
        writer.Put(f.memo, EndsWithSeparator(f.memo) ? QString() : row.inter, columnBreak, true);
    } else if (key == u"son") {
      if (f.son.trimmed().isEmpty()) continue;
      if (second) CBookText::CloseSentence(result);
      writer.Put(f.son, closedChildren == 1 ? QString() : row.inter, columnBreak, true);
    }
  }
  if (second && breakAfter) CBookText::CloseSentence(result);
  return result;
}

}  // namespace

QString CBookText::SequenceParagraphFields(ParagraphFields fields, int closedChildren) const {
  if (config_.m_nPrintWordNext == 1) return SequenceParagraphFieldsNext(std::move(fields), closedChildren);
  return SequenceParagraph(*this, tree_.m_printFields, std::move(fields), closedChildren,
                           config_.m_nChineseDate == 1, false, ParagraphForm::First);
}

QString CBookText::SequenceParagraphFieldsNext(ParagraphFields fields, int closedChildren) const {
  return SequenceParagraph(*this, tree_.m_printFields, std::move(fields), closedChildren,
                           config_.m_nChineseDate == 1, true, ParagraphForm::First);
}

QString CBookText::SequenceParagraphFields2(ParagraphFields fields, int closedChildren) const {
  if (config_.m_nPrintWordNext == 1) return SequenceParagraphFields2Next(std::move(fields), closedChildren);
  return SequenceParagraph(*this, tree_.m_printFields, std::move(fields), closedChildren,
                           config_.m_nChineseDate == 1, false, ParagraphForm::Second);
}

QString CBookText::SequenceParagraphFields2Next(ParagraphFields fields, int closedChildren) const {
  return SequenceParagraph(*this, tree_.m_printFields, std::move(fields), closedChildren,
                           config_.m_nChineseDate == 1, true, ParagraphForm::Second);
}
