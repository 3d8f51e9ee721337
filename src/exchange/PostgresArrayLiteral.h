#pragma once
#include <string>

#include "store/SqlValue.h"

// The text of a PostgreSQL array ("{...}") built one element at a time, sent
// as one bound parameter cast to an array type. Texts are double-quoted with
// backslash and double quote escaped, so commas, braces, blanks and the word
// NULL stay text; a null value is the bare NULL; numbers are bare digits;
// binary values are hex bytea.
class CPostgresArrayLiteral {
 public:
  void Append(const SqlValue& value);
  // The finished literal; the writer starts over empty.
  std::string Take();

 private:
  std::string text_ = std::string(1, '{');
};
