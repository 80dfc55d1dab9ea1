// CDlgDimension35060: the text of a leader note (edit 8001, up to 256 characters); OK needs a text, blanks count.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgDimension35060 : public CDialog {
public:
    explicit CDlgDimension35060(CWnd* pParent = nullptr);

    // Runs the panel on the text; IDOK gives the edited text back.
    INT_PTR DoModalWith(CString& text);

    CEdit m_edit;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeText();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
