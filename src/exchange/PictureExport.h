#pragma once

class CTreeListData;

// 输出族人图形: the stored pictures of the selected branch's members and of
// their spouses (every member's when nothing is selected) into the working
// folder's "bmp" folder (made when missing), one file per picture key:
// "<key>.jpg" with "*" as "重名" and "/" and "\" as "_", so a file never
// leaves the folder. written receives the number of files written. False,
// with a message, when no genealogy is open or a file cannot be written.
bool ExportBranchPictures(CTreeListData& data, int* written = nullptr);
