// CDlgFrameSelect: a reference position (radios 5207-5212, codes 0-5) with the checks "Reverse" (5219)
// and "Select Frame" (5220, enabled for positions 0-2). With the mode flag set 5219 is hidden and
// 5220 reads "選択(&S)"; clear, 5220 reads "原点(&B)" (the work-frame definition's origin).
// CDlgGlueMirror adds the glue check 4301 and the choice radios 4401-4402.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgFrameSelect : public CDialog {
public:
    explicit CDlgFrameSelect(CWnd* pParent = nullptr, BOOL bMode = TRUE);

    INT_PTR DoModalWith(int position, int reverse, int selectFrame);

    CButton m_checkReverse;
    CButton m_checkSelectFrame;
    int m_nPosition = 0;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;
    BOOL m_bMode;

protected:
    CDlgFrameSelect(UINT nIDTemplate, CWnd* pParent, BOOL bMode);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPosition(UINT nID);
    void OnReverse();
    void OnSelectFrame();

    DECLARE_MESSAGE_MAP()
};

class CDlgGlueMirror : public CDlgFrameSelect {
public:
    explicit CDlgGlueMirror(CWnd* pParent = nullptr, BOOL bMode = TRUE);

    INT_PTR DoModalWith(int position, int reverse, int selectFrame, int glue, int choice);

    int m_bGlue = 1;
    int m_nChoice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
