/*
 * Turns an attribute's line, point and colour settings into drawing state for OpenGL and GDI, and
 * stores them. For OpenGL, small integer codes are looked up as widths, point sizes and stipple
 * patterns unless the custom fields are switched on. For GDI, SelectGdi and RestoreGdi form a pair
 * that must run on the same device context.
 */
#include "Lib/Attribute.h"

#include "Archive.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(CAttribute, CObject, 0)

namespace {

// All sixteen bits set draws every pixel, so ApplyLine switches stippling off for it.
constexpr WORD kSolidPattern = 0xFFFF;

struct Stipple {
    int factor;
    WORD pattern;
};

// OpenGL reads the pattern from the lowest bit, and the factor repeats each bit. 0xCCCC is two off
// and two on, and factor 2 makes that four and four. 0xF18F repeats as a dash of eight and a dot
// of two with gaps of three.
Stipple StippleOfStyle(int style)
{
    switch (style) {
    case 2:
        return {1, 0xCCCC};
    case 3:
        return {2, 0xCCCC};
    case 4:
        return {1, 0xF18F};
    default:
        return {1, kSolidPattern};
    }
}

float LineWidthOfCode(int code)
{
    switch (code) {
    case 2:
        return 3.0f;
    case 3:
        return 5.0f;
    case 4:
        return 7.0f;
    case 5:
        return 8.0f;
    case 6:
        return 9.0f;
    case 7:
        return 10.0f;
    case 8:
        return 11.0f;
    default:
        return 1.0f;
    }
}

// The same code means different sizes for lines and points: 3 is a 5.0 line but a 7.0 point.
// Unlisted codes give 5.0 here and 1.0 for lines.
float PointSizeOfCode(int code)
{
    switch (code) {
    case 1:
        return 3.0f;
    case 2:
        return 5.0f;
    case 3:
        return 7.0f;
    case 4:
        return 9.0f;
    case 5:
        return 11.0f;
    case 6:
        return 12.0f;
    case 7:
        return 13.0f;
    case 8:
        return 14.0f;
    default:
        return 5.0f;
    }
}

// Sets the stipple state in both branches, so nothing carries over from the line drawn before.
void ApplyLine(float width, Stipple stipple)
{
    glLineWidth(width);
    if (stipple.pattern == kSolidPattern) {
        glDisable(GL_LINE_STIPPLE);
    } else {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(stipple.factor, stipple.pattern);
    }
}

} // namespace

CAttribute::CAttribute(const CColor& color, int style, int width, int line)
    : lineStyle(style), lineWidth(width), isLine(line)
{
    material.color = color;
}

CAttribute::~CAttribute() = default;

// The GDI pen, brush and previous objects are left out, as they belong to the object that selected
// them.
void CAttribute::Copy(const CAttribute& other)
{
    material = other.material;
    lineStyle = other.lineStyle;
    lineWidth = other.lineWidth;
    isLine = other.isLine;
    custom = other.custom;
    customWidth = other.customWidth;
    customFactor = other.customFactor;
    customPattern = other.customPattern;
}

void CAttribute::SetLineStyle(int style)
{
    if (style != -1)
        lineStyle = style;
}

int CAttribute::SetLineWidth(int width)
{
    if (width != -1)
        lineWidth = width;
    return width;
}

void CAttribute::SelectGdi(CDC* dc)
{
    // The pen doubles as the flag for "selected". A second call before RestoreGdi does nothing,
    // even if the colour has changed, and so cannot overwrite the remembered objects with our own.
    if (m_gdiPen) return;
    const COLORREF color = material.color.ToColorRef();
    m_gdiPen = std::make_unique<CPen>();
    m_gdiPen->CreatePen(PS_SOLID, 0, color);
    m_gdiBrush = std::make_unique<CBrush>();
    m_gdiBrush->CreateSolidBrush(color);
    m_previousPen = dc->SelectObject(m_gdiPen.get());
    m_previousBrush = dc->SelectObject(m_gdiBrush.get());
}

void CAttribute::RestoreGdi(CDC* dc)
{
    if (!m_gdiPen) return;
    // The previous objects go back first, because a pen or brush must not be deleted while a
    // device context still has it selected.
    dc->SelectObject(m_previousPen);
    dc->SelectObject(m_previousBrush);
    m_gdiPen.reset();
    m_gdiBrush.reset();
    m_previousPen = nullptr;
    m_previousBrush = nullptr;
}

bool CAttribute::StipplesLines() const
{
    return isLine == 1 && (custom == 1 ? customPattern : StippleOfStyle(lineStyle).pattern) != kSolidPattern;
}

void CAttribute::ApplyGL(int materialOnly) const
{
    if (!materialOnly) {
        if (isLine == 1) {
            if (custom == 1)
                ApplyLine(customWidth, {customFactor, customPattern});
            else
                ApplyLine(LineWidthOfCode(lineWidth), StippleOfStyle(lineStyle));
        } else {
            glPointSize(custom == 1 ? customWidth : PointSizeOfCode(lineWidth));
        }
    }
    material.ApplyGL();
}

// The order is the stored format. isLine and the custom fields are not part of it and keep their
// values on loading.
void CAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << lineStyle << lineWidth;
    else
        ar >> lineStyle >> lineWidth;
    material.Serialize(ar);
}
