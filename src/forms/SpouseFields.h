#pragma once
#include <QString>

#include "store/MemberRecord.h"

// The texts of the spouse page's fields as the user sees them: the spouse
// order and the rank as their words, everything else as stored.
struct SpouseFields {
  QString name;            // 姓名
  QString appellation;     // 称谓 (name1)
  QString orderWord;       // 配偶顺序
  QString father;          // 父亲
  QString mother;          // 母亲
  QString generation;      // 世代 (gene)
  QString generationName;  // 字辈 (sename)
  QString rankWord;        // 排行
  QString brothers;        // 兄弟
  QString sisters;         // 姐妹
  QString birthDate;       // 出生日期 (bdate)
  QString deathDate;       // 去世日期 (date2)
  QString birthAddress;    // 出生地址 (ad)
  QString burialAddress;   // 安葬地址 (happy)
  QString contact;         // 通讯方式 (live)
  QString nationality;     // 民族 (love)
  QString nativePlace;     // 籍贯 (hight)
  QString formerName;      // 曾用名 (weight)
  QString literaryName;    // 号 (face)
  QString courtesyName;    // 字 (name2)
  QString education;       // 学历 (study)
  QString occupation;      // 职业 (guan)
  QString description;     // 其他描述信息 (memo)
};

// The spouse record a save stores: the member as husband, the two codes
// given, every other field from the page (fields without a page box empty).
struInfo SpouseRecordFromFields(const SpouseFields& fields, const QString& husband,
                                const QString& orderCode, const QString& rankCode);

// The message of the first text that is too long for its column, in the
// order the page checks them; empty when all fit.
QString SpouseLengthProblem(const SpouseFields& fields);
