// CReg_PrintPart (37637): two corners of a rectangle of the drawing; the view's print region becomes the
// rectangle, its print scale the one that fits the rectangle on the page, and the view's print command runs.
// The region stays set until the next print of the command or its end, which give the view its print scale back.
#pragma once

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPoint.h"

#include <vector>

class CComArgment;
class CDr2dView;

// The print scale that fits a region of the drawing (drawing units) on a page (millimetres, less the offsets):
// the smaller of the two directions' scales, cut to six significant digits by "%*g" with the precision as width.
double PrintPartScale(double pageWidth, double pageHeight, double offsetX, double offsetY, double drawingScale,
                      double regionWidth, double regionHeight, int precision);

class CReg_PrintPart : public CRegCommand {
public:
    CReg_PrintPart(CDr2dObj* pObj, int nCommandId);
    ~CReg_PrintPart() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    std::vector<CDR2D_DisplayPoint> m_corners;
    CDR2D_DisplayPoint m_ptTarget;

private:
    void AskCorner();
    void Print();
    // Gives the view that holds this command's region its print scale back and clears the region.
    void ReleaseRegion();

    CDr2dView* m_pRegionView = nullptr;
    double m_dSavedScale = 1.0;
};
