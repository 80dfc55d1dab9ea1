// The font services of the library: listing the installed faces a text may use, switching a face
// between its horizontal and vertical ("@") forms, checking that a face is an installed TrueType
// face, and reading a face's type and metrics. Each call lists the installed faces afresh.
#pragma once

#include "AfxString.h"
#include "Collections.h"
#include "Font.h"

class CDC;

// A list of face names and the switches that choose what EnumFaceNames puts into it.
class FaceNameList : public CStringList {
public:
    FaceNameList() : CStringList(10) {}
    ~FaceNameList() override { RemoveAll(); }

    int m_nVertical = 0;       // 0: faces without a leading "@"; 1: only "@" faces
    int m_nShiftJisOnly = 1;   // 1: only faces whose character set is Shift-JIS (128)
    int m_nTrueTypeOnly = 0;   // 1: only TrueType faces
};

// A face's type and metrics as the listing reports them.
class CGetFont {
public:
    // Font type 0 (not TrueType), pitch and family 4, character set 128.
    CGetFont();
    CGetFont& operator=(const CGetFont& other) = default;

    DWORD m_nFontType;     // the listing's font-type bits: TRUETYPE_FONTTYPE marks TrueType
    TEXTMETRIC m_Metric;
    DWORD m_ntmFlags = 0;
    UINT m_ntmSizeEM = 0;
    UINT m_ntmCellHeight = 0;
    UINT m_ntmAvgWidth = 0;
};

// Appends the installed faces the list's switches let through, in the order the system lists
// them, then the stroke-font name (its vertical form for a vertical list). The listing's result.
int EnumFaceNames(FaceNameList& list);
// The type and metrics of the faces of family face, stopping at the first TrueType one; info
// stays as it was when the face is not listed. The listing's result.
int GetFontInfo(CDC& dc, CGetFont& info, const CString& face);
// Switches face to its vertical (vertical 1) or horizontal form: the stroke-font names swap;
// other faces become the first listed face of that orientation that contains face (vertical) or
// that face contains (horizontal). 1 when face changed.
int GetChangeFaceName(CString& face, int vertical, int sjisOnly);
// 1 when face is an installed Shift-JIS TrueType face of its own orientation (or the stroke font);
// else 0 with the first such face in out.
int TrueTypeCheck(const CString& face, CString& out);
