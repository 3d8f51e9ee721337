#pragma once
#include <QString>

class CTreeListData;

// Files whose names come from item texts or list cells are opened only
// inside their folder and only when they exist.

// The path of `name` inside `folder`; empty, with the message
// "名称不能含有 / \ 或 .. ！", when the name would leave the folder.
QString CheckedPathInside(const QString& folder, const QString& name);

// Hands an existing file to the desktop's viewer. A missing file gets
// "文件不存在：" and the file's name instead; false then.
bool OpenExistingDocument(const QString& path);

// The message shown for a file that does not exist.
QString MissingFileMessage(const QString& path);

// Opens "<text>_合并.txt", the merged text file of the tree's selected item,
// from the genealogy's folder, under the rules above.
bool OpenSelectedItemFile(const CTreeListData& tree);

// Writes the stored picture file `fileName` of `member` in `genealogy` to the
// working folder's bmp folder and opens it. Nothing is written or opened
// when the name would leave that folder (a message says so) or when no such
// picture is stored.
bool OpenStoredPicture(const QString& genealogy, const QString& member, const QString& fileName);
