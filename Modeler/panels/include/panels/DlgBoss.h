// CDlgBoss: the draft (radios 5407, 5409 for 0 and 1; any other value shows as 0) and its angle (edit 5411,
// only with the draft), the direction (radios 5413, 5414, 5416, 5418 for 0, 1, 2 and 5; any other value shows
// as 0), its reversal (check 5419), the picked frame (check 5420, only while the direction is not by two
// points), the cap (radios 4401, 4402) and the hole (radios 4403, 4404) with its radius and depth (edits 4101,
// 4102, lengths shown with the angle decimals, only with the hole). The picture 4001 shows bitmap
// 10801 + 4 × draft + 2 × cap + hole. OK needs an angle within ±45 degrees with the draft and a radius and
// depth of at least the kit's tolerance with the hole.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

#include <memory>

class CDlgBoss : public CDialog {
public:
    explicit CDlgBoss(CWnd* pParent = nullptr);

    // Runs with the hole's radius and depth in the display unit; they come back in millimetres for every
    // result but 0.
    INT_PTR DoModalWith();

    double m_dAngle = 0.0;
    int m_nDraftMode = 0;
    int m_nDirection = 2;
    int m_bMinus = 0;
    int m_bSelectFrame = 0;
    int m_nTipMode = 0;
    int m_nHoleMode = 0;
    double m_dHoleRadius = 0.0;
    double m_dHoleDepth = 0.0;

    // The bitmap the picture shows.
    UINT PictureId() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    void OnChoice(UINT nID);
    void OnCheck(UINT nID);
    void UpdateControls();

    CStatic m_picture;
    std::unique_ptr<CBitmap> m_bitmap;

    DECLARE_MESSAGE_MAP()
};
