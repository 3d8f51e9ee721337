#include "store/PinyinOrder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "store/Pinyin.h"
#include "store/TextConvert.h"

namespace {

QCollator ChineseCollator() { return QCollator(QLocale(QLocale::Chinese, QLocale::China)); }

// Without ICU's Chinese data the collator falls back to code points, which
// puts 张 (zhang) before 李 (li).
bool CollatorKnowsPinyin() {
  static const bool knows = [] {
    const QCollator collator = ChineseCollator();
    return collator.compare(QStringLiteral("李"), QStringLiteral("张")) < 0 &&
           collator.compare(QStringLiteral("陈"), QStringLiteral("王")) < 0;
  }();
  return knows;
}

}  // namespace

QStringList SortedByPinyinKeys(QStringList names) {
  std::vector<std::pair<std::string, QString>> keyed;
  keyed.reserve(names.size());
  for (const QString& name : names) {
    std::string key;
    ToPinyin(WideToAnsi(name), key);
    keyed.emplace_back(std::move(key), name);
  }
  std::sort(keyed.begin(), keyed.end());
  QStringList sorted;
  for (auto& [key, name] : keyed) sorted << name;
  return sorted;
}

QStringList SortedByPinyin(QStringList names) {
  if (!CollatorKnowsPinyin()) return SortedByPinyinKeys(std::move(names));
  const QCollator collator = ChineseCollator();
  std::stable_sort(names.begin(), names.end(), collator);
  return names;
}
