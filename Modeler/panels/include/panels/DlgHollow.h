// CDlgHollow (1148): the section of an angled hollow. Edits 4101 and 4102 take the roundings on the left and right
// side (lengths), 4103 and 4104 the side angles in degrees; check 4301 asks for stop vertices. OK needs both roundings
// above the kit's tolerance and each angle from 0 to 45 degrees.
#pragma once

#include "Dialog.h"

class CDlgHollow : public CDialog {
public:
    explicit CDlgHollow(CWnd* pParent = nullptr);

    // Runs with the caption of the command; the roundings shown in the display unit come back in millimetres for
    // every result but 0. The angles stay in degrees.
    INT_PTR DoModalWith(UINT captionId);

    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dAngleL = 0.0;
    double m_dAngleR = 0.0;
    int m_bVertexStop = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    // The value of edit 4101-4104.
    double& ValueOf(int edit);
    void UpdateOkButton();

    UINT m_nCaptionID = 0;

    DECLARE_MESSAGE_MAP()
};
