/*
 * Loads a part file into a preview document, lets the user finish it in a modal panel and puts the
 * finished model at the picked points of the user's document. NextStep drives it: the first event
 * that finds a path loads the part and opens the panel, and later events go by m_nStep. Some picks
 * close the panel and run it again afterwards; others are made in the preview while the panel
 * stays up, with m_pDoc and m_pView pointing at the preview until EndPanelPick. A placement is a
 * chain of kernel texts run as one history step, rolled back at the first refusal. The cursor
 * preview imports the same part for a trial and takes it back, so it has to be discarded before
 * the part or the work frame changes.
 */
#include "commands/PartPlaceCommand.h"

#include "framework/CommandHost.h"
#include "shell/CQuietTextScope.h"
#include "framework/CommandManager.h"
#include "DocTemplate.h"
#include "Helper.h"
#include "shell/HistoryBranch.h"
#include "Lib/IdArray.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PartPlacement.h"
#include "Lib/DisplayList.h"
#include "panels/DlgPartPlaceOptions.h"
#include "FolderEntries.h"
#include "Lib/Element.h"
#include "Lib/InfModel.h"
#include "KitGeometry.h"
#include "Lib/KitScopes.h"
#include "framework/LiveBodies.h"
#include "commands/PartCursorPreview.h"
#include "PartPreviewDocument.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "Shelfbook.h"
#include "stone/ShellStoneAttributes.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kPointKind = 10;
constexpr int kPromptIdle = 20843;
constexpr int kPromptPlacement = 20852;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPlacementMenuRow = 34;
constexpr int kKeepGroupCaption = 23024;
// Values of m_nStep. Steps 2, 3 and 6 pick in the user's document with the panel closed; 1, 4 and
// 7 pick in the preview with the panel up. NextStep tests these before it treats an event as a
// placement, so m_nPlacementStep must differ from them.
constexpr int kSourceStep = 2;
constexpr int kMeasureStep = 3;
constexpr int kReferenceStep = 6;
constexpr int kAlignStep = 7;
constexpr int kBasePointStep = 1;
constexpr int kLoopStep = 4;
constexpr int kLoopSetKind = 0x10000005;
constexpr int kLoopFilter = 6;
constexpr int kPromptLoops = 20787;
constexpr int kShellPick = 0x10000004;
constexpr int kPromptSource = 51078;
// Indexed by the number of points already picked: entry 0 asks for the first point, entry 1 for
// the second.
constexpr int kPromptDistance[] = {20881, 20882};
constexpr int kPromptAngle[] = {20883, 20884, 20885};
// 180 / pi.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr const char* kLoadLabel = "固定部品の配置の履歴";
constexpr const char* kSiteName = "敷地";

// The body's shells mirrored in place about the site frame's vertical plane (0: across its X axis, 1: across Y).
CString MirrorText(int body, int site, int plane)
{
    // Site and plane go in twice because the text derives the plane once for the mirroring and
    // once for the matrix. For body 7, site frame 3 and plane 1, "#F{FID[3]} #m{1} $F2h" appears
    // in both places.
    return FormatString("#B{BID[%d]} $dup $B2S { #F{FID[%d]} #m{%d} $F2h #m{0} $mirshl2 #F{FID[%d]} #m{%d} $F2h "
                        "$MirSMatrix $pop } $map $compact",
                        body, site, plane, site, plane);
}

}  // namespace

// The system setting gives the grouping its starting value; OnExecute then flips it for this
// command object without writing the setting back.
CPartPlaceCommand::CPartPlaceCommand(int id)
    : CModelCommand(id), m_bKeepGroup(g_cSystemSettings.m_bShellOrgGroup)
{
    m_point.SetKind(kPointKind, 0, 0);
    m_source.SetKind(kShellPick, 0, 0);
    m_measure.SetKind(5, 4, 0);
    m_reference.SetKind(5, 4, 0);
    m_align.SetKind(5, 4, 0);
    m_basePoint.SetKind(kPointKind, 0, 0);
    m_loops.SetKind(kLoopSetKind, 0, 1);
    m_loops.SetFlags(kLoopFilter);
    m_nArgs = 1;
    // The user's document and view are remembered apart from m_pDoc and m_pView, which are
    // switched to the preview during panel picks.
    m_pMainDoc = m_pDoc;
    m_pMainView = m_pView;
    LoadSettings();
}

// The cursor preview belongs to the user's document, hence m_pMainDoc. ClosePreview does nothing
// when Finish or OnCancel has already closed the preview document.
CPartPlaceCommand::~CPartPlaceCommand()
{
    DiscardPreview(m_pMainDoc);
    SaveSettings();
    ClosePreview();
}

int CPartPlaceCommand::LoadSettings()
{
    // The fields get 90 and 0 before the registry is read. SaveSettings writes under the same two
    // names, so a name changed here must be changed there too.
    m_dialog.m_dAngle = 90.0;
    m_dialog.ResizeList().m_nResizeMode = 0;
    CRegistry().ReadDouble(m_strKey.c_str(), "Angle", &m_dialog.m_dAngle);
    CRegistry().ReadInt(m_strKey.c_str(), "Mode", &m_dialog.ResizeList().m_nResizeMode);
    return 1;
}

int CPartPlaceCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Angle", m_dialog.m_dAngle);
    CRegistry().WriteInt(m_strKey.c_str(), "Mode", m_dialog.ResizeList().m_nResizeMode);
    return 1;
}

CPickArgument* CPartPlaceCommand::GetArgument(int index)
{
    // The index is not a step number: m_source stands at index 1 but is picked in step 2. An index
    // outside 0 to 6 gives null.
    CPickArgument* const records[] = {&m_point, &m_source, &m_measure, &m_reference, &m_align, &m_basePoint, &m_loops};
    return index >= 0 && index < int(std::size(records)) ? records[index] : nullptr;
}

int CPartPlaceCommand::GetContextMenuRow() { return kPlacementMenuRow; }
int CPartPlaceCommand::GetExecuteCaption() { return kKeepGroupCaption; }

int CPartPlaceCommand::OnExecute()
{
    // PlaceCopies reads the flag in its last step, so a change counts from the next placement on;
    // stones already placed stay as they are.
    m_bKeepGroup = !m_bKeepGroup;
    return 0;
}

int CPartPlaceCommand::OnCommand()
{
    // No part is loaded here. The command waits in step 0 until NextStep finds a path.
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    m_nStep = 0;
    ShowPrompt(kPromptIdle);
    return 1;
}

void CPartPlaceCommand::NextStep(unsigned code)
{
    // During a panel pick m_pDoc is the preview. Taking it over then would lose the user's
    // document that EndPanelPick and RunPanel return to.
    if (m_pDoc != m_pPreview) {
        m_pMainDoc = m_pDoc;
        m_pMainView = m_pView;
    }
    // Without a path the event is ignored and the command goes on waiting. A part that cannot be
    // loaded ends the command, so nothing may follow Finish but the return.
    if (!m_bLoaded) {
        m_nStep = 0;
        if (m_strPath.IsEmpty()) return;
        if (!LoadPart()) {
            Finish();
            return;
        }
        RunPanelForStep();
        return;
    }
    // The panel's own picks: a step back, or enough picks, return to it.
    if (m_nStep == kSourceStep || m_nStep == kMeasureStep || m_nStep == kReferenceStep) {
        CPickArgument& record = m_nStep == kSourceStep ? m_source : m_nStep == kMeasureStep ? m_measure : m_reference;
        // A step back gives up the pick: the action goes to idle, whereas after a measurement
        // confirmed with OK it stays as the panel set it.
        if (code == kEventStepBack) {
            m_dialog.m_nAction = kPlaceIdle;
            RunPanelForStep();
            return;
        }
        if (m_nStep == kSourceStep && record.HasPicks()) {
            if (TakeSourceAttributes()) RunPanelForStep();
            return;
        }
        // Both measuring functions return false when the user wants to measure again. They have
        // then already restarted the pick, so the panel must not be run.
        if (record.GetPickCount() >= 2) {
            if (m_nStep == kMeasureStep ? MeasureValue() : MeasureReferenceAngle()) RunPanelForStep();
            return;
        }
        if (m_nStep != kSourceStep) {
            // Fewer than two points are picked here, so the index is 0 or 1 and fits both tables.
            // After the first point of a distance the prompt is kPromptDistance[1], 20882.
            const int picks = record.GetPickCount();
            ShowPrompt(m_nStep == kMeasureStep && !m_dialog.MeasuresAngle() ? kPromptDistance[picks]
                                                                             : kPromptAngle[picks]);
        }
        return;
    }
    if (m_nStep == kBasePointStep) {
        if (m_basePoint.HasPicks()) MoveToBasePoint();
        return;
    }
    if (m_nStep == kLoopStep) {
        // A step back while loops are still picked does not leave the step; one that finds none
        // left goes back to the panel.
        if (code == kEventStepBack && !m_loops.HasPicks()) {
            EndPanelPick();
            return;
        }
        if (m_loops.IsDecided() && m_loops.HasPicks()) {
            // The text is read first because EndPanelPick empties m_loops. The panel continues
            // only after the document pointers are back on the user's document.
            CString loops;
            m_loops.GetCommandText(loops);
            EndPanelPick();
            m_dialog.m_strJointLoops = loops;
            m_dialog.BeginJointEntry();
        }
        return;
    }
    if (m_nStep == kAlignStep) {
        if (m_align.GetPickCount() >= 2) AlignToReference();
        else ShowPrompt(kPromptAngle[m_align.GetPickCount()]);
        return;
    }
    // From here on the event belongs to the placement. A step back reopens the panel on the same
    // loaded part, and the cursor preview goes first because the part may change there.
    if (code == kEventStepBack) {
        DiscardPreview(m_pMainDoc);
        m_dialog.m_nAction = kPlaceIdle;
        RunPanelForStep();
        return;
    }
    // The cursor preview is taken away before the real part is put in. The result of Execute is
    // not looked at: placed or refused, the command enters the placement step again and waits for
    // the next point.
    if (FindArgumentFor(code) >= 1 && m_point.HasPicks()) {
        DiscardPreview(m_pMainDoc);
        Execute();
    }
    EnterPlacementStep();
}

// Returns false when the panel was cancelled or could not be run. Three actions close the panel to
// pick in the user's document and come back here through NextStep; the rest go to OnPanelDone,
// which derived commands can replace.
bool CPartPlaceCommand::RunPanelForStep()
{
    if (!RunPanel()) {
        OnPanelCancelled();
        return false;
    }
    switch (m_dialog.m_nAction) {
    case kPlaceAttributeSource: EnterPickStep(kSourceStep, m_source, kPromptSource); break;
    case kPlaceMeasure:
        EnterPickStep(kMeasureStep, m_measure, m_dialog.MeasuresAngle() ? kPromptAngle[0] : kPromptDistance[0]);
        break;
    case kPlaceReferenceAngle: EnterPickStep(kReferenceStep, m_reference, kPromptAngle[0]); break;
    default: OnPanelDone(m_dialog.m_nAction); break;
    }
    return true;
}

// The record is emptied so that points of an earlier pick do not count towards the two that
// NextStep waits for.
void CPartPlaceCommand::EnterPickStep(int step, CPickArgument& record, int prompt)
{
    ResetArguments();
    record.Reset();
    m_nStep = step;
    SetCurrentArgument(&record);
    ShowPrompt(prompt);
}

// Starts a pick in the preview while the modal panel is still running. Deactivate comes before the
// pointers are switched, so it still finds the old document and view. EndPanelPick is the
// counterpart that switches them back.
void CPartPlaceCommand::EnterPanelPick(int step, CPickArgument& record, int prompt)
{
    record.Reset();
    ResetArguments();
    Deactivate();
    m_pDoc = m_pPreview;
    m_pView = m_dialog.m_pView;
    m_nStep = step;
    SetCurrentArgument(&record);
    ShowPrompt(prompt);
}

void CPartPlaceCommand::StartAlignPick() { EnterPanelPick(kAlignStep, m_align, kPromptAngle[0]); }
void CPartPlaceCommand::StartPointPick() { EnterPanelPick(kBasePointStep, m_basePoint, kPromptPlacement); }
void CPartPlaceCommand::StartLoopPick() { EnterPanelPick(kLoopStep, m_loops, kPromptLoops); }

// Empties the three panel records whichever step was on, so callers must take their picks out
// beforehand. Calling it without a panel pick also sets the step to 0; RestartPicks therefore
// checks the step first.
void CPartPlaceCommand::EndPanelPick()
{
    if (m_pPreview) m_pPreview->ClearTempPoints();
    m_basePoint.Reset();
    m_loops.Reset();
    m_align.Reset();
    ResetArguments();
    m_dialog.m_bPicking = 0;
    m_dialog.m_nAction = kPlaceIdle;
    m_nStep = 0;
    m_pDoc = m_pMainDoc;
    m_pView = m_pMainView;
    ShowPrompt(kPromptIdle);
}

void CPartPlaceCommand::RestartPicks()
{
    if (m_nStep == kBasePointStep || m_nStep == kLoopStep || m_nStep == kAlignStep) EndPanelPick();
}

void CPartPlaceCommand::MoveToBasePoint()
{
    // The last picked point counts. It is read before EndPanelPick empties the record, and the
    // caller has made sure that there is one, since an empty record would give index -1.
    const CCoord point = m_basePoint.GetValue(m_basePoint.GetPickCount() - 1);
    EndPanelPick();
    m_dialog.MoveOrigin(point);
}

// Angle in degrees of the line between two points, seen in the plane of the current frame and
// measured from its x axis. Both points are brought into that frame and the height is dropped:
// from (0,0,0) to (10,10,5) in frame coordinates the direction is (10,10,0), which gives 45. The
// result depends on which frame is current at the call.
double CPartPlaceCommand::PlanAngle(const CCoord& from, const CCoord& to)
{
    dbMatrix toWorld, toFrame;
    rbFMatrix(rbFCurrent(), toWorld, toFrame);
    const double p1[3] = {from.x, from.y, from.z}, p2[3] = {to.x, to.y, to.z};
    double q1[3], q2[3];
    clTransPoint(toFrame, p1, q1);
    clTransPoint(toFrame, p2, q2);
    const double xAxis[3] = {1, 0, 0}, zAxis[3] = {0, 0, 1};
    const double direction[3] = {q2[0] - q1[0], q2[1] - q1[1], 0};
    return clGetAngle(xAxis, direction, zAxis) * kDegreesPerRadian;
}

// Returns true when the panel is to be run again, false when a new pick has been started. The
// points are copied first because the record is emptied at once, ready for another measurement.
bool CPartPlaceCommand::MeasureValue()
{
    const CCoord p1 = m_measure.GetValue(0), p2 = m_measure.GetValue(1);
    m_measure.Reset();
    if (m_pDoc) GetCommandDocument()->ClearTempPoints();
    CString value;
    if (m_dialog.MeasuresAngle()) {
        value.Format("%.*f", g_cSystemSettings.m_nAnglePrecision, PlanAngle(p1, p2));
    } else {
        // The coordinates are converted before the distance is taken, so the distance comes out in
        // display units. Where the conversion leaves values unchanged, (0,0,0) and (30,40,0) give
        // 50, shown as "50.00" with a precision of 2.
        double a[3] = {p1.x, p1.y, p1.z}, b[3] = {p2.x, p2.y, p2.z};
        for (double* coordinates : {a, b})
            for (int i = 0; i < 3; ++i) g_cSystemSettings.ToDisplayUnit(coordinates[i]);
        value.Format("%.*f", g_cSystemSettings.m_nLengthPrecision, clDistPoint(a, b));
    }
    CDlgPartPlaceOptions prompt("計測値 ：" + value, "この数値を変数に割り当てますか？", 0);
    const INT_PTR answer = prompt.DoModal();
    if (answer == IDMEASUREAGAIN) {
        EnterPickStep(kMeasureStep, m_measure, m_dialog.MeasuresAngle() ? kPromptAngle[0] : kPromptDistance[0]);
        return false;
    }
    // With OK the action stays as it was and the value is handed to the panel. Another answer sets
    // it to idle and leaves m_strMeasured as it was.
    if (answer == IDOK) m_dialog.m_strMeasured = value;
    else m_dialog.m_nAction = kPlaceIdle;
    return true;
}

bool CPartPlaceCommand::MeasureReferenceAngle()
{
    const CCoord p1 = m_reference.GetValue(0), p2 = m_reference.GetValue(1);
    if (m_pDoc) GetCommandDocument()->ClearTempPoints();
    // The unrounded angle is kept for AlignToReference; the rounding is for the question alone.
    // With a precision of 2, 33.3333 is shown as "33.33" but stored in full.
    const double angle = PlanAngle(p1, p2);
    CString value;
    value.Format("%.*f", g_cSystemSettings.m_nAnglePrecision, angle);
    CDlgPartPlaceOptions prompt("計測値 ：" + value, "この角度を参照してよいですか?", 1);
    const INT_PTR answer = prompt.DoModal();
    m_reference.Reset();
    if (answer == IDMEASUREAGAIN) {
        EnterPickStep(kReferenceStep, m_reference, kPromptAngle[0]);
        return false;
    }
    if (answer == IDOK) m_dReferenceAngle = angle;
    else m_dialog.m_nAction = kPlaceIdle;
    return true;
}

bool CPartPlaceCommand::TakeSourceAttributes()
{
    const CId id = m_source.GetPickedId(0);
    m_source.Reset();
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    // When the picked shell has no display element the panel keeps its attributes. A stone without
    // a name of its own takes the element's name, and the layer comes from the element too, not
    // from the stone attributes.
    if (const CElement* element = list ? list->FindElementById(id) : nullptr) {
        CStoneAttr values;
        GetShellStoneAttributes(id.body, id.entity, values);
        if (values.m_strName.IsEmpty()) values.m_strName = element->GetName();
        m_dialog.TakeAttributes(values.m_strName, values.m_nNumber, values.m_strMaterial, values.m_strFinish,
                                values.m_strUser1, values.m_strUser2, element->GetLayer());
    }
    m_dialog.m_nAction = kPlaceIdle;
    return true;
}

void CPartPlaceCommand::AlignToReference()
{
    const CCoord p1 = m_align.GetValue(0), p2 = m_align.GetValue(1);
    m_align.Reset();
    if (m_pPreview) m_pPreview->ClearTempPoints();
    // The turn is what the picked line lacks to the reference angle: with a reference of 90 and a
    // line at 30 the part is turned by 60, with a line at 120 by -30.
    const double turn = m_dReferenceAngle - PlanAngle(p1, p2);
    EndPanelPick();
    m_dialog.TurnBy(turn);
}

int CPartPlaceCommand::OnFinishList()
{
    // Once a part is loaded the base class decides. Before that the answer depends only on whether
    // a path has been given.
    if (m_bLoaded) return CModelCommand::OnFinishList();
    return m_strPath.IsEmpty() ? 0 : 1;
}

int CPartPlaceCommand::OnStepBack()
{
    // Picked points are stepped back through by the base class. Without one, the answer is 1 as
    // soon as a part is loaded.
    if (m_point.HasPicks()) return CModelCommand::OnStepBack();
    return m_bLoaded ? 1 : 0;
}

void CPartPlaceCommand::EnterPlacementStep()
{
    ResetArguments();
    // The step number is a member, not a constant, and DrawFeedback compares with the same member
    // to decide whether the part is drawn at the cursor.
    m_nStep = m_nPlacementStep;
    SetCurrentArgument(&m_point);
    ShowPrompt(kPromptPlacement);
}

void CPartPlaceCommand::Finish()
{
    // Decided before the command ends. After EndCommand only this local and the global catalogue
    // are used, no member of the command.
    const bool showCatalogue = !g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook;
    ClosePreview();
    CCommandManager::EndCommand();
    if (showCatalogue) g_pcShelfbook->ShowShelfbook(1);
}

bool CPartPlaceCommand::LoadPart()
{
    int kind = 0;
    if (!g_pcShelfbook || !g_pcShelfbook->IsPartFile(m_strPath, kind)) return false;
    // Kind 0 is a fixed part, a ready body read from the file; other kinds are variable parts,
    // built by running the file as a program.
    m_bFixedPart = kind == 0 ? 1 : 0;
    m_dialog.ResizeList().m_bFixed = m_bFixedPart;
    m_pPreview = OpenPreviewDocument();
    if (!m_pPreview) return false;
    // Set before the part is read, so a failure after this point does not lead to a second try:
    // NextStep ends the command when this function returns false.
    m_bLoaded = 1;
    bool loaded = false;
    if (m_bFixedPart) {
        loaded = LoadFixedPart(*m_pPreview);
    } else {
        PreviewPart part;
        loaded = RunVariablePartIn(*m_pPreview, m_strPath, part);
        if (loaded) {
            m_dialog.m_nModel = part.model;
            m_dialog.m_nBody = part.body;
            m_dialog.m_nFrame = part.frame;
            m_pPreview->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", part.frame), 1, 0);
            // An older part is scaled about the origin, so its base point stays in place. The
            // extension tested is "q3p" here and "q3f" for fixed parts. The scaling comes before
            // the fence text, which then works on the scaled body.
            if (IsScaledOlderPart(m_strPath, "q3p"))
                m_pPreview->ExecuteCommand(FormatString("#B{BID[%d,%d]} #c{Coord[0,0,0]} #k{%f} $sclbd1 ;%s", part.model,
                                                        part.body, kOlderPartScale, kLoadLabel),
                                           1, 0);
            const CString fence = OuterFenceText(m_strPath);
            if (!fence.IsEmpty())
                m_pPreview->ExecuteCommand(FormatString("#B{BID[%d,%d]}", part.model, part.body) + fence + ";", 1, 0);
        }
    }
    if (!loaded) {
        ClosePreview();
        return false;
    }
    // RunPanel refuses to start without the view set here, and ReadPartAttributes needs the model
    // and body numbers that the loading has left in the panel.
    HandPreviewToPanel();
    ReadPartAttributes();
    return true;
}

void CPartPlaceCommand::HandPreviewToPanel()
{
    m_dialog.m_pDocument = m_pPreview;
    m_dialog.m_pView = FirstModelerView(*m_pPreview);
    m_dialog.m_pOwner = this;
    // The panel's turns are summed from 0 for a newly loaded part; TurnPlacement applies the sum
    // to the placement frame.
    m_dialog.m_dTotalAngle = 0;
    m_dialog.m_nAction = kPlaceIdle;
    m_dialog.m_pUserDocument = m_pMainDoc;
    m_dialog.m_pLayerOwner = m_pPreview->GetDisplayList();
}

void CPartPlaceCommand::ReadPartAttributes()
{
    // The body and shell numbers below carry no model number, so the part's model has to be the
    // current one while they are used.
    const PushedModel pushed(m_dialog.m_nModel);
    CString material, user1, user2;
    GetBodyStoneAttributes(m_dialog.m_nBody, m_dialog.m_strName, material, user1, user2);
    int count = 0;
    // The array belongs to the caller and goes back through db_Free. A body without shells is
    // asked with shell 0.
    int* shells = rbBShell(m_dialog.m_nBody, &count);
    const int shell = count ? shells[0] : 0;
    db_Free(shells);
    CStoneAttr values;
    const int numbered = GetShellStoneAttributes(m_dialog.m_nBody, shell, values);
    const CInfModel* information = m_pMainDoc ? m_pMainDoc->GetInfModel() : nullptr;
    // A part with stone attributes of its own keeps its number. Otherwise it gets the next part
    // number of the user's document, or 0 when that has no model information.
    const int number = numbered ? values.m_nNumber : information ? information->GetNextPartNumber() : 0;
    const CDisplayList* list = m_pPreview->GetDisplayList();
    m_dialog.TakeAttributes(values.m_strName, number, values.m_strMaterial, values.m_strFinish, values.m_strUser1,
                            values.m_strUser2, list ? list->layers.current : 0);
}

bool CPartPlaceCommand::LoadFixedPart(CModelerDoc& document)
{
    // The file is read into a kernel model of its own, which DeleteReadPart removes at the end
    // whether or not the import worked. A return added between the two would leave that model
    // behind.
    ReadPartModel read;
    if (!ReadFixedPart(m_strPath, read)) return false;
    document.SelectModel(0);
    // Asked after SelectModel, because both numbers describe whatever is current at that moment.
    const int model = rbMCurrent();
    const int frame = rbFCurrent();
    bool loaded = document.ExecuteCommand(
        FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #F{FID[%d,1]} #F{FID[%d,%d]} $posbd2 "
                     "$B2F {$selfrm} $map1;%s",
                     read.model, read.body, model, model, frame, kLoadLabel),
        1, 0);
    int body = 0;
    if (loaded) {
        // The import text ends by selecting the imported body's frame, so the current frame leads
        // to the new body. Body 0 counts as a failed load.
        const int placed = rbFCurrent();
        rbFBody(placed, &body);
        // The body gets a new frame at the origin with z along (0,0,1) and x along (1,0,0), and
        // the frame it came with is deleted. The new frame is left current, which is how m_nFrame
        // is read below.
        loaded = body && document.ExecuteCommand(
                             FormatString("#F{FID[1]} $selfrm; #B{BID[%d,%d]} #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} "
                                          "$deffrm3 $selfrm #F{FID[%d]} $delfrm;%s",
                                          model, body, placed, kLoadLabel),
                             1, 0);
    }
    if (loaded) {
        m_dialog.m_nModel = model;
        m_dialog.m_nBody = body;
        m_dialog.m_nFrame = rbFCurrent();
        const CString bodyText = FormatString("#B{BID[%d,%d]}", model, body);
        if (IsScaledOlderPart(m_strPath, "q3f"))
            document.ExecuteCommand(bodyText + FormatString(" #c{Coord[0,0,0]} #k{%f} $sclbd1 ;%s", kOlderPartScale,
                                                            kLoadLabel),
                                    1, 0);
        const CString fence = OuterFenceText(m_strPath);
        if (!fence.IsEmpty()) document.ExecuteCommand(bodyText + fence + ";", 1, 0);
        document.ExecuteCommand(bodyText + " $B2A #m{0} $delax1 " + bodyText + " $B2G #m{0} $delax2 " + bodyText +
                                    " $B2P #m{0} $delax3 ;" + kLoadLabel,
                                1, 0);
    }
    DeleteReadPart(read);
    return loaded;
}

bool CPartPlaceCommand::RunPanel()
{
    CModelerAppServices* app = GetModelerAppServices();
    // A missing preview or view counts as a cancelled panel for RunPanelForStep.
    if (!app || !m_pPreview || !m_dialog.m_pView) return false;
    // The panel may change the part: the preview is made anew.
    DiscardPreview(m_pMainDoc);
    if (m_nID == 32721 && !g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook && g_pcShelfbook->IsCatalogMode())
        g_pcShelfbook->ShowShelfbook(0);
    // The preview belongs to the template's documents only while the panel runs; RemoveDocument
    // below is the counterpart and must be reached after DoModal.
    app->m_pTemplate3D->AddDocument(m_pPreview);
    CModelerView* previous = app->GetActiveModelerView();
    app->SetActiveModelerView(m_dialog.m_pView);
    msPgsFuncReset();
    const INT_PTR result = m_dialog.DoModal();
    app->SetActiveModelerView(previous ? previous : m_pMainView);
    app->m_pTemplate3D->RemoveDocument(m_pPreview);
    // A panel pick may have left these on the preview. They are put back, and model 0 selected,
    // before the result is acted on, so that following picks and texts go to the user's document.
    m_pDoc = m_pMainDoc;
    m_pView = m_pMainView;
    if (m_pMainDoc) m_pMainDoc->SelectModel(0);
    return result == IDOK;
}

// May be called again after the preview is closed. The panel removes its placed model and its file
// first, while it still has its document.
void CPartPlaceCommand::ClosePreview()
{
    if (!m_pPreview) return;
    CModelerAppServices* app = GetModelerAppServices();
    m_dialog.DeletePlacedModel();
    m_dialog.RemoveTempFile();
    CModelerDoc* preview = m_pPreview;
    // The pointers are cleared before the document is closed, so a nested call during the closing
    // returns at once and the panel keeps no pointer to a closed document.
    m_pPreview = nullptr;
    m_dialog.m_pDocument = nullptr;
    m_dialog.m_pView = nullptr;
    m_bClosingPreview = 1;
    ClosePreviewDocument(preview);
    m_bClosingPreview = 0;
    if (app && m_pMainView) app->SetActiveModelerView(m_pMainView);
    if (m_pMainDoc) m_pMainDoc->SelectModel(0);
}

// The frame whose planes the mirror copies use: the first frame of the first live body that bears
// the site name and has shells, or frame 1 when there is none. It searches the current model, so
// Execute selects model 0 beforehand.
int CPartPlaceCommand::SiteFrame() const
{
    int count = 0;
    rbBNumber(&count);
    for (int b = 1; b <= count; ++b) {
        if (rbBInStatus(b) != 1) continue;
        CString name, material, user1, user2;
        GetBodyStoneAttributes(b, name, material, user1, user2);
        int shells = 0;
        // Only the count matters, so the array is released at once.
        int* list = rbBShell(b, &shells);
        db_Free(list);
        if (name == kSiteName && shells > 0) return rbBFirstFrame(b);
    }
    return 1;
}

int CPartPlaceCommand::Execute()
{
    // Returns 0 without touching the history when the panel has left no live finished model to
    // place.
    if (!m_pDoc || !m_dialog.m_nPlacedModel || rbMInStatus(m_dialog.m_nPlacedModel) != 1) return 0;
    if (g_pcShelfbook) g_pcShelfbook->AddRecentList(m_strPath);
    GetCommandDocument()->SelectModel(0);
    // The user's work frame, which PlaceCopies selects again at the end.
    const int oldFrame = rbFCurrent();
    // The site frame is searched for only when a mirror is on; otherwise the value is not used.
    const int site = m_dialog.m_bMirror1 || m_dialog.m_bMirror2 ? SiteFrame() : 1;
    CString point;
    m_point.GetCommandText(point);
    return RunAsOneStep([&] { return PlaceCopies(point, oldFrame, site); });
}

// Runs the step's texts as a single history entry. The step may stop halfway, since a false return
// takes back everything since the mark and selects model 0 again. m_bLabel is off during the step
// and is restored before either outcome; autosave stays off for the whole function.
int CPartPlaceCommand::RunAsOneStep(const std::function<bool()>& step)
{
    MarkHistory();
    const CAutosaveOff off;
    const int label = m_bLabel;
    m_bLabel = 0;
    const bool done = step();
    m_bLabel = label;
    if (!done) {
        RollBackToMark();
        GetCommandDocument()->SelectModel(0);
        return 0;
    }
    CompactHistory();
    return 1;
}

bool CPartPlaceCommand::TurnPlacement(int frame, int part)
{
    // The first text turns the placement frame about its own origin by the panel's total angle.
    // The second goes to frame 1 and takes the part's base plane from the turned frame, so the
    // order matters and a refused first text skips the second.
    return SendCommandText(FormatString("#F{FID[%d]} $dup $selfrm $pop #c{Coord[0,0,0]} #a{%f} #m{0} $rotfrm1", frame,
                                        m_dialog.m_dTotalAngle),
                           1) &&
           SendCommandText(FormatString("#F{FID[1]} $selfrm #F{FID[%d]} #m{2} $F2h #B{BID[%d]} $SetBPlane $pop", frame,
                                        part),
                           1);
}

int CPartPlaceCommand::DefineProgramFrame(int frame)
{
    // The part's frame follows the body through the panel's moves and turns: the program puts the part back
    // relative to it, so it runs on that frame's place in the panel's model carried onto the placement frame.
    dbMatrix placement, onPlacement;
    // With an identity m_programFrame the product is the placement frame itself; otherwise it
    // keeps the offset and turn that the part's frame had in the panel's model.
    rbFMatrix(frame, placement, nullptr);
    clMulMatrix(m_dialog.m_programFrame, placement, onPlacement);
    double o[3], x[3], y[3], z[3];
    clMakeAxes(onPlacement, o, x, y, z);
    // Frame 1 is made current first because the product is in model coordinates. The plane text
    // takes origin, z and x in that order, y being given by the other two; 16 decimals keep the
    // axes from being rounded noticeably.
    if (!SendCommandText(FormatString("#F{FID[1]} $selfrm $pop #h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],"
                                      "[%.16f,%.16f,%.16f]]} $deffrm1 $selfrm $pop",
                                      o[0], o[1], o[2], z[0], z[1], z[2], x[0], x[1], x[2]),
                         1))
        return 0;
    // Read before the placement frame is selected again. The caller deletes this frame once the
    // copies are made; 0 means that a text was refused.
    const int defined = rbFCurrent();
    return SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop", frame), 1) ? defined : 0;
}

std::optional<std::string> CPartPlaceCommand::KeptPartProgram() const
{
    const CString& program = m_dialog.m_strTempFile;
    // Without a program the finished body is copied instead. That holds for fixed parts, for parts
    // not to be kept as a program and when the file is not there.
    if (m_bFixedPart || !m_dialog.m_bKeepTempFile || program.IsEmpty() || !PathExists(program.c_str()))
        return std::nullopt;
    return KernelQuote(program.c_str());
}

bool CPartPlaceCommand::PlaceCopies(const CString& point, int oldFrame, int site)
{
    // Each text stops the placement at its first refusal.
    if (!SendCommandText("$getfrm2 #m{2} $F2h $deffrm1 " + point + " $mvfrm3 $selfrm $pop", 1)) return false;
    // A working frame at the picked point. The part and its mirror copies are put on it, and the
    // last texts delete it.
    const int frame = rbFCurrent();
    // A variable part kept whole is built by its program, a copy of the finished body is carried over; either
    // stands on the placement frame as the part stood in the panel's model.
    const std::optional<std::string> program = KeptPartProgram();
    const int programFrame = program ? DefineProgramFrame(frame) : 0;
    if (program && !programFrame) return false;
    // One copy of the part on the placement frame; its body, 0 when refused.
    const auto placeCopy = [&]() -> int {
        if (program) {
            // The count before the call is what tells the program's new body from those already
            // there.
            const int bodies = rbBNumber();
            if (!SendCommandText(FormatString("#F{FID[%d]} #f{%s} #m{0} $call1", programFrame, program->c_str()), 1))
                return 0;
            return LastBodyMadeAfter(bodies);
        }
        if (!SendCommandText(PlacedPartImportText(frame), 1)) return 0;
        const int body = rbBCurrent();
        // Fixed parts skip this text because LoadFixedPart has already run the same operators on
        // their body.
        if (!m_bFixedPart &&
            !SendCommandText(FormatString("#B{BID[%d]} $dup $dup $B2A #m{0} $delax1 $B2G #m{0} $delax2 $B2P #m{0} "
                                          "$delax3",
                                          body),
                             1))
            return 0;
        return body;
    };
    const int part = placeCopy();
    if (!part) return false;
    // The mirror copies: about the first plane, the second, and both; each merged into the part's body.
    std::vector<std::vector<int>> mirrors;
    // With both mirrors on the list is {0}, {1}, {0,1}: three copies beside the part, the last
    // mirrored across both planes. With one mirror on there is a single copy.
    if (m_dialog.m_bMirror1) mirrors.push_back({0});
    if (m_dialog.m_bMirror2) mirrors.push_back({1});
    if (m_dialog.m_bMirror1 && m_dialog.m_bMirror2) mirrors.push_back({0, 1});
    const int partFrame = rbBFirstFrame(part);
    for (const std::vector<int>& planes : mirrors) {
        // Mirroring works in place, so a fresh copy is made for each entry and the part itself
        // stays unmirrored.
        const int copy = placeCopy();
        if (!copy) return false;
        // The site frame's planes are read in model coordinates: frame 1 current while mirroring.
        if (!SendCommandText("#F{FID[1]} $selfrm $pop", 1)) return false;
        for (int plane : planes)
            if (!SendCommandText(MirrorText(copy, site, plane), 1)) return false;
        // The part's frame is made current so that the copy's shells are combined into the part's
        // body.
        if (!SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #B{BID[%d]} $B2S { #v{Coord[0,0,0]} $cmbshl $pop } "
                                          "$map",
                                          partFrame, copy),
                             1))
            return false;
        // The emptied copy may already be gone after the merge; deleting it then would be refused
        // and undo the whole placement.
        if (rbBInStatus(copy) == 1 && !SendCommandText(FormatString("#B{BID[%d]} #m{0} $delbd", copy), 1))
            return false;
    }
    // The frame turns after the copies were carried onto it, so that each is turned once, as the part.
    if (!TurnPlacement(frame, part)) return false;
    if (programFrame && !SendCommandText(FormatString("#F{FID[%d]} $delfrm", programFrame), 1)) return false;
    if (!SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #F{FID[%d]} $delfrm #B{BID[%d]} $compact", oldFrame,
                                      frame, part),
                         1))
        return false;
    // Without grouping the shells are taken out of the part's body and the body is deleted. This
    // comes after the old frame has been selected again, since the combining goes by the current
    // frame.
    if (!m_bKeepGroup &&
        !SendCommandText(FormatString("#B{BID[%d]} $dup $B2S { #v{Coord[0,0,0]} $cmbshl $pop } $map #m{0} $delbd", part),
                         1))
        return false;
    return true;
}

void CPartPlaceCommand::OnCancel()
{
    // The cursor preview may stand in the document now active or in the user's; both are cleared,
    // but the same one not twice.
    DiscardPreview(m_pDoc);
    if (m_pMainDoc != m_pDoc) DiscardPreview(m_pMainDoc);
    ClosePreview();
    if (!g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook) {
        const UINT current = CCommandManager::GetCurrentId();
        if (current != 32721 && current != 32800 && current != 32810) g_pcShelfbook->ShowShelfbook(0);
    }
    CModelCommand::OnCancel();
}

void CPartPlaceCommand::DrawFeedback(CModelerView* view, int show)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    // Outside the placement step, or with the simulation setting at 0, the base class draws its
    // usual feedback.
    if (simulation == 0 || m_nStep != m_nPlacementStep) {
        CModelCommand::DrawFeedback(view, show);
        return;
    }
    CModelerDoc* document = view ? view->GetDocument() : nullptr;
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    // BuildPreview runs texts in the document, which may ask for drawing again; m_bDrawing stops
    // such a nested call. It is reset at the end, so no return may be added in between.
    if (!list || !IsForDocument(document) || m_bDrawing || !m_dialog.m_nPlacedModel) return;
    // The captured picture was taken on the frame current at that time; after a change of work
    // frame it must be built anew.
    if (rbFCurrent() != m_nPreviewFrame) DiscardPreview(document);
    m_bDrawing = 1;
    // The part is imported once for the picture; later cursor moves just show the picture at the
    // new point.
    if (!m_preview.IsCaptured(*document, simulation)) BuildPreview(view);
    m_preview.Show(*document, m_ptLast, simulation);
    m_bDrawing = 0;
}

// Imports the finished part into the user's document for a moment, captures its picture and rolls
// the import back, with texts quiet and autosave off so that the trial leaves no trace.
bool CPartPlaceCommand::BuildPreview(CModelerView* view)
{
    CModelerDoc* document = view ? view->GetDocument() : nullptr;
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    if (!list || rbMInStatus(m_dialog.m_nPlacedModel) != 1) return false;
    const CQuietTextScope quiet(document);
    const CAutosaveOff off;
    document->SelectModel(0);
    const int frame = rbFCurrent();
    m_nPreviewFrame = frame;
    // Taken before the first text, so that the rollback also covers a frame made by
    // PreviewFrameText.
    void* before = trGetCurrentNode();
    bool captured = false;
    const CString frameText = PreviewFrameText();
    bool imported = frameText.IsEmpty() || document->ExecuteCommand(frameText + ";", 1, 0);
    // The part is shown on the frame that is current now: the work frame, or the frame the text made.
    imported = imported && document->ExecuteCommand(PlacedPartImportText(rbFCurrent()) + ";", 1, 0);
    if (imported) {
        const int body = rbBCurrent();
        // The user's frame is selected again before the capture, as the import leaves the part's
        // frame current.
        document->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", frame), 1, 0);
        captured = m_preview.Capture(*view, {body}, g_cSystemSettings.m_bSimulation);
    }
    // Only what the trial made is taken back: a refused text added no step of the user's to undo.
    RollBackAfter(document, before);
    document->SelectModel(0);
    return captured;
}

void CPartPlaceCommand::DiscardPreview(CModelerDoc* document)
{
    m_preview.Discard(document);
}

CString CPartPlaceCommand::PlacedPartImportText(int frame) const
{
    // Used for both the cursor preview and the placement, so the part stands the same way in both.
    // It is carried from frame 1 to the given frame: for model 3, body 1 and frame 8 the text
    // reads BID[3,1] and goes from FID[1] to FID[8]. The imported body is left current, which
    // callers rely on when they ask rbBCurrent.
    return FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #F{FID[1]} #F{FID[%d]} $posbd2 "
                        "$B2F {$selfrm $pop} $map",
                        m_dialog.m_nPlacedModel, m_dialog.m_nPlacedBody, frame);
}
