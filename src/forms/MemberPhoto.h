#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CTreeListData;

// A member's portrait: the picture bytes of its 'default.jpg' row of table
// listinfo, one row per member.

enum class PhotoUpload {
  Stored,
  NoGenealogy,  // "未打开家谱，不能加载图片"
  NoMember,     // "请选择JPG，BMP文件格式！": no member is shown
  Unreadable,   // "图片文件无法读取！": the file is not a picture; the old one stays
  Failed,       // the database refused; the old one stays
};

// Replaces the member's portrait with the picture file at `path`. The file is
// decoded first, and the old row is replaced by the new one in one
// transaction, so a failed upload leaves the portrait the member had. Shows
// the message of each refusal; on success marks the member's record and item
// as having a portrait.
PhotoUpload UploadMemberPhoto(CTreeListData* tree, const QString& member, const QString& path);

// The member's portrait bytes; nothing when the member has none.
std::optional<QByteArray> ReadMemberPhoto(const CTreeListData& tree, const QString& member);

enum class PhotoExport {
  Done,
  NoMember,     // no genealogy open or no member shown: nothing written
  BadName,      // a stored file name would leave the folder: nothing written
  CannotWrite,  // the folder or a file could not be written
  Failed,       // the rows could not be read
};

// Writes the bytes of each stored picture of the member (its rows of table
// listinfo, the portrait among them) to ".\bmp\<the row's file name>" in
// the working folder, the folder made when missing. Every name is checked
// before anything is written. `written` gets the file names written.
PhotoExport ExportMemberPhotos(const CTreeListData& tree, const QString& member,
                               QStringList* written = nullptr);
