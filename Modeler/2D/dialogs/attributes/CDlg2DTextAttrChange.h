// CDlg2DTextAttrChange: the attributes of picked texts changed attribute by attribute. Each length, the angle
// (degrees) and the font carry an apply box (cleared: not written back, the control disabled); vertical, bold and
// italic are three-state (2: the texts differ and each keeps its own). The sample button ends the dialog with
// IDCANCEL and m_bReselect set. Recall and register exchange the values with the text settings' sections.
#pragma once

#include "Dr2dTextValuesDialog.h"

#include <vector>

class CDR2D_Text;

class CDlg2DTextAttrChange : public CDr2dTextValuesDialog {
public:
    explicit CDlg2DTextAttrChange(CWnd* pParent = nullptr);

    // The members from the texts (sizes divided by the drawing scale): the first one's values, and where another
    // differs the text settings' value with the apply flag cleared, or 2 for a yes/no attribute.
    void FillFromTexts(const std::vector<CDR2D_Text*>& texts, double drawingScale);
    // The copy takes what applies (sizes times the drawing scale) and keeps the rest.
    void ApplyTo(CDR2D_Text& text, double drawingScale) const;

    // m_bVertical, m_bBold and m_bItalic are 0, 1 or 2 (mixed).
    int m_bApplyHeight = 1;
    int m_bApplyWidth = 1;
    int m_bApplyPitch = 1;
    int m_bApplyFont = 1;
    int m_bApplyAngle = 1;
    int m_bReselect = 0;

protected:
    void OnOK() override;
    void Refresh() override;
    void EnableByFlags();
    void ReadChecks();
    void OnApply(UINT nID);
    void OnShiftJis();
    void OnReselect();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};
