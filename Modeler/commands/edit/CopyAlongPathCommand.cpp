#include "CopyAlongPathCommand.h"

#include "panels/DlgCopyAlongPath.h"
#include "FramePoint.h"
#include "shell/HistoryBranch.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptStart = 20604;
constexpr int kPromptEnd = 20605;
constexpr int kPromptBase = 20607;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;
constexpr int kSeparateCaption = 23025;

CCoord Minus(const CCoord& a, const CCoord& b)
{
    return CCoord(a.x - b.x, a.y - b.y, a.z - b.z);
}

CCoord Scaled(const CCoord& v, double k)
{
    return CCoord(v.x * k, v.y * k, v.z * k);
}

double Length(const CCoord& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

CCoord Cross(const CCoord& a, const CCoord& b)
{
    return CCoord(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

CCoord Unit(const CCoord& v)
{
    const double length = Length(v);
    return length > dbEps ? Scaled(v, 1.0 / length) : v;
}

}  // namespace

CCopyAlongPathCommand::CCopyAlongPathCommand(int id) : CModelCommand(id)
{
    CCopyAlongPathCommand::LoadSettings();
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup;
}

CCopyAlongPathCommand::~CCopyAlongPathCommand()
{
    SaveSettings();
}

int CCopyAlongPathCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nDivideNum = 2;
    m_bBothEnds = m_bFitInSide = m_bFitOutSide = 0;
    m_dOffsetS = m_dOffsetE = 0.0;
    registry.ReadInt(key, "DivideNum", &m_nDivideNum);
    registry.ReadInt(key, "BothEnds", &m_bBothEnds);
    registry.ReadInt(key, "FitInSide", &m_bFitInSide);
    registry.ReadInt(key, "FitOutSide", &m_bFitOutSide);
    registry.ReadDouble(key, "OffsetS", &m_dOffsetS);
    registry.ReadDouble(key, "OffsetE", &m_dOffsetE);
    return 1;
}

int CCopyAlongPathCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "DivideNum", m_nDivideNum);
    registry.WriteInt(key, "BothEnds", m_bBothEnds);
    registry.WriteInt(key, "FitInSide", m_bFitInSide);
    registry.WriteInt(key, "FitOutSide", m_bFitOutSide);
    registry.WriteDouble(key, "OffsetS", m_dOffsetS);
    registry.WriteDouble(key, "OffsetE", m_dOffsetE);
    return 1;
}

CPickArgument* CCopyAlongPathCommand::GetArgument(int index)
{
    return index >= 0 && index < 4 ? &m_args[index] : nullptr;
}

int CCopyAlongPathCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(3, 2);
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    for (int i = 1; i < 4; ++i) m_args[i].SetKind(10, 0, 0);
    SetArgumentCount(4);
    if (m_pSheet) {
        m_pSheet->AddPages(kPointPage, kPointCaption);
        m_pSheet->SelectPage(m_nPageWord);
    }
    ResetArguments();
    ShowStepPrompt();
    return 1;
}

int CCopyAlongPathCommand::OnDocumentChanged(int mode)
{
    m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, 0);
    ResetArguments();
    return 1;
}

int CCopyAlongPathCommand::GetContextMenuRow()
{
    if (PicksBodies()) return m_nStep == 0 ? 4 : 11;
    return m_nStep == 0 ? 7 : 30;
}

int CCopyAlongPathCommand::GetExecuteCaption()
{
    return kSeparateCaption;
}

int CCopyAlongPathCommand::GetExecuteCheck()
{
    return m_bSeparate;
}

int CCopyAlongPathCommand::OnExecute()
{
    m_bSeparate = m_bSeparate ? 0 : 1;
    return 1;
}

int CCopyAlongPathCommand::OnParamInput(int code)
{
    if (code != kPointPage) return 0;
    const int result = CModelCommand::OnParamInput(code);
    m_nPageWord = 0;
    return result;
}

void CCopyAlongPathCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& argument : m_args) argument.Reset();
    m_pElementDoc = nullptr;
    m_nElementModel = 0;
    m_pPathDoc = nullptr;
    m_nPathModel = 0;
    m_nStep = 0;
}

void CCopyAlongPathCommand::ShowStepPrompt()
{
    switch (m_nStep) {
    case 0:
        Deactivate();
        SetCurrentArgument(&m_args[0]);
        ShowPrompt(PicksBodies() ? 20785 : 20786);
        break;
    case 1:
        Deactivate();
        SetCurrentArgument(&m_args[1]);
        ShowPrompt(kPromptStart);
        if (m_pSheet) m_pSheet->SelectPage(m_nPageWord);
        break;
    case 2:
        Activate();
        SetCurrentArgument(&m_args[2]);
        ShowPrompt(kPromptEnd);
        if (m_pSheet) m_pSheet->SelectPage(m_nPageWord);
        break;
    case 3:
        Deactivate();
        SetCurrentArgument(&m_args[3]);
        if (m_bBasePoint) {
            ShowPrompt(kPromptBase);
            if (m_pSheet) m_pSheet->SelectPage(m_nPageWord);
        } else {
            // The base point comes from the element's box: the step ends without a pick.
            m_args[3].SetInputState(kInputClicked);
            PostFinishList();
        }
        break;
    default: break;
    }
}

bool CCopyAlongPathCommand::RunPanel()
{
    ShowPrompt(kPromptPanel);
    CDlgCopyAlongPath panel;
    panel.m_nDivideNum = m_nDivideNum;
    panel.m_bBothEnds = m_bBothEnds;
    panel.m_bFitInSide = m_bFitInSide;
    panel.m_bFitOutSide = m_bFitOutSide;
    panel.m_bBasePoint = m_bBasePoint;
    panel.m_dOffsetS = m_dOffsetS;
    panel.m_dOffsetE = m_dOffsetE;
    g_cSystemSettings.ToDisplayUnit(panel.m_dOffsetS);
    g_cSystemSettings.ToDisplayUnit(panel.m_dOffsetE);
    if (panel.DoModal() != IDOK) return false;
    m_nDivideNum = panel.m_nDivideNum;
    m_bBothEnds = panel.m_bBothEnds;
    m_bFitInSide = panel.m_bFitInSide;
    m_bFitOutSide = panel.m_bFitOutSide;
    m_bBasePoint = panel.m_bBasePoint;
    m_dOffsetS = panel.m_dOffsetS;
    m_dOffsetE = panel.m_dOffsetE;
    g_cSystemSettings.FromDisplayUnit(m_dOffsetS);
    g_cSystemSettings.FromDisplayUnit(m_dOffsetE);
    return true;
}

void CCopyAlongPathCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1) {
        m_pElementDoc = m_pDoc;
        m_nElementModel = rbMCurrent();
    }
    if (m_nStep == 3 && previous == 2) {
        m_pPathDoc = m_pDoc;
        m_nPathModel = rbMCurrent();
        if (Length(Minus(m_args[2].GetValue(0), m_args[1].GetValue(0))) <= dbEps) {
            // Both ends on one point give no path: the end point is asked again.
            MessageBeep(MB_ICONEXCLAMATION);
            m_args[2].ClearTempDisplay();
            m_args[2].RemoveLast();
            m_args[2].SetInputState(0);
            m_nStep = 2;
        } else if (!RunPanel()) {
            m_args[2].ClearTempDisplay();
            m_args[2].RemoveLast();
            m_args[2].SetInputState(0);
            m_nStep = 2;
        }
    }
    if (m_nStep >= 4) {
        Execute();
        ResetArguments();
    }
    ShowStepPrompt();
}

std::vector<CCoord> CCopyAlongPathCommand::CopyMoves(const CCoord& start, const CCoord& end, const CCoord& base,
                                                     double min, double max) const
{
    std::vector<CCoord> moves;
    CCoord p0 = start;
    CCoord p1 = end;
    const CCoord along = Minus(p1, p0);
    if (Length(along) <= dbEps || m_nDivideNum < 1) return moves;
    const CCoord k = Unit(along);
    if (std::fabs(m_dOffsetS) > dbEps) p0 = p0.Plus(Scaled(k, m_dOffsetS));
    if (std::fabs(m_dOffsetE) > dbEps) p1 = Minus(p1, Scaled(k, m_dOffsetE));
    if (!m_bBothEnds || m_bFitOutSide) {
        p0 = Minus(p0, Scaled(k, max));
        p1 = Minus(p1, Scaled(k, min));
    } else if (m_bFitInSide) {
        p0 = Minus(p0, Scaled(k, min));
        p1 = Minus(p1, Scaled(k, max));
    }
    const CCoord d = Minus(p1, p0);
    const int first = m_bBothEnds ? 0 : 1;
    const int last = m_bBothEnds ? m_nDivideNum - 1 : m_nDivideNum;
    const int divisor = m_bBothEnds ? m_nDivideNum - 1 : m_nDivideNum + 1;
    for (int i = first; i <= last; ++i) {
        const double t = divisor > 0 ? double(i) / divisor : 0.0;
        moves.push_back(Minus(p0.Plus(Scaled(d, t)), base));
    }
    return moves;
}

CString CCopyAlongPathCommand::PathFrameText(const CCoord& base, const CCoord& direction)
{
    const CCoord k = Unit(direction);
    // Any axis across the path will do for the frame's normal; the one nearest upright unless the path is.
    CCoord v = std::fabs(k.z) > dbEps ? CCoord(-k.x, -k.y, k.z) : CCoord(0, k.x, -k.y);
    if (Length(Cross(k, v)) <= dbEps) v = std::fabs(k.x) < 0.9 ? CCoord(1, 0, 0) : CCoord(0, 1, 0);
    const CCoord x = Unit(Cross(k, v));
    return FormatString("#h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]} $deffrm2 $selfrm $pop",
                        base.x, base.y, base.z, x.x, x.y, x.z, k.x, k.y, k.z);
}

bool CCopyAlongPathCommand::BoxBasePoint(ICommandDocument& document, const CId& element, CCoord& base)
{
    std::array<CCoord, 8> corners;
    const int found = PicksBodies() ? GetBodyStoneBoxCorners(document, element.body, corners, 1)
                                    : GetShellStoneBoxCorners(document, element.body, element.entity, corners, 1);
    if (!found) return false;
    base = CCoord((corners[0].x + corners[1].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z);
    return true;
}

bool CCopyAlongPathCommand::MeasureAlongPath(ICommandDocument& document, const CId& element, const CCoord& base,
                                             const CCoord& direction, double& min, double& max)
{
    // The base and the path are in the current frame's coordinates, as the plane literal is read.
    void* before = trGetCurrentNode();
    const CString frame = PathFrameText(base, direction);
    if (!SendCommandText(frame, 1)) {
        // A frame that was not made added no step: nothing is taken back.
        RollBackAfter(&document, before);
        return false;
    }
    const CId query(PicksBodies() ? kKindBody : kKindShell, element.model, element.body,
                    PicksBodies() ? 0 : element.entity, 0);
    double box[6] = {};
    // In the path frame's coordinates.
    const bool measured = document.QueryModelGeometry(query, box, 0) != 0;
    RollBackAfter(&document, before);
    min = box[0];
    max = box[3];
    return measured;
}

CString CCopyAlongPathCommand::CopyText(const CString& element, const CCoord& t) const
{
    const CString move = FormatString("#v{Coord[%f,%f,%f]}", t.x, t.y, t.z);
    // A body's copy is a new body moved by the vector, its placement with it.
    if (PicksBodies())
        return "$PUNEWCURBD " + element + " $CPYBD $getbd3 " + move + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix $pop $POCURBD";
    return element + move + " $cpyshl " + move + " #m{1} $MovSMatrix1";
}

bool CCopyAlongPathCommand::SendCopies(ICommandDocument& document, const CId& element, const CString& elementText,
                                       const CCoord& base)
{
    const CCoord p0 = m_args[1].GetValue(0);
    const CCoord p1 = m_args[2].GetValue(0);
    double min = 0.0;
    double max = 0.0;
    if (NeedsExtent() && !MeasureAlongPath(document, element, base, Minus(p1, p0), min, max)) return false;
    const std::vector<CCoord> moves = CopyMoves(p0, p1, base, min, max);
    if (moves.empty()) return false;
    const int frame = rbFCurrent();
    const bool separate = !PicksBodies() && m_bSeparate;
    bool ok = true;
    if (separate)
        ok = SendCommandText(FormatString("#B{BID[%d]} $getfrm2 #m{2} $F2h $deffrm3 $selfrm ", element.body), 1) != 0;
    for (std::size_t i = 0; ok && i < moves.size(); ++i) ok = SendCommandText(CopyText(elementText, moves[i]), 1) != 0;
    if (ok && separate) ok = SendCommandText(FormatString("#F{FID[%d]} $selfrm $delfrm", frame), 1) != 0;
    return ok;
}

bool CCopyAlongPathCommand::CopyAcross()
{
    ICommandDocument* source = DocumentFace(m_pElementDoc);
    ICommandDocument* target = DocumentFace(m_pPathDoc);
    const CId pick = m_args[0].GetPickedId(0);
    source->SelectModel(m_nElementModel);
    void* sourceBefore = trGetCurrentNode();
    const int sourceFrame = rbFCurrent();
    int bodyFrame = sourceFrame;
    if (pick.body != rbBCurrent()) rbBFirstFrame(pick.body, &bodyFrame);
    // The carried body keeps its place in its frame, which becomes the path model's current frame: a picked base
    // point goes with it.
    CCoord base = m_args[3].GetValue(0);
    if (m_bBasePoint) base = PointInFrame(m_nElementModel, sourceFrame, bodyFrame, base);
    target->SelectModel(m_nPathModel);
    void* targetBefore = trGetCurrentNode();
    const std::vector<int> bodies = LiveBodyNumbers();
    const int frame = rbFCurrent();
    // Shell copies join the path model's current body or, separate or without one, stay in the carried body
    // without its own shells.
    const bool shells = !PicksBodies();
    const int separate = m_bSeparate;
    if (shells && rbBCurrent() == 0) m_bSeparate = 1;
    bool ok = SendCommandText(FormatString("$strdrg #F{FID[%d,%d]} $import1 $enddrg $adapt1 #F{FID[%d,%d]} $posbd1 "
                                           "#F{FID[%d,%d]} #F{FID[%d,%d]} $MovBPlane $pop",
                                           m_nElementModel, bodyFrame, m_nPathModel, frame, m_nElementModel,
                                           bodyFrame, m_nPathModel, frame),
                              1) != 0;
    int carried = 0;
    for (int body : ok ? LiveBodyNumbers() : std::vector<int>())
        if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) carried = body;
    ok = ok && carried > 0;
    std::vector<int> carriedShells;
    if (ok) {
        int count = 0;
        int* numbers = rbBShell(carried, &count);
        carriedShells.assign(numbers, numbers + count);
        db_Free(numbers);
    }
    // The carried body keeps the numbers of its shells.
    const CId element(shells ? kKindShell : kKindBody, m_nPathModel, carried, shells ? pick.entity : 0, 0);
    const CString elementText = shells ? FormatString("#S{SH[%d,%d]} ", carried, pick.entity)
                                       : FormatString("#B{BID[%d]} ", carried);
    if (ok && shells) ok = SendCommandText(FormatString("#F{FID[%d]} $selfrm", frame), 1) != 0;
    ok = ok && (m_bBasePoint || BoxBasePoint(*target, element, base));
    ok = ok && SendCopies(*target, element, elementText, base);
    CString remove = FormatString("#B{BID[%d]} #m{0} $delbd", carried);
    if (shells && m_bSeparate) {
        remove = "[";
        for (int shell : carriedShells) remove += FormatString(" #S{SH[%d,%d]}", carried, shell);
        remove += " ] #m{0} $delshl";
    }
    ok = ok && SendCommandText(remove, 1) != 0;
    m_bSeparate = separate;
    source->SelectModel(m_nElementModel);
    if (ok) CompactAfter(source, sourceBefore, m_strName);
    else RollBackAfter(source, sourceBefore);
    target->SelectModel(m_nPathModel);
    if (ok) CompactAfter(target, targetBefore, m_strName);
    else RollBackAfter(target, targetBefore);
    source->UpdateMirror(0);
    target->UpdateMirror(0);
    return ok;
}

int CCopyAlongPathCommand::Execute()
{
    CModelerDoc* pathDocument = m_pPathDoc ? m_pPathDoc : m_pDoc;
    if (!pathDocument || !m_args[0].HasPicks()) return 0;
    // The copies are made in the path's document, whichever view gave the base point.
    m_pDoc = pathDocument;
    ICommandDocument* document = GetCommandDocument();
    const int autosave = g_cSystemSettings.m_nAutosaveValid;
    g_cSystemSettings.m_nAutosaveValid = 0;
    bool ok = false;
    if (m_pElementDoc && m_pPathDoc && PathInOtherModel()) {
        ok = CopyAcross();
    } else {
        void* before = trGetCurrentNode();
        const CId pick = m_args[0].GetPickedId(0);
        CString element;
        m_args[0].GetItemText(0, element);
        CCoord base = m_args[3].GetValue(0);
        ok = (m_bBasePoint || BoxBasePoint(*document, pick, base)) && SendCopies(*document, pick, element, base);
        if (ok) CompactAfter(document, before, m_strName);
        else RollBackAfter(document, before);
    }
    g_cSystemSettings.m_nAutosaveValid = autosave;
    document->AutoSaveAfterCommand();
    return ok ? 1 : 0;
}
