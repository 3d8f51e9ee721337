#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The text of an ini file with one value set (nullopt: removed) by the rules
// of IniFile::WriteString, for writes that replace a file whole.
QByteArray IniTextWithValue(const QByteArray& text, const QString& section, const QString& key,
                            const std::optional<QString>& value);
