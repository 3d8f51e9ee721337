#include "tools/MemberListRow.h"

#include <QStringDecoder>
#include <QVarLengthArray>

MemberListRow::MemberListRow(std::initializer_list<QString> texts)
    : MemberListRow(QStringList(texts)) {}

MemberListRow::MemberListRow(const QStringList& texts) {
  for (int c = 0; c < kMemberListColumns; ++c) {
    if (c < texts.size()) text_ += texts.at(c);
    ends_[size_t(c)] = static_cast<int>(text_.size());
  }
}

MemberListRow MemberListRow::FromUtf8(const std::array<std::string_view, kMemberListColumns>& texts) {
  size_t bytes = 0;
  for (const std::string_view text : texts) bytes += text.size();
  // A UTF-8 text never takes more UTF-16 units than it has bytes; decode into
  // a scratch buffer and copy out only what was used.
  QVarLengthArray<QChar, 512> scratch(static_cast<qsizetype>(bytes));
  // Stateless: a broken sequence at the end of one text never joins the next.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  MemberListRow row;
  QChar* out = scratch.data();
  for (int c = 0; c < kMemberListColumns; ++c) {
    const std::string_view text = texts[size_t(c)];
    if (!text.empty())
      out = decoder.appendToBuffer(out, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    row.ends_[size_t(c)] = static_cast<int>(out - scratch.data());
  }
  row.text_ = QString(scratch.data(), out - scratch.data());
  return row;
}

QStringView MemberListRow::View(int column) const {
  if (column < 0 || column >= kMemberListColumns) return {};
  const int begin = column == 0 ? 0 : ends_[size_t(column - 1)];
  return QStringView(text_).mid(begin, ends_[size_t(column)] - begin);
}

QString MemberListRow::join(QChar separator) const {
  QString joined;
  joined.reserve(text_.size() + kMemberListColumns - 1);
  for (int c = 0; c < kMemberListColumns; ++c) {
    if (c) joined += separator;
    joined += View(c);
  }
  return joined;
}

MemberListRow::operator QStringList() const {
  QStringList list;
  list.reserve(kMemberListColumns);
  for (int c = 0; c < kMemberListColumns; ++c) list << at(c);
  return list;
}
