#pragma once
#include <QString>

// The text without its trailing white space.
inline QString TrimmedRight(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// label + value, or nothing when the value is empty.
inline QString Labelled(const QString& label, const QString& value) {
  return value.isEmpty() ? QString() : label + value;
}
