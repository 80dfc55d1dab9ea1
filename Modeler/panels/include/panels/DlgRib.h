// CDlgRib: the rib's thickness (edit 5385, a length), its draft angles (edits 5392 and 5393), the direction
// (radios 5395, 5397, 5399, 5401 for 0, 1, 2 and 5; any other value shows as 0), its reversal (check 5403), the
// picked frame (check 5405, only while the direction is not by two points) and the tip (radios 4401, 4402), with
// the pictures 10809 and 10810. Without the full form (the face rib) the thickness and the second angle are 0
// and disabled. OK needs a thickness of at least 0.1 and both angles within ±45 degrees, without the full form
// the first angle only.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

class CDlgRib : public CDialog {
public:
    explicit CDlgRib(CWnd* pParent = nullptr);

    // Runs with the thickness in the display unit; it comes back in millimetres for every result but 0.
    INT_PTR DoModalWith();

    double m_dThin = 5.0;
    double m_dAngle1 = 0.0;
    double m_dAngle2 = 0.0;
    int m_nDirection = 2;
    int m_bMinus = 0;
    int m_bSelectFrame = 0;
    int m_nTipMode = 0;
    int m_bFullForm = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    void OnDirection(UINT nID);
    void OnTipMode(UINT nID);
    void OnCheck(UINT nID);
    void UpdateControls();

    CStatic m_pictures[2];
    CBitmap m_bitmaps[2];

    DECLARE_MESSAGE_MAP()
};
