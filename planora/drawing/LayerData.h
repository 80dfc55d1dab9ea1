// CLayerData: one layer of a drawing's layer table: its number (the top bit set for a guide
// layer), name, display flag, own scale, colour and pen width code, as the drawing options draw
// its entities when they take colour and width from the layer.
#pragma once

#include "AfxString.h"
#include "DPoint.h"

class CLayerData : public CObject {
    DECLARE_SERIAL(CLayerData)
public:
    CLayerData() = default;
    CLayerData(const CLayerData& other);
    CLayerData& operator=(const CLayerData& other);

    // Everything back to the constructor's values.
    void ClearData();
    // The same with a scale of 1/1.
    void SetDefaultData();
    // numerator / denominator with a scale of its own (mode 1) and both above 0; else 1.0.
    double GetLayerScale() const;

    // The guide-layer bit of the number: 0 drawing layer, 1 guide layer.
    int Kind() const { return (DWORD(m_nLayerNo) >> 31) & 1; }

    // Record 17's body: number, name, display flag (byte), colour, scale mode (byte), numerator,
    // denominator, origin, box flag (byte).
    void Serialize(CArchive& ar) override;
    // Record 18's body: number and pen width code.
    void Serialize2(CArchive& ar);

    LONG m_nLayerNo = 0;
    CString m_strName;
    int m_nDisplay = 1;          // 1 shown, 0 hidden
    int m_nScaleMode = 0;        // 1: the layer has a scale of its own
    LONG m_nScaleNumerator = 0;
    LONG m_nScaleDenominator = 0;
    COLORREF m_crColor = 0;
    int m_nBoxFlag = 0;
    CDPoint m_ptOrigin;
    BYTE m_nWidth = 1;           // pen width code
    int m_nExtra = 0;            // 1: added by InsertList3; not stored
};
