// The overlay's single-line text, drawn in 3D with the stroke font: every character's strokes placed by the
// full kit transform and drawn as polylines. GDI and pick drawing leave it out; it moves with Translate.
#pragma once

#include "Lib/C2DAngle.h"
#include "Lib/C2DPrimitive.h"

#include "AfxString.h"

class C2DText : public C2DPrimitive {
    DECLARE_SERIAL(C2DText)
public:
    C2DText() = default;
    C2DText(const C2DText& other);

    // The position and the base points.
    void Translate(const C2DPoint& v) override;
    void TranslateBack(const C2DPoint& v) override;
    C2DPrimitive* Duplicate() const override { return new C2DText(*this); }
    // 0 when the stroke font is not loaded.
    int DrawGL(CGLViewport* pView, const dbMatrix transform) override;
    int GetType() const override { return 32; }
    void Serialize(CArchive& ar) override;

    void GetPitchSpace(double& charPitch, double& linePitch, double& charSpace, double& lineSpace) const;
    // The cell origin of the character whose last CP932 byte has the index.
    C2DPoint CellOrigin(int byteIndex) const;

    BYTE m_nBasePosition = 6;
    double m_dPitchRatioX = 1.0;
    double m_dPitchRatioY = 1.0;
    double m_dHeight = 160.0;
    double m_dWidth = 80.0;
    C2DPoints m_basePoints;
    C2DPoint m_position;
    C2DAngle m_angle;
    int m_bVerticalLayout = 0;
    int m_bItalic = 0;
    int m_bBold = 0;
    int m_bScaleDependent = 0;
    int m_bVerticalGlyphs = 0;
    CString m_strFaceName;
    CString m_strText;
};
