// The attributes every drawing entity carries. CStanderdAttribute, the pen: layer, colour, width
// code and line type, and the pen it selects while the entity is drawn. CSolidAttribute, the fill:
// pattern (0 none, 1 solid, 2 hatch lines, 3 grid), colour, hatch pitches and angle, and the brush
// it selects. A created pen or brush lives from SetColor to the matching ResetColor.
#pragma once

#include "DAngle.h"
#include "Gdi.h"

#include <memory>

class CCADOption;
class CStdioFile;

class CStanderdAttribute : public CObject {
    DECLARE_SERIAL(CStanderdAttribute)
public:
    CStanderdAttribute() = default;
    // Copies all but the displayed flag, which starts at 0, and the pens.
    CStanderdAttribute(const CStanderdAttribute& other);
    // Copies the two extra words, layer, colour, width and line type; the displayed flag and the
    // pens stay.
    CStanderdAttribute& operator=(const CStanderdAttribute& other);
    ~CStanderdAttribute() override;

    // Selects a pen of the colour made by the options' pen mode: 1 a solid pen as wide as the
    // sheet width of the width code (1 pixel for code 0; codes above 5 take code 1's width);
    // 2 the width code in pixels with the line type's dashes; else a solid pen of the width code in
    // pixels.
    void SetColor(CDC& dc, COLORREF colour, BYTE width, CCADOption& options);
    // Selects the previous pen back and destroys the created one.
    void ResetColor(CDC& dc, CCADOption& options);
    void DebugDump(int level, CStdioFile& file) const;
    // Record 513: layer, colour, width code, line type.
    void Serialize(CArchive& ar) override;

    int m_nDisplayed = 0;
    DWORD m_dwExtra[2] = {};
    LONG m_nLayer = 0;
    COLORREF m_crColor = 0;
    BYTE m_nWidth = 0;
    BYTE m_nStyle = 0;

private:
    std::unique_ptr<CPen> m_pPen;
    CPen* m_pOldPen = nullptr;
};

class CSolidAttribute : public CObject {
    DECLARE_SERIAL(CSolidAttribute)
public:
    CSolidAttribute() = default;
    // Both copy pattern, colour, pitches and angle; a copy starts without brushes, an assignment
    // keeps its own.
    CSolidAttribute(const CSolidAttribute& other);
    CSolidAttribute& operator=(const CSolidAttribute& other);
    ~CSolidAttribute() override;

    // Pattern 0 selects the stock hollow brush, 1 a solid brush of the colour; hatches select none.
    void SetColor(CDC& dc, COLORREF colour, CCADOption& options);
    void ResetColor(CDC& dc, CCADOption& options);
    void DebugDump(int level, CStdioFile& file) const;
    // Record 514: pattern, colour, pitch X, pitch Y, angle.
    void Serialize(CArchive& ar) override;

    double m_dPitchX = 0;
    double m_dPitchY = 0;
    CDAngle m_Angle;
    BYTE m_nPattern = 0;
    COLORREF m_crColor = 0;

private:
    std::unique_ptr<CBrush> m_pBrush;
    CGdiObject* m_pOldBrush = nullptr;
};

// The pen style line type code gives in pen mode 2.
int PenStyleOfLineType(BYTE lineType);
