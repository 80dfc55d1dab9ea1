// The annotation commands' dialogs: a balloon's text, tip mark and frame; a leader's text and tip mark; the
// text of a picked balloon or leader with the leader's placement choice. OK stays off for an empty text but
// for the leader without text (37633).
#pragma once

#include "Dialog.h"

class CDlg2DLeader : public CDialog {
public:
    explicit CDlg2DLeader(CWnd* pParent = nullptr);

    int DoModalWith(UINT commandId, int terminalKind, const CString& text);

    UINT m_nCommandId = 0;
    int m_nTerminalKind = 5;
    CString m_strText;

protected:
    CDlg2DLeader(UINT nIDTemplate, CWnd* pParent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTextChange();
    virtual bool AllowsEmptyText() const;
    // The index of the first checked button of the run, or the value kept.
    int CheckedIndex(int first, int count, int kept) const;
    DECLARE_MESSAGE_MAP()
};

class CDlg2DBalloon : public CDlg2DLeader {
public:
    explicit CDlg2DBalloon(CWnd* pParent = nullptr);

    int DoModalWith(UINT commandId, int frameKind, int terminalKind, const CString& text);

    int m_nFrameKind = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool AllowsEmptyText() const override { return false; }
};

class CDlg2DLeaderEdit : public CDialog {
public:
    explicit CDlg2DLeaderEdit(CWnd* pParent = nullptr);

    int DoModalWith(UINT commandId, const CString& text, int isBalloon);

    UINT m_nCommandId = 0;
    CString m_strText;
    int m_bBalloon = 0;
    int m_nLeaderChoice = 1;   // 1 for 4401, 0 for 4402

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoice(UINT nId);
    DECLARE_MESSAGE_MAP()
};
