// CDlg2DText: the string of a new or edited text, and whether its angle is then picked with the mouse. Its
// attribute button opens the text attributes over the edited text, or over the text settings for a new one.
#pragma once

#include "Dialog.h"

class CDR2D_Text;

class CDlg2DText : public CDialog {
public:
    explicit CDlg2DText(CWnd* pParent = nullptr);

    // The caption is the command's name; on IDOK the members hold the edited values. An edited text takes the
    // attributes confirmed in the attribute dialog at once.
    int DoModalWith(UINT commandId, const CString& text, CDR2D_Text* pEditedText = nullptr);

    UINT m_nCommandId = 0;
    CString m_strText;
    int m_bAngleByMouse = 0;
    CDR2D_Text* m_pEditedText = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAttributes();
    DECLARE_MESSAGE_MAP()
};
