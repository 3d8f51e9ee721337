#pragma once
#include <QString>

// Writes the member's stored portrait (listinfo, file name default.jpg) of
// the genealogy to bmp/default.jpg in the working folder, replacing the
// file whole; of several portrait rows the file holds the later one. True
// only when the file was written: a member without a portrait, or a file
// that could not be written, gives false. The Word documents of this
// program embed the stored bytes directly and never go through this file.
bool ExportMemberPhoto(const QString& genealogy, const QString& member);
