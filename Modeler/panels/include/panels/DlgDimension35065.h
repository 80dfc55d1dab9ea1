// CDlgDimension35065: the style and text of a picked 3D dimension, on a working copy: string height (8002) and
// width (8003), arrow size (8006), leg offset (8009), head offset (8010), all in millimetres whatever the display
// unit; the text (8011); arrows at the start (8007) and end (8008); and the owning command's two flags, the text's
// direction reversed (8004) and its normal reversed (8005). OK needs the three sizes off zero and a text.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Lib/Dimension3D.h"

class CDlgDimension35065 : public CDialog {
public:
    explicit CDlgDimension35065(CWnd* pParent = nullptr);

    // Runs the panel on a copy of the dimension with both flags cleared; IDOK copies the edited dimension back
    // and gives the flags.
    INT_PTR DoModalWith(CDimension3D& dimension, int& reverseDirection, int& reverseNormal);

    CDimension3D m_dimension;
    int m_bReverseDirection = 0;
    int m_bReverseNormal = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeNumber(UINT nID);
    void OnChangeText();
    void OnCheck(UINT nID);
    // Enables the arrow and head controls the kind uses, then OK by its rule.
    void ApplyKind();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
