// CDR2D_Text: one line of text of a 2D drawing (type code 16), Japanese or Latin, placed at an insertion point
// (the lower left corner of its unrotated box, about which the angle turns it) with a character height, the
// width of a full-width character (a half-width one is half as wide), a spacing after every character, an
// angle, horizontal or vertical writing, bold, italic and a font face; vertical texts carry a face with a
// leading '@', and the default face is the built-in stroke font. Besides its definition the text keeps the end
// point of its baseline, which the hit tests and the geometric operations use.
//
// The text's byte rules (double-byte characters, layout control bytes) apply to the string's CP932 form.
// Control bytes: 12 saves the current counts, 11 restores them, 5 restores the longest run; 30 and 31 switch
// to half-size characters, 16 back.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_PointArray.h"

class CDR2D_Text : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Text)

public:
    // The built-in stroke font, drawn as polylines and never with a system font.
    static constexpr const char* kStrokeFontFace = "Queloフォント";
    // More reference points than a text record holds.
    static constexpr int kMaxReferencePoints = 1000;

    // An empty string at the origin, sizes 0, the spacing of the current text settings, the stroke font.
    explicit CDR2D_Text(CDR2D_Layer* pLayer = nullptr);

    // Stores the definition (a vertical text's face becomes "@" + face), then UpdateExtent. Returns 1.
    int Set(CString text, double dHeight, double dWidth, double dSpacing, double dAngle, int bVertical, int bBold,
            int bItalic, const Geo2dPoint* pInsertion, CString face);
    // Empties the reference points and sets the text again from its own definition.
    void Relayout();
    // The baseline end from the extent (nothing for an empty string); with a rectangle, the box's diagonal
    // (insertion point to far corner) in whole drawing units: left and bottom at the insertion point, right and
    // top at the far corner; for an empty string the unit square at the insertion point.
    void UpdateExtent(RECT* pRect = nullptr);
    // The insertion point and the unrotated far corner of the text box.
    void GetExtent(Geo2dPoint* pInsertion, Geo2dPoint* pFarCorner) const;
    // The longest run of the string in full-width (double-byte) and half-width cells.
    void CountCharacters(double* pFull, double* pHalf) const;

    const CString* GetString() const { return &m_strText; }
    double GetCharHeight() const { return m_dHeight; }
    double GetCharWidth() const { return m_dWidth; }
    double GetCharSpacing() const { return m_dSpacing; }
    double GetAngle() const { return m_dAngle; }
    // Either vertical flag.
    int IsVertical() const { return m_bVertical || m_bVertical2; }
    int IsBold() const { return m_bBold; }
    int IsItalic() const { return m_bItalic; }
    int GetSecondVertical() const { return m_bVertical2; }
    void SetSecondVertical(int bVertical) { m_bVertical2 = bVertical; }
    int GetSpareFlag() const { return m_nSpare; }
    void SetSpareFlag(int nSpare) { m_nSpare = nSpare; }
    const Geo2dPoint* GetOrigin() const { return &m_insertion; }
    void SetOrigin(const Geo2dPoint* pInsertion) { m_insertion = *pInsertion; }
    const Geo2dPoint* GetBaselineEnd() const { return &m_baselineEnd; }
    // Takes the point's x and y when it lies 1e-6 or more from the baseline end, and rebuilds the display
    // primitive.
    void SetBaselineEnd(const Geo2dPoint* pPoint);
    // The face as held (vertical texts with '@') and without the '@'.
    const CString& GetFontFace() const { return m_strFace; }
    CString GetFontName() const;

    // Nine points, bottom, middle and top rows from left to right along the baseline, kept while a record is
    // written or read.
    void BuildReferencePoints();
    void ClearReferencePoints() { m_referencePoints.RemoveAll(); }
    const CDR2D_PointArray& GetReferencePoints() const { return m_referencePoints; }

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The body of record 262.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The four corners of the text box; 0 for an empty string.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    // 0 inside the band between the baseline and the top line, else the distance to the nearer of the two.
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    // A turn about an axis in the drawing plane swaps the two points, so that the text still reads forwards.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    int Transform(Geo2dMatrix matrix) override;

private:
    // The unit vector across the baseline, towards the top of the characters.
    Geo2dVector Up() const;
    // The four corners of the rotated box: insertion point, baseline end, and both raised by the height.
    void Corners(Geo2dPoint corners[4]) const;

    CString m_strText;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dSpacing;
    double m_dAngle = 0.0;
    int m_bVertical = 0;
    int m_bVertical2 = 0;
    int m_bBold = 0;
    int m_bItalic = 0;
    int m_nSpare = 0;
    Geo2dPoint m_insertion;
    Geo2dPoint m_baselineEnd;
    CString m_strFace = kStrokeFontFace;
    CDR2D_PointArray m_referencePoints;
};
