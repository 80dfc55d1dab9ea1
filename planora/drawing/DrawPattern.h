// Line-type patterns. A line type is a byte: 0 continuous, 1 to 7 patterned, 8 and up continuous.
// A pattern's elements alternate dash (even index, drawn) and gap, in sheet millimetres.
//
// CDrawPattern: one pattern. CDrawPatternList: the patterns of the drawing options, owning them.
// CLinePitchData: the element lengths of the seven patterned types as one flat table of 26
// values (types 2, 1, 5, 3, 6, 4, 7). CDrawSubData: a spare record for callers.
#pragma once

#include "Collections.h"
#include "DAngle.h"

class CLinePitchData;

class CDrawPattern : public CObject {
    DECLARE_SERIAL(CDrawPattern)
public:
    static constexpr int kMaxElements = 6;

    CDrawPattern() = default;
    CDrawPattern(const CDrawPattern& other);
    CDrawPattern& operator=(const CDrawPattern& other);
    CDrawPattern* Duplicate() const { return new CDrawPattern(*this); }

    // The type with its default element count and the table's lengths (built-in ones where the
    // table holds none above 0); continuous types keep their elements and total 0.
    void SetDefaultData(const CLinePitchData& pitches, BYTE type);

    // Type (byte), count (double word), the elements, the total. Reading keeps the first six
    // elements and drops the rest; a negative count reads as 0.
    void Serialize(CArchive& ar) override;

    BYTE m_nType = 0;
    int m_nCount = 1;
    double m_dElements[kMaxElements] = {};
    double m_dTotal = 0;
};

class CDrawPatternList : public CObList {
    DECLARE_SERIAL(CDrawPatternList)
public:
    CDrawPatternList() = default;
    CDrawPatternList(const CDrawPatternList& other);
    CDrawPatternList& operator=(const CDrawPatternList& other);
    ~CDrawPatternList() override { RemoveList(); }

    // The first pattern of the type.
    CDrawPattern* GetAt2(BYTE type) const;
    // Deletes the first pattern of the type.
    void DeleteData(BYTE type);
    // Appends a new pattern of the type from the values: with the count of the first pattern of
    // that type, which it replaces, or else the type's default count. Values missing for the count
    // are 0.
    void SetData(BYTE type, const CArray<int, int>& values);
    void RemoveList();
    // One pattern for each entry of the default type list 0, 2, 1, 3, 4, 0, 2, 1, 5, 3, 6, 4, 7.
    void SetDefAllData(const CLinePitchData& pitches);

    // A count, then the patterns. Reading replaces the list by the patterns read of types up to 7;
    // a list cut short throws CArchiveException and leaves the list as it was.
    void Serialize(CArchive& ar) override;
};

class CLinePitchData : public CObject {
public:
    static constexpr int kValueCount = 26;

    // The built-in lengths.
    CLinePitchData();
    CLinePitchData(const CLinePitchData& other) : CObject() { *this = other; }
    CLinePitchData& operator=(const CLinePitchData& other);
    // Every value exactly equal.
    bool operator==(const CLinePitchData& other) const;
    bool operator!=(const CLinePitchData& other) const { return !(*this == other); }

    // The lengths of the first pattern of each patterned type in the list (as many as its group
    // holds).
    void SetPitchData(const CDrawPatternList& list);

    // The element lengths of a patterned type (1 to 7) and their number; null for other types.
    const double* Group(BYTE type, int& count) const;

    double m_dPitch[kValueCount];
};

class CDrawSubData : public CObject {
public:
    CDrawSubData() = default;
    CDrawSubData(const CDrawSubData& other) : CObject() { *this = other; }
    CDrawSubData& operator=(const CDrawSubData& other);

    int m_nValue[4] = {};
    int m_nFlag1 = 1;
    double m_dValue = 0;
    CDAngle m_Angle;
    int m_nFlag2 = 1;
};

// The number of elements of the line type: 1 for continuous types.
int DefaultElementCount(BYTE type);
