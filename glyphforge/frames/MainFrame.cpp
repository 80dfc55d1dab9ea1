#include "MainFrame.h"

#include "ColorDialog.h"
#include "Dialog.h"
#include "EditorSettings.h"
#include "FaceNameList.h"
#include "Font.h"
#include "GlyphForgeApp.h"
#include "GlyphForgeResource.h"
#include "View.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_BN_CLICKED(IDC_TEXT_COLOR, OnTextColor)
    ON_BN_CLICKED(IDC_EDGE_COLOR, OnEdgeColor)
    ON_BN_CLICKED(IDC_SHADOW_COLOR, OnShadowColor)
    ON_BN_CLICKED(IDC_BOLD, OnBold)
    ON_BN_CLICKED(IDC_ITALIC, OnItalic)
    ON_BN_CLICKED(IDC_SHADOW, OnShadow)
    ON_BN_CLICKED(IDC_EDGE, OnEdge)
    ON_CBN_SELCHANGE(IDC_FACE_NAME, OnSelectFace)
    ON_COMMAND(ID_VIEW_FRAME_BAR, OnViewFrameBar)
    ON_COMMAND(ID_VIEW_FONT_BAR, OnViewFontBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FRAME_BAR, OnUpdateViewFrameBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FONT_BAR, OnUpdateViewFontBar)
END_MESSAGE_MAP()

namespace {

constexpr const char* kDefaultFace = "ＭＳ 明朝";
constexpr DWORD kBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

const UINT kIndicators[] = {ID_SEPARATOR};

// The placeholder's rectangle in the font bar's client coordinates.
CRect PlaceOf(CDialogBar& bar, UINT placeholder)
{
    CRect place;
    if (CWnd* item = bar.GetDlgItem(int(placeholder))) {
        item->GetWindowRect(&place);
        bar.ScreenToClient(&place);
    }
    return place;
}

}  // namespace

CMainFrame::CMainFrame() : m_fontBarSetup(GlyphForgeApp().m_settings.font) {}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | kBarStyle) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndFrameBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | kBarStyle) ||
        !m_wndFrameBar.LoadToolBar(IDR_FRAME_TOOLBAR))
        return -1;
    // Without its font bar the editor still runs, with neither status bar nor docking.
    if (!m_wndFontBar.Create(this, IDD_FONT_BAR, WS_CHILD | WS_VISIBLE | CBRS_RIGHT | CBRS_BORDER_LEFT | kBarStyle,
                             ID_FONT_BAR))
        return 0;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 1)) return -1;
    m_wndToolBar.SetWindowText("ﾂｰﾙﾊﾞｰ");
    m_wndFrameBar.SetWindowText("文字枠");
    m_wndFontBar.SetWindowText("ﾌｫﾝﾄ設定");
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndFrameBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndFontBar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndFrameBar);
    DockControlBar(&m_wndFontBar);
    const struct {
        CFontColorButton& button;
        UINT id;
        UINT placeholder;
        const char* text;
    } colours[] = {{m_textColor, IDC_TEXT_COLOR, IDC_TEXT_COLOR_PLACE, "文字色"},
                   {m_edgeColor, IDC_EDGE_COLOR, IDC_EDGE_COLOR_PLACE, "輪郭色"},
                   {m_shadowColor, IDC_SHADOW_COLOR, IDC_SHADOW_COLOR_PLACE, "影色"}};
    for (const auto& colour : colours)
        if (!AfxCreateControl(colour.button, "BUTTON", colour.text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              PlaceOf(m_wndFontBar, colour.placeholder), &m_wndFontBar, colour.id))
            return -1;
    AfxSubclassDlgItem(m_faceNames, IDC_FACE_NAME, &m_wndFontBar);
    AfxSubclassDlgItem(m_bold, IDC_BOLD, &m_wndFontBar);
    AfxSubclassDlgItem(m_italic, IDC_ITALIC, &m_wndFontBar);
    AfxSubclassDlgItem(m_shadow, IDC_SHADOW, &m_wndFontBar);
    AfxSubclassDlgItem(m_edge, IDC_EDGE, &m_wndFontBar);
    FillFaceNames();
    UpdateFontBarControls();
    return 0;
}

void CMainFrame::FillFaceNames()
{
    if (!m_faceNames.m_hWnd) return;
    m_faceNames.ResetContent();
    AddTrueTypeFaceNames(m_faceNames);
}

void CMainFrame::UpdateFontBarControls()
{
    if (!m_faceNames.m_hWnd) return;
    const FaceName face = ReadFaceName(m_fontBarSetup.lf.lfFaceName, LF_FACESIZE);
    m_faceNames.SelectString(-1, face.name.c_str());
    m_bold.SetCheck(m_fontBarSetup.lf.lfWeight == FW_BOLD);
    m_italic.SetCheck(m_fontBarSetup.lf.lfItalic != 0);
    m_edge.SetCheck(m_fontBarSetup.Edge != 0);
    m_shadow.SetCheck(m_fontBarSetup.Shadow != 0);
    m_textColor.m_color = m_fontBarSetup.Color;
    m_edgeColor.m_color = m_fontBarSetup.EdgeColor;
    m_shadowColor.m_color = m_fontBarSetup.ShadowColor;
    m_textColor.Invalidate();
    m_edgeColor.Invalidate();
    m_shadowColor.Invalidate();
}

void CMainFrame::NotifyActiveView()
{
    CFrameWnd* child = GetActiveFrame();
    CView* view = child && child != this ? child->GetActiveView() : nullptr;
    if (view) view->SendMessage(WM_FONT_BAR_CHANGED);
}

void CMainFrame::ChooseColor(CFontColorButton& button, COLORREF& field)
{
    CColorDialog dialog(button.m_color, 0, this);
    if (dialog.DoModal() == IDOK) {
        field = dialog.GetColor();
        button.m_color = field;
    }
    button.Invalidate();
    NotifyActiveView();
}

void CMainFrame::OnTextColor() { ChooseColor(m_textColor, m_fontBarSetup.Color); }
void CMainFrame::OnEdgeColor() { ChooseColor(m_edgeColor, m_fontBarSetup.EdgeColor); }
void CMainFrame::OnShadowColor() { ChooseColor(m_shadowColor, m_fontBarSetup.ShadowColor); }

void CMainFrame::OnBold()
{
    m_fontBarSetup.lf.lfWeight = m_bold.GetCheck() ? FW_BOLD : FW_NORMAL;
    NotifyActiveView();
}

void CMainFrame::OnItalic()
{
    m_fontBarSetup.lf.lfItalic = BYTE(m_italic.GetCheck() != 0);
    NotifyActiveView();
}

void CMainFrame::OnShadow()
{
    m_fontBarSetup.Shadow = m_shadow.GetCheck() != 0;
    NotifyActiveView();
}

void CMainFrame::OnEdge()
{
    m_fontBarSetup.Edge = m_edge.GetCheck() != 0;
    NotifyActiveView();
}

void CMainFrame::OnSelectFace()
{
    CString face;
    const int selected = m_faceNames.GetCurSel();
    if (selected >= 0) m_faceNames.GetLBText(selected, face);
    if (face.empty()) face = kDefaultFace;
    WriteFaceName(face, m_fontBarSetup.lf.lfFaceName);
    NotifyActiveView();
}

void CMainFrame::OnViewFrameBar() { ToggleBar(&m_wndFrameBar); }
void CMainFrame::OnViewFontBar() { ToggleBar(&m_wndFontBar); }
void CMainFrame::OnUpdateViewFrameBar(CCmdUI* pCmdUI) { UpdateBarToggle(pCmdUI, &m_wndFrameBar); }
void CMainFrame::OnUpdateViewFontBar(CCmdUI* pCmdUI) { UpdateBarToggle(pCmdUI, &m_wndFontBar); }
