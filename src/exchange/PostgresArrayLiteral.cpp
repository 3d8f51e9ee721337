/*
 * Builds the array text in place: the string holds an open brace from the start, each value is
 * added behind it, and Take closes it.
 */
#include "exchange/PostgresArrayLiteral.h"

#include <algorithm>

namespace {

// Copies the stretches between special characters whole and puts a backslash before each quote or
// backslash: a"b becomes "a\"b".
void AppendQuoted(std::string& out, const char* data, size_t size) {
  out += '"';
  const char* const end = data + size;
  for (;;) {
    const char* needsEscape = std::find_if(data, end, [](char c) { return c == '"' || c == '\\'; });
    out.append(data, needsEscape);
    if (needsEscape == end) break;
    out += '\\';
    out += *needsEscape;
    data = needsEscape + 1;
  }
  out += '"';
}

}  // namespace

void CPostgresArrayLiteral::Append(const SqlValue& value) {
  // A length of 1 is the brace alone, so the first element gets no comma.
  if (text_.size() > 1) text_ += ',';
  const SqlValue::Storage& v = value.storage();
  if (std::holds_alternative<std::nullptr_t>(v)) {
    text_.append("NULL", 4);
  } else if (const auto* n = std::get_if<std::int64_t>(&v)) {
    text_ += std::to_string(*n);
  } else if (const auto* s = std::get_if<std::string>(&v)) {
    AppendQuoted(text_, s->data(), s->size());
  } else if (const auto* blob = std::get_if<SqlValue::Blob>(&v)) {
    // The quoting doubles the backslash of the prefix, and the array parser undoes that: bytes 01
    // AB are written "\\x01ab".
    const QByteArray hex = QByteArrayLiteral("\\x") + blob->bytes.toHex();
    AppendQuoted(text_, hex.constData(), size_t(hex.size()));
  }
}

std::string CPostgresArrayLiteral::Take() {
  text_.push_back('}');
  std::string done;
  done.swap(text_);
  // Append's comma test relies on this brace being back.
  text_.push_back('{');
  return done;
}
