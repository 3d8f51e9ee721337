#pragma once
#include <QString>

// A NUL an older file or another database may hold in a stored text is no
// character of it: it prints as nothing and takes no place in a column, and
// every output drops it as the books do (the exports, the text charts, the
// lists), so that a file the program writes is one it reads back.
inline QString WithoutNul(QString text) {
  text.remove(QChar(u'\0'));
  return text;
}
