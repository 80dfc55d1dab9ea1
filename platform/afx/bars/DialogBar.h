// CDialogBar: a control bar of the size of a dialog template. Bars that draw what they show -- the
// template holds no controls -- take it as their size; the bar makes no controls.
#pragma once

#include "ControlBar.h"

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // Makes the bar in the frame from template nIDTemplate of the resources, sized in the template's
    // dialog units, with the window (WS_*) and bar (CBRS_*) styles of nStyle. FALSE when there is
    // no such template, the template holds controls, or the window cannot be made.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    // Docked, the bar spans its dock bar's length when bStretch; otherwise the template's size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
};

// The size in pixels of cx × cy dialog units of a dialog in the face at the point size.
CSize AfxDialogUnitsToPixels(const char* fontFace, int pointSize, int cx, int cy);
