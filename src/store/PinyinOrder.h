#pragma once
#include <QStringList>

// Names in the order a Chinese reader looks them up: by pinyin (陈, 李, 王,
// 张), not by code point. Uses the system's Chinese collation; where that is
// not installed, the pinyin keys of the store.
QStringList SortedByPinyin(QStringList names);

// The same order from the store's pinyin keys alone (names with equal keys
// by code point).
QStringList SortedByPinyinKeys(QStringList names);
