// CRenderProgressDialog: the small modeless window the render commands show while a render runs into a
// window or a file: a progress bar, which the output driver set-up takes over, and an abort button
// (bitmaps 12060 released, 12061 pressed) that asks the running render to stop.
#pragma once

#include "Dialog.h"

// The abort button: an owner-drawn button showing its released or pressed picture.
class CRenderAbortButton : public CButton {
public:
    // FALSE when a picture is missing from the resource sets.
    BOOL LoadBitmaps(UINT nReleased, UINT nPressed);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CBitmap m_released;
    CBitmap m_pressed;
};

class CRenderProgressDialog : public CDialog {
public:
    explicit CRenderProgressDialog(CWnd* pParent);

    // Made modeless on template 1526, centred and shown; FALSE when it cannot be made.
    BOOL Show();
    CProgressCtrl* GetProgressBar() { return &m_progress; }
    CRenderAbortButton* GetAbortButton() { return &m_abort; }

    // Loads the button's pictures and puts the button 182 × 28 pixels, centred across the dialog at
    // its own top.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnAbort();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParent;
    CProgressCtrl m_progress;
    CRenderAbortButton m_abort;
};
