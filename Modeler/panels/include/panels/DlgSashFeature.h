// CDlgSashFeature: the band cut round a stone: direction (radios 4401/4402), figure (4403/4404: the second
// hides the height), type (4405/4406: cut in or raised), rounding (radios from 4410), the position's reference
// (radios 4407-4409, worded by the direction), width and height (edits 4101, 4102) and the step of a repeated
// band (check 4301 with edit 4103), lengths. OK needs a width, a height unless the figure is round, and a step
// while repeating.
#pragma once

#include "Dialog.h"

class CDlgSashFeature : public CDialog {
public:
    explicit CDlgSashFeature(CWnd* pParent = nullptr);

    // Runs with the caption of the string id and the lengths in the display unit; they come back in millimetres
    // for every result but 0.
    INT_PTR DoModalWith(UINT captionId);

    int m_nDir = 0;
    int m_nFigure = 0;
    int m_nType = 0;
    int m_bRound = 1;
    int m_nCenter = 0;
    double m_dWidth = 4.545;
    double m_dHeight = 4.545;
    int m_bIncrement = 0;
    double m_dIncrement = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDirection(UINT nID);
    void OnFigure(UINT nID);
    void OnType(UINT nID);
    void OnIncrement();
    void OnChangeLength(UINT nID);
    void ApplyDirection();
    void ApplyFigure();
    void UpdateOkButton();

    UINT m_nCaption = 0;

    DECLARE_MESSAGE_MAP()
};
