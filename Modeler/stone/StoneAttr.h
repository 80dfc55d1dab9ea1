// The stone attribute record of one stone (CStoneAttr) and the attribute format lists (CAttributeFormat):
// the known values that the attribute panels offer, most recently used first.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

class CStoneAttr {
public:
    CString m_strName;
    CString m_strMaterial;
    CString m_strFinish;
    CString m_strUser1;
    CString m_strUser2;
    int m_nNumber = 0;
};

// The lists of the attribute format file, body lists first, then part lists, and the captions of the
// user fields (empty when the format names none). The lists stay empty until the stone workflow reads
// the attribute format file.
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
};

extern CAttributeFormat g_attributeFormat;

// Moves each non-empty text that its part list holds at a later place to the first place; a text the
// list does not hold is not added.
void PromoteRecent(const CString& name, const CString& material, const CString& finish, const CString& user1,
                   const CString& user2);
// The same for the body lists (names, materials, user fields).
void PromoteRecentBody(const CString& name, const CString& material, const CString& user1, const CString& user2);
