// CDialogBar: a control bar of the size of a dialog template, holding the template's controls. The
// controls' commands and notifications that the bar does not handle itself go to its owner (the
// frame), as a dialog's go to the dialog; members take controls over by id (AfxSubclassDlgItem).
#pragma once

#include "ControlBar.h"
#include "TemplateControls.h"

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // Makes the bar in the frame from template nIDTemplate of the resources, sized in the template's
    // dialog units, with the window (WS_*) and bar (CBRS_*) styles of nStyle, and the template's
    // controls in it. FALSE when there is no such template, a control's class is unknown, or the
    // window cannot be made.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    // Docked, the bar spans its dock bar's length when bStretch; otherwise the template's size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AfxTemplateControls m_made;
};

// The size in pixels of cx × cy dialog units of a dialog in the face at the point size.
CSize AfxDialogUnitsToPixels(const char* fontFace, int pointSize, int cx, int cy);
