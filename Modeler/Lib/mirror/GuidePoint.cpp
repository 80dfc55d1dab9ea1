/*
 * Mirrors one guide point of a kernel body and draws it as a single GL point. Build copies its
 * position and flags, and DrawGuide uses only these copies, so a moved point shows after the next
 * Build.
 */
#include "Lib/GuidePoint.h"

#include "Archive.h"
#include "GLScopes.h"
#include "KitModel.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(CGuidePoint, CGuide, 0)

CGuidePoint::CGuidePoint() : CGuide(ELEM_GUIDEPOINT) {}

CGuidePoint::CGuidePoint(int body, int pointNumber) : CGuide(ELEM_GUIDEPOINT, "補助点", body, pointNumber) {}

int CGuidePoint::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    if (mode != 3) {
        kernelAttribute = rbPAttribute(bodyNumber, number);
        // The array starts at zero, so a call that writes nothing puts the point at the origin.
        double p[3] = {0, 0, 0};
        rbPPosition(bodyNumber, number, p);
        position = CCoord(p[0], p[1], p[2]);
        is2D = rbPIs2D(bodyNumber, number);
    }
    return 1;
}

void CGuidePoint::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // STATE_OWN stands for the point's own state and is replaced before the flags reach the colour
    // rules.
    if (flags == STATE_OWN)
        flags = state;
    LightingOff lighting;
    DrawGuide(displayList, view, flags);
}

void CGuidePoint::DrawGuide(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    CAttribute drawing;
    if (!GuideAttribute(displayList, view, flags, drawing))
        return;
    drawing.isLine = 0;
    drawing.ApplyGL(0);
    // This guard restores the depth range on leaving the method, after glEnd; GL forbids
    // glDepthRange between glBegin and glEnd.
    GuideDepthRange depth(view);
    glBegin(GL_POINTS);
    glVertex3d(position.x, position.y, position.z);
    glEnd();
}

CId& CGuidePoint::GetId(CId& out) const
{
    return out = CId(ELEM_GUIDEPOINT, 0, bodyNumber, number, 0);
}

int CGuidePoint::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbPStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDEPOINT);
}

int CGuidePoint::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbPStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDEPOINT);
}
