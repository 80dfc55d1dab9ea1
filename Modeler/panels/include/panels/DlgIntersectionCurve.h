// CDlgIntersectionCurve (template 1085): the kind of an intersection curve, radio 4401 between shape elements (0)
// or 4402 between a shape and a plane (1). The owner may set the caption and the two radios' labels; an empty text
// keeps the template's.
#pragma once

#include "Dialog.h"

class CDlgIntersectionCurve : public CDialog {
public:
    explicit CDlgIntersectionCurve(CWnd* pParent = nullptr);

    void SetCaption(const CString& caption) { m_strCaption = caption; }
    // Label 0 is the text of 4401, label 1 that of 4402.
    void SetLabel(int index, const CString& label);

    int m_nChoice = 0;

protected:
    BOOL OnInitDialog() override;
    void OnChoice(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    CString m_strLabels[2];
};
