// CDlgCutVolume: the model's volume counted in 切 before and after the joints are cut, as two rows
// of the list 4601.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgCutVolume : public CDialog {
public:
    explicit CDlgCutVolume(CWnd* pParent = nullptr);

    CListCtrl m_list;
    CString m_strBefore;
    CString m_strAfter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
