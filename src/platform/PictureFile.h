#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// What the user is told when a chosen picture file cannot be used.
inline constexpr char kUnreadablePictureMessage[] = "图片文件无法读取！";

// True when the bytes decode as a picture Qt can show.
bool IsDecodablePicture(const QByteArray& bytes);

// The bytes of a picture file, only when the file can be read and decodes as
// a picture: a stored portrait is replaced only by something that shows.
std::optional<QByteArray> ReadDecodablePicture(const QString& path);

// The picture of a file, read as ReadFileOtherThanDatabase reads it and
// decoded as its name's extension says (else as its bytes say); a null
// image when it cannot be read or decoded, the database included.
QImage ReadPictureFile(const QString& path);
