/*
 * Carries picked bodies or shells to a target, with an optional turn, through four arguments in
 * order: elements, axis, base point and target point. NextStep finds the step for the input,
 * EnterStep prompts for it, and past the last step Apply sends the kernel texts. Elements staying
 * in their model get one text each; shells crossing to another model are gathered, imported and
 * placed there. In both cases a success is compacted into one history step and a failure winds
 * back to the node noted beforehand. The drag preview runs the same kernel work on a trial target.
 */
#include "commands/DragCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgMoveRotate.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kPointPage = 257;
constexpr int kRelativePage = 261;
constexpr int kVectorPage = 259;
constexpr UINT kPointCaption = 20016;
constexpr UINT kVectorCaption = 20017;
constexpr int kPromptPanel = 20843;
constexpr int kPromptBodies = 20785;
constexpr int kPromptShells = 20786;
constexpr int kPromptMidFirst = 20601;
constexpr int kPromptMidSecond = 20602;
constexpr int kPromptAxisFirst = 20765;
constexpr int kPromptAxisTwoPoints = 20771;
constexpr int kPromptAxisSecondPoint = 20772;

// The axis sub-kind of each position, and whether the axis needs a pick without "Select Frame".
constexpr struct {
    int subKind;
    bool pickedAlways;
} kAxisOfPosition[] = {{1, false}, {2, false}, {3, false}, {0, true}, {6, true}, {7, true}};

}  // namespace

CDragCommand::CDragCommand(int id, int pickMask) : CModelCommand(id), m_nPickMask(pickMask)
{
    CDragCommand::LoadSettings();
}

CDragCommand::~CDragCommand()
{
    RemovePreview(m_pDoc);
    // Any derived part is already destroyed here, so the settings written are the ones this class
    // saves, not those of a derived override.
    CDragCommand::SaveSettings();
}

int CDragCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Shell Property page", &m_nSheetPage);
    // Each command starts unturned whatever was stored: the angle is zeroed here and the rotate
    // flag below, so RotationOn stays false until both are set again.
    m_dAngle = 0.0;
    registry.ReadInt(key, "Position", &m_nPosition);
    registry.ReadInt(key, "Reverse", &m_bReverse);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    registry.ReadInt(key, "bRotate", &m_bRotate);
    m_bRotate = 0;
    return 1;
}

int CDragCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Shell Property page", m_nSheetPage);
    registry.WriteDouble(key, "Angle", m_dAngle);
    registry.WriteInt(key, "Position", m_nPosition);
    registry.WriteInt(key, "Reverse", m_bReverse);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    registry.WriteInt(key, "bRotate", m_bRotate);
    return 1;
}

CPickArgument* CDragCommand::GetArgument(int index)
{
    return index >= 0 && index < 4 ? &m_args[index] : nullptr;
}

int CDragCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    // The pick mode is set before OnDocumentChanged, which receives the mode then in force, or 2
    // without an application object.
    if (app) app->SetPickMode(m_nPickMask, 2);
    if (!OnDocumentChanged(app ? app->GetPickMode() : 2)) return 1;
    m_args[1].SetKind(1, 3, 0);
    m_args[2].SetKind(10, 0, 0);
    m_args[3].SetKind(10, 0, 0);
    SetArgumentCount(4);
    if (m_pSheet) {
        m_pSheet->AddPages(kPointPage, kPointCaption);
        m_pSheet->AddPages(kVectorPage, kVectorCaption);
        m_pSheet->SelectPage(m_nSheetPage);
    }
    ResetArguments();
    EnterStep(0);
    return 1;
}

// Forgetting both documents matters for the next run: NextStep fills a null source from the
// target, whereas a stale one would make the models look different.
void CDragCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_pSourceDoc = nullptr;
    m_pTargetDoc = nullptr;
    m_nStep = 0;
}

int CDragCommand::GetContextMenuRow()
{
    const bool shells = !PicksBodies();
    switch (m_nStep) {
    case 0: return m_args[0].HasPicks() ? 24 : 22;
    case 1:
    case 2: return shells ? 30 : 11;
    case 3: return shells ? ShellTargetRow() : 33;
    default: return -1;
    }
}

int CDragCommand::GetExecuteCheck()
{
    return m_bSeparate;
}

int CDragCommand::GetItem1Check()
{
    return m_args[3].GetSubKind() == 3 ? 1 : 0;
}

int CDragCommand::GetItem2Check()
{
    return m_args[3].GetSubKind() == 4 ? 1 : 0;
}

int CDragCommand::OnItem1()
{
    // Choosing the item a second time returns to sub-kind 0; entering step 3 again then renews the
    // prompt and the target argument.
    m_args[3].SetKind(10, m_args[3].GetSubKind() == 3 ? 0 : 3, 0);
    EnterStep(3);
    return 0;
}

int CDragCommand::OnItem2()
{
    // Sub-kind 4 takes two points, and TargetPoint lands midway between them.
    m_args[3].SetKind(10, m_args[3].GetSubKind() == 4 ? 0 : 4, 0);
    EnterStep(3);
    return 0;
}

int CDragCommand::OnParamInput(int code)
{
    if (!m_pSheet) return 0;
    // Typed points go through the base class; the relative page counts only for command 31013. The
    // remembered sheet page follows the kind of input used last, 0 for points and 1 for a vector.
    if (code == kPointPage || (code == kRelativePage && m_nID == 31013)) {
        const int result = CModelCommand::OnParamInput(code);
        m_nSheetPage = 0;
        return result;
    }
    if (code != kVectorPage || m_nStep < 2) return 0;
    double vector[3] = {};
    m_pSheet->GetValues(kVectorPage, vector);
    // A typed vector answers base and target together. Both arguments get the same value and the
    // typed state, so Displacement can use it directly; CentreBaseOnElements later puts a real
    // point into the base.
    for (int i : {2, 3}) {
        m_args[i].Reset();
        m_args[i].AddPoint(CCoord(vector[0], vector[1], vector[2]));
        m_args[i].SetInputState(kTypedVector);
    }
    m_nStep = 3;
    m_nSheetPage = 1;
    return 1;
}

void CDragCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    const int step = FindArgumentFor(code);
    // Going back from the base point to the axis empties the axis argument, so that EnterStep
    // finds no picks there and opens the rotation panel again.
    if (previous == 2 && step == 1) {
        m_args[1].Reset();
        ClearDocumentMarks(false);
        m_args[0].UnmarkAll();
        if (m_pDoc) GetCommandDocument()->RedrawViews();
    }
    CModelerAppServices* app = GetModelerAppServices();
    // The source is fixed as the elements are finished, because the user may activate another
    // document before choosing the target.
    if (previous == 0 && step == 1 && app && app->GetActiveModelerDoc()) {
        m_pSourceDoc = app->GetActiveModelerDoc();
        m_nSourceModel = DocumentFace(m_pSourceDoc)->GetKernelModel();
    }
    if (step >= 4) {
        m_pTargetDoc = app && app->GetActiveModelerDoc() ? app->GetActiveModelerDoc() : m_pDoc;
        // Without a noted source the drag counts as staying in the target's model.
        if (!m_pSourceDoc) {
            m_pSourceDoc = m_pTargetDoc;
            m_nSourceModel = m_pSourceDoc ? DocumentFace(m_pSourceDoc)->GetKernelModel() : 1;
        }
        m_nTargetModel = m_pTargetDoc ? DocumentFace(m_pTargetDoc)->GetKernelModel() : 1;
        // The test compares kernel models, not documents.
        m_bCrossDocument = m_nTargetModel != m_nSourceModel ? 1 : 0;
    }
    EnterStep(step);
}

void CDragCommand::EnterStep(int step)
{
    m_nStep = step;
    switch (step) {
    case 0:
        Deactivate();
        m_pArg = &m_args[0];
        ShowPrompt(PicksBodies() ? kPromptBodies : kPromptShells);
        return;
    case 1:
        // Picks already present mean the panel was confirmed earlier and the axis is only partly
        // given. Sub-kind 7 asks for its second point; for the others the prompt follows the
        // sub-kind, so 2 gives 20765 + 2 - 1 = 20766.
        if (m_args[1].HasPicks()) {
            m_pArg = &m_args[1];
            ShowPrompt(m_args[1].GetSubKind() == 7 ? kPromptAxisSecondPoint : kPromptAxisFirst + m_args[1].GetSubKind() - 1);
            return;
        }
        RunRotationPanel();
        return;
    case 2:
        EnterBaseStep();
        SetCurrentArgument(&m_args[2]);
        ShowPrompt(BasePrompt());
        if (m_pSheet) m_pSheet->SelectPage(m_nSheetPage);
        // A preview is built with the target on the base point, so one made for an earlier base
        // must not survive into the next target step.
        RemovePreview(m_pDoc);
        return;
    case 3:
        // With one of the two midpoint picks made, only the prompt changes; the argument stays
        // current and keeps its first point.
        if (m_args[3].GetSubKind() == 4 && m_args[3].GetPickCount() == 1) {
            ShowPrompt(kPromptMidSecond);
            return;
        }
        ShowPrompt(m_args[3].GetSubKind() == 4 ? kPromptMidFirst : TargetPrompt());
        Deactivate();
        SetCurrentArgument(&m_args[3]);
        if (m_pSheet) m_pSheet->SelectPage(m_nSheetPage);
        return;
    default: break;
    }
    // Steps from 4 on arrive here, after NextStep has recorded the target document and model that
    // Apply relies on.
    AfterApply(Apply());
}

void CDragCommand::RunRotationPanel()
{
    ShowPrompt(kPromptPanel);
    INT_PTR result = IDCANCEL;
    // Both panels work on copies of the settings, and the members change only on OK. The shell
    // panel also offers the choice behind m_bSeparate.
    if (PicksBodies()) {
        CDlgMoveRotate panel;
        panel.m_bRotate = m_bRotate;
        result = panel.DoModalWith(m_nID, m_dAngle, m_nPosition, m_bReverse, m_bSelectFrame);
        if (result == IDOK) {
            m_dAngle = panel.m_dAngle;
            m_nPosition = panel.m_nPosition;
            m_bReverse = panel.m_bReverse;
            m_bSelectFrame = panel.m_bSelectFrame;
            m_bRotate = panel.m_bRotate;
        }
    } else {
        CDlgMoveRotateDrag panel;
        panel.m_bRotate = m_bRotate;
        result = panel.DoModalWith(m_nID, m_dAngle, m_nPosition, m_bReverse, m_bSelectFrame, m_bSeparate);
        if (result == IDOK) {
            m_dAngle = panel.m_dAngle;
            m_nPosition = panel.m_nPosition;
            m_bReverse = panel.m_bReverse;
            m_bSelectFrame = panel.m_bSelectFrame;
            m_bRotate = panel.m_bRotate;
            m_bSeparate = panel.m_nChoice ? 1 : 0;
        }
    }
    // Cancelling returns to picking elements, with angle, position and the other settings as they
    // were before the panel.
    if (result != IDOK) {
        ClearDocumentMarks(false);
        m_nStep = 0;
        Deactivate();
        m_pArg = &m_args[0];
        ShowPrompt(PicksBodies() ? kPromptBodies : kPromptShells);
        return;
    }
    SetAxisStep();
}

void CDragCommand::SetAxisStep()
{
    // The table is indexed only for positions 0 to 5; any other position always needs a pick.
    // Position 1, for example, gives sub-kind 2 and needs a pick only with Select Frame, while
    // position 4 gives sub-kind 6 and needs one regardless.
    const bool known = m_nPosition >= 0 && m_nPosition <= 5;
    if (known && kAxisOfPosition[m_nPosition].subKind) m_args[1].SetKind(1, kAxisOfPosition[m_nPosition].subKind, 0);
    SetCurrentArgument(&m_args[1]);
    bool needsPick = !known || kAxisOfPosition[m_nPosition].pickedAlways || m_bSelectFrame;
    // Without a turn the axis has no effect, so no pick is asked for.
    if (!RotationOn()) {
        m_args[1].SetKind(1, 1, 0);
        needsPick = false;
    }
    if (!needsPick) {
        // An empty reference stands in for the pick, which lets the axis argument count as
        // finished without user input.
        m_args[1].AddPick(CElementRef());
        m_args[1].SetInputState(kInputFinished);
        PostFinishList();
        return;
    }
    const int sub = m_args[1].GetSubKind();
    ShowPrompt(sub == 7 ? kPromptAxisTwoPoints : kPromptAxisFirst + sub - 1);
}

bool CDragCommand::RotationOn() const
{
    // Both the flag and an angle beyond the tolerance are needed, so a confirmed turn of 0 sends
    // no rotation texts.
    return m_bRotate && std::fabs(m_dAngle) > dbEps;
}

CString CDragCommand::AxisText()
{
    return m_args[1].GetFrameText(m_nPosition, m_bSelectFrame, m_bReverse);
}

CString CDragCommand::CentreText(const CCoord& centre)
{
    return FormatString("#c{Coord[%f,%f,%f]}", centre.x, centre.y, centre.z) + AxisText() + "$cd2d ";
}

CString CDragCommand::AngleText() const
{
    return FormatString("#m{0} #a{%f} ", m_dAngle);
}

CCoord CDragCommand::BasePoint()
{
    return m_args[2].GetValue(0);
}

CCoord CDragCommand::TargetPoint()
{
    // Points (0,0,0) and (10,4,0) give (5,2,0). With fewer than two picks the first value is
    // returned as it stands.
    if (m_args[3].GetSubKind() == 4 && m_args[3].GetPickCount() >= 2) {
        const CCoord a = m_args[3].GetValue(0);
        const CCoord b = m_args[3].GetValue(1);
        return CCoord((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    }
    return m_args[3].GetValue(0);
}

CString CDragCommand::Displacement()
{
    // A typed vector is the move itself; otherwise the move is target minus base, so base (10,0,0)
    // and target (25,5,0) give (15,5,0).
    if (HasTypedVector()) {
        const CCoord v = m_args[3].GetValue(0);
        return FormatString(" #v{Coord[%f,%f,%f]}", v.x, v.y, v.z);
    }
    const CCoord v = TargetPoint().Minus(BasePoint());
    return FormatString(" #v{Coord[%f,%f,%f]} ", v.x, v.y, v.z);
}

// Typed input leaves the vector in the base argument, which would be a meaningless centre for a
// turn. The middle of the elements' joined box replaces it: X extents 0 to 10 and 30 to 50 give X
// = 25.
void CDragCommand::CentreBaseOnElements()
{
    ICommandDocument* source = DocumentFace(m_pSourceDoc ? m_pSourceDoc : m_pDoc);
    if (!source) return;
    double joined[6] = {};
    bool any = false;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CId pick = m_args[0].GetPickedId(i);
        const CId query(PicksBodies() ? 2 : 35, pick.model, pick.body, PicksBodies() ? 0 : pick.entity, 0);
        double box[6] = {};
        // Elements without a box are passed over, and the first box found seeds the joined one, so
        // the initial zeros never enter the result. If none is found the base stays unchanged.
        if (!source->QueryModelGeometry(query, box, 1)) continue;
        for (int k = 0; k < 3; ++k) {
            joined[k] = any ? std::min(joined[k], box[k]) : box[k];
            joined[k + 3] = any ? std::max(joined[k + 3], box[k + 3]) : box[k + 3];
        }
        any = true;
    }
    if (!any) return;
    m_args[2].SetPointAt(0, (joined[0] + joined[3]) / 2, (joined[1] + joined[4]) / 2, (joined[2] + joined[5]) / 2);
}

int CDragCommand::BodyFrameOf(const CId& id)
{
    // The source model is pushed for the queries, or the current one if no source number is set.
    // Every path must reach the pop, so an early return between them would leave the model stack
    // unbalanced.
    prPushModel(m_nSourceModel ? m_nSourceModel : rbMCurrent());
    int frame = 0;
    if (id.body == rbBCurrent()) frame = rbFCurrent();
    else rbBFirstFrame(id.body, &frame);
    prPopModel();
    return frame;
}

bool CDragCommand::SendInOrder(const std::vector<std::pair<CString, int>>& texts)
{
    // Nothing is undone here: texts sent before a failing one stay in effect, and taking them back
    // is up to the caller.
    for (const auto& [text, refresh] : texts)
        if (!SendCommandText(text, refresh)) return false;
    return true;
}

CString CDragCommand::PickText(int index)
{
    CString text;
    m_args[0].GetItemText(index, text);
    return text;
}

bool CDragCommand::Apply()
{
    ICommandDocument* source = DocumentFace(m_pSourceDoc ? m_pSourceDoc : m_pDoc);
    if (m_bCrossDocument && source) {
        source->UnhighlightElements();
        source->ClearTempPoints();
        source->RedrawViews();
    }
    // This must come before any text is built, since the rotation centre is read from the base
    // point.
    if (HasTypedVector()) CentreBaseOnElements();
    if (m_bCrossDocument) {
        if (PicksBodies()) return ApplyBodiesAcross();
        // The source shells are deleted for a move but kept when the command makes new elements.
        return ApplyShellsAcross(!TrialMakesNewElements());
    }
    // The node is noted before the first element, so that a failure at the third also takes back
    // the first two.
    void* before = trGetCurrentNode();
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const auto [text, refresh] = ElementText(i);
        if (!SendCommandText(text, refresh)) {
            RollBackAfter(GetCommandDocument(), before);
            return false;
        }
    }
    CompactAfter(GetCommandDocument(), before, m_strName);
    if (m_pDoc) GetCommandDocument()->UpdateMirror(0);
    return true;
}

bool CDragCommand::ApplyShellsAcross(bool deleteSource)
{
    ICommandDocument* source = DocumentFace(m_pSourceDoc);
    ICommandDocument* target = GetCommandDocument();
    if (!source || !target) return false;
    const CString selectSource = FormatString("#M{MID[%d]} $selrmdl $pop", m_nSourceModel);
    const CString selectTarget = FormatString("#M{MID[%d]} $selrmdl $pop", m_nTargetModel);
    const CString turn = RotationOn() ? CentreText(BasePoint()) + AngleText() : CString();
    // Each model is selected before its current node is read, giving every side its own mark to
    // compact or wind back to.
    source->SelectModel(m_nSourceModel);
    void* sourceBefore = trGetCurrentNode();
    target->SelectModel(m_nTargetModel);
    void* targetBefore = trGetCurrentNode();
    // The shells gathered into a new body of the source are carried over by $import1 into the target's
    // current body; the gathering body is then cancelled in the source.
    auto transfer = [&](const CString& gather, const CString& place) {
        if (!SendCommandText(selectSource, 0) || !SendCommandText(gather, 0)) return false;
        // The current frame depends on the selected model, so the source frame is read before
        // switching and the target frame after it.
        const int sourceFrame = rbFCurrent();
        if (!SendCommandText(selectTarget, 0)) return false;
        const int targetFrame = rbFCurrent();
        const CString text = FormatString("$strdrg #F{FID[%d,%d]} $import1 $enddrg $adapt1 #F{FID[%d,%d]} $posbd1 ",
                                          m_nSourceModel, sourceFrame, m_nTargetModel, targetFrame);
        return SendCommandText(text + place, 0) && SendCommandText(selectSource, 0) && SendCommandText("$cancel", 0);
    };
    bool ok = true;
    // Separate mode keeps shells of one source body together: two picks from body 4 and one from
    // body 7 make two transfers.
    if (m_bSeparate) {
        CString rotate;
        if (RotationOn()) {
            const CCoord b = BasePoint();
            const CString centre = FormatString("#c{Coord[%f,%f,%f]} ", b.x, b.y, b.z) + AxisText() +
                                   " $cd2d $getbd3 " + AngleText();
            rotate = centre + "$rotbd " + centre + "$RotBMatrix $pop;";
        }
        // The target model is current here, so the source is pushed to list its bodies. The list
        // is taken before the loop and therefore holds none of the gathering bodies made in it.
        prPushModel(m_nSourceModel);
        const std::vector<int> bodies = LiveBodyNumbers();
        prPopModel();
        for (int body : bodies) {
            if (!ok) break;
            std::vector<int> picks;
            for (int i = 0; i < m_args[0].GetPickCount(); ++i)
                if (m_args[0].GetPickedId(i).body == body) picks.push_back(i);
            if (picks.empty()) continue;
            // The group's shells are gathered into a new body of the source, which passes over whole.
            CString gather = "$PUNEWCURBD";
            for (int i : picks) gather += PickText(i) + " #v{Coord[0,0,0]} $cpyshl $pop";
            gather += rotate;
            ok = transfer(gather, Displacement() + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix;");
        }
        // Deleting waits until all groups have passed over, and is skipped once a transfer has
        // failed.
        for (int i = 0; ok && deleteSource && i < m_args[0].GetPickCount(); ++i)
            ok = SendCommandText("[ " + PickText(i) + " ] #m{0} $delshl", 0);
    } else {
        for (int i = 0; ok && i < m_args[0].GetPickCount(); ++i) {
            CString gather = "$PUNEWCURBD" + PickText(i) + " #v{Coord[0,0,0]} $cpyshl ";
            // The turn is done on the copy while still in the source model; the displacement
            // follows after the import.
            if (RotationOn()) gather += turn + "$rotshl" + turn + "#m{1} $RotSMatrix1";
            gather += " #v{Coord[0,0,0]} $cmbshl $pop;";
            ok = transfer(gather, "$dup $B2S { #v{Coord[0,0,0]} $cmbshl } $map2 { " + Displacement() +
                                      " $dup #K{3} #K{1} $roll $mvshl #m{1} $MovSMatrix1 } $map2 $pop #m{0} "
                                      "$delbd;");
            if (ok && deleteSource)
                ok = SendCommandText(selectSource, 0) && SendCommandText("[ " + PickText(i) + " ] #m{0} $delshl;", 1);
        }
    }
    // Both models are closed with the same outcome, so a failure on either side takes back the
    // work in both. Each is selected before its own history is touched.
    source->SelectModel(m_nSourceModel);
    if (ok) CompactAfter(source, sourceBefore, m_strName);
    else RollBackAfter(source, sourceBefore);
    target->SelectModel(m_nTargetModel);
    if (ok) CompactAfter(target, targetBefore, m_strName);
    else RollBackAfter(target, targetBefore);
    target->UpdateMirror(0);
    source->UpdateMirror(0);
    return ok;
}

int CDragCommand::Execute()
{
    return Apply() ? 1 : 0;
}
