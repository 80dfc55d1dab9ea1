// CDlgHollowRound (1511): the section of a rounded hollow. Edits 4101 and 4102 take the roundings on the left and
// right side (0 allowed), radios 4401-4403 the type: 0 one radius (edit 4103, Rad), 1 two radii and 2 two steps
// (edits 4103 and 4104, Rad_L and Rad_R); each type shows its own stored values, labels and picture (4001: 10811,
// 10847, 10848). Check 4301, shown for type 0 only, asks for stop vertices. OK needs roundings not below 0 and the
// sizes of the type above the kit's tolerance (type 2: one rounding above 0 too).
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

#include <memory>

class CDlgHollowRound : public CDialog {
public:
    explicit CDlgHollowRound(CWnd* pParent = nullptr);

    // Runs with the caption of the command; the lengths shown in the display unit come back in millimetres for
    // every result but 0.
    INT_PTR DoModalWith(UINT captionId);

    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dRad = 0.0;
    double m_dRadL = 0.0;
    double m_dRadR = 0.0;
    int m_nType = 0;
    int m_bVertexStop = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    void OnType(UINT nID);
    void ApplyType(int type);
    // The value edit 4101-4104 shows in the present type.
    double& ValueOf(int edit);
    void UpdateOkButton();

    UINT m_nCaptionID = 0;
    CStatic m_picture;
    std::unique_ptr<CBitmap> m_bitmap;

    DECLARE_MESSAGE_MAP()
};
