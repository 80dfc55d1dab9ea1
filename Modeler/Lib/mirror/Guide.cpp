/*
 * Holds what guide points and guide seams share: their naming, their visibility and colour rules,
 * and the depth range they are drawn in. Draw and DrawPickFiltered lead to DrawGuide, which the
 * derived classes supply and which asks GuideAttribute first whether to draw at all.
 */
#include "Lib/Guide.h"

#include "Lib/DisplayTables.h"
#include "Lib/GLViewport.h"

#include <GL/gl.h>

#include <cstdio>

IMPLEMENT_DYNAMIC(CGuide, CElement)

CGuide::CGuide(int kindCode) : CElement(kindCode, 0)
{
    layer = 1;
}

CGuide::CGuide(int kindCode, const char* label, int body, int guideNumber)
    : CElement(kindCode, guideNumber), bodyNumber(body)
{
    layer = 1;
    char text[64];
    std::snprintf(text, sizeof text, "%s %d-%d", label, body, guideNumber);
    name = text;
}

void CGuide::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!IsStateSet())
        DrawGuide(displayList, view, state);
}

void CGuide::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!visible || GetLock())
        return;
    PickNames names(number, kind);
    DrawGuide(displayList, view, state);
}

bool CGuide::GuideAttribute(CDisplayTables* displayList, CGLViewport* view, int flags, CAttribute& out)
{
    // Display mode 2 shows only guides marked is2D. On false, out is left untouched and must not
    // be used.
    if (!visible || IsHidden() || (view->GetDisplayMode() == 2 && !is2D) || view->m_bLineImage || view->m_bImage)
        return false;
    out = displayList->Attribute(DA_SEAM);
    ApplyStateColour(displayList, out, flags);
    if (view->m_bPrinting)
        out.material.color = PrintColour(view, out.material.color);
    return true;
}

GuideDepthRange::GuideDepthRange(const CGLViewport* view)
{
    const int mode = view->GetDisplayMode();
    if (mode == 2 || (mode == 1 && !view->GetOption(1))) {
        glGetFloatv(GL_DEPTH_RANGE, m_range);
        // Pulling in the far end brings guides slightly nearer: with a range of 0 to 1, depth 0.5
        // becomes 0.4995 and wins over a face at 0.5.
        glDepthRange(m_range[0], m_range[1] * 0.999);
        m_narrowed = true;
    }
}

GuideDepthRange::~GuideDepthRange()
{
    if (m_narrowed)
        glDepthRange(m_range[0], m_range[1]);
}
