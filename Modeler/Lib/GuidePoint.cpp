/*
 * Mirrors a kernel auxiliary point and draws it as one OpenGL point. Build copies the kernel's
 * attribute, position and 2D flag into the object, and drawing works from those copies, so a moved
 * point shows only after another Build. Draw, DrawState and PickDraw all end in DrawPoint, which
 * lets GuideAttribute decide whether to draw and in which colour.
 */
#include "GuidePoint.h"

#include "Archive.h"
#include "DisplayTables.h"
#include "GLViewport.h"
#include "KitModel.h"

#include <GL/gl.h>

#include <cstdio>

IMPLEMENT_SERIAL(CGuidePoint, CElement, 0)

bool GuideAttribute(CDisplayTables* displayList, CGLViewport* view, CElement& guide, bool hiddenByKernel, int is2D,
                    int flags, CAttribute& out)
{
    if (!guide.visible || hiddenByKernel || (view->GetDisplayMode() == 2 && !is2D) || view->m_bLineImage ||
        view->m_bImage)
        return false;
    out = displayList->Attribute(DA_SEAM);
    guide.ApplyStateColour(displayList, out, flags);
    if (view->m_bPrinting)
        out.material.color = PrintColour(view, out.material.color);
    return true;
}

GuideDepthRange::GuideDepthRange(const CGLViewport* view)
{
    const int mode = view->GetDisplayMode();
    // A range of 0 to 1 becomes 0 to 0.999, so a guide level with a face gets the slightly smaller
    // depth. Mode 1 with option 1 on keeps the range as it is.
    if (mode == 2 || (mode == 1 && !view->GetOption(1))) {
        glGetFloatv(GL_DEPTH_RANGE, m_range);
        glDepthRange(m_range[0], m_range[1] * 0.999);
        m_narrowed = true;
    }
}

GuideDepthRange::~GuideDepthRange()
{
    // Without this test an untouched range would be overwritten by the initial 0 to 1 of m_range.
    if (m_narrowed)
        glDepthRange(m_range[0], m_range[1]);
}

CGuidePoint::CGuidePoint() : CElement(ELEM_GUIDEPOINT, 0)
{
    layer = 1;
}

CGuidePoint::CGuidePoint(int body, int pointNumber) : CElement(ELEM_GUIDEPOINT, pointNumber), bodyNumber(body)
{
    layer = 1;
    char text[64];
    std::snprintf(text, sizeof text, "補助点 %d-%d", body, pointNumber);
    name = text;
}

int CGuidePoint::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    // Mode 3 keeps the values of the previous Build.
    if (mode != 3) {
        kernelAttribute = rbPAttribute(bodyNumber, number);
        double p[3] = {0, 0, 0};
        rbPPosition(bodyNumber, number, p);
        position = CCoord(p[0], p[1], p[2]);
        is2D = rbPIs2D(bodyNumber, number);
    }
    return 1;
}

void CGuidePoint::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!IsStateSet())
        DrawPoint(displayList, view, state);
}

void CGuidePoint::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // STATE_OWN stands for the point's own bits; other flags are used as given.
    if (flags == STATE_OWN)
        flags = state;
    LightingOff lighting;
    DrawPoint(displayList, view, flags);
}

void CGuidePoint::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int)
{
    if (!visible || GetLock())
        return;
    // A named local, so it lives until PickDraw has returned.
    PickNames names(number, kind);
    PickDraw(displayList, view, pick);
}

void CGuidePoint::PickDraw(CDisplayTables* displayList, CGLViewport* view, CPickContext*)
{
    DrawPoint(displayList, view, state);
}

void CGuidePoint::DrawPoint(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    CAttribute drawing;
    if (!GuideAttribute(displayList, view, *this, IsHidden(), is2D, flags, drawing))
        return;
    drawing.isLine = 0;
    drawing.ApplyGL(0);
    // Must begin before glBegin and end after glEnd, since OpenGL rejects depth range calls
    // between the two.
    GuideDepthRange depth(view);
    glBegin(GL_POINTS);
    glVertex3d(position.x, position.y, position.z);
    glEnd();
}

CId& CGuidePoint::GetId(CId& out) const
{
    out.Assign(CId(ELEM_GUIDEPOINT, 0, bodyNumber, number, 0));
    // A reused out may still hold an earlier hit.
    out.hit.reset();
    return out;
}

int CGuidePoint::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbPStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDEPOINT);
}

int CGuidePoint::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbPStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDEPOINT);
}
