#pragma once
#include <QString>

// How 对称 writes the back margin it computes: the Su and Ou forms show it as
// "%d.3", the Gua form as the whole number alone.
enum class MarginFormat { PointThree, Whole };

// 对称 of the print dialogs: the back margin that mirrors the front one,
// 206 - width - front margin (millimetres as whole numbers, so 17.5 counts
// as 17), on a sheet 206 mm wide.
QString SymmetricBackMargin(const QString& pageWidth, const QString& frontMargin,
                            MarginFormat format = MarginFormat::PointThree);
