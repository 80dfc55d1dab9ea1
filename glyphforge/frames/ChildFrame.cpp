#include "ChildFrame.h"

#include "Dialog.h"
#include "GlyphForgeDoc.h"
#include "GlyphForgeResource.h"
#include "GlyphForgeView.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_CBN_SELCHANGE(IDC_ZOOM, OnSelectZoom)
END_MESSAGE_MAP()

namespace {

struct ZoomEntry {
    const char* text;
    int zoom;   // percent; 0 fits the picture to the window
};

const ZoomEntry kZooms[] = {{"25%", 25},   {"50%", 50},   {"75%", 75},   {"100%", 100},
                            {"150%", 150}, {"200%", 200}, {"300%", 300}, {"ﾌｨｯﾄ", 0}};
constexpr int kHundredPercent = 3;

}  // namespace

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndZoomBar.Create(this, IDD_ZOOM_BAR,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY |
                                 CBRS_SIZE_DYNAMIC,
                             ID_ZOOM_BAR))
        return -1;
    m_wndZoomBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndZoomBar);
    AfxSubclassDlgItem(m_zoomList, IDC_ZOOM, &m_wndZoomBar);
    for (const ZoomEntry& entry : kZooms) m_zoomList.SetItemData(m_zoomList.AddString(entry.text), DWORD(entry.zoom));
    m_zoomList.SetCurSel(kHundredPercent);
    return 0;
}

void CChildFrame::OnSelectZoom()
{
    auto* view = dynamic_cast<CGlyphForgeView*>(GetActiveView());
    const int selected = m_zoomList.GetCurSel();
    if (!view || selected < 0) return;
    view->SetZoom(int(m_zoomList.GetItemData(selected)));
    view->UpdateScale();
    view->UpdateScrollSizes();
    view->Invalidate();
    if (CDocument* document = view->GetDocument()) SetWindowText(document->GetTitle().c_str());
}
