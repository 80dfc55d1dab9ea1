// CDrawInfo: the drawing's information block (four texts, scale, paper, orientation, sheet size,
// three dates), and tagDRAWINFO, its flat twin for exchange with callers.
#pragma once

#include "AfxString.h"
#include "Object.h"

// The texts are zero-terminated CP932 strings.
struct tagDRAWINFO {
    char szText1[260];
    char szText2[1024];
    char szText3[1024];
    char szText4[1024];
    int nScaleNumerator;
    int nScaleDenominator;
    int nPaperCode;
    int nOrientation;
    double dSheetWidth;
    double dSheetHeight;
    int nDates[9];   // year, month, day of each of three dates
};

class CDrawInfo : public CObject {
    DECLARE_SERIAL(CDrawInfo)
public:
    // A3 landscape (paper code 3), scale 1/1, the three dates today.
    CDrawInfo();
    CDrawInfo(const CDrawInfo& other);
    explicit CDrawInfo(const tagDRAWINFO& info);
    CDrawInfo& operator=(const CDrawInfo& other);
    CDrawInfo& operator=(const tagDRAWINFO& info);

    // The texts byte for byte, the integers, the sizes exactly and the dates.
    bool operator==(const CDrawInfo& other) const;
    bool operator!=(const CDrawInfo& other) const { return !(*this == other); }
    bool operator==(const tagDRAWINFO& info) const { return *this == CDrawInfo(info); }
    bool operator!=(const tagDRAWINFO& info) const { return !(*this == info); }

    // The flat copy; a text longer than its array is cut on a character boundary to fit with its
    // terminator.
    operator tagDRAWINFO() const;

    // The sheet size of the paper code: the low four bits pick the size in the A series, or the
    // B series with the bit of value 16; code 32 keeps the size as set, as does a code past the
    // series.
    void SetSheetSize();

    // Four strings, four words (numerator, denominator, paper code, orientation), the sheet width
    // and height, nine words (the dates).
    void Serialize(CArchive& ar) override;

    CString m_strText1;   // up to 259 bytes in tagDRAWINFO
    CString m_strText2;   // up to 1023
    CString m_strText3;   // up to 1023
    int m_nScaleNumerator = 1;
    int m_nScaleDenominator = 1;
    int m_nPaperCode = 3;
    int m_nOrientation = 0;   // 0 landscape, 1 portrait
    double m_dSheetWidth = 420;
    double m_dSheetHeight = 297;
    int m_nDates[9] = {};
    CString m_strText4;   // up to 1023
};
