#include "EditObjectCommand.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"
#include "KernelTolerance.h"
#include "Menu.h"
#include "MessageService.h"
#include "2D/PointArguments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum Prompt { kPick = 51121, kPoint = 51122, kHandles = 51123, kDragging = 51124, kScaling = 51125,
              kDissolveQuestion = 51038 };
constexpr UINT kPopupMenu = 182;
constexpr int kHandleHalf = 4;
constexpr int kDeleteKey = 46;
constexpr UINT kCtrlFlag = 0x8;
constexpr COLORREF kHandleColour = RGB(255, 255, 255);

double Distance(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
}

}  // namespace

CReg_EditObj::~CReg_EditObj()
{
    EraseFigures();
}

void CReg_EditObj::Start()
{
    EraseFigures();
    m_preview.Clear();
    m_selection.RemoveAll();
    m_dScale = 1.0;
    m_nAction = kMove;
    m_nStep = 0;
    if (!m_pWorkView && m_pObj) m_pWorkView = m_pObj->m_pActiveView;
    auto* pArgument = new CArg_Entityes(m_pObj, this, m_nCommandId, kPick, &m_selection, 1, 0);
    pArgument->m_nPromptFirst = kPick;
    pArgument->m_nPromptSecond = kPoint;
    PushArgument(pArgument);
}

void CReg_EditObj::EndCommand()
{
    EraseFigures();
    m_preview.Clear();
    ShowNormal(m_selection);
    EndAndDelete();
}

void CReg_EditObj::ShowHandles()
{
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (POSITION position = m_selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_selection.GetNext(position))) {
            double x0, x1, y0, y1;
            pPrim->GetBounds(&x0, &x1, &y0, &y1);
            minX = std::min(minX, x0);
            maxX = std::max(maxX, x1);
            minY = std::min(minY, y0);
            maxY = std::max(maxY, y1);
        }
    if (minX > maxX) return;
    m_corners[0].Set(minX, minY);
    m_corners[1].Set(maxX, minY);
    m_corners[2].Set(maxX, maxY);
    m_corners[3].Set(minX, maxY);
    ShowRubberBand();
}

void CReg_EditObj::EraseFigures()
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (pList)
        for (const auto& figure : m_shown) pList->GetFeedback().Xor(figure, kHandleColour);
    m_shown.clear();
}

// The handles from the world corners, each pixel place once.
void CReg_EditObj::ShowRubberBand()
{
    EraseFigures();
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (!pList || m_nStep < 1) return;
    for (int i = 0; i < 4; ++i) m_screen[i] = pList->WorldToScreen(m_corners[i]);
    for (int i = 0; i < 4; ++i) {
        bool repeated = false;
        for (int j = 0; j < i; ++j) repeated = repeated || (m_screen[j].x == m_screen[i].x && m_screen[j].y == m_screen[i].y);
        if (repeated) continue;
        const LONG x = m_screen[i].x, y = m_screen[i].y;
        m_shown.push_back({{x - kHandleHalf, y + kHandleHalf}, {x + kHandleHalf, y + kHandleHalf},
                           {x + kHandleHalf, y - kHandleHalf}, {x - kHandleHalf, y - kHandleHalf},
                           {x - kHandleHalf, y + kHandleHalf}});
    }
    for (const auto& figure : m_shown) pList->GetFeedback().Xor(figure, kHandleColour);
}

void CReg_EditObj::RestoreRubberBand()
{
    ShowRubberBand();
}

void CReg_EditObj::BuildPreview()
{
    m_preview.Build(m_selection, 1.0, 0.0, m_ptLast, m_pObj ? m_pObj->m_pActiveList : nullptr, false);
}

void CReg_EditObj::OnArgumentDone()
{
    if (!m_pArgument) {
        // Resumed after a transparent command.
        CDr2dObj::ShowCommandName(m_nCommandId);
        CDr2dObj::ShowPrompt(kHandles);
        ShowRubberBand();
        return;
    }
    if (m_nStep == 0) {
        if (m_selection.IsEmpty()) {
            DropArgument();
            Start();
            return;
        }
        TakeSelectionArgument();
        m_nStep = 1;
        CDr2dObj::ShowPrompt(kHandles);
        ShowHandles();
        return;
    }
    DropArgument();
    if (m_nStep == 1) {
        m_nStep = 2;
        m_ptLast = m_ptFirst;
        BuildPreview();
        CDr2dObj::ShowPrompt(kDragging);
        ShowRubberBand();
        return;
    }
    m_nStep = 3;
    Execute();
}

void CReg_EditObj::OnLButtonDown(UINT nFlags, int x, int y)
{
    if (m_nStep == 0) {
        if (!m_selection.IsEmpty() && m_pArgument) m_pArgument->InputId(50002);
        return;
    }
    if (m_nStep != 1) return;
    for (int i = 0; i < 4; ++i)
        if (std::abs(m_screen[i].x - x) < 9 && std::abs(m_screen[i].y - y) < 9) {
            m_nAction = kScale;
            m_ptSecond = m_corners[i];
            m_ptLast = m_corners[i];
            m_ptFirst = m_corners[(i + 2) % 4];
            m_nStep = 2;
            BuildPreview();
            CDr2dObj::ShowPrompt(kScaling);
            ShowRubberBand();
            return;
        }
    const LONG left = std::min(m_screen[0].x, m_screen[2].x) - kHandleHalf;
    const LONG right = std::max(m_screen[0].x, m_screen[2].x) + kHandleHalf;
    const LONG top = std::min(m_screen[0].y, m_screen[2].y) - kHandleHalf;
    const LONG bottom = std::max(m_screen[0].y, m_screen[2].y) + kHandleHalf;
    if (x < left || x > right || y < top || y > bottom) {
        ShowNormal(m_selection);
        Start();
        return;
    }
    auto* pGrab = new CArg_Point(m_pObj, this, m_nCommandId, kPoint, &m_ptFirst, 1);
    if (PushArgument(pGrab)) pGrab->OnLButtonDown(nFlags, x, y);
}

void CReg_EditObj::OnMouseMove(UINT nFlags, int x, int y)
{
    if (m_nAction != kScale) m_nAction = (nFlags & kCtrlFlag) ? kCopy : kMove;
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (m_nStep != 2 || !pList) return;
    CDR2D_DisplayPoint cursor;
    pList->ScreenToWorld(x, y, &cursor);
    m_ptSecond = cursor;
    if (m_nAction == kScale) {
        const double now = Distance(m_ptFirst, cursor), before = Distance(m_ptFirst, m_ptLast);
        m_preview.ScaleAbout(m_ptFirst, now > dbEps && before > dbEps ? now / before : 1.0);
    } else {
        m_preview.Follow(cursor);
    }
    m_ptLast = cursor;
}

void CReg_EditObj::OnLButtonUp(UINT nFlags, int x, int y)
{
    if (m_nStep != 2 || m_pArgument) return;
    auto* pDrop = new CArg_Point(m_pObj, this, m_nCommandId, kPoint, &m_ptSecond, CPointArgument::kLine, m_ptFirst, 2);
    if (PushArgument(pDrop)) pDrop->OnLButtonDown(nFlags, x, y);
}

void CReg_EditObj::Execute()
{
    CDr2dView* pView = WorkView();
    EraseFigures();
    m_preview.Clear();
    if (!pView) {
        EndCommand();
        return;
    }
    pView->BeginWaitCursor();
    ShowNormal(m_selection);
    const UINT id = UINT(m_nCommandId);
    switch (m_nAction) {
    case kCopy: pView->CopyEntities(id, m_selection, 1.0, 0.0, m_ptFirst, m_ptSecond, TRUE); break;
    case kScale: {
        const double moved = Distance(m_ptFirst, m_ptSecond), diagonal = Distance(m_corners[0], m_corners[2]);
        const double factor = moved > dbEps && diagonal > dbEps ? moved / diagonal : 1.0;
        pView->MoveEntities(id, m_selection, factor, 0.0, m_ptFirst, m_ptFirst);
        break;
    }
    default: pView->MoveEntities(id, m_selection, 1.0, 0.0, m_ptFirst, m_ptSecond); break;
    }
    pView->EndWaitCursor();
    m_dScale = 1.0;
    m_nAction = kMove;
    m_nStep = 1;
    pView->DrawEntityList(&m_selection, 1);
    CDr2dObj::ShowPrompt(kHandles);
    ShowHandles();
}

void CReg_EditObj::OnCharInput(int nCode)
{
    if (nCode != kDeleteKey || m_nStep != 1) return;
    EraseFigures();
    if (CDr2dView* pView = WorkView()) {
        ShowNormal(m_selection);
        pView->EraseEntities(UINT(m_nCommandId), m_selection);
    }
    Start();
}

void CReg_EditObj::InputId(UINT nId)
{
    if (m_nStep != 1) return;
    if (nId == 50020)
        MakeGroup();
    else if (nId == 50021)
        DissolveGroups();
}

void CReg_EditObj::MakeGroup()
{
    EraseFigures();
    if (CDr2dView* pView = WorkView()) {
        pView->MakeGroup(UINT(m_nCommandId), m_selection);
        ShowNormal(m_selection);
    }
    Start();
}

void CReg_EditObj::DissolveGroups()
{
    EraseFigures();
    CDr2dView* pView = WorkView();
    bool found = false;
    for (POSITION position = m_selection.GetHeadPosition(); pView && position;) {
        auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_selection.GetNext(position));
        if (!pPrim || !pPrim->GetEntity() || pPrim->GetEntity()->GetType() != DR2D_TYPE_GROUP) continue;
        found = true;
        pView->DrawEntity(pPrim, 1);
        const int answer = AfxMessageBox(UINT(kDissolveQuestion), MB_OKCANCEL | MB_ICONQUESTION);
        pView->DrawEntity(pPrim, 0);
        if (answer != IDCANCEL) pView->DissolveGroup(UINT(m_nCommandId), pPrim);
    }
    if (!found) AfxMessageBox("グループ化されている要素はありませんでした。", MB_OK | MB_ICONINFORMATION);
    ShowNormal(m_selection);
    Start();
}

void CReg_EditObj::OnRButtonUp(UINT, int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kPopupMenu)) return;
    CMenu* pPopup = menu.GetSubMenu(0);
    CWnd* pOwner = m_pObj ? m_pObj->m_pActiveView : nullptr;
    if (!pPopup || !pOwner) return;
    POINT at {x, y};
    pOwner->ClientToScreen(&at);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, pOwner);
    menu.DestroyMenu();
}

void CReg_EditObj::OnActivateView(BOOL bActivate)
{
    if (m_nStep == 0 && m_pArgument) {
        CRegEditCommand::OnActivateView(bActivate);
        return;
    }
    if (!m_pWorkView || !m_pObj || m_pWorkView != m_pObj->m_pActiveView) {
        if (m_pArgument)
            m_pArgument->EndCommand();
        else
            EndCommand();
    }
}

void RegisterEditObjectCommand()
{
    RegisterDrawingCommandClass(37657, &CreateDrawingCommand<CReg_EditObj>);
}
