/*
 * Draws numbered work frames as axis lines with labels, together with the underlay image a frame
 * may own. Build copies the name, the two matrices and the body number from the kernel, and the
 * drawing calls work from those copies. Draw, DrawState and DrawPickFiltered differ in their
 * conditions and flags, then meet in DrawFrame, which decides whether the frame shows and passes
 * the axis count to DrawAxes. The underlay methods change the owned image and call Touch
 * afterwards.
 */
#include "Lib/Frame.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "Lib/UnderlayImage.h"

#include <GL/gl.h>

#include <cstdio>

IMPLEMENT_SERIAL(CFrame, CElement, 0)

namespace {

const char* const kAxisNames[3] = {"X", "Y", "Z"};

}  // namespace

CFrame::CFrame() : CElement(ELEM_FRAME, 1)
{
    for (int i = 0; i < 3; ++i)
        labels[i].text = kAxisNames[i];
}

CFrame::CFrame(int frameNumber) : CFrame()
{
    number = frameNumber;
    char text[64];
    std::snprintf(text, sizeof text, frameNumber == 1 ? "モデル作業平面 %d" : "作業平面 %d", frameNumber);
    name = text;
    for (CText& label : labels) {
        label.height = 4.0;
        label.width = 3.0;
        label.useStrokeFont = 0;
    }
}

CFrame::~CFrame() = default;

int CFrame::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    // The base class goes first, then the name; mode 3 stops there and leaves the matrices and
    // body number from the last full build.
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    if (mode != 3) {
        rbFMatrix(number, frameToWorld, worldToFrame);
        rbFBody(number, &bodyNumber);
    }
    return 1;
}

void CFrame::BuildPrimitives(CDisplayTables*, CElement*, int)
{
    if (atIsName(number, 0, ELEM_FRAME, "FRNAME") != 1)
        return;
    // The kernel is offered 256 bytes of a zeroed 257-byte buffer, so even a name that fills them
    // all ends in a zero.
    char buffer[257] = {};
    if (atGet(number, 0, ELEM_FRAME, "FRNAME", 256, buffer) >= 1)
        SetName(buffer);
    else
        dbErrCode = 0;
}

void CFrame::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!IsStateSet())
        DrawFrame(displayList, view, state);
}

void CFrame::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    DrawFrame(displayList, view, flags);
}

void CFrame::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!visible || GetLock())
        return;
    // The frame number goes on the GL name stack around the drawing, so a hit is reported under
    // it; the pop must match on every path.
    glPushName(GLuint(number));
    DrawFrame(displayList, view, state);
    glPopName();
}

int CFrame::DrawFrame(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // The site's axes and the other frames' are switched apart; a frame whose axes are off asks nothing of the view.
    if (!visible || view->m_bLineImage || view->m_bImage || !view->m_displaySwitches[number == 1 ? 0 : 1])
        return 0;
    CCoord towardsViewer;
    view->VectorToWorkPlane(towardsViewer);
    // DrawAxes sends no normals of its own, so this one, the negated view vector, holds for all
    // its vertices.
    glNormal3d(-towardsViewer.x, -towardsViewer.y, -towardsViewer.z);
    int drawn = 0;
    if (number == 1) {
        glPushAttrib(GL_LIGHTING_BIT);
        DrawAxes(displayList, view, flags, 3);
        glPopAttrib();
        drawn = 1;
    } else {
        // Frame 1 shows three axes and needs no body. Any other frame shows two and follows its
        // body's visibility, while a body that isn't found does not hide it.
        const CElement* body = displayList->FindElement(ELEM_BODY, bodyNumber, 0);
        if (!body || body->visible) {
            LightingOff lighting;
            DrawAxes(displayList, view, flags, 2);
            drawn = 1;
        }
    }
    // The image follows the axes: a frame that drew none shows no underlay either.
    if (drawn && underlay)
        underlay->Draw(view);
    return drawn;
}

void CFrame::DrawAxes(CDisplayTables* displayList, CGLViewport* view, int flags, int axisCount)
{
    CAttribute drawing(displayList->Attribute(DA_FRAME));
    ApplyStateColour(displayList, drawing, flags);
    if (view->m_bPrinting)
        drawing.material.color = PrintColour(view, drawing.material.color);
    {
        LightingOff lighting;
        drawing.ApplyGL(0);
    }
    const double length = view->PickRayHit(0.2, 1);
    const CCoord origin = TransformPoint(CCoord(0, 0, 0));
    const CCoord ends[3] = {TransformPoint(CCoord(length, 0, 0)), TransformPoint(CCoord(0, length, 0)),
                            TransformPoint(CCoord(0, 0, length))};
    glBegin(GL_LINES);
    for (int i = 0; i < axisCount; ++i) {
        glVertex3d(origin.x, origin.y, origin.z);
        glVertex3d(ends[i].x, ends[i].y, ends[i].z);
    }
    glEnd();
    // While frames are being picked only the lines are drawn; the labels are left out.
    if (displayList->PickFilterTakes(PF_FRAMES))
        return;
    for (int i = 0; i < axisCount; ++i) {
        labels[i].position = ends[i];
        view->LookAt(ends[i], labels[i].placement);
        labels[i].Draw(view);
    }
}

int CFrame::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbFInStatus(number), number, 0, ELEM_FRAME);
}

int CFrame::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbFInStatus(number), number, 0, ELEM_FRAME);
}

int CFrame::SetUnderlay(CUnderlayImage* image)
{
    // The frame takes ownership of the image and deletes the one it held; null just removes it.
    underlay.reset(image);
    Touch();
    return 1;
}

int CFrame::DeleteCache()
{
    underlay.reset();
    Touch();
    return 1;
}

int CFrame::UpdateCache()
{
    if (underlay)
        underlay->ToggleVisible();
    Touch();
    return 1;
}

int CFrame::LoadUnderlay(CGLViewport* view)
{
    // The image object is made at the first load and reused after that. It exists even if the
    // dialog yields no picture, which is why HasCache also asks HasPicture.
    if (!underlay)
        underlay = std::make_unique<CUnderlayImage>(this);
    underlay->LoadByDialog(view);
    Touch();
    return 1;
}

int CFrame::EditUnderlay()
{
    if (underlay)
        underlay->EditProperties();
    Touch();
    return 1;
}

int CFrame::HasCache() const { return underlay && underlay->HasPicture() ? 1 : 0; }

int CFrame::IsUnderlayShown() const { return underlay ? underlay->visible : 0; }
