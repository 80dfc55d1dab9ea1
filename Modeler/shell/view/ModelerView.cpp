#include "ModelerView.h"

#include "ChildFrame.h"

#include "DisplayList.h"
#include "Frame.h"
#include "Plane.h"
#include "GLViewport.h"
#include "MirrorModel.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "SystemSettings.h"
#include "WindowDC.h"

#include <cmath>
#include <optional>

IMPLEMENT_DYNCREATE(CModelerView, CView)

BEGIN_MESSAGE_MAP(CModelerView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Switches 19 and 20 have no setting; they keep the viewport's values.
constexpr int kSwitchesFromSettings = 19;
constexpr int kWorkPlaneView = 2;

}  // namespace

CModelerView::CModelerView() = default;

CModelerView::~CModelerView() = default;

CModelerDoc* CModelerView::GetDocument() const
{
    return static_cast<CModelerDoc*>(m_pDocument);
}

BOOL CModelerView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = (cs.style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) & ~DWORD(0x80);
    return CView::PreCreateWindow(cs);
}

int CModelerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_pViewport = std::make_unique<CGLViewport>(this, FALSE);
    if (CModelerDoc* document = GetDocument()) m_pViewport->ShareLists(document->GetOffscreenViewport());
    return 0;
}

void CModelerView::OnDestroy()
{
    CModelerApp* app = GetModelerApp();
    if (app && app->GetActiveModelerView() == this) app->SetActiveModelerView(nullptr);
    CView::OnDestroy();
}

void CModelerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if ((cx > 0 || cy > 0) && m_pViewport) m_pViewport->Resize(cx, cy);
}

void CModelerView::OnInitialUpdate()
{
    if (CModelerApp* app = GetModelerApp()) app->SetActiveModelerView(this);
    const CSystemSettings& settings = g_cSystemSettings;
    m_pViewport->SetOption(1, settings.GetWireExtension(1));
    m_pViewport->SetOption(2, settings.GetWireExtension(2));
    m_pViewport->m_bBlend = settings.m_bAlphaBlend;
    for (int i = 0; i < kSwitchesFromSettings; ++i) m_pViewport->m_displaySwitches[i] = settings.GetDisplaySwitch(i);
    m_pViewport->SetGrid(settings.m_grid);
    m_pViewport->SetCamera(settings.m_camera);
    RefreshCamera();
    const int mode = settings.GetViewMode();
    if (mode == kWorkPlaneView) SetViewMode(1);
    SetViewMode(mode);
    if (CModelerDoc* document = GetDocument()) {
        CDisplayList* list = document->GetDisplayList();
        list->Attribute(DA_BODY) = settings.GetAttribute(DA_BODY);
        if (CLayer* layer = list->GetLayer(0)) layer->attribute = settings.GetAttribute(DA_BODY);
    }
    FitToModel();
    m_bInitialized = 1;
    CView::OnInitialUpdate();
    // The workspace stored as floating floats once the window's first view is ready.
    if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->ApplyWorkspaceFloat();
}

void CModelerView::OnUpdate(CView*, LPARAM, CObject*)
{
    CModelerDoc* document = GetDocument();
    if (!document) return;
    CDisplayList* list = document->GetDisplayList();
    if (m_bInitialized && m_pViewport->GetCamera().standardView == 0)
        if (CFrame* frame = list->GetCurrentFrame()) {
            CPlane plane;
            frame->GetPlane(plane);
            const double record[9] = {plane.origin[0], plane.origin[1], plane.origin[2], plane.normal[0], plane.normal[1],
                                      plane.normal[2], plane.xDir[0],   plane.xDir[1],   plane.xDir[2]};
            m_pViewport->SetGridPlane(record);
        }
    m_pViewport->m_backgroundColor = list->Colour(DA_BACKGROUND);
    Invalidate(TRUE);
}

void CModelerView::OnDraw(CDC* pDC)
{
    CModelerDoc* document = GetDocument();
    if (!document || m_pViewport->GetDisplayMode() == 144 || m_pViewport->IsImageMode()) return;
    if (m_pViewport->BeginFrame()) {
        document->GetOtherDisplayList()->Draw(m_pViewport.get());
        document->GetDisplayList()->Draw(m_pViewport.get());
        m_pViewport->EndFrame();
    }
    CModelerApp* app = GetModelerApp();
    if (app && app->GetActiveModelerView() == this) DrawActiveFrame(pDC, TRUE);
    if (app) app->NoteViewPainted();
}

void CModelerView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate)
        if (CModelerApp* app = GetModelerApp()) app->SetActiveModelerView(dynamic_cast<CModelerView*>(pActivateView));
    DrawActiveFrame(nullptr, bActivate);
}

void CModelerView::Redraw()
{
    if (!m_hWnd) return;
    Invalidate(FALSE);
    UpdateWindow();
}

void CModelerView::RefreshCamera()
{
    CCamera camera = m_pViewport->GetCamera();
    camera.ResetView();
    m_pViewport->SetCamera(camera);
}

int CModelerView::FitToModel()
{
    CModelerDoc* document = GetDocument();
    double box[6];
    if (!document || !document->QueryModelBox(box)) return 0;
    CCamera camera = m_pViewport->GetCamera();
    camera.viewSize = std::hypot(box[3] - box[0], box[4] - box[1], box[5] - box[2]);
    camera.SetTarget(CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2));
    camera.zoom = 1.0;
    camera.SetZoomFromScale();
    m_pViewport->SetCamera(camera);
    RefreshCamera();
    return 1;
}

int CModelerView::GetViewMode() const
{
    return m_pViewport->GetDisplayMode();
}

void CModelerView::SetViewMode(int mode)
{
    const int current = m_pViewport->GetDisplayMode();
    if (mode == current) return;
    if (mode == kWorkPlaneView) {
        CModelerDoc* document = GetDocument();
        CFrame* frame = document ? document->GetDisplayList()->GetCurrentFrame() : nullptr;
        const CCoord origin = frame ? frame->TransformPoint(CCoord(0, 0, 0)) : CCoord(0, 0, 0);
        m_pViewport->StashViews();
        CCamera camera = m_pViewport->GetCamera();
        camera.SetTarget(origin);
        m_pViewport->SetCamera(camera);
        RefreshCamera();
    } else if (current == kWorkPlaneView) {
        m_pViewport->RestoreStashedViews();
    }
    m_pViewport->SetDisplayMode(mode);
}

void CModelerView::DrawActiveFrame(CDC* pDC, BOOL bActive)
{
    if (!m_hWnd) return;
    std::optional<CClientDC> own;
    if (!pDC) own.emplace(this);
    CDC* dc = pDC ? pDC : &*own;
    CRect client;
    GetClientRect(&client);
    const CColor background = m_pViewport->CopyBackgroundColor();
    const COLORREF colour = bActive ? RGB(255, 0, 0)
                                    : RGB(int(background.r * 255), int(background.g * 255), int(background.b * 255));
    dc->FillSolidRect(client.left, client.top, client.Width(), 1, colour);
    dc->FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, colour);
    dc->FillSolidRect(client.left, client.top, 1, client.Height(), colour);
    dc->FillSolidRect(client.right - 1, client.top, 1, client.Height(), colour);
}
