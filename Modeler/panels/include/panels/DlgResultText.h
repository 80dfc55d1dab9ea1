// CDlgResultText: a block of text to read (multi-line edit 4101 in a fixed-pitch face, OK). The
// window takes the size of its text -- the longest line's width, the lines' height, the edit's frame and
// text margins, a margin and the button -- keeping its centre, and lays its edit and button out again on
// every later size change.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

class CDlgResultText : public CDialog {
public:
    explicit CDlgResultText(CWnd* pParent = nullptr);

    // Appends the text and a line end (CR LF).
    void AppendLine(const char* text);
    INT_PTR DoModalWith(UINT captionId);

    CEdit m_edit;
    UINT m_nCaptionID = 0;
    CString m_strText;
    CFont m_font;
    int m_bLaidOut = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void LayOut();
    CSize m_margin;
    CSize m_button;
};
