// CMainFrame: the editor's main window, a multiple-document frame made from resource 128, with the
// toolbar (128), the text-frame toolbar (141), the font bar on the right (template 101) and the
// status bar. The font bar holds the face, bold, italic, shadow and edge of the font and its three
// colours; every change tells the active picture's view (WM_FONT_BAR_CHANGED), which gives it to
// the selected frames and to new ones.
#pragma once

#include "DialogBar.h"
#include "FontColorButton.h"
#include "FrameWnd.h"
#include "SetupRecords.h"
#include "StatusBar.h"
#include "ToolBar.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();

    tagFontSetup GetFontBarSetup() const { return m_fontBarSetup; }
    void SetFontBarSetup(const tagFontSetup& setup) { m_fontBarSetup = setup; }
    // The font bar's controls from its setup.
    void UpdateFontBarControls();
    // The face list: the TrueType families, without their "@" forms.
    void FillFaceNames();

    CToolBar m_wndToolBar;
    CToolBar m_wndFrameBar;
    CDialogBar m_wndFontBar;
    CStatusBar m_wndStatusBar;
    CComboBox m_faceNames;
    CButton m_bold;
    CButton m_italic;
    CButton m_shadow;
    CButton m_edge;
    CFontColorButton m_textColor;
    CFontColorButton m_edgeColor;
    CFontColorButton m_shadowColor;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTextColor();
    void OnEdgeColor();
    void OnShadowColor();
    void OnBold();
    void OnItalic();
    void OnShadow();
    void OnEdge();
    void OnSelectFace();
    void OnViewFrameBar();
    void OnViewFontBar();
    void OnUpdateViewFrameBar(CCmdUI* pCmdUI);
    void OnUpdateViewFontBar(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The colour dialog on the button's colour; the font bar's change is told after OK and Cancel.
    void ChooseColor(CFontColorButton& button, COLORREF& field);
    // Tells the active picture's view that the font bar changed.
    void NotifyActiveView();

    tagFontSetup m_fontBarSetup;
};
