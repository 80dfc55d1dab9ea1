// The two query dialogs of the command framework, answered with a key, a button or the mouse (also
// a click in the 3D view, which the main frame forwards while a query runs): Y, OK or a left click
// answer yes (IDOK); N, the No button or a right click answer no; Esc and the close box cancel.
// CDlgMainFramePanel2 confirms a command's input (no: 5363); CDlgMainFrameKeys asks about a pick
// candidate (no: 7). One instance of each lives for the program run.
#pragma once

#include "Dialog.h"

class CQueryPanel : public CDialog {
public:
    INT_PTR DoModalWith(UINT captionId, UINT messageId);
    BOOL IsRunning() const { return m_bRunning != 0; }

    UINT m_nCaptionID = 0;
    UINT m_nMessageID = 0;
    int m_bRunning = 0;
    int m_bLButtonDown = 0;
    int m_bRButtonDown = 0;

protected:
    CQueryPanel(UINT nIDTemplate, UINT messageStatic, int noResult, BOOL place);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnNo();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nMessageStatic;
    int m_nNoResult;
    BOOL m_bPlace;
};

class CDlgMainFramePanel2 : public CQueryPanel {
public:
    CDlgMainFramePanel2();
protected:
    DECLARE_MESSAGE_MAP()
};

class CDlgMainFrameKeys : public CQueryPanel {
public:
    CDlgMainFrameKeys();
protected:
    DECLARE_MESSAGE_MAP()
};

extern CDlgMainFramePanel2 g_dlgMainFramePanel2;
extern CDlgMainFrameKeys g_dlgMainFrameKeys;
