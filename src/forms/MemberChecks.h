#pragma once
#include <QString>
#include <optional>

#include "forms/MemberFields.h"

// The member page's checks of what is typed, before anything is written.

// The message of the first field that is too long (字辈 10 characters or
// more, 兄弟 100, ...); nothing when every field fits.
std::optional<QString> FirstLengthProblem(const MemberFields& fields);

// The generation as a number when the text is a whole number above 0 (blanks
// around it allowed); nothing otherwise, so "3a" or "三" is never stored.
std::optional<int> ParseGeneration(const QString& text);

// The birth-order code of a rank word's lookup row when it is a whole number;
// nothing otherwise.
std::optional<int> ParseRankCode(const QString& code);

// What the checks of the generation and the rank say.
inline constexpr char kGenerationMessage[] = "世代请填写大于  0   的数字";
inline constexpr char kRankMissingMessage[] = "该排行错误，请在信息管理菜单增加排行";
inline constexpr char kRankUnknownMessage[] = "该排行错误，请选择排行 ";
inline constexpr char kAfterParentMessage[] = "世代要大于父亲世代！";
inline constexpr char kBeforeChildrenMessage[] = "世代要小于儿子世代！";
