#pragma once
#include <QString>

// Texts of the Convert program's message boxes.
inline const QString kEraFileMissingText =
    QStringLiteral("重要文件丢失，程序无法提供数据转化功能!");
inline const QString kEraFileDamagedText =
    QStringLiteral("重要文件已损坏，程序无法提供数据转化功能!");
inline const QString kYearOutOfRangeText =
    QStringLiteral("数据输入不对或者超出查询范围(公元25年~2050年)，请检查!");

// Every box of the program: OK button, exclamation icon, caption "Convert"
// (the executable's name).
inline const QString kConvertCaption = QStringLiteral("Convert");
void ShowConvertMessage(const QString& text);
