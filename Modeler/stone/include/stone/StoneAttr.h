// The stone attribute record of one stone, or of one numbered row of the parts list that gathers
// identical stones (CStoneAttr), and the attribute format lists (CAttributeFormat): the known values
// that the attribute panels offer, most recently used first.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <memory>
#include <vector>

class CShell;
class CStoneLayout;

class CStoneAttr {
public:
    // The processing-drawing defaults come from the stone settings of g_cPartsList.
    CStoneAttr();
    ~CStoneAttr();
    // Children are copied deeply; the left and right references follow the copies.
    CStoneAttr(const CStoneAttr& other);
    CStoneAttr& operator=(const CStoneAttr& other);

    int m_nNumber = 0;   // 0 or below: unnumbered; -1: to be numbered anew
    CString m_strName;
    CString m_strMaterial;
    CString m_strFinish;
    CString m_strWidth;
    CString m_strDepth;
    CString m_strHeight;
    CString m_strSize;   // width×depth×height
    double m_dCutVolume = 0.0;   // in 切
    double m_dVolume = 0.0;      // in cubic millimetres
    int m_nQuantity = 0;
    CString m_strNote;
    CString m_strUser1;
    CString m_strUser2;
    CString m_strJoint;   // the joint text of the presentation drawing's parts table
    std::vector<CShell*> m_aShells;   // the mirror shells of the row; not owned
    int m_bOutput = 1;
    int m_nDetailLayout = 4;     // parts per drawing sheet: 1, 2, 3, 4, 6 or 9
    int m_nDetailType = 0;       // 1 three views, else isometric
    int m_bDetailSet = 0;
    double m_dDetailValue1 = 0.0;
    double m_dDetailValue2 = 0.0;
    double m_dDetailValue3 = 0.0;
    int m_nDetailValue1 = 0;
    int m_nDetailValue2 = 1;
    int m_nDetailHideType = 0;
    int m_nDetailPaperDir = 0;
    int m_nLayer = 0;
    std::vector<std::unique_ptr<CStoneAttr>> m_aChildren;   // rows folded into this one
    CStoneAttr* m_pLeftPart = nullptr;    // null or one of m_aChildren
    CStoneAttr* m_pRightPart = nullptr;
    int m_bCopy = 0;             // added in the drawing list; the next rebuild drops it
    int m_nLayoutKind = 0;
    CStoneLayout* m_pLayout = nullptr;   // not owned
    CString m_strDimWidth;
    CString m_strDimDepth;
    CString m_strDimHeight;
};

// The lists of the attribute format file, body lists first, then part lists, and the captions of the
// user fields (empty when the format names none).
class CAttributeFormat {
public:
    std::vector<CString> m_bodyNames;
    std::vector<CString> m_materials;
    std::vector<CString> m_bodyUser1;
    std::vector<CString> m_bodyUser2;
    std::vector<CString> m_partNames;
    std::vector<CString> m_finishes;
    std::vector<CString> m_partUser1;
    std::vector<CString> m_partUser2;
    CString m_strBodyUser1Caption;
    CString m_strBodyUser2Caption;
    CString m_strPartUser1Caption;
    CString m_strPartUser2Caption;

    // Reads the file's lists, appending to the present ones; each format error shows its message once
    // and reading goes on. 0, with a message and the lists unchanged, when the file cannot be opened.
    int ReadAttrFormat(const CString& path);
    // 0, with a message, when the file cannot be written; the file is replaced whole or not at all.
    int WriteAttrFormat(const CString& path) const;
    // Names, materials and finishes; the user columns of each section without a gap.
    int CopyFrom(const CAttributeFormat& source);
    // Moves each non-empty value that its list holds at a later place to the front; a value the list
    // does not hold is not added.
    void PromotePartValues(const CString& name, const CString& material, const CString& finish,
                           const CString& user1, const CString& user2);
    void PromoteGroupValues(const CString& name, const CString& material, const CString& user1,
                            const CString& user2);
    void PromoteValues(const CString& name, const CString& material, const CString& user1, const CString& user2)
    {
        PromoteGroupValues(name, material, user1, user2);
    }
};
using CStoneAttrFormat = CAttributeFormat;

// The part and body promotions on the lists of g_cPartsList.
void PromoteRecent(const CString& name, const CString& material, const CString& finish, const CString& user1,
                   const CString& user2);
void PromoteRecentBody(const CString& name, const CString& material, const CString& user1, const CString& user2);

// Reads the attribute format file into the lists of g_cPartsList.
int ReadAttributeFormatFile(const CString& path);
