#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The stored pictures of one member (rows of listinfo by genealogy and
// member name), as the member picture window lists and deletes them.

// Deletes one picture row of the member; false when the delete failed.
bool DeleteMemberPicture(const QString& genealogy, const QString& member, const QString& fileName);

// The bytes of the member's pictures whose file name contains ".jpg", in
// stored order, at most `most` of them; nothing when they cannot be read.
std::optional<std::vector<QByteArray>> ReadMemberJpegPictures(const QString& genealogy,
                                                              const QString& member, int most);
