// The one-text panels. CDlgRename: a label (5057) and an edit (4101, 256 bytes), with an optional
// length check in CP932 bytes. CDlgHistoryNode: the name of a compacted history range (label 5144,
// edit 5145); OK needs a text.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgRename : public CDialog {
public:
    explicit CDlgRename(CWnd* pParent = nullptr);

    void SetMaxLength(int maximum);
    INT_PTR DoModalWith(UINT captionId, UINT labelId, CString& text);

    CStatic m_staticLabel;
    CEdit m_edit;
    UINT m_nCaptionID = 0;
    UINT m_nLabelID = 0;
    CString m_strText;
    int m_bCheckLength = 0;
    int m_nMaxLength = 256;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeText();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};

class CDlgHistoryNode : public CDialog {
public:
    explicit CDlgHistoryNode(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId, CString& text);

    CStatic m_staticLabel;
    CEdit m_edit;
    UINT m_nCaptionID = 0;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeText();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
