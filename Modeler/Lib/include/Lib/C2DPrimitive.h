// The base of the 3D document's 2D overlay shapes, with their line and fill attributes, the device mapping
// of their GDI drawing and the owning containers. A shape draws three ways: with GDI onto a device
// context, with GL as lines placed into model space by a kit transform (16 doubles, the 3 × 3 linear part
// in rows of four, the translation in 12..14; vertices take only the linear part), and with GL for picking
// (the element number, then 130, on the name stack).
#pragma once

#include "Lib/C2DPoint.h"
#include "Collections.h"
#include "KitGeometry.h"
#include "Object.h"

#include <vector>

class CArchive;
class CBrush;
class CColor;
class CDC;
class CGLViewport;
class CPen;
class C2DLayerDataBase;

// Name pushed under an overlay element's number when it is drawn for picking.
constexpr unsigned k2DPickName = 130;

// Line attribute: layer (top bit set for a guide layer), pen colour, width code 1..5 and style 0..4
// (solid, dashed, dotted, dash-dot, dash-dot-dot). Stored as sub-record 513.
class C2DStanderdAttribute : public CObject {
    DECLARE_SERIAL(C2DStanderdAttribute)
public:
    C2DStanderdAttribute() = default;
    ~C2DStanderdAttribute() override;
    C2DStanderdAttribute(const C2DStanderdAttribute&) = delete;
    C2DStanderdAttribute& operator=(const C2DStanderdAttribute&) = delete;

    void Copy(const C2DStanderdAttribute& other);
    void Serialize(CArchive& ar) override;
    // Selects a pen of this style and width in the colour; answers the pen selected before.
    CPen* SetColor(CDC* pDC, COLORREF color);
    // Selects the previous pen back and deletes this one.
    void ResetColor(CDC* pDC);
    // GL colour (its complement on a background of the same colour), stipple and line width.
    void SetGLColor(COLORREF background) const;

    int m_nLayer = 0;
    COLORREF m_penColor = 0;
    BYTE m_nPenWidth = 0;
    BYTE m_nPenStyle = 0;

private:
    double m_dReserved = 0.0;
    CPen* m_pPen = nullptr;
    CPen* m_pOldPen = nullptr;
};

// Fill attribute: pattern 1 fills solid; the hatch pitches and angle are kept, not drawn. Stored as
// sub-record 514.
class C2DSolidAttribute : public CObject {
    DECLARE_SERIAL(C2DSolidAttribute)
public:
    C2DSolidAttribute() = default;
    ~C2DSolidAttribute() override;
    C2DSolidAttribute(const C2DSolidAttribute&) = delete;
    C2DSolidAttribute& operator=(const C2DSolidAttribute&) = delete;

    void Copy(const C2DSolidAttribute& other);
    void Serialize(CArchive& ar) override;
    // With pattern 1, selects a solid brush of the colour.
    void SetColor(CDC* pDC, COLORREF color);
    void ResetColor(CDC* pDC);

    double m_dPitchX = 0.0;
    double m_dPitchY = 0.0;
    double m_dAngle = 0.0;
    BYTE m_nPattern = 0;
    COLORREF m_color = 0;

private:
    CBrush* m_pBrush = nullptr;
    CBrush* m_pOldBrush = nullptr;
};

// Drawing units to device pixels: x from x0 by the scale, y upwards from y0 counted from the device
// rectangle's bottom (bottom - top).
struct C2DDeviceMap {
    RECT device{0, 0, 0, 0};
    double x0 = 0.0;
    double y0 = 0.0;
    double scale = 1.0;

    POINT ToDevice(double x, double y) const;
    POINT ToDevice(const C2DPoint& p) const { return ToDevice(p.x, p.y); }
};

class C2DPrimitive : public CObject {
    DECLARE_SERIAL(C2DPrimitive)
public:
    C2DPrimitive() = default;
    // Copies the attributes; the copy has number 0 and is enabled.
    C2DPrimitive(const C2DPrimitive& other);
    C2DPrimitive& operator=(const C2DPrimitive&) = delete;

    virtual void CopyAttributes(const C2DPrimitive& other);
    virtual void Translate(const C2DPoint& v) {}
    virtual void TranslateBack(const C2DPoint& v) {}
    // A copy of the shape (number 0, enabled); the bare base answers a default primitive.
    virtual C2DPrimitive* Duplicate() const { return new C2DPrimitive; }
    // 0 when nothing was drawn.
    virtual int DrawGdi(CDC* pDC, const C2DDeviceMap& map) { return 0; }
    virtual int DrawGL(CGLViewport* pView, const dbMatrix transform) { return 1; }
    virtual int DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color) { return 1; }
    virtual int DrawGLPick(CGLViewport* pView, const dbMatrix transform) { return 1; }
    // The pen (and with a solid fill the brush) in the colour of this primitive's layer in the list, black
    // without a list or without that layer. RestoreGdiObjects once after each.
    virtual int SelectGdiObjects(CDC* pDC, C2DLayerDataBase* pLayers);
    virtual int RestoreGdiObjects(CDC* pDC);
    virtual void Enable(int value) { m_bEnabled = value; }
    virtual int IsEnable() const { return m_bEnabled; }
    virtual C2DStanderdAttribute& Attribute() { return m_attribute; }
    virtual C2DSolidAttribute& Solid() { return m_solid; }
    virtual void SetLayer(int layer) { m_attribute.m_nLayer = layer; }
    virtual int GetLayer() const { return m_attribute.m_nLayer; }
    virtual void SetPenWidth(BYTE width) { m_attribute.m_nPenWidth = width; }
    virtual void SetPenStyle(BYTE style) { m_attribute.m_nPenStyle = style; }
    // One bit per kind: line 1, circle 2, arc 4, ellipse 8, elliptic arc 16, text 32, polyline 64, mark
    // 512, group 1024; 0 for the base.
    virtual int GetType() const { return 0; }
    // 1 on a guide layer.
    virtual int CheckGuide() const { return int(unsigned(m_attribute.m_nLayer) >> 31); }

    unsigned GetNumber() const { return m_nNumber; }
    void SetNumber(unsigned number) { m_nNumber = number; }

protected:
    // The enabled byte and the line attribute, with which every stored shape begins.
    void SerializeHead(CArchive& ar);
    // Lines through the vertices in the GL mode, each placed by the transform's linear part: lighting off
    // for the drawing, the attribute's colour (or pColor instead), stipple and width.
    int DrawVerticesGL(CGLViewport* pView, const dbMatrix transform, unsigned mode,
                       const std::vector<C2DPoint>& vertices, const CColor* pColor) const;
    // The same for picking, under the number and 130.
    int PickVerticesGL(CGLViewport* pView, const dbMatrix transform, unsigned mode,
                       const std::vector<C2DPoint>& vertices) const;
    // A stored double or point; a value read that is not finite throws the archive exception badIndex.
    static void ExchangeDouble(CArchive& ar, double& value);
    static void ExchangePoint(CArchive& ar, C2DPoint& point);
    // The count (32-bit), then the points; a count beyond the bytes left in the record throws.
    static void ExchangePoints(CArchive& ar, C2DPoints& points);
    static void ExchangeByte(CArchive& ar, BYTE& value);
    // A flag stored as a byte.
    static void ExchangeFlag(CArchive& ar, int& flag);
    // One GDI polyline through the vertices.
    static int DrawPolylineGdi(CDC* pDC, const C2DDeviceMap& map, const std::vector<C2DPoint>& vertices);

    unsigned m_nNumber = 0;
    int m_bEnabled = 1;
    C2DStanderdAttribute m_attribute;
    C2DSolidAttribute m_solid;
};

// Owning containers: destroying one destroys its elements.
class C2DList : public CObList {
    DECLARE_SERIAL(C2DList)
public:
    C2DList() : CObList(10) {}
    ~C2DList() override { DeleteAll(); }
    void DeleteAll();
};

class C2DArray : public CObArray {
    DECLARE_SERIAL(C2DArray)
public:
    C2DArray() = default;
    ~C2DArray() override { DeleteAll(); }
    void DeleteAll();
};
