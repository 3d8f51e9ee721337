#pragma once
#include <QString>
#include <functional>

// Joins two record files into a third: every "number,identifier,text" line of
// `proFile` whose identifier has an "identifier,text,text" line in `supFile`
// gives one line "number,identifier,text,text1,text2" in `sorFile` (which must
// exist). `matched` hears the first text of each match. False when a file
// could not be written.
bool JoinTableFiles(const QString& supFile = QStringLiteral("ab.txt"),
                    const QString& proFile = QStringLiteral("ab1.txt"),
                    const QString& sorFile = QStringLiteral("ab2.txt"),
                    const std::function<void(const QString&)>& matched = {});
