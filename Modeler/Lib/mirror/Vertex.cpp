/*
 * Mirrors one kernel vertex as a point that can be drawn and picked. Build reads the position, the
 * number of edges meeting there and the 2D test from the kernel, and the drawing methods work from
 * these kept values. Draw skips a vertex that has a state set, while DrawState draws it with its
 * state; both share DrawVertex with picking.
 */
#include "Lib/Vertex.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"

#include <GL/gl.h>

#include <cstdio>

IMPLEMENT_SERIAL(CVertex, CElement, 0)

namespace {

CCoord Position(int body, int vertex)
{
    double p[3] = {0, 0, 0};
    rbVPosition(body, vertex, p);
    return CCoord(p[0], p[1], p[2]);
}

}  // namespace

CVertex::CVertex() : CElement(ELEM_VERTEX, 0) {}

CVertex::CVertex(int body, int vertexNumber)
    : CElement(ELEM_VERTEX, vertexNumber), bodyNumber(body), position(Position(body, vertexNumber))
{
    char text[64];
    std::snprintf(text, sizeof text, "頂点 %d-%d", body, vertexNumber);
    name = text;
}

int CVertex::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    // Mode 3 rebuilds the primitives only: position, edge count and 2D flag keep their values.
    if (mode == 3)
        return 1;
    position = Position(bodyNumber, number);
    ReadEdgeCount();
    ReadIs2D();
    return 1;
}

// One edge makes the vertex a stick end, one or two make it a dot, three or more neither. Touch is
// called only when the stick flag changes, so reading the same count again does not mark the
// vertex here.
void CVertex::ReadEdgeCount()
{
    int count = 0;
    rbVEdgeNum(bodyNumber, number, &count);
    dot = count == 1 || count == 2;
    const int end = count == 1;
    if (end != stick) {
        stick = end;
        Touch();
    }
}

int CVertex::ReadIs2D()
{
    is2D = rbVIs2D(bodyNumber, number);
    return 1;
}

void CVertex::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (IsStateSet())
        return;
    // The display switch governs the dot alone; the primitives are drawn regardless of it.
    if (dot && view->m_displaySwitches[3])
        DrawVertex(displayList, view, state);
    DrawPrimitives(displayList, view, state);
}

void CVertex::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // A state set on the vertex itself takes precedence over the flags passed in.
    if (flags == STATE_OWN || IsStateSet())
        flags = state;
    LightingOff lighting;
    DrawVertex(displayList, view, flags);
    DrawPrimitives(displayList, view, flags);
}

void CVertex::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!PickableOnLayer(displayList))
        return;
    PickNames names(number, kind);
    DrawVertex(displayList, view, state);
}

void CVertex::DrawVertex(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    const CLayer* layerRecord = displayList->GetLayer(layer);
    if (!visible || !layerRecord || !layerRecord->visible)
        return;
    const bool stickColour = stick && view->m_displaySwitches[16];
    CAttribute drawing(stickColour ? displayList->Attribute(DA_STICK_VERTEX) : layerRecord->attribute);
    GetAttribute(drawing);
    drawing.isLine = 0;
    // Set after GetAttribute, so that the stick colour holds whatever colour that call left in the
    // attribute.
    if (stickColour)
        drawing.material.color = displayList->Colour(DA_STICK_VERTEX);
    if (!DimOutsideWorkPlane(view, is2D, drawing))
        return;
    ApplyBodyEntityColours(displayList, view, flags, 3, drawing);
    drawing.ApplyGL(0);
    glBegin(GL_POINTS);
    glVertex3d(position.x, position.y, position.z);
    glEnd();
}

CId& CVertex::GetId(CId& out) const
{
    return out = CId(ELEM_VERTEX, 0, bodyNumber, number, 0);
}

int CVertex::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbVStatus(bodyNumber, number), bodyNumber, number, ELEM_VERTEX);
}

int CVertex::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbVStatus(bodyNumber, number), bodyNumber, number, ELEM_VERTEX);
}
