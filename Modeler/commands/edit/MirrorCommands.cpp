/*
 * Turns picked bodies or shells into kernel texts that mirror them in a plane. After the element
 * picks the frame panel's position value sets the sub-kind of the second argument, and a plane of
 * the current frame finishes that argument without a pick. The plain mirror writes the plane into
 * each element text. The glue mirror first makes the plane a frame and keeps its id in
 * m_nPlaneFrame, so its ElementTexts relies on Execute having made that frame.
 */
#include "MirrorCommands.h"

#include "panels/DlgFrameSelect.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptPlaneFirst = 20773;
constexpr int kPromptPlanePoints = 20778;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;

}  // namespace

CMirrorCommand::CMirrorCommand(int id) : CElementTransformCommand(id)
{
    // The call is qualified because the object is still a plain CMirrorCommand here;
    // CGlueMirrorCommand reads its own value in its own constructor.
    CMirrorCommand::LoadSettings();
}

CMirrorCommand::~CMirrorCommand()
{
    SaveSettings();
}

int CMirrorCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nPosition = 1;
    m_bReverse = m_bSelectFrame = 0;
    registry.ReadInt(key, "Position", &m_nPosition);
    registry.ReadInt(key, "Reverse", &m_bReverse);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    return 1;
}

int CMirrorCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Position", m_nPosition);
    registry.WriteInt(key, "Reverse", m_bReverse);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    return 1;
}

int CMirrorCommand::OnCommand()
{
    Start(2, 1);
    if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    ResetArguments();
    ShowElementPrompt();
    return 1;
}

int CMirrorCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_args[0].GetMultiple() ? 24 : 22;
    if (m_nStep == 1) return m_args[1].GetSubKind() == 6 ? 11 : 5;
    return -1;
}

INT_PTR CMirrorCommand::RunFramePanel()
{
    CDlgFrameSelect panel(nullptr, TRUE);
    const INT_PTR result = panel.DoModalWith(m_nPosition, m_bReverse, m_bSelectFrame);
    if (result == IDOK) {
        m_nPosition = panel.m_nPosition;
        m_bReverse = panel.m_bReverse;
        m_bSelectFrame = panel.m_bSelectFrame;
    }
    return result;
}

void CMirrorCommand::RunPanel()
{
    Activate();
    ShowPrompt(kPromptPanel);
    if (RunFramePanel() != IDOK) {
        ResetArguments();
        ShowElementPrompt();
        return;
    }
    SetPlaneStep();
}

// Positions 0 to 5 become sub-kinds 1 to 6. Position 1 gives sub-kind 2 and, unless a frame is to
// be selected, is finished at once; position 5 gives sub-kind 6 and waits for picks. A position
// outside 0 to 5 leaves the argument's kind as it was.
void CMirrorCommand::SetPlaneStep()
{
    if (m_nPosition >= 0 && m_nPosition <= 5) m_args[1].SetKind(2, m_nPosition + 1, 0);
    SetCurrentArgument(&m_args[1]);
    if (m_nPosition >= 0 && m_nPosition <= 2 && !m_bSelectFrame) {
        FinishWithoutPick();
        return;
    }
    ShowSecondPrompt();
}

void CMirrorCommand::ShowSecondPrompt()
{
    const int sub = m_args[1].GetSubKind();
    // Sub-kind 6 goes through prompts 20778, 20779 and 20780 with 0, 1 and 2 picks, and min holds
    // the last one; sub-kinds 1 to 5 give 20773 to 20777.
    if (sub == 6) ShowPrompt(kPromptPlanePoints + std::min(m_args[1].GetPickCount(), 2));
    else ShowPrompt(kPromptPlaneFirst + sub - 1);
}

CString CMirrorCommand::PlaneText()
{
    return m_args[1].GetFrameText(m_nPosition, m_bSelectFrame, 0);
}

std::vector<CString> CMirrorCommand::ElementTexts()
{
    const CString plane = PlaneText();
    std::vector<CString> texts;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CString pick = PickText(i);
        // For a body both pick and plane are written twice, once for $mirbd and once for
        // $MirBMatrix; for a shell the pick is written once and just the plane is repeated.
        if (PicksBodies()) texts.push_back(pick + plane + "#m{0} $mirbd $pop " + pick + plane + "$MirBMatrix $pop");
        else texts.push_back(pick + plane + "#m{0} $mirshl" + plane + "#m{1} $MirSMatrix1");
    }
    return texts;
}

CGlueMirrorCommand::CGlueMirrorCommand(int id) : CMirrorCommand(id)
{
    CGlueMirrorCommand::LoadSettings();
    // m_bSeparate is not read from the registry: it starts from the system setting, and the glue
    // panel may replace it.
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup;
}

int CGlueMirrorCommand::LoadSettings()
{
    CMirrorCommand::LoadSettings();
    m_bGlue = 1;
    CRegistry().ReadInt(m_strKey.c_str(), "Glue", &m_bGlue);
    return 1;
}

int CGlueMirrorCommand::SaveSettings()
{
    CMirrorCommand::SaveSettings();
    CRegistry().WriteInt(m_strKey.c_str(), "Glue", m_bGlue);
    return 1;
}

int CGlueMirrorCommand::OnDocumentChanged(int mode)
{
    m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, GetPickOption());
    ResetArguments();
    return 1;
}

INT_PTR CGlueMirrorCommand::RunFramePanel()
{
    // The glue and separate choices are used for shells alone, so bodies get the plain frame panel
    // and both flags stay as they were.
    if (PicksBodies()) return CMirrorCommand::RunFramePanel();
    CDlgGlueMirror panel(nullptr, TRUE);
    const INT_PTR result = panel.DoModalWith(m_nPosition, m_bReverse, m_bSelectFrame, m_bGlue, m_bSeparate);
    if (result == IDOK) {
        m_nPosition = panel.m_nPosition;
        m_bReverse = panel.m_bReverse;
        m_bSelectFrame = panel.m_bSelectFrame;
        m_bGlue = panel.m_bGlue;
        m_bSeparate = panel.m_nChoice;
    }
    return result;
}

std::vector<CString> CGlueMirrorCommand::ElementTexts()
{
    const CString g = FormatString("#F{FID[%d]} #m{2} $F2h ", m_nPlaneFrame);
    std::vector<CString> texts;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CId id = m_args[0].GetPickedId(i);
        const CString p = PickText(i);
        if (PicksBodies()) {
            texts.push_back(" $PUNEWCURBD" + g + p + " $CPYBD $getbd2 #m{0} $mirbd $pop $getbd2 " + g +
                            "$MirBMatrix $pop $POCURBD");
            continue;
        }
        // For glued shells this chooses between the long joining text and the short one: with
        // m_bSeparate off, a shell of the current body still takes the long text, while a shell of
        // another body takes the short one.
        const bool currentBody = id.body == rbBCurrent();
        // The joining body is deleted, its frame with it, once its shells have gone back to the element's body:
        // what is left of that frame on the stack is dropped.
        if (m_bGlue && (m_bSeparate || currentBody))
            texts.push_back("$getfrm2 #m{2} $F2h $deffrm1 #K{1} $copy $selfrm $defbd $bndfrm " + g + p +
                            "#v{Coord[0,0,0]} $cmbshl #m{1} $mirshl" + g + "#m{1} $MirSMatrix1" +
                            FormatString(" #B{BID[%d,%d]}", id.model, id.body) +
                            " $B2F {$selfrm $pop} $map $S2B #v{Coord[0,0,0]} $cmbbd $pop $selfrm $pop $pop");
        else if (m_bGlue)
            texts.push_back(p + g + " #m{1} $mirshl" + g + "#m{1} $MirSMatrix1");
        else if (m_bSeparate)
            texts.push_back(FormatString("#B{BID[%d,%d]} $getfrm2 #m{2} $F2h $deffrm3 $selfrm ", id.model, id.body) +
                            p + "#v{Coord[0,0,0]} $cpyshl" + g + " #m{0} $mirshl " + g +
                            " #m{1} $MirSMatrix1 $pop $selfrm $delfrm");
        else
            texts.push_back(p + "#v{Coord[0,0,0]} $cpyshl" + g + " #m{0} $mirshl" + g + " #m{1} $MirSMatrix1");
    }
    return texts;
}

int CGlueMirrorCommand::Execute()
{
    if (!m_pDoc) return 0;
    // The history node is taken before the plane frame is made, so rolling back or compacting
    // covers the frame as well as the elements.
    void* before = trGetCurrentNode();
    const int formerFrame = rbFCurrent();
    SendCommandText(PlaneText() + "$deffrm2 $selfrm ", 1);
    m_nPlaneFrame = rbFCurrent();
    // A plane text may report no failure and still make no frame; the current frame id is then
    // unchanged, and no element text is built on a wrong m_nPlaneFrame.
    const bool framed = !HasFailed() && m_nPlaneFrame != formerFrame;
    const bool done = framed && SendCommandList(ElementTexts(), 1);
    if (framed) SendCommandText(FormatString("#F{FID[%d]} $selfrm $delfrm", formerFrame), 1);
    if (!done) {
        // Nothing of a failed mirror stays, not even the plane frame.
        RollBackAfter(GetCommandDocument(), before);
        return 0;
    }
    CompactAfter(GetCommandDocument(), before, m_strName);
    return 1;
}
