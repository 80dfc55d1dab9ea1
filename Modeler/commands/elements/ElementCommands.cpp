/*
 * Runs commands that need one argument: picks are gathered, turned into command text by the
 * class's Execute, and the command then waits for more. CElementCommand holds the common cycle, in
 * which OnCommand sets the pick mode, TakeMode turns it into an argument kind and NextStep
 * executes and resets. Derived classes change the accepted modes, the prompts and the words sent.
 * The deletion filter is static, so it is shared by the deletion commands and outlives each of
 * them.
 */
#include "ElementCommands.h"

#include "framework/CommandHost.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "shell/ModelerAppServices.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kKinds[] = {0x10000003, 0x10000004, 0x10000005, 0x10000006, 0x10000007};
constexpr int kDeletePage = 18;
constexpr UINT kDeleteCaption = 20271;
constexpr UINT kCheckCaptions[4] = {20272, 20273, 20275, 20276};
constexpr int kCheckBits[4] = {8, 4, 2, 1};

// The element kind of a selection mode (1, 2, 4, 8, 16), 0 for another.
int KindOfMode(int mode)
{
    // The modes are single bits in the order of kKinds: mode 4 is bit 2 and gives 0x10000005,
    // while a combination such as 3 gives 0.
    for (int i = 0; i < 5; ++i)
        if (mode == 1 << i) return kKinds[i];
    return 0;
}

}  // namespace

int CDeleteElementsCommand::s_nDeleteFilter = 0;

CElementCommand::CElementCommand(int id, int mask, int fallback) : CModelCommand(id), m_nMask(mask), m_nFallback(fallback)
{
}

CPickArgument* CElementCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CElementCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(m_nMask, m_nFallback);
    OnDocumentChanged(app ? app->GetPickMode() : m_nFallback);
    m_nArgs = 1;
    ResetArguments();
    NextStep(0);
    return 1;
}

bool CElementCommand::TakeMode(int mode)
{
    const int kind = KindOfMode(mode);
    // A refused mode leaves the argument's kind as it was.
    if (!kind || !(mode & m_nMask)) return false;
    m_arg.SetKind(kind, 0, GetPickOption());
    return true;
}

int CElementCommand::OnDocumentChanged(int mode)
{
    TakeMode(mode);
    ResetArguments();
    return 1;
}

void CElementCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

int CElementCommand::GetContextMenuRow()
{
    return m_arg.HasPicks() ? 24 : 22;
}

int CElementCommand::Prompt() const
{
    return m_arg.GetKind() == kKinds[0] ? 20785 : 20786;
}

void CElementCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // The single argument is complete at step 1. The reset after Execute clears the picks, so the
    // prompt below starts the next round.
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    SetCurrentArgument(&m_arg);
    ShowPrompt(Prompt());
}

// ---- deletion -------------------------------------------------------------------------------------------------

int CDeleteElementsCommand::OnCommand()
{
    if (m_pSheet) {
        m_pSheet->AddPages(kDeletePage, kDeleteCaption);
        m_pSheet->SetCheckCount(4);
        for (int i = 0; i < 4; ++i) {
            m_pSheet->SetCheckCaption(i, kCheckCaptions[i]);
            m_pSheet->SetCheckWord(i, s_nDeleteFilter & kCheckBits[i]);
        }
    }
    return CElementCommand::OnCommand();
}

int CDeleteElementsCommand::OnParamInput(int code)
{
    if (code != kDeletePage || !m_pSheet) return 0;
    const int value = m_pSheet->GetValue(kDeletePage);
    s_nDeleteFilter = 0;
    // The sheet value holds four bits per check item. For example, 0x0101 has items 0 and 2 set,
    // which gives 8 | 2 = 10.
    for (int i = 0; i < 4; ++i)
        if (value & (0xf << (4 * i))) s_nDeleteFilter |= kCheckBits[i];
    // The new filter takes effect at once if shells are being picked; otherwise TakeMode applies
    // it on the next change to shell mode.
    if (m_arg.GetKind() == kKinds[1]) m_arg.m_nShapeClassMask = s_nDeleteFilter;
    return 0;
}

bool CDeleteElementsCommand::TakeMode(int mode)
{
    if (!CElementCommand::TakeMode(mode)) return false;
    // Shells take the user's filter, faces the fixed mask 6; the other kinds get no mask here.
    if (mode == 2) m_arg.m_nShapeClassMask = s_nDeleteFilter;
    if (mode == 4) m_arg.m_nShapeClassMask = 6;
    return true;
}

int CDeleteElementsCommand::GetContextMenuRow()
{
    if (m_arg.GetKind() == kKinds[1]) return m_arg.HasPicks() ? 27 : 25;
    return CElementCommand::GetContextMenuRow();
}

int CDeleteElementsCommand::Prompt() const
{
    static const int kPrompts[] = {20701, 20702, 20787, 20703, 20789};
    for (int i = 0; i < 5; ++i)
        if (m_arg.GetKind() == kKinds[i]) return kPrompts[i];
    return 20702;
}

bool CDeleteElementsCommand::EdgesByDeletionWord() const
{
    // The view is tested first because the command can be without one; edges then go by "$ke".
    return m_pView && GetCommandView()->GetViewMode() == 2;
}

// Makes one text per pick, worded by the argument's kind, and sends them together as one list. Two
// shells A and B give "[ A ]#m{0} $delshl" and "[ B ]#m{0} $delshl". Without picks nothing is sent
// and the result is 0.
int CDeleteElementsCommand::Execute()
{
    std::vector<CString> texts;
    for (int i = 0; i < m_arg.GetPickCount(); ++i) {
        CString t;
        m_arg.GetItemText(i, t);
        const int kind = m_arg.GetKind();
        if (kind == kKinds[0]) texts.push_back(t + "#m{0} $delbd");
        else if (kind == kKinds[1]) texts.push_back("[ " + t + " ]#m{0} $delshl");
        else if (kind == kKinds[2]) texts.push_back(t + "$ng1");
        else if (kind == kKinds[3]) texts.push_back(EdgesByDeletionWord() ? "[ " + t + " ]#m{0} $deledX" : t + "$ke");
        else if (kind == kKinds[4]) texts.push_back(t + " #m{1} #m{1} $mrged1 $pop");
    }
    return texts.empty() ? 0 : SendCommandList(texts, 1);
}

CDeleteEdgesShellsCommand::CDeleteEdgesShellsCommand(int id) : CDeleteElementsCommand(id)
{
    // The base constructor set mask 15; this narrows the offered modes to shells (2) and edges
    // (8).
    m_nMask = 10;
    m_nFallback = 2;
}

int CDeleteEdgesShellsCommand::OnCommand()
{
    // Goes past CDeleteElementsCommand on purpose, so the sheet page with the shell filter is not
    // added.
    return CElementCommand::OnCommand();
}

bool CDeleteEdgesShellsCommand::TakeMode(int mode)
{
    // Tests the modes directly and not through m_nMask, so vertices (16) are taken too.
    if (mode != 2 && mode != 8 && mode != 16) return false;
    m_arg.SetKind(KindOfMode(mode), 0, GetPickOption());
    m_arg.SetFlags(0x1100);
    return true;
}

// ---- reversal, simplification, compaction ----------------------------------------------------------------------

bool CReverseCommand::TakeMode(int mode)
{
    if (mode != 1 && mode != 2) return false;
    m_arg.SetKind(KindOfMode(mode), 0, 0);
    return true;
}

int CReverseCommand::Execute()
{
    CString text;
    // All picks go into one text with a single word at the end, unlike the deletion's text per
    // pick.
    m_arg.GetCommandText(text);
    SendCommandText(text + (m_arg.GetKind() == kKinds[0] ? "$revbd" : "$revshl"), 1);
    return 1;
}

CBodyWordCommand::CBodyWordCommand(int id) : CElementCommand(id, 1, 1) {}

bool CBodyWordCommand::TakeMode(int mode)
{
    if (mode != 1) return false;
    m_arg.SetKind(kKinds[0], 0, GetPickOption());
    return true;
}

int CBodyWordCommand::Execute()
{
    const char* word = m_nID == 31024 ? "$smplfy" : "$compact";
    // The current history node must be read before the first send, since CompactAfter needs the
    // point from which the steps are joined. Three picked bodies give three sends and one call of
    // CompactAfter.
    void* before = trGetCurrentNode();
    for (int i = 0; i < m_arg.GetPickCount(); ++i) {
        CString t;
        m_arg.GetItemText(i, t);
        SendCommandText(t + word, 1);
    }
    CompactAfter(GetCommandDocument(), before, m_strName);
    return 1;
}
