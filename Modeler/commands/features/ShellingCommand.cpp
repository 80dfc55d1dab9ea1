/*
 * Gathers faces or whole face sets, asks for the wall settings in a panel and sends one thin-wall
 * command text to the kernel. The kind of m_faces decides the path: plain faces go straight from
 * picking to Execute, while OnEnter stores each face set as text in m_sets and Execute joins those
 * texts. Collected sets also leave marks behind, so taking sets back or dropping them sends an
 * unmark text built from the same stored strings. Execute empties m_sets itself, before NextStep
 * resets the arguments.
 */
#include "ShellingCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgShelling.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "Resources.h"

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kFaceMode = 4;
constexpr int kPromptPanel = 20843;
constexpr int kPromptFaces = 21019;
constexpr int kPromptFaceSets = 21020;
constexpr int kTemporaryDrawings = 768;

// Asks whether to go on and pick another set of faces to hollow out.
constexpr const char* kAnotherSet = "引き続き、別のくり貫く面集合の指示を行いますか？";
// Tells that neighbouring offset faces cannot be joined, because the connection of two faces is
// too complicated or a loop holds a curved surface with errors.
constexpr const char* kComplexJoin =
    "指定された面または面集合の属するシェルの中に、2枚の面の接続が複雑になっている部分があります。\n"
    "または、指定された面または面集合の属するシェルの中に、誤差を含む曲面を持つ GS "
    "ループが存在するため、隣接したオフセット面どうしを接続することができません。";
// Tells that an offset face crosses itself within a single face, so no constant thickness can be
// made.
constexpr const char* kSelfIntersection =
    "指定された面または面集合の属するシェルの中に、オフセット面が１枚の面の中で自己干渉する GI/GS "
    "ループが存在するため、肉厚一定形状を作成できません。";

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

void EraseMarks()
{
    // The function is reached through a name that can be null, so the erase is skipped when it is
    // not there.
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
}

CString UnmarkText(const CString& set)
{
    return set + " $fs2L $LpDspDel ";
}

}  // namespace

CShellingCommand::CShellingCommand(int id) : CModelCommand(id)
{
    CShellingCommand::LoadSettings();
}

CShellingCommand::~CShellingCommand()
{
    CShellingCommand::SaveSettings();
}

int CShellingCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadDouble(key, "Thin", &m_dThin);
    registry.ReadDouble(key, "Edge Tolerance", &m_dEdgeTolerance);
    registry.ReadDouble(key, "Loop Tolerance", &m_dLoopTolerance);
    registry.ReadInt(key, "Shelling Mode", &m_nMode);
    registry.ReadInt(key, "Outside", &m_bOutside);
    return 1;
}

int CShellingCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Thin", m_dThin);
    registry.WriteDouble(key, "Edge Tolerance", m_dEdgeTolerance);
    registry.WriteDouble(key, "Loop Tolerance", m_dLoopTolerance);
    registry.WriteInt(key, "Shelling Mode", m_nMode);
    registry.WriteInt(key, "Outside", m_bOutside);
    return 1;
}

CPickArgument* CShellingCommand::GetArgument(int index)
{
    return index == 0 ? &m_faces : nullptr;
}

int CShellingCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int CShellingCommand::OnDocumentChanged(int)
{
    // The pick kind set here is what IsFaceSetKind tests everywhere else. Picks made under the old
    // kind would not fit the new one, hence the reset at the end, which also drops the collected
    // sets.
    if (m_bFaceSet) {
        m_faces.SetKind(kFaceChainKind, 0, 0);
        m_faces.m_nAutoContinuity = 2;
        m_faces.m_nManualContinuity = 1;
    } else {
        m_faces.SetKind(kFaceKind, 0, 1);
    }
    m_faces.m_nShapeClassMask = 6;
    ResetArguments();
    return 1;
}

void CShellingCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_nStep = 0;
    DropSets();
}

void CShellingCommand::DropSets()
{
    // Temporary marks are erased even when no set was collected; the kernel text is needed only
    // for stored sets.
    EraseMarks();
    if (m_sets.empty()) return;
    CString text;
    // All unmark texts go out in a single command: sets A and B give A $fs2L $LpDspDel B $fs2L
    // $LpDspDel.
    for (const CString& set : m_sets) text += UnmarkText(set);
    if (m_pDoc) GetCommandDocument()->ExecuteCommand(text, 0, 0);
    m_sets.clear();
}

int CShellingCommand::GetContextMenuRow()
{
    // Sets already closed count as picks in face-set mode, so the fuller row stays available while
    // the next set is still empty.
    if (!m_faces.HasPicks() && (!IsFaceSetKind() || m_sets.empty())) return 4;
    return 6;
}

void CShellingCommand::ShowStepPrompt()
{
    ShowPrompt(IsFaceSetKind() ? kPromptFaceSets : kPromptFaces);
}

void CShellingCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Execute();
        ResetArguments();
    }
    // After an execution ResetArguments has put the step back to 0, so control passes on and
    // prompts for the next solid's faces.
    if (m_nStep > 0) return;
    if (m_faces.HasPicks()) {
        Activate();
    } else {
        Deactivate();
        SetCurrentArgument(&m_faces);
    }
    ShowStepPrompt();
}

int CShellingCommand::OnLButtonDown(int x, int y)
{
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && IsFaceSetKind()) {
        if (m_faces.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

int CShellingCommand::OnEnter()
{
    if (!IsFaceSetKind()) return 1;
    // The picks are turned into text before the reset below discards them. Enter without picks
    // stores no set but still asks the question.
    if (m_faces.HasPicks()) {
        CString set;
        m_faces.GetCommandText(set);
        m_sets.push_back(set);
        m_faces.ShowPicks();
    }
    m_faces.ClearTempDisplay();
    m_faces.Reset();
    m_nStep = 0;
    m_pArg = &m_faces;
    ShowStepPrompt();
    // Yes returns 0 to go on picking; No, the default button, returns 1, the same result as for
    // plain faces.
    return AfxMessageBox(kAnotherSet, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES ? 0 : 1;
}

int CShellingCommand::OnStepBack()
{
    // A closed set is taken back only when the current one is empty. With A and B closed and
    // nothing picked, B is removed and A stays; with picks present the base class handles the
    // step.
    if (!IsFaceSetKind() || m_faces.HasPicks() || m_sets.empty()) return CModelCommand::OnStepBack();
    m_faces.ClearTempDisplay();
    if (m_pDoc) {
        GetCommandDocument()->ExecuteCommand(UnmarkText(m_sets.back()), 0, 0);
        GetCommandDocument()->UnhighlightElements();
        GetCommandDocument()->RedrawViews();
    }
    m_sets.pop_back();
    return 1;
}

void CShellingCommand::OnCancel()
{
    DropSets();
    CModelCommand::OnCancel();
}

int CShellingCommand::Execute()
{
    CDlgShelling panel;
    panel.m_dThin = m_dThin;
    panel.m_nMode = m_nMode;
    panel.m_bOutside = m_bOutside;
    ShowPrompt(kPromptPanel);
    if (panel.DoModalWith() == 1) {
        m_dThin = panel.m_dThin;
        m_nMode = panel.m_nMode;
        m_bOutside = panel.m_bOutside;
        CString target;
        // Face sets are joined between brackets for $twall4, while plain faces are sent with
        // $deldup for $twall3. The two forms must be kept in step with the operator chosen below.
        if (IsFaceSetKind()) {
            target = " [ ";
            for (const CString& set : m_sets) target += set;
            target += " ] ";
        } else {
            m_faces.GetCommandText(target);
            target += "$deldup ";
        }
        // Mode and side travel as one number, the outside adding 6: mode 2 is sent as 2 for the
        // inside and as 8 for the outside.
        const CString params = FormatString("#l{%f} #l{%f} #l{%f} #m{%d} #m{1} ", m_dThin, m_dEdgeTolerance,
                                            m_dLoopTolerance, m_nMode + (m_bOutside ? 6 : 0));
        if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
        SendCommandText(target + params + (IsFaceSetKind() ? "$twall4 $pop" : "$twall3 $pop"), 1);
    }
    EraseMarks();
    // Emptied here, so the DropSets that follows through ResetArguments finds no sets and sends no
    // unmark text.
    m_sets.clear();
    return 1;
}

CString CShellingCommand::MessageFor(int errorNumber)
{
    // The general message, used for each number without a case of its own, including the 0 passed
    // when there is no document.
    int id = 22800;
    switch (errorNumber) {
    case 2735: id = 22311; break;
    case 3222: id = 22316; break;
    case 3224: id = 22317; break;
    case 3226: id = 22338; break;
    case 3230: id = 22315; break;
    case 3231: return kComplexJoin;
    case 3234: return kSelfIntersection;
    default: break;
    }
    CString text;
    AfxLoadString(UINT(id), text);
    return text;
}

void CShellingCommand::OnKernelError()
{
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    MessageBeep(1);
    AfxMessageBox(MessageFor(number).c_str(), MB_OK);
    // The stack is cleared last, after the error code has been read and the message shown.
    if (m_pDoc) GetCommandDocument()->ClearStack();
}
