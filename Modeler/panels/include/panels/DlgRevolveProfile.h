// CDlgRevolveProfile: the axis and angles of a profile revolution. Radios 5069, 5070, 5071, 5217, 5218 the axis
// position 0, 1, 2 (the work frame's X, Y, Z axis), 4 (a guide line), 5 (two points); edits 5128 and 5222 the
// forward angle and its divisions, 5806 and 5805 the backward ones; radios 5225/5226 the style; check 5220 (kept,
// hidden) the picked frame. OK needs an angle, each angle given in 0-360 with 1-360 divisions of at most 90 degrees
// (180 with style 1), and the two together within 360 degrees and 360 divisions.
#pragma once

#include "Dialog.h"

class CDlgRevolveProfile : public CDialog {
public:
    explicit CDlgRevolveProfile(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId);
    BOOL IsAcceptable() const;

    int m_nPosition = 1;
    int m_bSelectFrame = 0;
    double m_dAngle = 360.0;
    int m_nDivisions = 4;
    int m_nStyle = 0;
    double m_dBackAngle = 0.0;
    int m_nBackDivisions = 0;
    UINT m_nCaptionID = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPosition(UINT nID);
    void OnStyle(UINT nID);
    void OnSelectFrame();
    void OnChangeValue();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
