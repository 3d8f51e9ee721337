#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// What the user is told when a chosen picture file cannot be used.
inline constexpr char kUnreadablePictureMessage[] = "图片文件无法读取！";

// True when the bytes decode as a picture Qt can show.
bool IsDecodablePicture(const QByteArray& bytes);

// The bytes of a picture file, only when the file can be read and decodes as
// a picture: a stored portrait is replaced only by something that shows.
std::optional<QByteArray> ReadDecodablePicture(const QString& path);
