// The one-value panels: a label (5057) and one edit (4101), with a caption and a label string, the
// value and an optional range. CDlgInputValue takes a length (shown in the display unit; the range is
// compared with the value as shown), CDlgInputAngle an angle in degrees, CDlgInputRadius a radius
// (its range converted with it; without a range OK needs a value above the kit's tolerance).
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "panels/ShownNumbers.h"

class CDlgInputValue : public CDialog {
public:
    explicit CDlgInputValue(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId, UINT labelId, double& value);
    // Does nothing unless minimum < maximum; then the range is on.
    void SetRange(double minimum, double maximum);

    CStatic m_staticLabel;
    CEdit m_edit;
    UINT m_nCaptionID = 0;
    UINT m_nLabelID = 0;
    double m_dValue = 0.0;
    int m_bRange = 0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;

protected:
    CDlgInputValue(UINT nIDTemplate, CWnd* pParent);
    CShownNumbers m_shown;
    virtual CString FormatValue(double value) const;
    virtual int EditLimit() const { return 16; }
    virtual BOOL IsValueValid() const;
    void UpdateOkButton();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue();

    DECLARE_MESSAGE_MAP()
};

class CDlgInputAngle : public CDlgInputValue {
public:
    explicit CDlgInputAngle(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT labelId, double& value);

protected:
    CString FormatValue(double value) const override;
    int EditLimit() const override { return 12; }
};

class CDlgInputRadius : public CDlgInputValue {
public:
    explicit CDlgInputRadius(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT labelId, double& value);

protected:
    BOOL IsValueValid() const override;
};
