/*
 * Base of the 2D shapes: it holds line and fill attributes, and gives shapes helpers for storing
 * fields and for sending vertices to GDI or GL. For GDI, SelectGdiObjects must come before drawing
 * and RestoreGdiObjects after it on the same DC, since the attributes own the pen and brush in
 * between. GL drawing needs no such pair: it sets colour, stipple and width per call. Attributes
 * are stored as typed records, while a shape's own fields follow one another without tags, so
 * their order is the format.
 */
#include "Lib/C2DPrimitive.h"

#include "Archive.h"
#include "Lib/C2DLayer.h"
#include "Lib/Color.h"
#include "Gdi.h"
#include "Lib/GLViewport.h"
#include "RecordStream.h"

#include <GL/gl.h>

#include <cmath>

IMPLEMENT_SERIAL(C2DStanderdAttribute, CObject, 0)
IMPLEMENT_SERIAL(C2DSolidAttribute, CObject, 0)
IMPLEMENT_SERIAL(C2DPrimitive, CObject, 0)
IMPLEMENT_SERIAL(C2DList, CObList, 0)
IMPLEMENT_SERIAL(C2DArray, CObArray, 0)

namespace {

constexpr WORD kRecLineAttribute = 513;
constexpr WORD kRecFillAttribute = 514;

}  // namespace

// ---- line attribute

C2DStanderdAttribute::~C2DStanderdAttribute()
{
    delete m_pPen;
}

// Leaves out m_pPen and m_pOldPen: each object deletes its own pen, and a shared pointer would be
// deleted twice.
void C2DStanderdAttribute::Copy(const C2DStanderdAttribute& other)
{
    m_dReserved = other.m_dReserved;
    m_nLayer = other.m_nLayer;
    m_penColor = other.m_penColor;
    m_nPenWidth = other.m_nPenWidth;
    m_nPenStyle = other.m_nPenStyle;
}

void C2DStanderdAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const RecWriteFrame frame = RecBeginWrite(ar, kRecLineAttribute);
        RecWriteLong(ar, m_nLayer);
        RecWriteLong(ar, int(m_penColor));
        RecWriteByte(ar, m_nPenWidth);
        RecWriteByte(ar, m_nPenStyle);
        RecFinishWrite(ar, frame);
        return;
    }
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    // A record of another type or of zero length leaves the present values in place. The fields
    // are read in the order they were written; m_dReserved is not stored.
    if (frame.type == kRecLineAttribute && frame.length != 0) {
        RecReadLongToInt(ar, m_nLayer);
        RecReadLongToInt(ar, reinterpret_cast<int&>(m_penColor));
        RecReadByte(ar, m_nPenWidth);
        RecReadByte(ar, m_nPenStyle);
    }
    RecFinishRead(ar, frame);
}

// Draws in the colour passed in, not in m_penColor. An earlier pen is released first, so repeated
// calls do not leak; pDC must not be null.
CPen* C2DStanderdAttribute::SetColor(CDC* pDC, COLORREF color)
{
    ResetColor(pDC);
    m_pPen = new CPen;
    m_pPen->CreatePen(m_nPenStyle, m_nPenWidth, color);
    m_pOldPen = pDC->SelectObject(m_pPen);
    return m_pOldPen;
}

// The old pen goes back into the DC before the delete, because GDI does not free an object that is
// still selected. With no pen held, nothing happens, so a second call is harmless.
void C2DStanderdAttribute::ResetColor(CDC* pDC)
{
    if (m_pPen && pDC) pDC->SelectObject(m_pOldPen);
    delete m_pPen;
    m_pPen = nullptr;
    m_pOldPen = nullptr;
}

// Must run outside glBegin/glEnd, where line width and stipple cannot be changed. The stipple
// shows only while GL_LINE_STIPPLE is enabled, which is not done here.
void C2DStanderdAttribute::SetGLColor(COLORREF background) const
{
    COLORREF color = m_penColor;
    // The complement also flips the unused top byte, but only the three colour bytes are read:
    // black on black becomes white.
    if (color == background) color = ~color;   // stays visible on its own background
    constexpr float kByte = 0.003921569f;
    glColor3f(float(GetRValue(color)) * kByte, float(GetGValue(color)) * kByte, float(GetBValue(color)) * kByte);
    switch (m_nPenStyle) {
        case 1: glLineStipple(2, 0xCCCC); break;
        case 2: glLineStipple(1, 0xCCCC); break;
        case 3: glLineStipple(1, 0xF18F); break;
        case 4: glLineStipple(2, 0xE667); break;
        // Sets a full pattern explicitly, so that a dashed line drawn earlier does not leave its
        // stipple behind.
        default: glLineStipple(1, 0xFFFF); break;
    }
    // Widths 2 to 5 map to 2w - 1 pixels, so 3 gives 5; other values give 1.
    switch (m_nPenWidth) {
        case 2: glLineWidth(3.0f); break;
        case 3: glLineWidth(5.0f); break;
        case 4: glLineWidth(7.0f); break;
        case 5: glLineWidth(9.0f); break;
        default: glLineWidth(1.0f); break;
    }
}

// ---- fill attribute

C2DSolidAttribute::~C2DSolidAttribute()
{
    delete m_pBrush;
}

void C2DSolidAttribute::Copy(const C2DSolidAttribute& other)
{
    m_nPattern = other.m_nPattern;
    m_color = other.m_color;
    m_dPitchX = other.m_dPitchX;
    m_dPitchY = other.m_dPitchY;
    m_dAngle = other.m_dAngle;
}

void C2DSolidAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const RecWriteFrame frame = RecBeginWrite(ar, kRecFillAttribute);
        RecWriteByte(ar, m_nPattern);
        RecWriteLong(ar, int(m_color));
        RecWriteDouble(ar, m_dPitchX);
        RecWriteDouble(ar, m_dPitchY);
        RecWriteDouble(ar, m_dAngle);
        RecFinishWrite(ar, frame);
        return;
    }
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    if (frame.type == kRecFillAttribute && frame.length != 0) {
        RecReadByte(ar, m_nPattern);
        RecReadLongToInt(ar, reinterpret_cast<int&>(m_color));
        RecReadDouble(ar, m_dPitchX);
        RecReadDouble(ar, m_dPitchY);
        RecReadDouble(ar, m_dAngle);
    }
    RecFinishRead(ar, frame);
}

// Patterns other than 1 leave the DC's brush alone, and ResetColor then finds no brush to undo.
void C2DSolidAttribute::SetColor(CDC* pDC, COLORREF color)
{
    if (m_nPattern != 1) return;
    ResetColor(pDC);
    m_pBrush = new CBrush;
    m_pBrush->CreateSolidBrush(color);
    m_pOldBrush = pDC->SelectObject(m_pBrush);
}

void C2DSolidAttribute::ResetColor(CDC* pDC)
{
    if (m_pBrush && pDC) pDC->SelectObject(m_pOldBrush);
    delete m_pBrush;
    m_pBrush = nullptr;
    m_pOldBrush = nullptr;
}

// ---- device mapping

POINT C2DDeviceMap::ToDevice(double x, double y) const
{
    // Far points are held at the ends of the int range instead of overflowing.
    auto toInt = [](double v) {
        // Negated so that NaN, which fails every comparison, also lands here instead of reaching
        // the int conversion.
        if (!(v > -2147483647.0)) return -2147483647;
        if (v > 2147483647.0) return 2147483647;
        return int(v);
    };
    // Device y grows downwards, so y is subtracted from the device height: height 600, scale 2, y0
    // = 0 and y = 100 give 400.
    return POINT{toInt(scale * (x - x0)), toInt(double(device.bottom - device.top) - (y - y0) * scale)};
}

// ---- primitive

C2DPrimitive::C2DPrimitive(const C2DPrimitive& other) : CObject()
{
    C2DPrimitive::CopyAttributes(other);
}

// Copies the two attribute blocks only; m_nNumber, the name used in picking, is not carried over.
void C2DPrimitive::CopyAttributes(const C2DPrimitive& other)
{
    m_attribute.Copy(other.m_attribute);
    m_solid.Copy(other.m_solid);
}

// GDI colour comes from the shape's layer, and is black when there is no layer table or no
// matching layer. The GL path uses m_penColor instead.
int C2DPrimitive::SelectGdiObjects(CDC* pDC, C2DLayerDataBase* pLayers)
{
    COLORREF color = 0;
    if (pLayers)
        if (const C2DLayer* pLayer = pLayers->FindLayer(GetLayer())) color = pLayer->m_color;
    m_attribute.SetColor(pDC, color);
    m_solid.SetColor(pDC, color);
    return 1;
}

int C2DPrimitive::RestoreGdiObjects(CDC* pDC)
{
    m_attribute.ResetColor(pDC);
    m_solid.ResetColor(pDC);
    return 1;
}

void C2DPrimitive::SerializeHead(CArchive& ar)
{
    if (ar.IsStoring()) {
        RecWriteByte(ar, IsEnable());
    } else {
        BYTE enabled = 1;
        RecReadByte(ar, enabled);
        // The byte is widened with its sign, so a stored 255 is passed to Enable as -1.
        Enable(int(static_cast<signed char>(enabled)));
    }
    m_attribute.Serialize(ar);
}

void C2DPrimitive::ExchangeDouble(CArchive& ar, double& value)
{
    if (ar.IsStoring()) {
        RecWriteDouble(ar, value);
        return;
    }
    RecReadDouble(ar, value);
    // Rejects NaN and infinity on loading, before they can spread through the geometry; storing
    // makes no such check.
    if (!std::isfinite(value)) AfxThrowArchiveException(CArchiveException::badIndex);
}

void C2DPrimitive::ExchangePoint(CArchive& ar, C2DPoint& point)
{
    ExchangeDouble(ar, point.x);
    ExchangeDouble(ar, point.y);
}

void C2DPrimitive::ExchangePoints(CArchive& ar, C2DPoints& points)
{
    if (ar.IsStoring()) {
        RecWriteLong(ar, points.GetSize());
    } else {
        int count = 0;
        RecReadLongToInt(ar, count);
        // Checked before SetSize, which allocates one object per point. The product is taken in 64
        // bits: 268435456 · 16 would wrap to 0 in 32.
        if (count < 0 || ULONGLONG(count) * 16 > RecBytesLeft(ar)) AfxThrowArchiveException(CArchiveException::badIndex);
        points.SetSize(count);
    }
    for (int i = 0; i < points.GetSize(); ++i) ExchangePoint(ar, points.ElementAt(i));
}

void C2DPrimitive::ExchangeByte(CArchive& ar, BYTE& value)
{
    if (ar.IsStoring())
        RecWriteByte(ar, value);
    else
        RecReadByte(ar, value);
}

void C2DPrimitive::ExchangeFlag(CArchive& ar, int& flag)
{
    BYTE value = BYTE(flag);
    ExchangeByte(ar, value);
    // Runs when storing too, so a flag of -1 becomes 255 in memory, the same value a later load
    // gives.
    flag = value;
}

namespace {

void SendVertices(const dbMatrix transform, unsigned mode, const std::vector<C2DPoint>& vertices)
{
    glBegin(mode);
    for (const C2DPoint& p : vertices) {
        const double v[3] = {p.x, p.y, 0.0};
        double out[3];
        clTransVector(transform, v, out);
        glVertex3d(out[0], out[1], out[2]);
    }
    glEnd();
}

COLORREF BackgroundOf(CGLViewport* pView)
{
    return pView ? pView->CopyBackgroundColor().ToColorRef() : COLORREF(0);
}

}  // namespace

int C2DPrimitive::DrawVerticesGL(CGLViewport* pView, const dbMatrix transform, unsigned mode,
                                 const std::vector<C2DPoint>& vertices, const CColor* pColor) const
{
    const GLboolean lighting = glIsEnabled(GL_LIGHTING);
    // With lighting on, GL would shade from material and lights and ignore glColor. It is switched
    // back on afterwards only if it was on before.
    if (lighting) glDisable(GL_LIGHTING);
    m_attribute.SetGLColor(BackgroundOf(pView));
    // Applied after SetGLColor so that the caller's colour wins, while stipple and width still
    // come from the attribute.
    if (pColor) pColor->ApplyGL();
    SendVertices(transform, mode, vertices);
    if (lighting) glEnable(GL_LIGHTING);
    return 1;
}

int C2DPrimitive::PickVerticesGL(CGLViewport* pView, const dbMatrix transform, unsigned mode,
                                 const std::vector<C2DPoint>& vertices) const
{
    // A hit reports both names, the shape's number below k2DPickName. Two pushes need two pops, or
    // the name stack would be off for the next shape.
    glPushName(m_nNumber);
    glPushName(k2DPickName);
    m_attribute.SetGLColor(BackgroundOf(pView));
    SendVertices(transform, mode, vertices);
    glPopName();
    glPopName();
    return 1;
}

// GDI's Polyline needs at least two points, so a shorter list makes this return 0.
int C2DPrimitive::DrawPolylineGdi(CDC* pDC, const C2DDeviceMap& map, const std::vector<C2DPoint>& vertices)
{
    std::vector<POINT> points;
    points.reserve(vertices.size());
    for (const C2DPoint& p : vertices) points.push_back(map.ToDevice(p));
    return pDC->Polyline(points.data(), int(points.size())) ? 1 : 0;
}

// ---- containers

void C2DList::DeleteAll()
{
    while (!IsEmpty()) delete RemoveHead();
}

void C2DArray::DeleteAll()
{
    // RemoveAll drops just the pointers, so the objects have to be deleted first.
    for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
    RemoveAll();
}
