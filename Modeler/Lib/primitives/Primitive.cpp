/*
 * Supplies the shared ground for everything drawable: an attribute, a flag telling whether that
 * attribute is the primitive's own, and virtual hooks that do nothing until a derived class has
 * geometry. The attribute setters raise the flag, and ApplyOwnAttribute consults it at drawing
 * time. Picking wraps the ordinary Draw in two GL names. GDI drawing elsewhere goes through
 * ProjectToWindow to turn model points into pixels.
 */
#include "Lib/Primitive.h"

#include "Archive.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"
#include "KitModel.h"
#include "Lib/PrimitivePolyline.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(CPrimitive, CEntity, 0)

CPrimitive::CPrimitive(const CPrimitive& other) : CEntity(other) { CopyPrimitive(other); }

CPrimitive& CPrimitive::CopyPrimitive(const CPrimitive& source)
{
    CopyFrom(source);
    attribute.Copy(source.attribute);
    ownAttribute = source.ownAttribute;
    return *this;
}

CPrimitive* CPrimitive::Clone() const { return new CPrimitive(*this); }

void CPrimitive::Draw(CGLViewport*) {}

// Without geometry the names are pushed and popped without a hit, so the plain base stays silent.
void CPrimitive::DrawForPick(CGLViewport* view)
{
    // The number is pushed first and the kind second, so a hit lists them in that order. Both pops
    // below must stay matched to these pushes, or the name stack would grow with each primitive.
    glPushName(GLuint(number));
    glPushName(GLuint(kind));
    Draw(view);
    glPopName();
    glPopName();
}

void CPrimitive::DrawGdi(const CFrameTransform*, CDC*, CGLViewport*) {}
void CPrimitive::DrawGdiNormalized(CDC*, CGLViewport*) {}
void CPrimitive::DrawNormalizedLoop(CGLViewport*) {}
void CPrimitive::Transform(const CFrameTransform*) {}
int CPrimitive::Rebuild() { return 0; }

void CPrimitive::SetColor(const CColor& color)
{
    attribute.material.color = color;
    ownAttribute = 1;
}

// Writing through this pointer changes the colour but leaves ownAttribute as it was, unlike
// SetColor.
CColor* CPrimitive::GetColor() { return &attribute.material.color; }

void CPrimitive::SetLineStyle(int style)
{
    attribute.SetLineStyle(style);
    ownAttribute = 1;
}

int CPrimitive::GetLineStyle() const { return attribute.lineStyle; }

void CPrimitive::SetLineWidth(int width)
{
    attribute.SetLineWidth(width);
    ownAttribute = 1;
}

int CPrimitive::GetLineWidth() const { return attribute.lineWidth; }

void CPrimitive::SetAttribute(const CAttribute& other)
{
    attribute.Copy(other);
    ownAttribute = 1;
}

CAttribute* CPrimitive::GetAttribute() { return &attribute; }

int CPrimitive::GetType() const { return PRIM_BASE; }

void CPrimitive::Serialize(CArchive& ar)
{
    // Reading relies on this same order: entity, attribute, flag.
    CEntity::Serialize(ar);
    attribute.Serialize(ar);
    if (ar.IsStoring())
        ar << ownAttribute;
    else
        ar >> ownAttribute;
}

void CPrimitive::ApplyOwnAttribute() const
{
    // With the flag clear, the GL state set by the caller stays in force.
    if (ownAttribute)
        attribute.ApplyGL(0);
}

POINT ProjectToWindow(const CCoord& point, const CFrameTransform* frame, CGLViewport* view)
{
    // The frame is skipped when it is null or when rbGetMcMode() is nonzero; the point then goes
    // to the view unchanged.
    const CCoord mapped = frame && !rbGetMcMode() ? frame->TransformPoint(point) : point;
    const CPoint pixel = view->ModelToScreen(mapped);
    return POINT{pixel.x, pixel.y};
}

CDragPrimitive::CDragPrimitive(const CDragPrimitive& other)
    : CPrimitive(other), dragMode(other.dragMode), activeHandle(other.activeHandle), highlighting(other.highlighting)
{
}

CPrimitive* CDragPrimitive::Clone() const { return new CDragPrimitive(*this); }

int CDragPrimitive::BeginDrag(const CIdArray&, CLine, CCoord) { return 1; }
int CDragPrimitive::EndDrag(UINT, CLine, CCoord) { return 1; }
int CDragPrimitive::Drag(UINT, CLine, CCoord) { return 1; }
int CDragPrimitive::HighlightHandle(int, int, CModelerDoc*, CDisplayTables*, CLine, CCoord) { return 1; }
int CDragPrimitive::HandleFromHit(const CIdArray&) { return -1; }
