/*
 * Keeps a one-column list of viewpoint names in step with the display list's camera array, so that
 * a row number can serve as an array index. Registering hands a copy of the active view's camera
 * to the document, and OnUpdate appends a row when its hint is a CCamera. The mouse handlers and
 * AddViewpointRow set m_nSelected, which the menu commands then act on. A rename runs from
 * OnRename to OnEndLabelEdit, with the main frame's accelerator flag off in between.
 */
#include "CameraView.h"

#include "Cp932.h"
#include "Lib/Camera.h"
#include "Lib/DisplayList.h"
#include "MessageService.h"
#include "PaneMenu.h"
#include "Screens.h"
#include "shell/MainFrame.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "widgets/ListFunctions.h"

#include <algorithm>
#include <cctype>

IMPLEMENT_DYNCREATE(CCameraView, CListViewEx)

BEGIN_MESSAGE_MAP(CCameraView, CListViewEx)
    ON_NOTIFY(NM_CLICK, CListView::kListId, OnClick)
    ON_NOTIFY(NM_RCLICK, CListView::kListId, OnRightClick)
    ON_NOTIFY(LVN_ENDLABELEDIT, CListView::kListId, OnEndLabelEdit)
    ON_COMMAND(37200, OnRegister)
    ON_COMMAND(37201, OnDelete)
    ON_COMMAND(37202, OnRename)
    ON_UPDATE_COMMAND_UI_RANGE(37200, 37202, OnUpdateMenu)
END_MESSAGE_MAP()

namespace {


// The name alone marks this viewpoint, so one the user renames to it is also replaced when the
// next is added.
constexpr const char* kColourPerspectiveName = "最後にｶﾗｰﾊﾟｰｽを作成した視点";
constexpr UINT kMenuId = 163;

// Equal without regard to the case of single-byte letters; multibyte characters compare whole.
bool SameNameNoCase(const CString& a, const CString& b)
{
    const std::vector<Cp932Character> left = Cp932Characters(a);
    const std::vector<Cp932Character> right = Cp932Characters(b);
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        CString x = left[i].utf8, y = right[i].utf8;
        // "View1" equals "VIEW1", but full-width letters take several bytes and keep their case.
        // The cast matters because tolower is undefined for negative char values.
        if (x.size() == 1) x[0] = char(std::tolower(static_cast<unsigned char>(x[0])));
        if (y.size() == 1) y[0] = char(std::tolower(static_cast<unsigned char>(y[0])));
        if (x != y) return false;
    }
    return true;
}

}  // namespace

CModelerDoc* CCameraView::GetDocument() const { return dynamic_cast<CModelerDoc*>(CView::GetDocument()); }

CDisplayList* CCameraView::DisplayList() const
{
    CModelerDoc* document = GetDocument();
    return document ? document->GetDisplayList() : nullptr;
}

BOOL CCameraView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= LVS_REPORT;
    return CListViewEx::PreCreateWindow(cs);
}

void CCameraView::OnInitialUpdate()
{
    CListViewEx::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    m_bUpdating = TRUE;
    // Rows go in by array order, which sets up the match of row and index. A list that already has
    // rows is left alone.
    if (list.GetItemCount() == 0 && list.InsertColumn(0, "視点名", LVCFMT_LEFT, 200) >= 0) {
        if (CDisplayList* displayList = DisplayList())
            for (const CCamera& camera : displayList->m_aCameras) ListSetItem(list, list.GetItemCount(), 0, camera.name.c_str());
    }
    m_bUpdating = FALSE;
}

void CCameraView::OnUpdate(CView*, LPARAM, CObject* pHint)
{
    // Updates with no hint or another kind of hint give null here and leave the list as it is.
    auto* camera = dynamic_cast<CCamera*>(pHint);
    if (!camera || !GetListCtrl().m_hWnd) return;
    m_bUpdating = TRUE;
    AddViewpointRow(*camera);
    m_bUpdating = FALSE;
}

int CCameraView::AddViewpointRow(const CCamera& camera)
{
    CListCtrl& list = GetListCtrl();
    const int count = list.GetItemCount();
    CDisplayList* displayList = DisplayList();
    if (displayList && SameNameNoCase(camera.name, kColourPerspectiveName)) {
        std::vector<CCamera>& cameras = displayList->m_aCameras;
        // The new camera must already be last in the array but have no row yet. With 3 rows and 4
        // cameras the search covers 0 to 2, so it cannot remove the newcomer, which bears the same
        // name.
        for (int i = 0; i < count && i < int(cameras.size()); ++i)
            if (SameNameNoCase(cameras[std::size_t(i)].name, kColourPerspectiveName)) {
                cameras.erase(cameras.begin() + i);
                list.DeleteItem(i);
                break;
            }
    }
    // Selecting the new row lets OnRename open on it.
    m_nSelected = ListSetItem(list, list.GetItemCount(), 0, camera.name.c_str());
    return m_nSelected;
}

int CCameraView::HitRow() const
{
    CPoint point;
    GetCursorPos(&point);
    GetListCtrl().ScreenToClient(&point);
    return GetListCtrl().HitTest(point);
}

void CCameraView::ApplyViewpoint(int row)
{
    CDisplayList* displayList = DisplayList();
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (!displayList || !view || row < 0 || row >= int(displayList->m_aCameras.size())) return;
    view->SetCamera(displayList->m_aCameras[std::size_t(row)]);
    view->RefreshCamera();
    view->Redraw();
}

void CCameraView::OnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A click beside the rows gives -1, after which delete and rename do nothing.
    m_nSelected = HitRow();
    if (m_nSelected >= 0) ApplyViewpoint(m_nSelected);
}

void CCameraView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_nSelected = HitRow();
    TrackPaneMenu(kMenuId, this);
}

void CCameraView::OnRegister()
{
    CModelerDoc* document = GetDocument();
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (!document || !view) return;
    CCamera camera = view->GetCamera();
    camera.sample = 0;
    document->AddViewpoint(camera);
    MessageBeep(1);
    // The name edit opens on m_nSelected, so the new row has to be appended before this call.
    OnRename();
}

void CCameraView::OnDelete()
{
    CDisplayList* displayList = DisplayList();
    m_bUpdating = TRUE;
    if (displayList && m_nSelected >= 0 && m_nSelected < int(displayList->m_aCameras.size())) {
        displayList->m_aCameras.erase(displayList->m_aCameras.begin() + m_nSelected);
        GetListCtrl().DeleteItem(m_nSelected);
    }
    // Later rows have moved up by one: after row 1 goes, the old row 2 is row 1, and a kept index
    // would delete it next.
    m_nSelected = -1;
    m_bUpdating = FALSE;
}

void CCameraView::OnRename()
{
    if (m_nSelected < 0) return;
    if (g_pMainFrame) g_pMainFrame->m_bAccelerators = 0;
    GetListCtrl().EditLabel(m_nSelected);
}

void CCameraView::OnEndLabelEdit(NMHDR* pNotify, LRESULT* pResult)
{
    // Set ahead of the early return so that a cancelled edit, which arrives with a null text,
    // restores it too.
    if (g_pMainFrame) g_pMainFrame->m_bAccelerators = 1;
    *pResult = 0;
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(pNotify);
    CDisplayList* displayList = DisplayList();
    const int row = info->item.iItem;
    if (!info->item.pszText || !displayList || row < 0 || row >= int(displayList->m_aCameras.size())) return;
    displayList->m_aCameras[std::size_t(row)].name = info->item.pszText;
    // The zero result makes the list discard the typed label, so the row's text is set here.
    GetListCtrl().SetItemText(row, 0, info->item.pszText);
}

void CCameraView::OnUpdateMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
