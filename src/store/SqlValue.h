#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

// One value bound to a '?' of a statement. Values are never pasted into SQL.
class SqlValue {
 public:
  struct Blob { QByteArray bytes; };
  using Storage = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;

  SqlValue() : v_(nullptr) {}
  SqlValue(std::nullptr_t) : v_(nullptr) {}
  SqlValue(int i) : v_(std::int64_t{i}) {}
  SqlValue(long i) : v_(std::int64_t{i}) {}
  SqlValue(long long i) : v_(std::int64_t{i}) {}
  SqlValue(const QString& s) : v_(s.toUtf8().toStdString()) {}
  SqlValue(const char16_t* s) : SqlValue(QString::fromUtf16(s)) {}
  SqlValue(const char* utf8) : v_(std::string(utf8)) {}
  SqlValue(const std::string& utf8) : v_(utf8) {}
  SqlValue(Blob b) : v_(std::move(b)) {}

  // A number stored as text: empty binds NULL, else the text's leading number
  // as an integer (as the statements' bare %s places expect).
  static SqlValue Number(const QString& text);
  static SqlValue FromBlob(const QByteArray& bytes) { return SqlValue(Blob{bytes}); }

  const Storage& storage() const { return v_; }

 private:
  Storage v_;
};

using SqlArgs = std::vector<SqlValue>;
