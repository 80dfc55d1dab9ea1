// CTextData: a text entity. One string, possibly of several lines with in-line control codes
// (10 line feed, 13 ignored, 12 remember the pen position, 11 return to it, 5 go to the furthest
// point of the line, 30 raised and 31 baseline half-size runs, 16 their end), with its character
// size, pitches, angle, base position, face and style flags, and a layout box of nine points in
// world coordinates: rows from the bottom (0 to 2, 3 to 5, 6 to 8), columns left to right. The
// base position names the box point that lies on the placement point; SetBasePoint lays the box
// out, and callers call it again after changing the text through its accessors.
//
// A text draws with TrueType fonts through the device, with the stroke font (its own face name,
// or a device that cannot turn text to the angle), or, for characters too small to read, as the
// outlines of their cells. Byte rules are those of the string's CP932 form.
#pragma once

#include "AfxString.h"
#include "DPoints.h"
#include "EntityOperators.h"

class CTextData : public CPrimitive {
    DECLARE_SERIAL(CTextData)
public:
    CTextData() = default;
    explicit CTextData(const CString& text) : m_strString(text) {}
    CTextData(const CTextData& other);
    CTextData& operator=(const CTextData& other);
    // The string becomes the value rounded to a whole number ("%.0lf"); nothing else changes.
    CTextData& operator=(const double& value);

    // Record 262: the prefix, put point, base points, angle, base position, height, width, face
    // name, string, vertical writing, italic, bold, pitch H, pitch V, scale dependent, vertical
    // font. A face read with its vertical mark ("@") against the vertical-font flag is switched to
    // the form the flag asks for.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CTextData(*this); }
    // A copy of the text; 0 for an empty string.
    int Entity(CListData& list) override;
    // The characters with the pen, font and colours set: 0 when there is none to draw.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override;
    // The box of the nine base points; 0 for an empty string.
    int GetMinMaxRect(CDRect& rect) override;
    // The box outline: base points 0, 2, 8, 6, 0.
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kText; }
    void DebugDump(int level, CStdioFile& file) override;
    int Weight() const override { return 100; }

    // The widest line's full-width and half-width characters (half-size runs counting half) and
    // the number of lines.
    void GetCount(double& full, double& half, int& lines) const;
    // The same of a string's CP932 form at hand.
    static void GetCount(const std::string& cp932, double& full, double& half, int& lines);
    // The advance of one half-width unit and of one line, and the gaps between characters and
    // between lines, in world units.
    void GetPitchSpace(double& pitchX, double& pitchY, double& gapX, double& gapY) const;
    // Lays the box out with base point code (base point 0 in vertical writing) on point.
    void SetBasePoint(BYTE code, const CDPoint& point);
    // Base points 0, 2, 6, 8.
    int GetEdgePoints(CDPoints& points);
    // Scale the box about the put point, and the character size, by 1 / s (s).
    void WorldToNote(double s);
    void NoteToWorld(double s);
    // Stores both ratios and lays the box out again, unless both are within the tolerance of the
    // stored ones (0, nothing changed).
    int SetPerStrRatio(double ratio, double offsetRatio);
    double GetPerStrOffset() const { return m_dPerStrOffsetRatio + m_dPerStrRatio; }

    // One character output with the selected font, or the outline of its cell when the font's
    // character is too small to read; spaces draw nothing.
    void OnlyDrawTextOut(CDC& dc, CScreenEnvironment& screen, CPoint at, const char* chars, int count);
    // The same with the character in UTF-8 at hand.
    void OnlyDrawTextOut(CDC& dc, CPoint at, const CString& character);
    // The outlines of the character cells, laid out as OnlyDraw lays the characters; 0 when there
    // is no character.
    int DrawBox(CDC& dc, CScreenEnvironment& screen);
    // 1 when the text must be drawn with the stroke font: its face is the stroke font's, or the
    // device cannot turn text to the angle (tenths of a degree, not a multiple of 900) and is not a
    // display. A face that is not TrueType is replaced in face by the Mincho or Gothic face.
    static int CheckStrokeFont(CDC& dc, CString& face, int verticalFont, int esc, CCADOption& options);

    BYTE& BasePosition() { return m_nBasePosition; }
    BYTE cBasePosition() const { return m_nBasePosition; }
    double& PitchH() { return m_dPitchH; }
    double cPitchH() const { return m_dPitchH; }
    double& PitchV() { return m_dPitchV; }
    double cPitchV() const { return m_dPitchV; }
    double& Height() { return m_dHeight; }
    double cHeight() const { return m_dHeight; }
    double& Width() { return m_dWidth; }
    double cWidth() const { return m_dWidth; }
    CDPoints& BasePoints() { return m_BasePoints; }
    const CDPoints& cBasePoints() const { return m_BasePoints; }
    CDPoint& BasePoints(int i) { return m_BasePoints[i]; }
    CDPoint cBasePoints(int i) const { return m_BasePoints[i]; }
    CDPoint& PutPoint() { return m_PutPoint; }
    const CDPoint& cPutPoint() const { return m_PutPoint; }
    CDAngle& Angle() { return m_Angle; }
    const CDAngle& cAngle() const { return m_Angle; }
    int& bFile() { return m_bVertical; }              // vertical writing
    int cbFile() const { return m_bVertical; }
    int& bItalic() { return m_bItalic; }
    int cbItalic() const { return m_bItalic; }
    int& bBold() { return m_bBold; }
    int cbBold() const { return m_bBold; }
    int& bScaleDepend() { return m_bScaleDepend; }
    int cbScaleDepend() const { return m_bScaleDepend; }
    int& bFaceFile() { return m_bVerticalFont; }      // the vertical ("@") form of the face
    int cbFaceFile() const { return m_bVerticalFont; }
    CString& FaceName() { return m_strFaceName; }
    const CString& cFaceName() const { return m_strFaceName; }
    CString& String() { return m_strString; }
    const CString& cString() const { return m_strString; }
    int cbProportional() const { return m_bProportional; }
    double cPerStrRatio() const { return m_dPerStrRatio; }
    double cPerStrOffsetRatio() const { return m_dPerStrOffsetRatio; }

private:
    BYTE m_nBasePosition = 6;
    double m_dPitchH = 1.0;
    double m_dPitchV = 1.0;
    double m_dHeight = 160.0;
    double m_dWidth = 80.0;
    CDPoints m_BasePoints;
    CDPoint m_PutPoint;
    CDAngle m_Angle;
    int m_bVertical = 0;
    int m_bItalic = 0;
    int m_bBold = 0;
    int m_bScaleDepend = 0;
    int m_bVerticalFont = 0;
    CString m_strFaceName;
    CString m_strString;
    int m_bProportional = 0;
    double m_dPerStrRatio = 0.5;
    double m_dPerStrOffsetRatio = 0.1;
};
