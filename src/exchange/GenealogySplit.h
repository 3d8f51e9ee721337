#pragma once
#include <QString>
#include <functional>

class CTreeListData;

// 拆分族谱: the selected member and every descendant in the tree, with their
// spouses and pictures, copied into a new genealogy named after the member
// with "支系" appended, together with the open genealogy's generation names,
// lookup lists and own print-field rows. The open genealogy is not changed.
//
// confirm asks "拆分族谱？" (false: nothing happens). Everything is copied in
// one transaction; the database is compacted after it committed. newName
// receives the new genealogy's name. False, with a message, when refused or
// failed.
bool SplitGenealogy(CTreeListData& data, const std::function<bool()>& confirm,
                    QString* newName = nullptr);

// The confirmation as a message box with OK and Cancel (caption "拆分族谱").
bool ConfirmSplitByMessage();
