// CDlgHollowRadius (1567): the section of a radius hollow. Radios 4401 and 4402 take the type: 0 one radius (edit 4101
// under the label of static 5057), 1 two radii (edits 4101 and 4102, labels 5058 and 5059); each type shows its own
// stored values. Check 4301, shown for one radius only, asks for stop vertices. OK needs the type's radii above the
// kit's tolerance.
//
// CDlgHollowRadius2 (1573): the one radius alone, under the label of static 5057; check 4301 is hidden.
#pragma once

#include "Dialog.h"

class CDlgHollowRadius : public CDialog {
public:
    explicit CDlgHollowRadius(CWnd* pParent = nullptr);

    // Runs with the caption of the command and the label of static 5057; the radii shown in the display unit come
    // back in millimetres whatever the result.
    INT_PTR DoModalWith(UINT captionId, UINT labelId, int type, double radL, double radR, double radius);

    int m_nType = 0;
    double m_dRadL = 0.0;
    double m_dRadR = 0.0;
    double m_dRadius = 0.0;
    int m_bVertexStop = 0;

protected:
    CDlgHollowRadius(UINT templateId, bool oneValue, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    void OnType(UINT nID);
    void ApplyType(int type);
    // The values in the edits there are, the OK rule evaluated.
    void ShowValues();
    // The value edit 4101 or 4102 shows in the present type.
    double& ValueOf(int edit);
    void UpdateOkButton();

    UINT m_nCaptionID = 0;
    UINT m_nLabelID = 0;
    // The template holds the one radius only.
    bool m_bOneValue = false;

    DECLARE_MESSAGE_MAP()
};

class CDlgHollowRadius2 : public CDlgHollowRadius {
public:
    explicit CDlgHollowRadius2(CWnd* pParent = nullptr);

    // Runs with the caption of the command and the label of static 5057; the radius shown in the display unit comes
    // back in millimetres whatever the result.
    INT_PTR DoModalWith(UINT captionId, UINT labelId, double radius);
};
