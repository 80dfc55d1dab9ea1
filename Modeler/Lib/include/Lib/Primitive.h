// CPrimitive: one drawable piece of 3D geometry. Elements of the model mirror own primitives and
// draw them; commands show them as previews; the render editors use the draggable ones as guides.
// Every primitive draws itself with OpenGL into the current context, draws itself for picking inside
// the GL name stack, projects itself into a device context, transforms itself through a work frame,
// reports a type code and carries a display attribute of its own.
//
// CDragPrimitive adds the five operations through which the material and light editors drag a
// guide's handles.
#pragma once

#include "Lib/Attribute.h"
#include "Lib/Coord.h"
#include "Lib/Entity.h"

class CDC;
class CDisplayTables;
class CFrameTransform;
class CGLViewport;
class CIdArray;
class CLine;
class CModelerDoc;

// The values GetType returns. Codes up to 112 name one class each; from 256 up they name a kind of
// shape that several classes share.
enum PrimitiveType {
    PRIM_BASE = 0x1,
    PRIM_LINE = 0x2,
    PRIM_POLYLINE = 0x3,
    PRIM_ARC = 0x4,
    PRIM_POINT = 0x5,
    PRIM_CURVE = 0x10,
    PRIM_CURVESET = 0x20,
    PRIM_FACE = 0x30,
    PRIM_FACESET = 0x40,
    PRIM_TEXT = 0x50,
    PRIM_VECTOR = 0x60,
    PRIM_DIMENSION = 0x70,
    PRIM_BOX = 0x100,
    PRIM_SPHERE = 0x200,
    PRIM_CYLINDER = 0x300,
    PRIM_CONE = 0x400,
    PRIM_PRISM = 0x500,
    PRIM_PYRAMID = 0x600,
    PRIM_POLYHEDRON = 0x700,
    PRIM_TUBE = 0x800,
    PRIM_TORUS = 0x900,
    PRIM_SPRING = 0xA00,
    PRIM_TREE = 0xB00,
};

class CPrimitive : public CEntity {
    DECLARE_SERIAL(CPrimitive)
public:
    CPrimitive() = default;
    // The entity part, the attribute and the own-attribute flag.
    CPrimitive(const CPrimitive& other);
    ~CPrimitive() override = default;

    // CopyFrom of the source, then its attribute and own-attribute flag; concrete classes call it
    // first when they copy.
    CPrimitive& CopyPrimitive(const CPrimitive& source);

    // A new primitive of the same class, copied from this one; the caller owns it.
    virtual CPrimitive* Clone() const;

    // OpenGL into the current context, in the coordinates the primitive holds.
    virtual void Draw(CGLViewport* view);
    // Pushes the number, then the kind, on the GL name stack, draws and pops both.
    virtual void DrawForPick(CGLViewport* view);
    // Projects into dc with the pen (and brush) selected there: points go through the frame unless
    // the kit is in model-coordinate mode, then to window pixels.
    virtual void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view);
    // The stored x and y read as normalised device coordinates of the view.
    virtual void DrawGdiNormalized(CDC* dc, CGLViewport* view);
    virtual void DrawNormalizedLoop(CGLViewport* view);
    // Maps the stored points and directions from frame to model coordinates in place.
    virtual void Transform(const CFrameTransform* frame);
    // Regenerates the drawn pieces from the parameters; 0 when there was nothing to do.
    virtual int Rebuild();

    // Each setter sets the own-attribute flag; a style or width of -1 leaves the code unchanged.
    virtual void SetColor(const CColor& color);
    virtual CColor* GetColor();
    virtual void SetLineStyle(int style);
    virtual int GetLineStyle() const;
    virtual void SetLineWidth(int width);
    virtual int GetLineWidth() const;
    virtual void SetAttribute(const CAttribute& other);
    virtual CAttribute* GetAttribute();
    virtual int GetType() const;

    // Kind and number, the attribute's codes and material, then the own-attribute flag.
    void Serialize(CArchive& ar) override;

    CAttribute attribute;
    int ownAttribute = 0;   // 1: Draw applies the attribute to GL first

protected:
    // Applies the attribute with its line state when the own-attribute flag is set.
    void ApplyOwnAttribute() const;
};

// A model point as DrawGdi projects it: through the frame unless the kit is in model-coordinate mode,
// then to a window pixel.
POINT ProjectToWindow(const CCoord& point, const CFrameTransform* frame, CGLViewport* view);

class CDragPrimitive : public CPrimitive {
public:
    CDragPrimitive() = default;
    // The drag point of the copy starts at the origin.
    CDragPrimitive(const CDragPrimitive& other);

    CPrimitive* Clone() const override;

    // The base answers 1 and changes nothing.
    virtual int BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor);
    virtual int EndDrag(UINT flags, CLine ray, CCoord cursor);
    virtual int Drag(UINT flags, CLine ray, CCoord cursor);
    virtual int HighlightHandle(int handle, int on, CModelerDoc* doc, CDisplayTables* displayList, CLine ray,
                                CCoord cursor);
    // The handle the hits name; -1 for none.
    virtual int HandleFromHit(const CIdArray& hits);

    int dragMode = 0;
    int activeHandle = -1;
    CCoord dragPoint;
    int highlighting = 0;
};
