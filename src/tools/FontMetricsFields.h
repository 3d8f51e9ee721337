#pragma once
#include <QString>
#include <array>

// The four numbers of a print font as its editor shows them: body ratio,
// body weight, name ratio and name weight, stored together as one text.
using FontMetricsFields = std::array<QString, 4>;

// The text stored for the fields; an empty field takes its default, which
// differs between 增加 (2.25, 100, 2.25, 300) and 修改 (2.25, 700, 2.25, 700).
enum class FontMetricsUse { Add, Modify };
QString ComposeFontMetrics(const FontMetricsFields& fields, FontMetricsUse use);
// The fields of a stored text; a text without a comma gives four empty fields.
FontMetricsFields SplitFontMetrics(const QString& text);
