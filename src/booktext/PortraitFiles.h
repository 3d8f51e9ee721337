#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class GenealogyData;
struct PrintConfig;

// The stored portraits of the open genealogy as the clan books use them:
// the bytes of a member's or a spouse's portrait behind the marks read when
// the genealogy was opened, and the file a PDF page places a portrait from.

// The member's portrait bytes; nothing when the member's record says it has
// no portrait (a name that is no member is still looked up) or none is stored.
std::optional<QByteArray> MemberPortraitBytes(const GenealogyData& tree, const QString& member);
// A spouse's portrait bytes by its key (member name and spouse name); nothing
// when the genealogy was opened without a portrait of that key.
std::optional<QByteArray> SpousePortraitBytes(const GenealogyData& tree, const QString& key);

// The file ".\bmp\<member>.jpg" the PDF pages place a portrait from.
// Empty when the member's name cannot be a file name inside that folder.
QString PortraitFilePath(const QString& member);
// Writes the stored portrait of a member or of a spouse key, byte for byte,
// to that file, making the folder when it is missing. A file that already
// holds the same picture is kept as it is, so drawing a page again writes
// nothing. True only when the file holds the picture: no portrait behind the
// marks read at opening, a name that would leave the folder or a file that
// cannot be written give false, and the caller places no photo.
bool ExportPortraitFile(const GenealogyData& tree, const QString& member);
