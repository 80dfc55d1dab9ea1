/*
 * Runs two interactive commands that collect a level and plan outlines and send them to the kernel
 * as one line of command text. The shared base class takes each clicked or typed point, puts it
 * into m_outline and only then has it checked, so a bad point is taken out again. A closing point
 * calls the virtual CloseOutline: soil finishes with its single outline, while paving stores the
 * outline and waits for another. NextStep moves between the steps, and after Execute the arguments
 * are reset and the level is asked again.
 */
#include "OutlineCommands.h"

#include "framework/CommandHost.h"
#include "shell/CValueInputWnd.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgPavingStone.h"
#include "Formcore.h"
#include "KernelTolerance.h"
#include "framework/ElementRef.h"
#include "KitCore.h"
#include "KitCurves.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "OutlineCheck.h"
#include "shell/PanelSupport.h"
#include "CommandSettings.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kPointKind = 10;
constexpr int kPlanePointKind = 9;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPromptSoilLevel = 51089;
constexpr int kPromptPavingLevel = 51090;
constexpr int kPromptPatternStart = 51091;
constexpr UINT kInputFirst = 20504;
constexpr UINT kInputNext = 20508;
constexpr int kPromptFirst = 20604;
constexpr int kPromptNext = 20608;
constexpr int kCaptionClose = 23027;
constexpr int kCaptionFinish = 23028;
constexpr int kTypedPoint = 2;
// An input state of the outline argument, set when point entry is finished. It has the same value
// as kTangentSnap, which is a bit of the pick flags, so the two must not be mixed up.
constexpr int kAcceptedPick = 0x1000;
constexpr int kCurveSnaps = 0x110;
constexpr int kTangentSnap = 0x1000;
constexpr int kNormalSnap = 0x2000;

// Kit errors without a message of their own, and the 0 that OnKernelError passes when there is no
// document, end in the general message 22800.
int MessageFor(int number)
{
    switch (number) {
    case 2060: return 22905;
    case 2957: return 22319;
    case 3471: return 22940;
    case 3535: return 22992;
    default: return 22800;
    }
}

}  // namespace

COutlineCommand::COutlineCommand(int id) : CModelCommand(id) {}

std::vector<CCoord> COutlineCommand::OutlinePoints() const
{
    std::vector<CCoord> points;
    for (int i = 0; i < m_outline.GetPickCount(); ++i) points.push_back(m_outline.GetValue(i));
    return points;
}

// The point to check must already be the last one in m_outline; every result but accepted takes it
// out again. On closing, the repeated first point goes before CloseOutline runs, so a triangle
// clicked with four picks arrives there as three corners.
void COutlineCommand::CheckNewPoint()
{
    switch (CheckOutlinePoint(OutlinePoints(), ClosedOutlines(), ComparesInPlan())) {
    case OutlinePoint::dropped:
    case OutlinePoint::refused: m_outline.RemoveLast(); break;
    case OutlinePoint::closes:
        m_outline.RemoveLast();
        CloseOutline();
        break;
    case OutlinePoint::accepted: break;
    }
}

int COutlineCommand::OnLButtonDown(int x, int y)
{
    if (m_nStep != 1) return CModelCommand::OnLButtonDown(x, y);
    const int accepted = AcceptPick(x, y, 2);
    if (accepted == 1) {
        // The filter in force at the click is kept on the outline, where
        // CPavingStoneCommand::SnapCursor reads it to decide whether the cursor may be moved.
        if (CModelerAppServices* app = GetModelerAppServices()) m_outline.SetFlags(app->GetPickFilter(0));
        CheckNewPoint();
    }
    // The pick is reported as accepted even when the check has just removed its point.
    return accepted;
}

int COutlineCommand::OnParamInput(int code)
{
    if (m_nStep != 1 || code != 0) return CModelCommand::OnParamInput(code);
    if (g_wndValueInput.GetInputKind() != kTypedPoint) return 0;
    // The typed point goes into m_ptLast as well, because the next prompt offers that point and
    // the rubber band ends there.
    g_wndValueInput.GetPoint(&m_ptLast);
    m_outline.AddPoint(m_ptLast);
    CheckNewPoint();
    return 1;
}

void COutlineCommand::ShowOutlinePrompts()
{
    Activate();
    if (!m_outline.HasPicks()) {
        SetCurrentArgument(&m_outline);
        EnableSheet(0, 0);
        g_wndValueInput.SetPrompt(kInputFirst);
        ShowPrompt(kPromptFirst);
        return;
    }
    g_wndValueInput.SetPointText(m_ptLast, TRUE);
    g_wndValueInput.SetPrompt(kInputNext);
    ShowPrompt(kPromptNext);
}

void COutlineCommand::DrawFeedback(CModelerView* view, int show)
{
    if (m_nStep != 1 || !view || ViewFace(view)->GetDocument() != m_pDoc || !m_pDoc) {
        CModelCommand::DrawFeedback(view, show);
        return;
    }
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    // Snapping comes before any drawing because it may move m_ptLast, which is the free end of the
    // band drawn below.
    SnapCursor();
    for (const std::vector<CCoord>& outline : ClosedOutlines()) {
        CPolyline closed;
        for (const CCoord& point : outline) closed.AddPoint(point);
        list->DrawRubberBand(&closed, ViewFace(view)->GetViewport());
    }
    // The closed outlines are already drawn here, so they stay visible between two outlines, when
    // no point of the next one is set.
    if (!m_outline.HasPicks()) return;
    CPolyline band;
    for (const CCoord& point : OutlinePoints()) band.AddPoint(point);
    band.AddPoint(m_ptLast);
    list->DrawRubberBand(&band, ViewFace(view)->GetViewport());
}

void COutlineCommand::OnKernelError()
{
    MessageBeep(1);
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(UINT(MessageFor(number)), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

CSoilCommand::CSoilCommand(int id) : COutlineCommand(id)
{
    m_level.SetKind(kPointKind, 0, 0);
    m_outline.SetKind(kPointKind, 0, 1);
    m_nArgs = 2;
}

CPickArgument* CSoilCommand::GetArgument(int index)
{
    if (index == 0) return &m_level;
    if (index == 1) return &m_outline;
    return nullptr;
}

int CSoilCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(0, 0);
    ResetArguments();
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

int CSoilCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 10;
    return m_outline.GetPickCount() < 3 ? 11 : 30;
}

int CSoilCommand::GetExecuteCaption()
{
    return kCaptionClose;
}

int CSoilCommand::OnExecute()
{
    if (m_nStep != 1) return 1;
    if (m_outline.GetPickCount() < 3) return 0;
    // Marks the outline as finished, which needs at least three points; with fewer, the 0 above
    // leaves the state as it was.
    m_outline.SetInputState(kAcceptedPick);
    return 1;
}

void CSoilCommand::CloseOutline()
{
    // Closing by a click on the first point takes the same way as the execute event, instead of
    // calling Execute from inside the point check.
    HandleEvent(m_pView, kEventExecute, 0, 0, 0);
}

void CSoilCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CSoilCommand::NextStep(unsigned code)
{
    const int old = m_nStep;
    m_nStep = FindArgumentFor(code);
    // A level below the site is turned down by going back to step 0; a z of exactly 0 still
    // passes, since only values under -dbEps are caught.
    if (old == 0 && m_nStep == 1 && m_level.HasPicks() && m_level.GetValue(m_level.GetPickCount() - 1).z < -dbEps) {
        AfxMessageBox("敷地よりも高い位置を指示してください", MB_OK);
        m_nStep = 0;
    }
    // ResetArguments sets m_nStep to 0, so control falls into the block below and the level prompt
    // starts the next round.
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    if (m_nStep == 0) {
        Deactivate();
        SetCurrentArgument(&m_level);
        EnableSheet(1, 0);
        g_wndValueInput.SetPrompt(0);
        ShowPrompt(kPromptSoilLevel);
        return;
    }
    ShowOutlinePrompts();
    const std::vector<CCoord> points = OutlinePoints();
    const std::size_t n = points.size();
    // Drops a last point that repeats the one before it. Unlike the plan check of this command,
    // the comparison includes z.
    if (n >= 2 && std::fabs(points[n - 1].x - points[n - 2].x) <= dbEps &&
        std::fabs(points[n - 1].y - points[n - 2].y) <= dbEps && std::fabs(points[n - 1].z - points[n - 2].z) <= dbEps)
        m_outline.RemoveLast();
}

CString CSoilCommand::CommandText()
{
    // The operands stand before the operator that uses them: level, then outline, then $Soil3.
    CString level;
    CString outline;
    m_level.GetCommandText(level);
    m_outline.GetCommandText(outline);
    return level + outline + "$Soil3 #K{15} $SetBLayer";
}

int CSoilCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(CommandText(), 1);
}

CPavingStoneCommand::CPavingStoneCommand(int id) : COutlineCommand(id)
{
    m_level.SetKind(kPointKind, 0, 0);
    m_outline.SetKind(kPlanePointKind, 1, 1);
    m_start.SetKind(kPointKind, 0, 0);
    m_nArgs = 3;
    // The system's joint width is set before the settings are loaded, so that a stored width can
    // replace it; the other way round it would overwrite the stored one.
    m_dJoint1 = m_dJoint2 = g_cSystemSettings.m_dStoneJoint;
    CPavingStoneCommand::LoadSettings();
}

CPavingStoneCommand::~CPavingStoneCommand()
{
    CPavingStoneCommand::SaveSettings();
}

int CPavingStoneCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"nPattern", &m_nPattern}, {"nBase", &m_nBase}, {"nGroup", &m_nGroup},
                                   {"dWide", &m_dWide}, {"dDepth", &m_dDepth}, {"dHight", &m_dHight},
                                   {"nJoint", &m_nJoint}, {"dJoint1", &m_dJoint1}, {"dJoint2", &m_dJoint2}});
    return 1;
}

int CPavingStoneCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"nPattern", &m_nPattern}, {"nBase", &m_nBase}, {"nGroup", &m_nGroup},
                                    {"dWide", &m_dWide}, {"dDepth", &m_dDepth}, {"dHight", &m_dHight},
                                    {"nJoint", &m_nJoint}, {"dJoint1", &m_dJoint1}, {"dJoint2", &m_dJoint2}});
    return 1;
}

CPickArgument* CPavingStoneCommand::GetArgument(int index)
{
    if (index == 0) return &m_level;
    if (index == 1) return &m_outline;
    if (index == 2) return &m_start;
    return nullptr;
}

int CPavingStoneCommand::OnCommand()
{
    ResetArguments();
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

int CPavingStoneCommand::GetKind()
{
    return m_nStep == 1 ? 2 : 1;
}

int CPavingStoneCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 10;
    if (m_nStep == 2) return 18;
    if (!m_outline.HasPicks() && !m_closed.empty()) return 21;
    return m_outline.GetPickCount() < 3 ? 18 : 8;
}

int CPavingStoneCommand::GetExecuteCaption()
{
    // With no open points and at least one closed outline there is nothing left to close, so the
    // caption changes from closing to finishing.
    return !m_outline.HasPicks() && !m_closed.empty() ? kCaptionFinish : kCaptionClose;
}

void CPavingStoneCommand::SnapCursor()
{
    // Needs a previous outline point to draw the line from, a candidate under the cursor in list
    // 1, and at least one of the two kCurveSnaps bits; the tangent or normal bit alone does
    // nothing.
    if (!m_outline.HasPicks() || !(m_outline.GetFlags() & kCurveSnaps) || m_outline.GetPickCount(1) == 0) return;
    CElementRef candidate = m_outline.GetPick(0, 1);
    const CId& element = candidate.m_element;
    if (element.kind != kKindEdge && element.kind != kKindSeam) return;
    const CCoord last = m_outline.GetValue(m_outline.GetPickCount() - 1);
    const double from[3] = {last.x, last.y, last.z};
    double to[3] = {m_ptLast.x, m_ptLast.y, m_ptLast.z};
    dbCurve curve{};
    const bool edge = element.kind == kKindEdge;
    const int read = edge ? rbECurve(element.body, element.entity, &curve) : rbSCurve(element.body, element.entity, &curve);
    bool moved = false;
    if (m_outline.GetFlags() & kTangentSnap) {
        if (!read || !curve.data || (dbErrCode & 3) >= 2) {
            AfxMessageBox(edge ? "Error - rbECurve!" : "Error - rbSCurve!", MB_OK);
        } else if (fcPTline(from, &curve, to) == 1) {
            moved = true;
        } else {
            // No tangent from this point is an ordinary outcome, so the kernel's error code is
            // cleared before the perpendicular is tried or drawing goes on.
            dbErrCode = 0;
        }
    }
    // The perpendicular is tried only when the tangent snap is off or gave no point, so with both
    // on the tangent wins.
    if (!moved && (m_outline.GetFlags() & kNormalSnap) && read && curve.data) {
        if (fcPVline(from, &curve, to) == 1) moved = true;
        else dbErrCode = 0;
    }
    // The curve data read above belongs to this method and is freed on both outcomes, before the
    // early return.
    if (curve.data) cv_FreeCurve(&curve);
    if (!moved) return;
    m_ptLast = CCoord(to[0], to[1], to[2]);
    // The candidate pick gets the moved position too, so that it agrees with the point the band is
    // drawn to.
    candidate.m_position = m_ptLast;
    m_outline.SetPick(0, candidate, 1);
}

std::vector<std::vector<CCoord>> CPavingStoneCommand::ClosedOutlines() const
{
    std::vector<std::vector<CCoord>> outlines;
    for (const CPolyline& polyline : m_closed) {
        std::vector<CCoord> points;
        for (int i = 0; i < polyline.GetCount(); ++i) points.push_back(polyline.GetPoint(i));
        outlines.push_back(points);
    }
    return outlines;
}

// Moves the open outline into two parallel lists: the polyline for drawing and checking, the text
// for the kernel. They must grow and shrink together. The polyline repeats its first point, as
// CheckOutlinePoint expects, while the text is taken from the picks alone and has to be read
// before Reset empties them.
void CPavingStoneCommand::CloseOutline()
{
    if (m_outline.GetPickCount() < 3) return;
    CPolyline polyline;
    for (const CCoord& point : OutlinePoints()) polyline.AddPoint(point);
    polyline.AddPoint(m_outline.GetValue(0));
    CString text;
    m_outline.GetCommandText(text);
    m_closedTexts.push_back(text);
    m_closed.push_back(polyline);
    m_outline.Reset();
    m_outline.SetKind(kPlanePointKind, 1, 1);
}

// Closes the open outline but returns 0, so the command stays in the outline step; OnEnter is what
// ends it. With fewer than three points CloseOutline does nothing and only the prompt is shown
// again.
int CPavingStoneCommand::OnExecute()
{
    if (m_nStep != 1) return 1;
    CloseOutline();
    ShowOutlinePrompts();
    return 0;
}

// Enter has two meanings here: with open points it closes the outline, and with none open it
// accepts the closed ones. With neither, it returns 0 and nothing changes.
int CPavingStoneCommand::OnEnter()
{
    if (m_nStep != 1) return 1;
    if (m_outline.HasPicks()) return OnExecute();
    if (m_closed.empty()) return 0;
    m_outline.SetInputState(kAcceptedPick);
    return 1;
}

// Stepping back with no open points reopens the last closed outline. Its repeated first point is
// left out, so a triangle stored as four points returns as three and can be continued or closed
// again.
int CPavingStoneCommand::OnStepBack()
{
    if (m_nStep != 1 || m_outline.HasPicks() || m_closed.empty()) return CModelCommand::OnStepBack();
    const CPolyline last = m_closed.back();
    m_closed.pop_back();
    m_closedTexts.pop_back();
    for (int i = 0; i + 1 < last.GetCount(); ++i) m_outline.AddPoint(last.GetPoint(i));
    ShowOutlinePrompts();
    return 1;
}

void CPavingStoneCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
    m_closed.clear();
    m_closedTexts.clear();
}

bool CPavingStoneCommand::RunPanel()
{
    ShowPrompt(20843);
    CDlgPavingStone panel;
    panel.m_nPattern = m_nPattern;
    panel.m_nBase = m_nBase;
    panel.m_nGroup = m_nGroup;
    panel.m_nJoint = m_nJoint;
    // The two arrays pair each setting with its panel field by index, so their order must match.
    // Only the panel's copies are converted to the display unit, and a cancelled panel leaves the
    // members untouched.
    double* lengths[] = {&m_dWide, &m_dDepth, &m_dHight, &m_dJoint1, &m_dJoint2};
    double* shown[] = {&panel.m_dWide, &panel.m_dDepth, &panel.m_dHight, &panel.m_dJoint1, &panel.m_dJoint2};
    for (int i = 0; i < 5; ++i) {
        *shown[i] = *lengths[i];
        ToDisplayUnit(*shown[i]);
    }
    if (panel.DoModal() != IDOK) return false;
    m_nPattern = panel.m_nPattern;
    m_nBase = panel.m_nBase;
    m_nGroup = panel.m_nGroup;
    m_nJoint = panel.m_nJoint;
    for (int i = 0; i < 5; ++i) {
        *lengths[i] = *shown[i];
        FromDisplayUnit(*lengths[i]);
    }
    return true;
}

void CPavingStoneCommand::NextStep(unsigned code)
{
    const int old = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The panel stands between the outlines and the pattern start, and it also opens when a step
    // back lands on step 2. Cancelling returns to the outlines and clears their accepted state,
    // while the closed outlines are kept.
    if ((m_nStep == 2 && old == 1) || code == kEventStepBack) {
        if (m_nStep == 2 && !RunPanel()) {
            m_nStep = 1;
            m_outline.SetInputState(0);
        }
    }
    switch (m_nStep) {
    case 0:
        Deactivate();
        SetCurrentArgument(&m_level);
        EnableSheet(1, 0);
        ShowPrompt(kPromptPavingLevel);
        return;
    case 1: ShowOutlinePrompts(); return;
    case 2:
        SetCurrentArgument(&m_start);
        ShowPrompt(kPromptPatternStart);
        return;
    default:
        // Execute has to come first, because ResetArguments clears the closed outlines its command
        // text is built from.
        Execute();
        ResetArguments();
        Deactivate();
        SetCurrentArgument(&m_level);
        EnableSheet(1, 0);
        ShowPrompt(kPromptPavingLevel);
        return;
    }
}

CString CPavingStoneCommand::CommandText()
{
    CString outlines = "[ ";
    // Each outline's text is followed by its own polyline operators inside one pair of brackets,
    // so two outlines give "[ A ... B ... ] " in the order they were closed.
    for (const CString& text : m_closedTexts) outlines += text + " #m{1} $polylnX $E2S2 ";
    outlines += "] ";
    CString start;
    m_start.GetCommandText(start);
    // Only the height of the last level pick is used, and 0 stands in when there is none.
    const double level = m_level.HasPicks() ? m_level.GetValue(m_level.GetPickCount() - 1).z : 0.0;
    // The outline body made current takes a frame of its own, so going back to the frame it pushed leaves it
    // current: the frame current now is selected again, so that the stones of one group go into the current group
    // and not with the outline body, and that group stays current.
    return FormatString("$defbd $dup $getfrm2 #m{2} $F2h $deffrm3 $selfrm %s $exch $selfrm $pop #F{FID[%d]} $selfrm "
                        "$pop #W{%f} %s #m{%d} #m{%d} #W{%f} #W{%f} #W{%f} #m{%d} #W{%f} #W{%f} #m{%d} $PavingStone "
                        "$pop #m{0} $delbd",
                        outlines.c_str(), rbFCurrent(), level, (start + "$c2t ").c_str(), m_nPattern, m_nBase, m_dWide,
                        m_dDepth, m_dHight, m_nJoint, m_dJoint1, m_dJoint2, m_nGroup);
}

int CPavingStoneCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(CommandText(), 1);
}
