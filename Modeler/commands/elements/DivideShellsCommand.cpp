/*
 * Collects elements, a cutting tool and, for 31048, a point, and turns them into one command text
 * that divides bodies or shells. OnCommand sets up the arguments, NextStep moves between them as
 * picks arrive, and RunWizard comes between the element and tool steps to fix the tool's kind.
 * Once the steps are done, Execute sends what DivideText builds and the arguments are reset for
 * the next elements. The wizard's choices stay in members that are read from the registry at
 * construction and written back at destruction.
 */
#include "DivideShellsCommand.h"

#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "panels/WizardDivBody.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptFramePlane = 20773;
constexpr int kPromptThreePoints = 20778;
constexpr int kPromptFaceSet = 20723;
constexpr int kPromptPoint = 20886;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;

const char* const kShellInElement = "面集合が分割するシェルに属しているため、分割することができません。";
const char* const kBodyInElement = "面集合が分割するグループ内に属しているため、分割することができません。";

// The divide words by element and tool: kept pieces, and the separated shell deleted.
const char* const kBodyByPlane =
    " #K{2} #K{1} $roll $dup $B2F { $selfrm $pop } $map #K{2} #K{1} $roll #c{Coord[0,0,0]} #v{Coord[0,0,0]} #m{1} "
    "$divbd1 $pop $pop";
const char* const kBodyByFaceSet =
    " #K{2} #K{1} $roll $dup $B2F { $selfrm $pop } $map #K{2} #K{1} $roll #v{Coord[0,0,0]} #m{0} $divbd2 $pop $pop";
const char* const kShellByPlane =
    " #c{Coord[0,0,0]} #v{Coord[0,0,0]} #K{4} #K{1} $roll $dup $S2B $PUNEWCURBD #K{3} #K{1} $roll $CMBSHL #K{5} "
    "#K{-2} $roll $getbd2 #m{1} $divbd1 $pop $pop $getbd2 #K{3} #K{-1} $roll $POCURBD $PUCURBD $exch $CMBBD $POCURBD";
const char* const kShellByFaceSet =
    " #v{Coord[0,0,0]} #K{3} #K{1} $roll $dup $S2B $PUNEWCURBD #K{3} #K{1} $roll $CMBSHL #K{4} #K{2} $roll $getbd2 "
    "#m{0} $divbd2 $pop $pop $getbd2 #K{3} #K{-1} $roll $POCURBD $PUCURBD $exch $CMBBD $POCURBD";

// Puts the divide word, "$divbd5" or "$divbd6", into the shell wrapping that 31048 uses. The
// leading and trailing spaces of the pieces separate the words, so they must stay.
CString ShellCutWord(const char* divide)
{
    return CString(" #v{Coord[0,0,0]} #K{4} #K{1} $roll $dup $S2B $PUNEWCURBD #K{3} #K{1} $roll $CMBSHL #K{5} "
                   "#K{-2} $roll $getbd2 #m{0} ") +
           divide +
           " #m{0} $delshl $pop $getbd2 #K{3} #K{-1} $roll $POCURBD $PUCURBD $exch $CMBBD $POCURBD";
}

}  // namespace

CDivideShellsCommand::CDivideShellsCommand(int id) : CModelCommand(id)
{
    // Virtual calls in a constructor do not reach a derived class, and the qualified name makes
    // that plain.
    CDivideShellsCommand::LoadSettings();
}

CDivideShellsCommand::~CDivideShellsCommand()
{
    SaveSettings();
}

int CDivideShellsCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nDivideMode = 0;
    m_nAxisPosition = 3;
    m_bAxisReverse = m_bSelectFrame = 0;
    registry.ReadInt(key, "Shell Divide Mode", &m_nDivideMode);
    registry.ReadInt(key, "Shell Axis Position", &m_nAxisPosition);
    registry.ReadInt(key, "Shell Axis Reverse", &m_bAxisReverse);
    registry.ReadInt(key, "Shell Select Frame", &m_bSelectFrame);
    return 1;
}

int CDivideShellsCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Shell Divide Mode", m_nDivideMode);
    registry.WriteInt(key, "Shell Axis Position", m_nAxisPosition);
    registry.WriteInt(key, "Shell Axis Reverse", m_bAxisReverse);
    registry.WriteInt(key, "Shell Select Frame", m_bSelectFrame);
    return 1;
}

CPickArgument* CDivideShellsCommand::GetArgument(int index)
{
    // Bounded by m_nArgs, not by the array's three places, so the point argument stays out of
    // reach while the command runs with two arguments.
    return index >= 0 && index < m_nArgs ? &m_args[index] : nullptr;
}

int CDivideShellsCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    // Mode bits: 1 is bodies and 2 is shells. 31048 offers just these two (3), while 31022 also
    // offers 4 and 8 (15), which OnDocumentChanged hands to other classes.
    if (app) app->SetPickMode(CutsAndDeletes() ? 3 : 15, 2);
    // A 0 here means the command was restarted for another pick mode, so the setup must stop.
    if (!OnDocumentChanged(app ? app->GetPickMode() : 2)) return 0;
    // A provisional three-point plane; RunWizard replaces the kind before the tool is picked.
    m_args[1].SetKind(2, 6, 0);
    if (CutsAndDeletes()) m_args[2].SetKind(10, 0, 0);
    SetArgumentCount(CutsAndDeletes() ? 3 : 2);
    if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    ResetArguments();
    ShowElementPrompt();
    return 1;
}

int CDivideShellsCommand::OnDocumentChanged(int mode)
{
    if (!CutsAndDeletes() && (mode == 4 || mode == 8)) {
        // The face and edge divisions are other classes of the same id.
        RestartForPickMode(m_nID);
        return 0;
    }
    // The element kind follows the pick mode, and the reset drops picks made under the former
    // kind.
    m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, GetPickOption());
    ResetArguments();
    return 1;
}

int CDivideShellsCommand::GetContextMenuRow()
{
    // The row follows the step: elements first, then the point of 31048, then the tool, where a
    // face set and a three-point plane have rows of their own.
    if (m_nStep == 0) return m_args[0].HasPicks() ? 24 : 22;
    if (CutsAndDeletes() && m_nStep == 2) return 5;
    if (ByFaceSet()) return 6;
    return m_args[1].GetSubKind() == 6 ? 11 : 5;
}

void CDivideShellsCommand::ShowElementPrompt()
{
    Deactivate();
    SetCurrentArgument(&m_args[0]);
    if (CutsAndDeletes()) ShowPrompt(PicksBodies() ? 20890 : 20891);
    else ShowPrompt(PicksBodies() ? 20715 : 20716);
}

void CDivideShellsCommand::ShowToolPrompt()
{
    if (ByFaceSet()) {
        ShowPrompt(kPromptFaceSet);
        return;
    }
    const int sub = m_args[1].GetSubKind();
    // The three-point plane has a prompt per point: with 0, 1 or 2 picks it shows 20778, 20779 or
    // 20780. Other planes count from sub kind 1, so sub kind 4 shows 20776.
    if (sub == 6) ShowPrompt(kPromptThreePoints + std::min(m_args[1].GetPickCount(), 2));
    else ShowPrompt(kPromptFramePlane + sub - 1);
}

void CDivideShellsCommand::RunWizard()
{
    Activate();
    // The braces matter: with parentheses this line would declare a function taking a UINT.
    CWizardDivBody wizard{UINT(m_nID)};
    wizard.m_nMethod = m_nDivideMode ? 1 : 0;
    wizard.m_nPlane = m_nAxisPosition;
    wizard.m_bWorkPlane = m_bSelectFrame;
    wizard.m_nSpare = m_bAxisReverse;
    ShowPrompt(kPromptPanel);
    // Leaving the wizard without finishing drops the element picks and keeps the earlier choices,
    // since the members are copied back further down.
    if (wizard.RunWizard() != ID_WIZFINISH) {
        ResetArguments();
        ShowElementPrompt();
        return;
    }
    m_nDivideMode = wizard.m_nMethod;
    m_nAxisPosition = wizard.m_nPlane;
    m_bSelectFrame = wizard.m_bWorkPlane;
    m_bAxisReverse = wizard.m_nSpare;
    // The wizard counts planes from 0 and the argument's sub kinds from 1, so plane 3 becomes sub
    // kind 4 and plane 5 the three-point sub kind 6.
    if (m_nDivideMode) m_args[1].SetKind(kFaceSetKind, 0, 0);
    else if (m_nAxisPosition >= 0 && m_nAxisPosition <= 5) m_args[1].SetKind(2, m_nAxisPosition + 1, 0);
    SetCurrentArgument(&m_args[1]);
    // Planes 0 to 2 without a selected frame need no pick. The argument is marked as clicked and
    // the end of the list is posted, so the command moves on without a tool prompt.
    if (!m_nDivideMode && m_nAxisPosition >= 0 && m_nAxisPosition <= 2 && !m_bSelectFrame) {
        m_args[1].SetInputState(kInputClicked);
        PostFinishList();
        return;
    }
    ShowToolPrompt();
}

void CDivideShellsCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    switch (m_nStep) {
    case 0: ShowElementPrompt(); return;
    case 1:
        // With tool picks present, the step goes on asking for the tool, as between the points of
        // a three-point plane. For 31048 this holds just when the tool step was already current;
        // coming from another step opens the wizard again.
        if (m_args[1].HasPicks() && (!CutsAndDeletes() || previous == 1)) ShowToolPrompt();
        else RunWizard();
        return;
    case 2:
        // Step 2 is the point for 31048, but for 31022 with its two arguments it means that all
        // are filled, so it falls out to Execute.
        if (CutsAndDeletes()) {
            Activate();
            SetCurrentArgument(&m_args[2]);
            ShowPrompt(kPromptPoint);
            return;
        }
        break;
    default: break;
    }
    Execute();
    ResetArguments();
    ShowElementPrompt();
}

// Compares the first face set pick with the first element pick. In another body there is no
// conflict; in the same body a picked body is refused at once, while a shell is refused when the
// face set's entity is among the shell's loops.
bool CDivideShellsCommand::FaceSetInElement()
{
    if (!ByFaceSet() || !m_args[0].HasPicks() || !m_args[1].HasPicks()) return false;
    const CId element = m_args[0].GetPickedId(0);
    const CId faces = m_args[1].GetPickedId(0);
    if (faces.body != element.body) return false;
    if (PicksBodies()) {
        AfxMessageBox(kBodyInElement, MB_OK);
        return true;
    }
    int count = 0;
    int* loops = rbShLoop(element.body, element.entity, &count);
    bool inShell = false;
    for (int i = 0; i < count && !inShell; ++i) inShell = loops[i] == faces.entity;
    // The loop list from rbShLoop is released here, before the message box, on both outcomes.
    db_Free(loops);
    if (inShell) AfxMessageBox(kShellInElement, MB_OK);
    return inShell;
}

// Builds the text in two stages: a block applied with $map2 lists the tool beside the elements,
// and a second block applied with $map unlists that and runs the divide word chosen by element and
// tool kind.
CString CDivideShellsCommand::DivideText()
{
    // The face set test applies to 31022; the text of 31048 is built without it.
    if (!CutsAndDeletes() && FaceSetInElement()) return CString();
    const CString tool = m_args[1].GetFrameText(m_nAxisPosition, m_bSelectFrame, 0);
    CString elements;
    m_args[0].GetCommandText(elements);
    // A single-pick argument gives its text without brackets, so they are added to make a list for
    // $map2.
    if (m_args[0].GetMultiple() == 0) elements = "[ " + elements + "] ";
    const bool faceSet = ByFaceSet();
    if (CutsAndDeletes()) {
        CString point;
        m_args[2].GetCommandText(point);
        CString word;
        if (PicksBodies()) word = faceSet ? " #v{Coord[0,0,0]} #m{0} $divbd6 #m{0} $delshl"
                                          : " #v{Coord[0,0,0]} #m{0} $divbd5 #m{0} $delshl";
        else word = ShellCutWord(faceSet ? "$divbd6" : "$divbd5");
        // The point travels with the tool between $strdrg and $enddrg, which is why the list takes
        // three items here and two in the text below.
        return elements + " { $strdrg " + tool + point + " $enddrg #K{3} $list} $map2 { $unlist $pop " + word + "} $map";
    }
    const char* word = PicksBodies() ? (faceSet ? kBodyByFaceSet : kBodyByPlane)
                                     : (faceSet ? kShellByFaceSet : kShellByPlane);
    return "$getfrm3 " + elements + " { $strdrg" + tool + " $enddrg #K{2} $list} $map2 { $unlist $pop " + word +
           "} $map $selfrm $pop";
}

int CDivideShellsCommand::Execute()
{
    const CString text = DivideText();
    // An empty text means the division was refused and the user already told, so nothing is sent.
    if (text.empty()) return 0;
    return SendCommandText(text, 1);
}

void CDivideShellsCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& argument : m_args) argument.Reset();
    m_nStep = 0;
}
