#pragma once
#include <QString>

class CTreeListData;

// A genealogy model for a command that reads from it up to its end. It is
// never freed: freeing a large genealogy item by item costs more than many
// commands' own work, and the process end gives the memory back at once.
// Each call makes a new one.
CTreeListData& ModelKeptToProcessEnd();

// Opens a named genealogy as the open command does; an unknown name is
// reported ("原家谱不存在，请重新填写") and nothing is opened.
bool OpenNamedGenealogy(CTreeListData& data, const QString& name);
// The same, where an empty name means that no genealogy is open (true, and
// nothing opened).
bool OpenNamedGenealogyOrNone(CTreeListData& data, const QString& name);
// Opens the genealogy with the contact label the tree reads at start and
// finds the member in it; null (with a line) when either is missing.
const struct struInfo* OpenGenealogyMember(CTreeListData& data, const QString& genealogy, const QString& member);
// The member's item in the tree, the genealogy's name standing for its own
// item; null (with an "unknown member: " line) when there is none.
class TreeItem* FindNamedMember(CTreeListData& data, const QString& member);
// Selects the member's item as FindNamedMember finds it; false (with the
// line) when there is none.
bool SelectNamedMember(CTreeListData& data, const QString& member);

// --hold FILE: a command that opens a genealogy or chooses one to write to
// prints "held" once it has, and waits until FILE exists before it writes,
// so a test can let another copy of the program change the database in
// between.
void SetHoldFile(const QString& file);
void HoldBeforeWrite();
// --hold-at POINT FILE: the same stop at a point inside the program the
// first time the run reaches it ("write": a write's transaction is about to
// begin, once the command has opened or chosen its genealogy; "open": an
// open has read the tree rows but not the member rows). False for an
// unknown point.
bool SetHoldPoint(const QString& point, const QString& file);
