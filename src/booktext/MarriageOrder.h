#pragma once
#include <QString>

// A spouse's marriage-order code "1" to "8" as 一 to 八; any other text
// (other digits, several characters, full-width digits) gives "".
QString MarriageOrderNumeral(const QString& code);
