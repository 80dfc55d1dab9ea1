/*
 * Asks for a number while a 2D command runs: an angle, a radius, a whole or real number, or a list
 * of distances. CValueArgument looks after the feedback: it gets the outline from the derived
 * class through FeedbackOutline, keeps it in m_shown and erases by drawing that stored outline a
 * second time. The derived classes turn a click or a typed entry into the value, write it through
 * the caller's pointer, which must outlive the argument, and call FinishArgument. Input that
 * cannot be used returns early and leaves the argument waiting.
 */
#include "ValueArguments.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dObj.h"
#include "shell/CExprCalc.h"
#include "2D/CValueInputWnd2D.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "Screens.h"
#include "shell/SystemSettings.h"
#include "View.h"

#include <cmath>
#include <sstream>

namespace {

Geo2dPoint PointOf(const CDR2D_DisplayPoint& point)
{
    return Geo2dPoint {point.GetX(), point.GetY(), 0.0};
}

constexpr UINT kFinishEntry = 50002;
constexpr int kCircleSegments = 72;

std::vector<POINT> CircleOutline(POINT centre, int radius)
{
    std::vector<POINT> outline;
    // An empty outline makes DrawFeedback draw nothing and leave its flag clear.
    if (radius <= 0) return outline;
    // The end is inclusive: 73 points, 5 degrees apart, with the last on the first to close the
    // circle. The sine is subtracted because screen y grows downward, so at radius 100 step 18
    // lies 100 pixels above the centre.
    for (int i = 0; i <= kCircleSegments; ++i) {
        const double a = 2 * 3.141592653589793 * i / kCircleSegments;
        outline.push_back(POINT{centre.x + LONG(std::lround(radius * std::cos(a))),
                                centre.y - LONG(std::lround(radius * std::sin(a)))});
    }
    return outline;
}

}  // namespace

CValueArgument::~CValueArgument()
{
    // The stored outline is all the erase needs, so it still works here, where the derived part
    // and its FeedbackOutline are already gone.
    EraseFeedback();
}

CDR2D_DisplayList* CValueArgument::List() const
{
    return m_pObj ? m_pObj->m_pActiveList : nullptr;
}

void CValueArgument::DrawFeedback()
{
    CDR2D_DisplayList* pList = List();
    // A second call while the outline is on screen must do nothing, since another XOR would wipe
    // it.
    if (!pList || m_bRubberShown) return;
    m_shown = FeedbackOutline();
    if (m_shown.empty()) return;
    pList->GetFeedback().Xor(m_shown, g_cDr2dObj.m_display.rubber1);
    m_bRubberShown = 1;
}

void CValueArgument::EraseFeedback()
{
    if (!m_bRubberShown) return;
    // Uses the stored outline and not a fresh one, so the erase stays exact even if the band's
    // points have moved since it was drawn.
    if (CDR2D_DisplayList* pList = List()) pList->GetFeedback().Xor(m_shown, g_cDr2dObj.m_display.rubber1);
    m_shown.clear();
    m_bRubberShown = 0;
}

void CValueArgument::OnInputBoxFocus(BOOL bFocus)
{
    m_bKeyboardEntry = bFocus;
    if (!bFocus) DrawFeedback();
}

// The window is closed and the feedback taken away before the owner takes over.
void CValueArgument::FinishArgument()
{
    g_wndValueInput2D.SetPrompt(0);
    EraseFeedback();
    if (m_pObj) m_pObj->PopCommand(TRUE);
}

void CValueArgument::StepBack()
{
    EraseFeedback();
    CComArgment::StepBack();
}

void CValueArgument::EndCommand()
{
    EraseFeedback();
    CComArgment::EndCommand();
}

void CValueArgument::OnSuspend()
{
    EraseFeedback();
}

void CValueArgument::OnMouseMove(UINT nFlags, int x, int y)
{
    if (m_pOwner) m_pOwner->OnMouseMove(nFlags, x, y);
    if (!ShowsFeedback()) return;
    EraseFeedback();
    m_ptScrTo = FeedbackEnd(x, y);
    DrawFeedback();
}

void CValueArgument::OnArgumentDone()
{
    CComArgment::OnArgumentDone();
    if (m_pOwner) m_pOwner->RestoreRubberBand();
}

void CValueArgument::OnActivateView(BOOL bActivate)
{
    // Changes of activation during typing are left alone; OnInputBoxFocus restores the outline
    // when the entry ends.
    if (m_bKeyboardEntry) return;
    if (bActivate) {
        PlaceAtBase();
        DrawFeedback();
    } else {
        EraseFeedback();
    }
    CComArgment::OnActivateView(bActivate);
}

void CValueArgument::RestoreRubberBand()
{
    DrawFeedback();
    CComArgment::RestoreRubberBand();
}

void CValueArgument::ShowRubberBand()
{
    CComArgment::ShowRubberBand();
    EraseFeedback();
    PlaceAtBase();
    // The free end starts on the base, so a line has no length and a circle no radius until the
    // mouse moves.
    m_ptScrTo = m_ptScrFrom;
    DrawFeedback();
}

// ---- angle

CArg_Angle::CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle, int nOption)
    : CValueArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pAngle), m_dPreset(*pAngle)
{
    if (pOwner) m_pWorkView = pOwner->m_pView;
    Prime();
}

CArg_Angle::CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle,
                       CDR2D_DisplayPoint base, int nOption)
    : CArg_Angle(pObj, pOwner, nCommandId, nPromptId, pAngle, nOption)
{
    m_bRubber = 1;
    m_ptBase = base;
    PlaceAtBase();
    m_ptScrTo = m_ptScrFrom;
    // The delegated constructor ran Prime before m_ptBase was set, so the entry window is filled
    // again with the real base point.
    Prime();
}

void CArg_Angle::Prime() const
{
    g_wndValueInput2D.SetPrompt(UINT(m_nCurPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
    g_wndValueInput2D.SetAngleText(m_dPreset);
}

void CArg_Angle::OnCharInput(int)
{
    m_bKeyboardEntry = 1;
    Prime();
}

std::vector<POINT> CArg_Angle::FeedbackOutline() const
{
    if (!m_bRubber) return {};
    return {m_ptScrFrom, m_ptScrTo};
}

void CArg_Angle::PlaceAtBase()
{
    if (const CDR2D_DisplayList* pList = List(); pList && m_bRubber) m_ptScrFrom = pList->WorldToScreen(m_ptBase);
}

POINT CArg_Angle::FeedbackEnd(int x, int y) const
{
    // With m_bHorizontal the band stays level with the base, matching OnLButtonDown, which gives
    // the clicked point the base's y. The angle can then only point one way or the other along the
    // x axis.
    return POINT{x, m_bHorizontal ? m_ptScrFrom.y : y};
}

void CArg_Angle::OnLButtonDown(UINT, int x, int y)
{
    m_nClickX = x;
    m_nClickY = y;
    CDR2D_DisplayPoint clicked;
    if (!SnapClickToPoint(m_pObj, m_pView, x, y, &clicked, nullptr)) return;
    if (m_bHorizontal) clicked = CDR2D_DisplayPoint(clicked.GetX(), m_ptBase.GetY());
    const Geo2dPoint base = PointOf(m_ptBase);
    const Geo2dPoint point = PointOf(clicked);
    // A point on the base has no direction, so the click is ignored and the argument goes on
    // waiting.
    if (Geo2dSamePoint(&base, &point)) return;
    *m_pResult = Geo2dAngleOfLine(&base, &point);
    FinishArgument();
}

void CArg_Angle::InputId(UINT nId)
{
    if (nId != kFinishEntry || !m_bFinishOffered) return;
    m_bFinishedEmpty = 1;
    FinishArgument();
}

void CArg_Angle::OnTypedEntry()
{
    // Kind 1 is the angle itself; kind 2 is a point whose direction from the base gives the angle,
    // under the same rule against a point on the base.
    switch (g_wndValueInput2D.GetEntryKind()) {
    case 1: g_wndValueInput2D.GetAngle(m_pResult); break;
    case 2: {
        double x = 0, y = 0;
        g_wndValueInput2D.GetPoint(&x, &y);
        const Geo2dPoint base = PointOf(m_ptBase);
        const Geo2dPoint point {x, y, 0.0};
        if (Geo2dSamePoint(&base, &point)) return;
        *m_pResult = Geo2dAngleOfLine(&base, &point);
        break;
    }
    default: return;
    }
    FinishArgument();
}

// ---- radius

CArg_Radius::CArg_Radius(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pRadius,
                         CDR2D_DisplayPoint centre, int bAllowZero, int nOption, int bRubber)
    : CValueArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pRadius), m_dPreset(*pRadius),
      m_bAllowZero(bAllowZero), m_bRubber(bRubber), m_ptCentre(centre)
{
    PlaceAtBase();
    m_ptScrTo = m_ptScrFrom;
    Prime();
}

void CArg_Radius::Prime() const
{
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(m_ptCentre.GetX(), m_ptCentre.GetY());
    g_wndValueInput2D.SetValueText(m_dPreset);
}

void CArg_Radius::OnCharInput(int)
{
    m_bKeyboardEntry = 1;
    Prime();
}

std::vector<POINT> CArg_Radius::FeedbackOutline() const
{
    if (!m_bRubber) return {};
    const double dx = double(m_ptScrTo.x - m_ptScrFrom.x), dy = double(m_ptScrTo.y - m_ptScrFrom.y);
    // The radius is the cursor's distance from the centre, cut to whole pixels: an offset of 30
    // and 40 gives 50.
    return CircleOutline(m_ptScrFrom, int(std::sqrt(dx * dx + dy * dy)));
}

void CArg_Radius::PlaceAtBase()
{
    if (const CDR2D_DisplayList* pList = List(); pList && m_bRubber) m_ptScrFrom = pList->WorldToScreen(m_ptCentre);
}

void CArg_Radius::OnLButtonDown(UINT, int x, int y)
{
    m_nClickX = x;
    m_nClickY = y;
    CDR2D_DisplayPoint clicked;
    if (!SnapClickToPoint(m_pObj, m_pView, x, y, &clicked, nullptr)) return;
    const Geo2dPoint centre = PointOf(m_ptCentre);
    const Geo2dPoint point = PointOf(clicked);
    // A click on the centre would give a radius of zero, which passes only with m_bAllowZero.
    if (!m_bAllowZero && Geo2dSamePoint(&centre, &point)) return;
    *m_pResult = Geo2dDistance(&centre, &point);
    FinishArgument();
}

void CArg_Radius::OnTypedEntry()
{
    double radius = 0.0;
    switch (g_wndValueInput2D.GetEntryKind()) {
    case 1: g_wndValueInput2D.GetValue(&radius); break;
    case 2: {
        double x = 0, y = 0;
        g_wndValueInput2D.GetPoint(&x, &y);
        const Geo2dPoint centre = PointOf(m_ptCentre);
        const Geo2dPoint point {x, y, 0.0};
        radius = Geo2dDistance(&centre, &point);
        break;
    }
    default: return;
    }
    // Checked on a local value, so a refused radius leaves *m_pResult untouched. Negative values
    // fail either way, and zero passes only with m_bAllowZero.
    const bool usable = m_bAllowZero ? radius >= 0.0 : radius > 1e-6;
    if (!usable) return;
    *m_pResult = radius;
    FinishArgument();
}

// ---- whole and real numbers

CArg_Integer::CArg_Integer(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int* pInteger,
                           int nOption)
    : CValueArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pInteger)
{
    // OnCharInput is borrowed to fill the entry window, but it also marks keyboard entry as begun;
    // the flag is cleared again because nothing has been typed yet.
    OnCharInput(0);
    m_bKeyboardEntry = 0;
}

void CArg_Integer::OnCharInput(int)
{
    m_bKeyboardEntry = 1;
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    // The caller's variable is read as the preset, so it has to hold a value before the argument
    // is created.
    g_wndValueInput2D.SetIntegerText(*m_pResult);
}

void CArg_Integer::OnTypedEntry()
{
    if (g_wndValueInput2D.GetEntryKind() != 1) return;
    int n = 0;
    // Read into a local first: if no integer can be had, the preset survives and the argument
    // stays open.
    if (!g_wndValueInput2D.GetInteger(&n)) return;
    *m_pResult = n;
    FinishArgument();
}

CArg_Double::CArg_Double(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pValue, int nOption)
    : CValueArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_pResult(pValue)
{
    OnCharInput(0);
    m_bKeyboardEntry = 0;
}

void CArg_Double::OnCharInput(int)
{
    m_bKeyboardEntry = 1;
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetValueText(*m_pResult);
}

void CArg_Double::OnTypedEntry()
{
    if (g_wndValueInput2D.GetEntryKind() != 1) return;
    g_wndValueInput2D.GetValue(m_pResult);
    FinishArgument();
}


// ---- a list of distances

CArg_DoubleArray::CArg_DoubleArray(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                                   CDR2D_DisplayPoint* pPoint, std::vector<double>* pValues, int* pTyped,
                                   CDR2D_DisplayPoint base, int nRubberKind, int nOption)
    : CValueArgument(pObj, pOwner, nCommandId, nPromptId, nOption), m_nRubberKind(nRubberKind), m_ptBase(base),
      m_pResultPoint(pPoint), m_pValues(pValues), m_pTypedFlag(pTyped)
{
    if (pOwner) m_pWorkView = pOwner->m_pView;
    *m_pResultPoint = base;
    // Swapping with a temporary releases the old storage as well, which clear() does not promise.
    std::vector<double>().swap(*m_pValues);
    *m_pTypedFlag = 0;
    OnCharInput(0);
    m_bKeyboardEntry = 0;
}

void CArg_DoubleArray::OnCharInput(int)
{
    m_bKeyboardEntry = 1;
    g_wndValueInput2D.SetPrompt(UINT(m_nPromptId));
    g_wndValueInput2D.SetPointText(m_ptBase.GetX(), m_ptBase.GetY());
}

// Gives the sign for typed distances from the side of m_dRefAngle on which the cursor lies. As a
// side effect *m_pResultPoint receives the cursor's drawing position, or the base when the cursor
// cannot be read.
double CArg_DoubleArray::CursorSide()
{
    *m_pResultPoint = m_ptBase;
    const CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    CView* pView = m_pObj ? m_pObj->m_pActiveView : nullptr;
    POINT cursor {0, 0};
    if (pList && pView && GetCursorPos(&cursor)) {
        pView->ScreenToClient(&cursor);
        pList->ScreenToWorld(int(cursor.x), int(cursor.y), m_pResultPoint);
    }
    double a = Geo2dAngleOfDisplayPoints(m_ptBase, *m_pResultPoint);
    // Brings the difference above zero: with a reference of 3 and an angle of 2, a becomes about
    // 8.28 and the difference 5.28 exceeds half a turn, giving -1. Without the added turn the
    // difference of -1 would give +1.
    if (a < m_dRefAngle) a += 2 * 3.141592653589793;
    return a - m_dRefAngle > 3.141592653589793 ? -1.0 : 1.0;
}

void CArg_DoubleArray::OnTypedEntry()
{
    const int kind = g_wndValueInput2D.GetEntryKind();
    // A typed point acts like a picked one: its distance from the base is stored without a sign,
    // and *m_pTypedFlag stays 0.
    if (kind == 2) {
        double x = 0, y = 0;
        g_wndValueInput2D.GetPoint(&x, &y);
        m_pResultPoint->Set(x, y);
        const double d = Geo2dDistanceDisplayPoints(m_ptBase, *m_pResultPoint);
        m_pValues->push_back(d);
        g_wndValueInput2D.SetValueText(d);
        FinishArgument();
        return;
    }
    if (kind == 1) {
        double v = 0;
        g_wndValueInput2D.GetValue(&v);
        g_wndValueInput2D.SetValueText(v);
        // The number gives the size and the cursor the side: 5 typed with the cursor on the
        // negative side stores -5.
        m_pValues->push_back(v * CursorSide());
        *m_pTypedFlag = 1;
        FinishArgument();
        return;
    }
    const CString text = g_wndValueInput2D.GetEntryText();
    // What remains is a list such as 10;20;30. Text without a semicolon is ignored and the
    // argument stays open.
    if (text.IsEmpty() || text.Find(';') < 0) return;
    // Taken once before the loop, so that the whole list falls on one side even if the cursor
    // moves.
    const double sign = CursorSide();
    double base = 0.0;
    g_wndValueInput2D.GetValue(&base);
    const bool relative = g_cSystemSettings.m_nEntryMode != 0;
    std::istringstream pieces(text);
    std::string piece;
    double last = 0.0;
    CExprCalc calc;
    while (std::getline(pieces, piece, ';')) {
        double value = 0.0;
        // Empty pieces, as in 10;;20, and pieces that do not evaluate are skipped without spoiling
        // the rest.
        if (piece.empty() || calc.Evaluate(piece.c_str(), &value, nullptr) != 1) continue;
        g_cDr2dObj.UnitToMillimetre(value);
        // The same base is added to each piece, not a running sum: with a base of 100, pieces of
        // 10 and 20 millimetres give 110 and 120.
        if (relative) value += base;
        last = value;
        m_pValues->push_back(value * sign);
    }
    g_wndValueInput2D.SetValueText(last);
    if (m_pValues->empty()) return;
    *m_pTypedFlag = 1;
    FinishArgument();
}
