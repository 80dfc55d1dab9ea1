// The overlay's element list and the stored element lists it shares with groups: a count, then one record
// per element (line 257, circle 258, arc 259, ellipse 260, elliptic arc 261, text 262, polyline 263, mark
// 266, group 267). Reading is bounded: a count beyond the bytes left, a damaged record or groups nested too
// deep throw the archive exception, and the list read is then dropped whole.
#pragma once

#include "Lib/C2DPrimitive.h"

// The record type of an element of that type code; 0 for none (the bare base).
WORD C2DRecordType(int typeCode);
// Writes the count of the elements that have a record type, then their records. Answers 1.
int WriteElementList(CArchive& ar, CObList& list);
// Appends what it reads at the tail of the list, unnumbered; a record of a type outside 257..272 ends the
// list, records 264, 265 and 268..272 are passed over, empty groups and elements on guide layers dropped.
int ReadElementList(CArchive& ar, CObList& list);

class C2DDataBase : public CObList {
    DECLARE_SERIAL(C2DDataBase)
public:
    C2DDataBase() : CObList(10) {}
    ~C2DDataBase() override;
    C2DDataBase(const C2DDataBase&) = delete;
    C2DDataBase& operator=(const C2DDataBase&) = delete;

    // Appends the primitive (owned from then on), enabled, with the number after the highest one given.
    int Add(C2DPrimitive* pPrimitive);
    // Destroys every element; the numbering goes on from where it was.
    void RemoveAll();
    // Numbers the list's elements on from the counter, each group before its members.
    void Renumber(CObList& list);
    // Writing drops the disabled elements first; reading replaces the list only when the whole block was
    // read, numbered 1, 2, ... from the start.
    void Serialize(CArchive& ar) override;

    int GetElementCount() const { return m_nElementCount; }
    unsigned GetNextNumber() const { return m_nNextNumber; }

private:
    int m_nElementCount = 0;
    C2DRect m_extent;
    unsigned m_nNextNumber = 0;
};
