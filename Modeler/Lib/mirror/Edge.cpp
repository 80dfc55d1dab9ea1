/*
 * Holds a drawable copy of one edge curve read from the modelling kernel and draws it with OpenGL.
 * Build refreshes the curve and its flags; a rebuild only marks the display list stale, and the
 * next ordinary draw compiles it again. Normal, state and pick drawing work out an attribute first
 * and then draw the curve, while hidden-wire drawing uses one fixed attribute.
 */
#include "Lib/Edge.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "Lib/DrawBatch.h"
#include "Lib/GLRender.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"

#include <GL/gl.h>

#include <cstdio>

IMPLEMENT_SERIAL(CEdge, CElement, 0)

CEdge::CEdge() : CElement(ELEM_EDGE, 0) {}

CEdge::CEdge(int body, int edgeNumber) : CElement(ELEM_EDGE, edgeNumber), bodyNumber(body)
{
    char text[64];
    std::snprintf(text, sizeof text, "稜線 %d-%d", body, edgeNumber);
    name = text;
}

CEdge::~CEdge()
{
    curve.FreePoints();
    ForgetList(glLists[0]);
}

int CEdge::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    // Mode 3 renews the owner and the primitives but keeps the curve and flags of the previous
    // build.
    if (mode != 3) {
        if (!RebuildCurve())
            return 0;
        ReadLoopKinds();
        ReadIs2D();
    }
    ClearKitLevelTwo();
    return 1;
}

int CEdge::RebuildCurve()
{
    curve.FreePoints();
    // The stamp changes before the kernel is asked, so a failed read also counts as a geometry
    // change.
    m_geometryStamp = NextGeometryStamp();
    Touch();
    dbCurve record{};
    rbECurve(bodyNumber, number, &record);
    // The low two bits of dbErrCode decide: 5 & 3 is 1 and passes, 6 & 3 is 2 and fails. A failed
    // read may still have filled the record, which is then freed here.
    if (!record.data || (dbErrCode & 3) >= 2) {
        ClearKitLevelTwo();
        if (record.data)
            cv_FreeCurve(&record);
        return 0;
    }
    curve.SetFromCurve(&record);
    cv_FreeCurve(&record);
    // No OpenGL call is made here; DrawCurve drops the old list when it next runs with
    // honourStale.
    listStale = 1;
    return 1;
}

int CEdge::ReadLoopKinds()
{
    int first = 0, second = 0;
    rbELoop(bodyNumber, number, &first, &second);
    const int firstType = rbLGCType(bodyNumber, first);
    const int secondType = rbLGCType(bodyNumber, second);
    ngLoop = firstType == 2 || secondType == 2;
    return 1;
}

int CEdge::ReadIs2D()
{
    is2D = rbEIs2D(bodyNumber, number);
    ClearKitLevelTwo();
    return 1;
}

void CEdge::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (IsStateSet())
        return;
    if (view->GetDisplayMode() == 8) {
        DrawHiddenWire(displayList, view);
        return;
    }
    DrawEdge(displayList, view, state);
    DrawPrimitives(displayList, view, state);
}

void CEdge::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // The edge's own state wins over the flags passed in, which count only while no state is set.
    if (flags == STATE_OWN || IsStateSet())
        flags = state;
    LightingOff lighting;
    DrawEdge(displayList, view, flags);
    DrawPrimitives(displayList, view, flags);
}

void CEdge::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!PickableOnLayer(displayList))
        return;
    PickNames names(number, kind);
    DrawEdge(displayList, view, 0);
}

// Later steps override earlier ones: layer attribute, dimming, loop attribute, the edge's own
// attribute, then state and print colours. False means that nothing is to be drawn.
bool CEdge::DrawingAttribute(CDisplayTables* displayList, CGLViewport* view, int flags, CAttribute& drawing) const
{
    const CLayer* layerRecord = displayList->GetLayer(layer);
    if (!visible || !layerRecord || !layerRecord->visible)
        return false;
    drawing = layerRecord->attribute;
    if (!DimOutsideWorkPlane(view, is2D, drawing))
        return false;
    if (view->GetDisplayMode() == 1 && ngLoop && view->m_displaySwitches[14])
        drawing = displayList->Attribute(DA_NGLOOP);
    GetAttribute(drawing);
    ApplyBodyEntityColours(displayList, view, flags, 1, drawing);
    return true;
}

void CEdge::DrawEdge(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    CAttribute drawing;
    if (!DrawingAttribute(displayList, view, flags, drawing))
        return;
    drawing.ApplyGL(0);
    DrawCurve(view, true);
}

void CEdge::DrawHiddenWire(CDisplayTables* displayList, CGLViewport* view)
{
    LightingOff lighting;
    CAttribute drawing(displayList->Attribute(DA_HIDDWIRE));
    if (view->m_bPrinting)
        drawing.material.color = PrintColour(view, drawing.material.color);
    drawing.ApplyGL(0);
    DrawCurve(view, false);
}

void CEdge::DrawCurve(CGLViewport* view, bool honourStale)
{
    // ListsUsableHere must come before any use of glLists, because it zeroes names left from a
    // list space that is gone.
    if (!GetGLSetting(kGLShareList) || !ListsUsableHere()) {
        curve.Draw(view);
        return;
    }
    if (honourStale && listStale)
        ForgetList(glLists[0]);
    if (!glLists[0] || !glIsList(glLists[0])) {
        glLists[0] = glGenLists(1);
        glNewList(glLists[0], GL_COMPILE);
        curve.Draw(view);
        glEndList();
        // A list compiled without honourStale leaves the mark set, so the next ordinary draw
        // compiles again.
        if (honourStale)
            listStale = 0;
    }
    glCallList(glLists[0]);
}

CId& CEdge::GetId(CId& out) const
{
    return out = CId(ELEM_EDGE, 0, bodyNumber, number, 0);
}

int CEdge::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbEStatus(bodyNumber, number), bodyNumber, number, ELEM_EDGE);
}

int CEdge::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbEStatus(bodyNumber, number), bodyNumber, number, ELEM_EDGE);
}
