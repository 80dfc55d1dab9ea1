/*
 * Mirrors one guide seam of a kernel body and draws it as a line, an arc or a polyline. Unlike the
 * flags that Build copies, the shape is read from the kernel at every draw, so DrawGuide needs a
 * live kernel seam and no rebuild after the curve changes. The points gathered in curve last until
 * the next draw or the destructor frees them.
 */
#include "Lib/GuideSeam.h"

#include "Archive.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "Lib/PrimitiveArc.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(CGuideSeam, CGuide, 0)

CGuideSeam::CGuideSeam() : CGuide(ELEM_GUIDESEAM) {}

CGuideSeam::CGuideSeam(int body, int seamNumber) : CGuide(ELEM_GUIDESEAM, "補助線", body, seamNumber) {}

CGuideSeam::~CGuideSeam()
{
    curve.FreePoints();
}

int CGuideSeam::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    if (mode != 3) {
        kernelAttribute = rbSAttribute(bodyNumber, number);
        is2D = rbSIs2D(bodyNumber, number);
    }
    return 1;
}

void CGuideSeam::DrawState(CDisplayTables* displayList, CGLViewport* view, int)
{
    LightingOff lighting;
    DrawGuide(displayList, view, state);
}

void CGuideSeam::DrawGuide(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    CAttribute drawing;
    // The attribute test comes first, so a hidden seam costs no kernel call. A seam whose status
    // is not 1 is not drawn.
    if (!GuideAttribute(displayList, view, flags, drawing) || rbSStatus(bodyNumber, number) != 1)
        return;
    drawing.ApplyGL(0);
    // The points of the previous draw must go first, as AddPoint below would add to them.
    curve.FreePoints();
    dbCurve record{};
    rbSCurve(bodyNumber, number, &record);
    if (!record.data)
        return;
    {
        GuideDepthRange depth(view);
        if (record.kind == 16 && record.bound == 0) {
            // An unbounded line reaches the clip depth beyond both its ends.
            const CCamera camera = view->GetCamera();
            // The derivatives are not normalised, so their length scales the reach. With start
            // (0,0,0), end (10,0,0), both derivatives (10,0,0) and a clip depth of 100, the line
            // runs from x = -1000 to x = 1010.
            const double reach = camera.farClip - camera.nearClip;
            double start[3], end[3], startDir[3], endDir[3];
            cvPosition(&record, 0.0, start);
            cvDeriv(&record, 0.0, startDir);
            cvPosition(&record, 1.0, end);
            cvDeriv(&record, 1.0, endDir);
            curve.AddPoint(CCoord(start[0] - reach * startDir[0], start[1] - reach * startDir[1],
                                  start[2] - reach * startDir[2]));
            curve.AddPoint(CCoord(end[0] + reach * endDir[0], end[1] + reach * endDir[1], end[2] + reach * endDir[2]));
            curve.Draw(view);
        } else if (record.kind == 32 && record.bound == 0) {
            // An unbounded record of kind 32 carries its data as a dbCvArc, so the cast holds only
            // under this test. Everything else, bounded lines and arcs included, goes through
            // SetFromCurve.
            const auto* circle = static_cast<const dbCvArc*>(record.data);
            CArcPrimitive arc(1);
            arc.SetRadius(circle->radius);
            arc.SetCentreXYZ(circle->centre[0], circle->centre[1], circle->centre[2]);
            arc.SetAxisXYZ(circle->normal[0], circle->normal[1], circle->normal[2]);
            arc.SetStartXYZ(circle->start[0], circle->start[1], circle->start[2]);
            arc.SetEndXYZ(circle->end[0], circle->end[1], circle->end[2]);
            arc.Draw(view);
        } else {
            curve.SetFromCurve(&record);
            curve.Draw(view);
        }
    }
    // The record owns kernel memory and is freed once the drawing that reads it is done.
    cv_FreeCurve(&record);
}

CId& CGuideSeam::GetId(CId& out) const
{
    return out = CId(ELEM_GUIDESEAM, 0, bodyNumber, number, 0);
}

int CGuideSeam::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbSStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDESEAM);
}

int CGuideSeam::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbSStatus(bodyNumber, number), bodyNumber, number, ELEM_GUIDESEAM);
}
