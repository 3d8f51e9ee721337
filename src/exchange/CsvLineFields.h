#pragma once
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

// The fields of one data line of an import file, checked as the imports
// read them: every field must be followed by its comma, the generation and
// rank (and their like) must read as non-zero numbers, and what follows the
// last field holds no comma.
struct CsvFieldRule {
  const char* missing;              // message when the line ends before the field's comma
  const char* notNumber = nullptr;  // when set: the field must read as a non-zero number
  const char* unknown = nullptr;    // when set: the field must be one `known` accepts
};

// The fields are UTF-8. True when the record's fields pass the rules (the fields past the rules'
// are then read by nobody); otherwise false, and message receives the
// refusal with the line number (and %2: the contact label for a message that
// names it).
bool CheckCsvFields(const std::vector<std::string_view>& fields, int line, const std::vector<CsvFieldRule>& rules,
                    const QString& contactLabel, QString* message,
                    const std::function<bool(std::string_view)>& known = {});

// "3", " 3", "3世" and "-1" read as non-zero numbers; "0", "" and "三" do not.
bool ReadsAsNonZeroNumber(std::string_view utf8);
