// CDlg2DText: the string of a new or edited text, and whether its angle is then picked with the mouse.
#pragma once

#include "Dialog.h"

class CDlg2DText : public CDialog {
public:
    explicit CDlg2DText(CWnd* pParent = nullptr);

    // The caption is the command's name; on IDOK the members hold the edited values.
    int DoModalWith(UINT commandId, const CString& text);

    UINT m_nCommandId = 0;
    CString m_strText;
    int m_bAngleByMouse = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
