#include "store/TextPool.h"

QString TextPool::Get(std::string_view utf8) {
  if (utf8.empty()) return QString();
  const auto found = values_.find(utf8);
  if (found != values_.end()) return found->second;
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  if (values_.size() < capacity_) values_.emplace(std::string(utf8), text);
  return text;
}
