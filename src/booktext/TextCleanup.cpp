// Closing a composed text and cutting duplicate-name marks.
#include "booktext/BookText.h"
#include "store/GenealogyData.h"

// Changes the ending at most once: "张三，" becomes "张三。", while a final T or line break is removed
// and nothing put in its place.
void CBookText::CloseSentence(QString& text) {
  if (text.endsWith(u'，')) text.back() = u'。';
  else if (text.endsWith(u',')) text.back() = u'.';
  else if (text.endsWith(u'、')) text.back() = u'。';
  else if (text.endsWith(u'T')) text.chop(1);
  else if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
}

// Unlike CloseSentence it also turns a final semicolon into a full stop, and it leaves a final T
// or line break alone.
void CBookText::CloseSentenceSemicolon(QString& text) {
  if (text.endsWith(u'，')) text.back() = u'。';
  else if (text.endsWith(u',')) text.back() = u'.';
  else if (text.endsWith(u'；')) text.back() = u'。';
  else if (text.endsWith(u';')) text.back() = u'.';
}

// The first star decides: "张三*2" gives "张三" here and "2" from GetDuplicateSuffix.
QString CBookText::CutAtDuplicateMark(const QString& text) {
  const qsizetype star = text.indexOf(u'*');
  return (star < 0 ? text : text.left(star)).trimmed();
}

QString CBookText::GetDuplicateSuffix(const QString& text) {
  const qsizetype star = text.indexOf(u'*');
  return star < 0 ? QString() : text.mid(star + 1).trimmed();
}

// The suffix comes from the member's son2 field, not from the name passed in.
QString CBookText::GetHeirDuplicateSuffix(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  return member ? GetDuplicateSuffix(member->son2) : QString();
}
