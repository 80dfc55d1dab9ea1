/*
 * Lets a 2D command ask for a point, a displacement, a length with an angle or a list of points,
 * by click or by typing, while a rubber band follows the cursor. CPointArgument holds what the
 * classes share: the band's screen points, the flag telling whether it is on screen, and the menu
 * and focus handling. The derived classes fill the entry window in Prime, write through pointers
 * the caller supplies, which must outlive the argument, and end with FinishArgument. The band is
 * drawn by XOR, so its points must not change while it is shown: erase, move the points, draw
 * again is the order to keep.
 */
#include "2D/PointArguments.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CValueInputWnd2D.h"
#include "CommandIds.h"
#include "Menu.h"
#include "PlacementSize.h"
#include "View.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT kFinishEntry = 50002;
constexpr UINT kStepBackEntry = 50003;
constexpr UINT kArgumentMenu = 150;
constexpr UINT kCloseEntry = 50013;

// Compares the axes separately, to within 1e-6 in drawing coordinates. Append relies on it to
// refuse a step of no length.
bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

// The numbers 2 to 7 are the placement kinds that ComputePlacementSize understands. A command not
// listed gets no rubber band.
int KindOfCommand(int nCommandId)
{
    switch (nCommandId) {
    case 37604: case 37608: return 2;
    case 37605: case 37607: return 3;
    case 37606: case 37609: return 4;
    case 37610: return 5;
    case 37611: return 6;
    case 37612: return 7;
    case 37533: case 37540: return CPointArgument::kHorizontalGuide;
    case 37534: case 37541: return CPointArgument::kVerticalGuide;
    case 37535: case 37542: return CPointArgument::kCrossGuide;
    default: return CPointArgument::kNone;
    }
}

// Gives five points, the first repeated so that the polyline closes: (0, 0) and (4, 3) give (0,
// 0), (4, 0), (4, 3), (0, 3), (0, 0).
std::vector<POINT> RectangleOutline(POINT a, POINT b)
{
    return {a, {b.x, a.y}, b, {a.x, b.y}, a};
}

}  // namespace

// ---- shared

CPointArgument::CPointArgument(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption)
    : CComArgment(pObj, pOwner, nCommandId, nPromptId, nOption), m_rubberColour(g_cDr2dObj.m_display.rubber1)
{
    if (pObj) m_pView = pObj->m_pActiveView;
}

CPointArgument::~CPointArgument()
{
    EraseFeedback();
}

CDR2D_DisplayList* CPointArgument::List() const
{
    return m_pObj ? m_pObj->m_pActiveList : nullptr;
}

// Draws and erases alike: a second XOR of the same lines restores the pixels, so the flag simply
// flips. Without a list or a band kind nothing is drawn and the flag keeps its value.
void CPointArgument::DrawFeedback()
{
    CDR2D_DisplayList* pList = List();
    if (!pList || m_nRubberKind == kNone) return;
    XorFeedback(pList->GetFeedback());
    m_bRubberShown = !m_bRubberShown;
}

void CPointArgument::XorFeedback(CDR2D_Feedback& feedback)
{
    if (IsPlacement(m_nRubberKind)) {
        feedback.Xor(RectangleOutline(m_ptScrFrom, m_ptScrTo), m_rubberColour);
        // m_ptScrFrom is the upper right corner and m_ptScrTo the lower left one, so the margins
        // push this second frame outward: corners (300, 100) and (100, 200) with margins 30, 30,
        // 45, 45 give (330, 70) and (55, 245).
        feedback.Xor(RectangleOutline({m_ptScrFrom.x + m_rcInset[0], m_ptScrFrom.y - m_rcInset[1]},
                                      {m_ptScrTo.x - m_rcInset[2], m_ptScrTo.y + m_rcInset[3]}),
                     m_rubberColour);
        return;
    }
    if (m_nRubberKind == kRectangle)
        feedback.Xor(RectangleOutline(m_ptScrFrom, m_ptScrTo), m_rubberColour);
    else
        feedback.Xor({m_ptScrFrom, m_ptScrTo}, m_rubberColour);
    // A cross guide is two lines: the branch above drew the horizontal one, and this adds the
    // vertical one.
    if (m_nRubberKind == kCrossGuide) feedback.Xor({m_ptScrFrom2, m_ptScrTo2}, m_rubberColour);
}

void CPointArgument::EraseFeedback()
{
    if (m_bRubberShown) DrawFeedback();
}

void CPointArgument::ComputePlacementSize()
{
    // Cleared first, so that without a 2D document or a list the rectangle shrinks to the cursor
    // instead of keeping an old size.
    m_nPlaceWidth = m_nPlaceHeight = 0;
    auto* pDoc = m_pView ? dynamic_cast<CDr2dDoc*>(m_pView->GetDocument()) : nullptr;
    const CDR2D_DisplayList* pList = List();
    if (!pDoc || !pList) return;
    // The leading :: picks the free function; without it the name would find this method and its
    // empty parameter list.
    const PlacementSize size = ::ComputePlacementSize(m_nRubberKind, *pDoc, *pList);
    m_nPlaceWidth = size.width;
    m_nPlaceHeight = size.height;
    std::copy(size.margins, size.margins + 4, m_rcInset);
}

// Meant for the bodies of derived constructors, where the call to Prime already reaches the
// derived class; from CPointArgument's own constructor it would not. The result starts out as the
// base point, so it holds a defined value before anything is picked.
void CPointArgument::StartAtBase(const CDR2D_DisplayPoint& base, CDR2D_DisplayPoint* pResult, int nRubberKind)
{
    m_ptBase = base;
    *pResult = base;
    m_nRubberKind = nRubberKind;
    if (m_nRubberKind == kNone) return;
    Prime();
    PlaceAtBase(TRUE);
    DrawFeedback();
}

// Ties the band's start to the drawing point again after the view has changed. With bBoth the free
// end goes there too, which gives a band of no length until the mouse moves; otherwise the end
// stays where the cursor left it.
void CPointArgument::PlaceAtBase(BOOL bBoth)
{
    if (CDR2D_DisplayList* pList = List()) {
        m_ptScrFrom = pList->WorldToScreen(m_ptBase);
        if (bBoth) m_ptScrTo = m_ptScrFrom;
    }
}

// Answers 0 for no point, 1 for the free point under the cursor and 2 for a snapped one. When a
// snap is missed, pResult has already received the free point, so callers must go by the answer
// and not by the point.
int SnapClickToPoint(CDr2dObj* pObj, CView* pView, int x, int y, CDR2D_DisplayPoint* pResult,
                     CDR2D_Entity** ppSnapped)
{
    if (ppSnapped) *ppSnapped = nullptr;
    CDR2D_DisplayList* pList = pObj ? pObj->m_pActiveList : nullptr;
    if (!pList) return 0;
    pList->ScreenToWorld(x, y, pResult);
    const int mode = pObj->m_snap.mode;
    int answer = 1;
    // Bit 0 of the mode demands a snap: after a miss, mode 5 answers 0, while mode 4 falls back to
    // the free point and answers 1. A mode below 1 skips snapping altogether.
    if (mode >= 1) {
        double sheetWidth = 0, sheetHeight = 0;
        // Paper size times scale gives the sheet's size for the snap; it stays 0 by 0 when the
        // view has no 2D document.
        if (auto* pDoc = pView ? dynamic_cast<CDr2dDoc*>(pView->GetDocument()) : nullptr) {
            sheetWidth = pDoc->GetKernel().GetPaperWidth() * pDoc->GetKernel().GetScale();
            sheetHeight = pDoc->GetKernel().GetPaperHeight() * pDoc->GetKernel().GetScale();
        }
        CDR2D_DisplayPoint snapped;
        CDR2D_Entity* pOn = nullptr;
        if (pList->SnapPoint(x, y, mode, &snapped, sheetWidth, sheetHeight, &pOn)) {
            *pResult = snapped;
            if (ppSnapped) *ppSnapped = pOn;
            answer = 2;
        } else if (mode & 0x1) {
            answer = 0;   // no free points
        }
    }
    // A missed snap gets here as well, so it uses up the override too.
    if (pObj->m_bSnapOverride) pObj->EndSnapOverride();   // a one-shot choice lasts one click
    return answer;
}

BOOL CPointArgument::ClickToPoint(int x, int y, CDR2D_DisplayPoint* pResult)
{
    m_nClickX = x;
    m_nClickY = y;
    const int answer = SnapClickToPoint(m_pObj, m_pView, x, y, pResult, &m_pSnappedEntity);
    // A snapped point can lie away from the cursor, so a visible band is moved to end on it.
    // List() cannot be null here, because an answer of 2 needs the same active list.
    if (answer == 2) {
        m_ptPicked = *pResult;
        if (m_bRubberShown) {
            EraseFeedback();
            m_ptScrTo = List()->WorldToScreen(*pResult);
            DrawFeedback();
        }
    }
    return answer != 0;
}

void CPointArgument::StepBack()
{
    EraseFeedback();
    CComArgment::StepBack();
}

void CPointArgument::EndCommand()
{
    EraseFeedback();
    CComArgment::EndCommand();
}

void CPointArgument::AddMenuEntries(CMenu& menu) const
{
    // Entries go in at position 0, so the order of calls runs from bottom to top: the separator
    // first, then the text that lands above it.
    if (m_nOption) {
        menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, kStepBackEntry, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    }
}

void CPointArgument::OnRButtonUp(UINT, int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kArgumentMenu)) return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup) return;
    AddMenuEntries(*pPopup);
    // The mouse position is in client coordinates, whereas TrackPopupMenu expects screen
    // coordinates.
    POINT at{x, y};
    CWnd* pOwner = m_pObj ? m_pObj->m_pActiveView : nullptr;
    if (pOwner) pOwner->ClientToScreen(&at);
    // No TPM_RETURNCMD is given, so the choice reaches the owner window as a WM_COMMAND message
    // and not as a return value.
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, pOwner);
    menu.DestroyMenu();
}

void CPointArgument::OnMouseMove(UINT nFlags, int x, int y)
{
    // The owner hears of the move first, unless a derived constructor has cleared m_bOwnerMoves as
    // CArg_ExtPoint does.
    if (m_bOwnerMoves && m_pOwner) m_pOwner->OnMouseMove(nFlags, x, y);
    if (m_nRubberKind == kNone) return;
    EraseFeedback();
    // The guide lines take their length from this rectangle; it stays empty when the view has no
    // window.
    RECT client{0, 0, 0, 0};
    if (m_pView && m_pView->GetSafeHwnd()) m_pView->GetClientRect(&client);
    switch (m_nRubberKind) {
    case kHorizontalGuide:
        m_ptScrFrom = {0, y};
        m_ptScrTo = {client.right, y};
        break;
    case kVerticalGuide:
        m_ptScrFrom = {x, 0};
        m_ptScrTo = {x, client.bottom};
        break;
    case kCrossGuide:
        m_ptScrFrom = {0, y};
        m_ptScrTo = {client.right, y};
        m_ptScrFrom2 = {x, 0};
        m_ptScrTo2 = {x, client.bottom};
        break;
    default:
        // The rectangle stands with its lower left corner at the cursor, and screen y grows
        // downward: cursor (100, 200) with a size of 200 by 100 puts the upper right corner at
        // (300, 100).
        if (IsPlacement(m_nRubberKind)) m_ptScrFrom = {x + m_nPlaceWidth, y - m_nPlaceHeight};
        m_ptScrTo = {x, y};
        break;
    }
    DrawFeedback();
}

void CPointArgument::OnSuspend()
{
    EraseFeedback();
}

void CPointArgument::OnArgumentDone()
{
    CComArgment::OnArgumentDone();
    if (m_pOwner) m_pOwner->RestoreRubberBand();
}

void CPointArgument::OnActivateView(BOOL bActivate)
{
    // During keyboard entry changes of activation are ignored; OnInputBoxFocus draws the band
    // again once the entry ends.
    if (m_bKeyboardEntry) return;
    if (!bActivate) {
        EraseFeedback();
        if (m_pOwner) m_pOwner->OnActivateView(FALSE);
        return;
    }
    if (m_nRubberKind == kNone) {
        CComArgment::OnActivateView(TRUE);
        return;
    }
    // Zoom and position may have changed in the meantime, so what depends on them is worked out
    // anew: the pixel size of a placement, or the start of another kind above 0 that hangs on the
    // base point.
    if (IsPlacement(m_nRubberKind))
        ComputePlacementSize();
    else if (m_nRubberKind > 0)
        PlaceAtBase(FALSE);
    // DrawFeedback toggles, so calling it with the band already on screen would wipe it.
    if (!m_bRubberShown) DrawFeedback();
    if (m_pOwner) m_pOwner->OnActivateView(TRUE);
}

void CPointArgument::OnInputBoxFocus(BOOL bFocus)
{
    m_bKeyboardEntry = bFocus;
    if (!bFocus && m_nRubberKind != kNone && !m_bRubberShown) DrawFeedback();
}

void CPointArgument::RestoreRubberBand()
{
    if (m_nRubberKind != kNone && !m_bRubberShown) DrawFeedback();
    CComArgment::RestoreRubberBand();
}

void CPointArgument::ShowRubberBand()
{
    CComArgment::ShowRubberBand();
    if (m_nRubberKind == kNone) return;
    // The old band has to come off with its old points. Unlike on activation, the free end of a
    // band tied to the base then returns to the base as well.
    EraseFeedback();
    if (IsPlacement(m_nRubberKind))
        ComputePlacementSize();
    else if (m_nRubberKind > 0)
        PlaceAtBase(TRUE);
    DrawFeedback();
}

void CPointArgument::OnCharInput(int)
{
    // Set before Prime touches the entry window, so that OnActivateView ignores any change of
    // activation this brings about.
    m_bKeyboardEntry = 1;
    Prime();
}

int CPointArgument::DialogInput()
{
    m_bKeyboardEntry = 1;
    // An answer of 1 means that the owner's dialog supplied the input, and the argument is
    // finished. Another non-zero answer ends keyboard entry and is passed on as -1. With 0, which
    // also stands for having no owner, typing goes on in the entry window.
    const int answer = m_pOwner ? m_pOwner->DialogInput() : 0;
    if (answer == 1) {
        FinishArgument();
        return 1;
    }
    if (answer != 0) {
        m_bKeyboardEntry = 0;
        return -1;
    }
    Prime();
    g_wndValueInput2D.ShowEntry(FALSE);
    return 0;
}

void CPointArgument::FinishArgument()
{
    g_wndValueInput2D.SetPrompt(0);
    EraseFeedback();
    // Kept last: PopCommand takes this argument off the command object, so neither this method nor
    // its callers should touch members afterwards.
    if (m_pObj) m_pObj->PopCommand(TRUE);
}

// ---- point

CArg_Point::CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                       CDR2D_DisplayPoint* pResult, int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult)
{
    // The caller's point is an input too: its value on entry is what the entry window offers.
    m_ptBase = *pResult;
    m_nRubberKind = KindOfCommand(nCommandId);
    // Under size setting 2 a placement command asks for a plain point, without a rectangle.
    if (IsPlacement(m_nRubberKind) && g_cDr2dObj.m_exchange.size == 2) m_nRubberKind = kNone;
    if (IsPlacement(m_nRubberKind)) ComputePlacementSize();
    Prime();
    if (m_nRubberKind != kNone) DrawFeedback();   // at the origin until the first mouse move
}

CArg_Point::CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                       CDR2D_DisplayPoint* pResult, int nRubberKind, CDR2D_DisplayPoint base, int nOption)
    : CArg_Point(pObj, pOwner, nCommandId, nPromptId, pResult, nRubberKind, base, 0, nOption)
{
}

CArg_Point::CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                       CDR2D_DisplayPoint* pResult, int nRubberKind, CDR2D_DisplayPoint base, int bFinishOffered,
                       int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult),
      m_bFinishOffered(bFinishOffered)
{
    StartAtBase(base, pResult, nRubberKind);
}

void CArg_Point::Prime()
{
    g_wndValueInput2D.SetPrompt(UINT(m_nCurPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
    const CDR2D_DisplayList* pList = List();
    const double originX = pList ? pList->GetGridOriginX() : 0.0;
    const double originY = pList ? pList->GetGridOriginY() : 0.0;
    // A single coordinate is shown relative to the grid origin: y = 130 with the origin at 100
    // reads 30, and OnTypedEntry adds the 100 back.
    if (m_bYOnly) g_wndValueInput2D.SetValueText(m_ptBase.GetY() - originY);
    if (m_bXOnly) g_wndValueInput2D.SetValueText(m_ptBase.GetX() - originX);
}

void CArg_Point::AddMenuEntries(CMenu& menu) const
{
    // The base class inserts at the top afterwards, so its step back entry ends up above this one.
    if (m_bFinishOffered) {
        menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, kFinishEntry, "指定終了");
    }
    CPointArgument::AddMenuEntries(menu);
}

void CArg_Point::InputId(UINT nId)
{
    if (nId != kFinishEntry || !m_bFinishOffered) return;
    // Finishing from the menu picks no point; the flag must be set before the argument is popped,
    // so that this end can be told from a click.
    m_bFinishedEmpty = 1;
    FinishArgument();
}

void CArg_Point::OnLButtonDown(UINT, int x, int y)
{
    if (ClickToPoint(x, y, m_pResult)) FinishArgument();
}

void CArg_Point::OnTypedEntry()
{
    const CDR2D_DisplayList* pList = List();
    switch (g_wndValueInput2D.GetEntryKind()) {
    case 2: {
        double x = 0, y = 0;
        g_wndValueInput2D.GetPoint(&x, &y);
        *m_pResult = CDR2D_DisplayPoint(x, y);
        break;
    }
    case 1: {
        // One number is enough only when a single axis is asked for; the other coordinate then
        // keeps what *m_pResult holds. Otherwise the entry is ignored and the argument goes on
        // waiting.
        if (!m_bYOnly && !m_bXOnly) return;
        double v = 0;
        g_wndValueInput2D.GetValue(&v);
        if (m_bYOnly)
            *m_pResult = CDR2D_DisplayPoint(m_pResult->GetX(), v + (pList ? pList->GetGridOriginY() : 0.0));
        else
            *m_pResult = CDR2D_DisplayPoint(v + (pList ? pList->GetGridOriginX() : 0.0), m_pResult->GetY());
        break;
    }
    default: return;
    }
    FinishArgument();
}

// ---- displacement

CArg_RelPoint::CArg_RelPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                             CDR2D_DisplayPoint* pResult, CDR2D_DisplayPoint base, double dFactorX, double dFactorY,
                             int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult), m_dFactorX(dFactorX),
      m_dFactorY(dFactorY)
{
    if (pOwner) m_pWorkView = pOwner->m_pView;
    StartAtBase(base, pResult, kLine);
}

CArg_RelPoint::~CArg_RelPoint()
{
    if (m_pOwner) m_pOwner->OnSuspend();
}

void CArg_RelPoint::Prime()
{
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
    g_wndValueInput2D.SetValueText(0.0);
}

void CArg_RelPoint::OnLButtonDown(UINT, int x, int y)
{
    // The click goes into a local point, so a missed snap leaves the result alone. What is stored
    // is the offset from the base: base (10, 5) and click (25, 5) give (15, 0).
    CDR2D_DisplayPoint point;
    if (!ClickToPoint(x, y, &point)) return;
    *m_pResult = CDR2D_DisplayPoint(point.GetX() - m_ptBase.GetX(), point.GetY() - m_ptBase.GetY());
    FinishArgument();
}

void CArg_RelPoint::OnTypedEntry()
{
    switch (g_wndValueInput2D.GetEntryKind()) {
    case 2: {
        double x = 0, y = 0;
        g_wndValueInput2D.GetPoint(&x, &y);
        *m_pResult = CDR2D_DisplayPoint(x - m_ptBase.GetX(), y - m_ptBase.GetY());
        break;
    }
    case 1: {
        // A single number is a distance along a direction fixed by the caller: 10 with factors 0
        // and -1 gives (0, -10).
        double d = 0;
        g_wndValueInput2D.GetValue(&d);
        *m_pResult = CDR2D_DisplayPoint(d * m_dFactorX, d * m_dFactorY);
        break;
    }
    default: return;
    }
    FinishArgument();
}

// ---- transparent commands' point

CArg_ExtPoint::CArg_ExtPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                             CDR2D_DisplayPoint* pResult, int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult)
{
    m_rubberColour = g_cDr2dObj.m_display.rubber2;
    m_bOwnerMoves = FALSE;
    Prime();
}

CArg_ExtPoint::CArg_ExtPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                             CDR2D_DisplayPoint* pResult, int nRubberKind, CDR2D_DisplayPoint base, int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult)
{
    // The colour has to be set before StartAtBase draws the band, since an XOR with a different
    // colour would not erase it later.
    m_rubberColour = g_cDr2dObj.m_display.rubber2;
    m_bOwnerMoves = FALSE;
    // The caller's kind is translated, not passed on: 1 is a line, 2 a rectangle, and other
    // numbers, those of the placements included, give no band.
    StartAtBase(base, pResult, nRubberKind == 2 ? kRectangle : nRubberKind == 1 ? kLine : kNone);
}

void CArg_ExtPoint::Prime()
{
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
}

void CArg_ExtPoint::OnLButtonDown(UINT, int x, int y)
{
    m_nClickX = x;
    m_nClickY = y;
    // The click is taken where it falls, without SnapClickToPoint, so the snap mode has no say and
    // a one-shot override is left for the interrupted command.
    if (CDR2D_DisplayList* pList = List()) pList->ScreenToWorld(x, y, m_pResult);
    FinishArgument();
}

void CArg_ExtPoint::OnTypedEntry()
{
    if (g_wndValueInput2D.GetEntryKind() != 2) return;
    double x = 0, y = 0;
    g_wndValueInput2D.GetPoint(&x, &y);
    *m_pResult = CDR2D_DisplayPoint(x, y);
    FinishArgument();
}

// ---- a point or a length and an angle

CArg_ElipPoint::CArg_ElipPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                               CDR2D_DisplayPoint* pResult, double* pLength, double* pAngle, int* pTyped,
                               CDR2D_DisplayPoint base, int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pResult), m_pLength(pLength),
      m_pAngle(pAngle), m_pTyped(pTyped)
{
    *pTyped = 0;
    StartAtBase(base, pResult, kLine);
}

void CArg_ElipPoint::Prime()
{
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(0.0, 0.0);
}

void CArg_ElipPoint::OnLButtonDown(UINT, int x, int y)
{
    if (ClickToPoint(x, y, m_pResult)) FinishArgument();
}

void CArg_ElipPoint::OnTypedEntry()
{
    double length = 0, angle = 0;
    // A typed entry fills length and angle and leaves *m_pResult alone; *m_pTyped tells the caller
    // which form to read. An answer other than 2 keeps the argument open.
    if (g_wndValueInput2D.GetLengthAndAngle(&length, &angle) != 2) return;
    *m_pLength = length;
    *m_pAngle = angle;
    *m_pTyped = 1;
    FinishArgument();
}

// ---- point lists

CArg_Points::CArg_Points(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                         CDR2D_DisplayPointArray* pPoints, int bRubber, CDR2D_DisplayPoint base, int bCloseOffered,
                         int nOption)
    : CPointArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pPoints(pPoints),
      m_bCloseOffered(bCloseOffered), m_bRubber(bRubber)
{
    // A list that already holds points is continued from its last one; base counts only when the
    // list is empty.
    m_ptBase = pPoints->GetSize() ? pPoints->GetAt(pPoints->GetSize() - 1) : base;
    m_nRubberKind = bRubber ? kLine : kNone;
    if (!bRubber) return;
    PlaceScreenPoints();
    Prime();
    DrawFeedback();
}

void CArg_Points::PlaceScreenPoints()
{
    // Pixels hold good for one zoom and position only, so they are rebuilt from the drawing
    // points. An empty list contributes the base, which gives the band a start.
    m_arrScreen.clear();
    CDR2D_DisplayList* pList = List();
    if (!pList) return;
    for (int i = 0; i < m_pPoints->GetSize(); ++i) m_arrScreen.push_back(pList->WorldToScreen(m_pPoints->GetAt(i)));
    if (m_arrScreen.empty()) m_arrScreen.push_back(pList->WorldToScreen(m_ptBase));
    m_ptScrFrom = m_ptScrTo = m_arrScreen.back();
}

void CArg_Points::Prime()
{
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
}

void CArg_Points::AddMenuEntries(CMenu& menu) const
{
    const int count = m_pPoints->GetSize();
    // Finishing needs two points and closing needs three, since two points closed would only run
    // back over the same line.
    if (count > 1) {
        menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, kFinishEntry, "指定終了");
        if (count > 2 && m_bCloseOffered) {
            menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
            menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, kCloseEntry, "閉じる");
        }
    }
    // With two or more points StepBack removes just the last one, so the entry is offered even
    // when m_nOption is 0.
    if (m_nOption || count > 1) {
        menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, kStepBackEntry, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    }
}

void CArg_Points::XorFeedback(CDR2D_Feedback& feedback)
{
    if (m_arrScreen.empty()) return;
    // The picked chain and the moving segment are drawn separately, which lets OnMouseMove replace
    // the segment alone.
    if (m_arrScreen.size() > 1) feedback.Xor(m_arrScreen, m_rubberColour);
    feedback.Xor({m_ptScrFrom, m_ptScrTo}, m_rubberColour);
}

CDR2D_DisplayPoint CArg_Points::AxisParallel(const CDR2D_DisplayPoint& point) const
{
    const int count = m_pPoints->GetSize();
    if (m_nCommandId != ID_2D_AXIS_PARALLEL_POLYLINE || count == 0) return point;
    const CDR2D_DisplayPoint& last = m_pPoints->GetAt(count - 1);
    bool keepX;   // a vertical step
    if (count == 1) {
        // The first step follows the larger change: from (0, 0) a click at (3, 10) becomes (0,
        // 10). A tie counts as vertical.
        keepX = std::fabs(point.GetY() - last.GetY()) >= std::fabs(point.GetX() - last.GetX());
    } else {
        const CDR2D_DisplayPoint& before = m_pPoints->GetAt(count - 2);
        // Later steps alternate with the one before: after (0, 0) and (0, 10) the next step is
        // horizontal, so a click at (8, 2) becomes (8, 10).
        keepX = !(std::fabs(last.GetY() - before.GetY()) >= std::fabs(last.GetX() - before.GetX()));
    }
    return keepX ? CDR2D_DisplayPoint(last.GetX(), point.GetY()) : CDR2D_DisplayPoint(point.GetX(), last.GetY());
}

POINT CArg_Points::AxisParallelPixel(POINT cursor) const
{
    // Follows the same rule as AxisParallel, but in pixels. The two have to change together, or
    // the band would show a corner other than the one Append stores.
    if (m_nCommandId != ID_2D_AXIS_PARALLEL_POLYLINE || m_arrScreen.empty()) return cursor;
    const POINT last = m_arrScreen.back();
    bool keepX;
    if (m_arrScreen.size() == 1) {
        keepX = std::abs(cursor.y - last.y) >= std::abs(cursor.x - last.x);
    } else {
        const POINT before = m_arrScreen[m_arrScreen.size() - 2];
        keepX = !(std::abs(last.y - before.y) >= std::abs(last.x - before.x));
    }
    return keepX ? POINT{last.x, cursor.y} : POINT{cursor.x, last.y};
}

BOOL CArg_Points::Append(CDR2D_DisplayPoint point)
{
    if (SamePoint(point, m_ptBase)) return FALSE;
    if (m_pPoints->GetSize() >= 1) {
        point = AxisParallel(point);
        // Tested again because the move onto the axis can land on the base: after a vertical step
        // to (0, 10), a click at (0, 25) becomes (0, 10).
        if (SamePoint(point, m_ptBase)) return FALSE;
    }
    m_pPoints->Add(point);
    m_ptBase = point;
    return TRUE;
}

void CArg_Points::InputId(UINT nId)
{
    if (nId == kFinishEntry) {
        FinishArgument();
    } else if (nId == kCloseEntry && m_pPoints->GetSize() >= 3) {
        // Closing stores the first point once more at the end, so a triangle is held as four
        // points.
        m_pPoints->Add(m_pPoints->GetAt(0));
        FinishArgument();
    }
}

void CArg_Points::StepBack()
{
    EraseFeedback();
    // With one point or none, the step back concerns the argument as a whole and goes to the base
    // class; otherwise it drops the last point and the argument goes on.
    if (m_pPoints->GetSize() <= 1) {
        CComArgment::StepBack();
        return;
    }
    m_pPoints->RemoveLast();
    if (!m_arrScreen.empty()) m_arrScreen.pop_back();
    m_ptBase = m_pPoints->GetAt(m_pPoints->GetSize() - 1);
    if (!m_arrScreen.empty()) m_ptScrFrom = m_ptScrTo = m_arrScreen.back();
    DrawFeedback();
}

void CArg_Points::OnLButtonDown(UINT, int x, int y)
{
    CDR2D_DisplayPoint point;
    if (!ClickToPoint(x, y, &point)) return;
    // Noted before the erase clears the flag, so that a refused point brings the band back only if
    // it was visible.
    const BOOL shown = m_bRubberShown;
    EraseFeedback();
    if (!Append(point)) {
        if (shown) DrawFeedback();
        return;
    }
    CDR2D_DisplayList* pList = List();
    // Append works on its own copy, so in an axis-parallel chain the point really stored is
    // m_ptBase and not point.
    const POINT at = m_nCommandId == ID_2D_AXIS_PARALLEL_POLYLINE && pList ? pList->WorldToScreen(m_ptBase)
                                                                  : (pList ? pList->WorldToScreen(point) : POINT{x, y});
    m_ptScrFrom = m_ptScrTo = at;
    m_arrScreen.push_back(at);
    if (m_bRubber) DrawFeedback();
}

void CArg_Points::OnMouseMove(UINT nFlags, int x, int y)
{
    if (m_pOwner) m_pOwner->OnMouseMove(nFlags, x, y);
    CDR2D_DisplayList* pList = List();
    if (!m_bRubber || !pList || m_arrScreen.empty()) return;
    if (!m_bRubberShown) {
        m_ptScrTo = AxisParallelPixel(POINT{x, y});
        DrawFeedback();
        return;
    }
    CDR2D_Feedback& feedback = pList->GetFeedback();
    // Only the moving segment is taken off and drawn anew. The chain stays on screen, so
    // m_bRubberShown rightly remains set.
    feedback.Xor({m_ptScrFrom, m_ptScrTo}, m_rubberColour);
    m_ptScrTo = AxisParallelPixel(POINT{x, y});
    feedback.Xor({m_ptScrFrom, m_ptScrTo}, m_rubberColour);
}

void CArg_Points::OnActivateView(BOOL bActivate)
{
    if (m_bKeyboardEntry) return;
    if (!bActivate) {
        EraseFeedback();
        if (m_pOwner) m_pOwner->OnActivateView(FALSE);
        return;
    }
    if (!m_bRubber) return;
    PlaceScreenPoints();
    if (!m_bRubberShown) DrawFeedback();
    if (m_pOwner) m_pOwner->OnActivateView(TRUE);
}

void CArg_Points::ShowRubberBand()
{
    CComArgment::ShowRubberBand();
    if (!m_bRubber) return;
    EraseFeedback();
    PlaceScreenPoints();
    DrawFeedback();
}

void CArg_Points::OnTypedEntry()
{
    if (g_wndValueInput2D.GetEntryKind() != 2) return;
    double x = 0, y = 0;
    g_wndValueInput2D.GetPoint(&x, &y);
    const BOOL shown = m_bRubberShown;
    EraseFeedback();   // normally taken down already, when the view lost the focus to the window
    if (!Append(CDR2D_DisplayPoint(x, y))) {
        if (shown) DrawFeedback();
        return;
    }
    CDR2D_DisplayList* pList = List();
    // A typed point has no cursor pixel, so the new end is worked out from m_ptBase, which Append
    // has just set.
    m_ptScrTo = pList ? pList->WorldToScreen(m_ptBase) : m_ptScrTo;
    m_arrScreen.push_back(m_ptScrTo);
    m_ptScrFrom = m_ptScrTo;
    if (m_bRubber) DrawFeedback();
}
