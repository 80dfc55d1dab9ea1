/*
 * Runs the dialogs that build a deformation template: named deformations, each with two reference
 * faces and a list of moves for shells or faces. CDlgStrTemplate edits the list and opens CDlg1614
 * on a working copy kept in the owner, which goes back into the template on OK. Picking in the
 * model can't happen while the dialogs are open, so both end with kPickRequest and leave the
 * working copy in place. A template dialog made with a pending pick then reopens the editor at
 * once. Smaller dialogs supply names, comments and the kind of move.
 */
#include "panels/DeformTemplateDialogs.h"

#include "CommandIds.h"
#include "DataExchange.h"
#include "panels/DlgTemplateManager.h"
#include "shell/FilePreviewDialog.h"
#include "shell/FileTemplateSaveDialog.h"
#include "KernelTolerance.h"
#include "stone/LoopShell.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include "Cp932.h"
#include "Helper.h"

#include <cmath>
#include <cstdio>

// Serves both as the starting template comment and as the starting description of a new
// deformation.
const char* const kDescriptionPlaceholder = "ここに説明を記入してください。";

namespace {

constexpr int kPromptDialog = 20843;
constexpr int kPromptDeformation = 51126;
const char* const kReadyNames[] = {"間口", "奥行", "高さ", "幅", "厚さ", "長さ"};

// A direction and the share of the size change that the move takes: 0.5 for one half of a
// symmetric pair, 1.0 for a move on one side.
struct MoveKind {
    double x, y, z, magnification;
};
// The index is the move kind. The order must match kMoveKindTexts and the radio buttons 4401 to
// 4410.
constexpr MoveKind kMoveKinds[] = {{1, 0, 0, 0.5}, {-1, 0, 0, 0.5}, {0, 1, 0, 0.5}, {0, -1, 0, 0.5}, {1, 0, 0, 1.0},
                                   {-1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, -1, 0, 1.0}, {0, 0, 1, 1.0}, {0, 0, -1, 1.0}};

const char* const kMoveKindTexts[] = {
    "右方向に部材や面を移動させます\n\n間口の変更など、寸法に対して左右両方に変形する場合に使用します\n\n"
    "上の例では赤い部材が 【右方向（左右対称）】 による移動になります\n\n"
    "　★左方向へと動く部材は別途 【左方向（左右対称）】 で移動させてください",
    "左方向に部材や面を移動させます\n\n間口の変更など、寸法に対して左右両方に変形する場合に使用します\n\n"
    "上の例では赤い部材が 【左方向（左右対称）】 による移動になります\n\n"
    "　★右方向へと動く部材は別途 【右方向（左右対称）】 で移動させてください",
    "奥方向に部材や面を移動させます\n\n奥行きの変更など、寸法に対して前後両方に変形する場合に使用します\n\n"
    "上の例では赤い部材が 【奥方向（前後対称）】 による移動になります\n\n"
    "　★手前方向へと動く部材は別途 【手前方向（前後対称）】 で移動させてください",
    "手前方向に部材や面を移動させます\n\n奥行きの変更など、寸法に対して前後両方に変形する場合に使用します\n\n"
    "上の例では赤い部材が 【手前方向（前後対称）】 による移動になります\n\n"
    "　★奥方向へと動く部材は別途 【奥方向（前後対称）】 で移動させてください",
    "右方向に部材や面を移動させます\n\n部材の幅を変える場合など、寸法に対して一方のみ変形する場合に使用します\n\n"
    "上の例では左腰石が 【右方向】 による移動になります\n\n"
    "　★寸法に対して右方向だけの移動なので 【右方向（左右対称）】 は使用しません",
    "左方向に部材や面を移動させます\n\n部材の幅を変える場合など、寸法に対して一方のみ変形する場合に使用します\n\n"
    "上の例では左腰石が 【左方向】 による移動になります\n\n"
    "　★寸法に対して左方向だけの移動なので 【左方向（左右対称）】 は使用しません",
    "奥方向に部材や面を移動させます\n\n部材の奥行きを変える場合など、一方のみに変形する場合に使用します\n\n"
    "上の例では親柱／階段が 【奥方向】 による移動になります\n\n"
    "　★寸法に対して奥方向だけの移動なので 【手前方向（前後対称）】 は使用しません",
    "手前方向に部材や面を移動させます\n\n部材の奥行きを変える場合など、一方のみに変形する場合に使用します\n\n"
    "上の例では子柱が 【手前方向】 による移動になります\n\n"
    "　★寸法に対して手前方向だけの移動なので 【奥方向（前後対称）】 は使用しません",
    "上方向に部材や面を移動させます\n\n形状の高さを変える場合など、寸法に対して一方のみ変形する場合に使用します\n\n"
    "上の例では四隅の柱が 【上方向】 による移動になります\n\n",
    "下方向に部材や面を移動させます\n\n形状の高さを変える場合など、寸法に対して一方のみ変形する場合に使用します\n\n"
    "上の例では四隅の柱が 【下方向】 による移動になります\n\n",
};

// Writing at the index just past the end relies on ElementAt to grow the array.
void Append(CIdArray& ids, const CId& id) { ids.ElementAt(ids.GetSize()) = id; }

// Rebuilds the array without the given entry; an index out of range leaves the contents unchanged.
void RemoveAt(CIdArray& ids, int index)
{
    CIdArray kept;
    for (int i = 0; i < ids.GetSize(); ++i)
        if (i != index) Append(kept, ids.GetAt(i));
    ids = kept;
}

void Enable(CDialog& dialog, int id, BOOL on)
{
    if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(on);
}

// A format with one number ignores the second argument, and longer text is cut to the buffer.
CString Formatted(const char* format, int a, int b = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

// Directions are compared exactly, which suits the 1 and -1 that MakeMoveCommand sets. A slanted
// direction gets the plain word for a move. Position 2 and other numbers don't appear for known
// moves; they go into the text for an unknown type.
CString DeformCommandLabel(const CDeformCommand& command, int position)
{
    if (command.m_nType != 1) return Formatted("%d:UnKnown", position);
    const double* v = command.m_vDirection;
    CString label = v[0] == 1.0    ? "右に移動"
                    : v[0] == -1.0 ? "左に移動"
                    : v[1] == 1.0  ? "奥に移動"
                    : v[1] == -1.0 ? "手前に移動"
                    : v[2] == 1.0  ? "上に移動"
                    : v[2] == -1.0 ? "下に移動"
                                   : "移動";
    if (command.m_dMagnification == 0.5) label += "（対称）";
    return label;
}

std::unique_ptr<CDeformCommand> MakeMoveCommand(int kind)
{
    // A kind out of range falls back to the first, the symmetric move to the right.
    const MoveKind& values = kMoveKinds[kind >= 0 && kind < 10 ? kind : 0];
    auto command = std::make_unique<CDeformCommand>();
    command->m_nType = 1;
    command->m_vDirection[0] = values.x;
    command->m_vDirection[1] = values.y;
    command->m_vDirection[2] = values.z;
    command->m_dMagnification = values.magnification;
    return command;
}

CString MoveKindText(int kind)
{
    return kind >= 0 && kind < 10 ? CString(kMoveKindTexts[kind]) : CString("変形を選択してください");
}

// The vertical is tested first, so (0.6, 0, 0.8) counts as the top. A unit normal has a component
// of at least 0.57 in size and so meets one of the tests; the last line serves other input, such
// as a zero vector.
const char* FaceSideWord(const double n[3])
{
    if (n[2] > 0.5) return "の上面";
    if (n[2] < -0.5) return "の下面";
    if (n[0] > 0.5) return "の右面";
    if (n[0] < -0.5) return "の左面";
    if (n[1] > 0.5) return "の後面";
    if (n[1] < -0.5) return "の前面";
    return "の上面";
}

BOOL SaveTemplateModel(const CDeformTemplate& deformTemplate, CModelerDoc* document)
{
    if (!document || deformTemplate.m_strModelPath.IsEmpty()) return FALSE;
    // Writing the template's model must not change whether the document counts as modified, so the
    // flag is kept here and put back after the save.
    const BOOL modified = document->IsModified();
    // The result is ignored, as there may be no earlier file to delete.
    std::remove(deformTemplate.m_strModelPath.c_str());
    const BOOL saved = document->OnSaveDocument(deformTemplate.m_strModelPath.c_str());
    document->SetModifiedFlag(modified);
    return saved;
}

// Start choice.

BEGIN_MESSAGE_MAP(CDlg1634, CDialog)
    ON_BN_CLICKED(4201, OnNewTemplate)
    ON_BN_CLICKED(4202, OnOpenTemplate)
    ON_BN_CLICKED(4203, OnEnd)
END_MESSAGE_MAP()

void CDlg1634::Choose(int choice)
{
    // The dialog ends with IDOK for each choice, so the caller tells them apart by this member.
    m_nChoice = choice;
    EndDialog(IDOK);
}

// Template comment.

BEGIN_MESSAGE_MAP(CDlg1635, CDialog)
    ON_EN_CHANGE(4101, OnChange)
END_MESSAGE_MAP()

BOOL CDlg1635::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The placeholder becomes the comment itself, so pressing OK without typing returns it.
    if (m_strComment.IsEmpty()) m_strComment = kDescriptionPlaceholder;
    SetDlgItemText(4101, m_strComment.c_str());
    return TRUE;
}

void CDlg1635::OnChange() { GetDlgItemText(4101, m_strComment); }

// Deformation name and description.

BEGIN_MESSAGE_MAP(CDlg1613, CDialog)
    ON_CBN_EDITCHANGE(4501, OnNameChange)
    ON_CBN_SELCHANGE(4501, OnNameChosen)
    ON_EN_CHANGE(4102, OnDescriptionChange)
END_MESSAGE_MAP()

BOOL CDlg1613::OnInitDialog()
{
    m_pNames = dynamic_cast<CComboBox*>(GetDlgItem(4501));
    // Must come before the base call, which runs DoDataExchange and puts the description in its
    // edit.
    if (m_bAddMode) m_strDescription = kDescriptionPlaceholder;
    CDialog::OnInitDialog();
    if (m_pNames)
        for (const char* name : kReadyNames) m_pNames->AddString(name);
    if (m_bAddMode) {
        SetWindowText("変形の追加");
        if (m_pNames) {
            // Starts with the first ready name, so that a new deformation has a name and OK is
            // enabled.
            m_pNames->SetCurSel(0);
            m_pNames->GetLBText(0, m_strName);
        }
    } else {
        SetWindowText("変形の説明");
    }
    SetDlgItemText(4501, m_strName.c_str());
    UpdateOk();
    if (!m_bAddMode) {
        if (CWnd* description = GetDlgItem(4102)) description->SetFocus();
        // FALSE tells the framework that the focus has been set here; TRUE would move it to the
        // first control.
        return FALSE;
    }
    return TRUE;
}

void CDlg1613::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The name isn't exchanged here: the combo box handlers keep it up to date.
    DDX_Text(pDX, 4102, m_strDescription);
}

void CDlg1613::OnNameChange()
{
    GetDlgItemText(4501, m_strName);
    UpdateOk();
}

void CDlg1613::OnNameChosen()
{
    // When this notice arrives the edit part still shows the old text, so the name is read from
    // the chosen list entry.
    if (m_pNames && m_pNames->GetCurSel() >= 0) m_pNames->GetLBText(m_pNames->GetCurSel(), m_strName);
    UpdateOk();
}

void CDlg1613::OnDescriptionChange() { GetDlgItemText(4102, m_strDescription); }

void CDlg1613::UpdateOk() { Enable(*this, IDOK, !m_strName.IsEmpty()); }

// Move kind chooser.

BEGIN_MESSAGE_MAP(CDlg1632, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4410, OnKind)
END_MESSAGE_MAP()

BOOL CDlg1632::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Button and kind differ by 4401: kind 4, a full move to the right, is button 4405. OnKind
    // reverses this.
    CheckRadioButton(4401, 4410, 4401 + (m_nKind >= 0 && m_nKind < 10 ? m_nKind : 0));
    SetDlgItemText(4002, MoveKindText(m_nKind).c_str());
    return TRUE;
}

void CDlg1632::OnKind(UINT id)
{
    m_nKind = int(id) - 4401;
    SetDlgItemText(4002, MoveKindText(m_nKind).c_str());
}

// Deformation editor.

BEGIN_MESSAGE_MAP(CDlg1614, CDialog)
    ON_LBN_SELCHANGE(4601, OnReferenceSelection)
    ON_LBN_SELCHANGE(4602, OnShellSelection)
    ON_LBN_SELCHANGE(4603, OnFaceSelection)
    ON_CBN_SELCHANGE(4501, OnCommandChosen)
    ON_BN_CLICKED(4201, OnPickReferences)
    ON_BN_CLICKED(4202, OnSwapReferences)
    ON_BN_CLICKED(4203, OnAddCommand)
    ON_BN_CLICKED(4204, OnDeleteCommand)
    ON_BN_CLICKED(4205, OnPickShells)
    ON_BN_CLICKED(4206, OnRemoveShells)
    ON_BN_CLICKED(4209, OnPickFaces)
    ON_BN_CLICKED(4210, OnRemoveFaces)
    ON_BN_CLICKED(4213, OnHideShells)
    ON_BN_CLICKED(4214, OnShowShells)
    ON_BN_CLICKED(4215, OnViewAll)
    ON_BN_CLICKED(4216, OnRedraw)
END_MESSAGE_MAP()

CDlg1614::CDlg1614(CStrTemplateOwner& owner, CModelerDoc* document, CModelerView* view, CWnd* parent)
    : CDialog(1614, parent), m_owner(owner), m_pDoc(document), m_pView(view)
{
}

// Null if the control is absent or isn't a list box, so callers test the result.
CListBox* CDlg1614::List(int id) const { return dynamic_cast<CListBox*>(GetDlgItem(id)); }

// Falls back to the body and entity numbers when the display list has no element or the element
// has no name.
CString CDlg1614::ShellText(const CId& shell) const
{
    CString text = Formatted("シェル%d-%d", shell.body, shell.entity);
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    if (CElement* element = list ? list->FindElement(ELEM_SHELL, shell.body, shell.entity) : nullptr)
        if (!element->GetName().empty()) text = element->GetName().c_str();
    return text;
}

// A face goes by the name of its shell plus the side it looks to. If the body isn't there or no
// shell is found, the text holds the face's own numbers and no side.
CString CDlg1614::FaceText(const CId& face) const
{
    CString text = Formatted("シェル%d-%d", face.body, face.entity);
    if (!m_pDoc || rbBInStatus(face.body) != 1) return text;
    const int shell = ShellOfLoop(face.body, face.entity);
    if (!shell) return text;
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    if (CElement* element = list ? list->FindElement(ELEM_SHELL, face.body, shell) : nullptr)
        if (!element->GetName().empty()) text = element->GetName().c_str();
    double normal[3] = {0.0, 0.0, 1.0};
    rbLNormal(face.body, face.entity, normal);
    return text + FaceSideWord(normal);
}

BOOL CDlg1614::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The lists come first: UpdateButtons counts the shell rows and DrawHighlights asks which rows
    // are selected.
    FillLists();
    FillCommands();
    UpdateButtons();
    UpdateOk();
    DrawHighlights();
    if (m_owner.m_pWorkFunction) SetWindowText(m_owner.m_pWorkFunction->m_strName.c_str());
    return TRUE;
}

// Row numbers equal array indexes, which DrawHighlights and RemoveSelected depend on. Refilling
// also clears the selection. Without a working function or command the lists are left empty.
void CDlg1614::FillLists()
{
    const CDeformFunction* function = m_owner.m_pWorkFunction.get();
    const CDeformCommand* command = m_owner.m_pWorkCommand.get();
    if (CListBox* references = List(4601)) {
        references->ResetContent();
        for (int i = 0; function && i < function->m_aDimension.GetSize(); ++i)
            references->AddString(FaceText(function->m_aDimension.GetAt(i)).c_str());
    }
    if (CListBox* shells = List(4602)) {
        shells->ResetContent();
        for (int i = 0; command && i < command->m_aShells.GetSize(); ++i)
            shells->AddString(ShellText(command->m_aShells.GetAt(i)).c_str());
    }
    if (CListBox* faces = List(4603)) {
        faces->ResetContent();
        for (int i = 0; command && i < command->m_aLoops.GetSize(); ++i)
            faces->AddString(FaceText(command->m_aLoops.GetAt(i)).c_str());
    }
}

void CDlg1614::FillCommands()
{
    auto* commands = dynamic_cast<CComboBox*>(GetDlgItem(4501));
    if (!commands || !m_owner.m_pWorkFunction) return;
    commands->ResetContent();
    const auto& list = m_owner.m_pWorkFunction->m_aCommands;
    for (std::size_t i = 0; i < list.size(); ++i) commands->AddString(DeformCommandLabel(*list[i], int(i) + 1).c_str());
    // An index of -1 leaves the box with nothing chosen.
    commands->SetCurSel(m_owner.m_nCurrentCommand);
}

void CDlg1614::UpdateButtons()
{
    const CDeformFunction* function = m_owner.m_pWorkFunction.get();
    const BOOL current = m_owner.m_nCurrentCommand >= 0 && m_owner.m_pWorkCommand;
    Enable(*this, 4202, function && function->m_aDimension.GetSize() > 1);
    for (int id : {4204, 4205, 4209}) Enable(*this, id, current);
    // Callers have just refilled the lists, so nothing is selected; OnElementSelection enables
    // these again.
    Enable(*this, 4206, FALSE);
    Enable(*this, 4210, FALSE);
    const BOOL shells = List(4602) && List(4602)->GetCount() > 0;
    Enable(*this, 4213, shells);
    Enable(*this, 4214, shells);
}

// Looks at the current command alone, so OK can be enabled while another command is incomplete.
// OnOK checks the whole list.
void CDlg1614::UpdateOk()
{
    const CDeformFunction* function = m_owner.m_pWorkFunction.get();
    BOOL ok = function && function->m_aDimension.GetSize() == 2 && !function->m_aCommands.empty();
    if (ok && m_owner.m_nCurrentCommand >= 0 && m_owner.m_pWorkCommand) {
        const CDeformCommand& command = *m_owner.m_pWorkCommand;
        ok = command.m_aShells.GetSize() + command.m_aLoops.GetSize() > 0 && command.m_dMagnification > dbEps &&
             Length(command.m_vDirection) > dbEps;
    }
    Enable(*this, IDOK, ok);
}

// The current command is edited as a separate copy. Until it is written back here, the working
// function still holds the earlier state, so this comes before a change of command and before the
// final checks.
void CDlg1614::StoreWorkCommand()
{
    CDeformFunction* function = m_owner.m_pWorkFunction.get();
    const int index = m_owner.m_nCurrentCommand;
    if (function && m_owner.m_pWorkCommand && index >= 0 && index < int(function->m_aCommands.size()))
        *function->m_aCommands[std::size_t(index)] = *m_owner.m_pWorkCommand;
}

// Replaces the working command without storing it, so changes worth keeping need StoreWorkCommand
// first. A bad index gives -1 and no working command, a pair that the other methods test for.
void CDlg1614::MakeCurrent(int index)
{
    CDeformFunction* function = m_owner.m_pWorkFunction.get();
    if (!function || index < 0 || index >= int(function->m_aCommands.size())) index = -1;
    m_owner.m_nCurrentCommand = index;
    m_owner.m_pWorkCommand =
        index < 0 ? nullptr : std::make_unique<CDeformCommand>(*function->m_aCommands[std::size_t(index)]);
}

// Acts on the shells of the current command. To bring hidden shells back it must run before
// MakeCurrent changes that command, or they would stay hidden.
void CDlg1614::SetShellsVisible(int visible)
{
    const CDeformCommand* command = m_owner.m_pWorkCommand.get();
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    if (!command || !list) return;
    for (int i = 0; i < command->m_aShells.GetSize(); ++i) {
        const CId shell = command->m_aShells.GetAt(i);
        if (rbBInStatus(shell.body) != 1) continue;
        if (CElement* element = list->FindElement(ELEM_SHELL, shell.body, shell.entity)) element->SetVisible(visible, 1);
    }
    m_pDoc->RedrawViews();
    DrawHighlights();
}

void CDlg1614::EraseHighlights()
{
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    if (!list) return;
    list->RemoveHits(nullptr);
    list->RemoveSelectionHits(nullptr);
    list->RemoveOverrideHits(nullptr);
}

void CDlg1614::DrawHighlights()
{
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    if (!list) return;
    EraseHighlights();
    CIdArray references, elements, selected;
    // Sorts an entity into its own group, or into the selected group if its row is selected.
    // Entities that are hidden or no longer present get no highlight.
    auto mark = [&](CIdArray& into, int kind, const CId& id, CListBox* rows, int row) {
        CElement* element = list->FindElement(kind, id.body, id.entity);
        if (rbBInStatus(id.body) != 1 || !element || !element->visible) return;
        const CId hit(kind, 0, id.body, id.entity, 0);
        Append(rows && rows->GetSel(row) > 0 ? selected : into, hit);
    };
    if (const CDeformFunction* function = m_owner.m_pWorkFunction.get())
        for (int i = 0; i < function->m_aDimension.GetSize(); ++i)
            mark(references, ELEM_LOOP, function->m_aDimension.GetAt(i), List(4601), i);
    if (const CDeformCommand* command = m_owner.m_pWorkCommand.get()) {
        for (int i = 0; i < command->m_aShells.GetSize(); ++i)
            mark(elements, ELEM_SHELL, command->m_aShells.GetAt(i), List(4602), i);
        for (int i = 0; i < command->m_aLoops.GetSize(); ++i)
            mark(elements, ELEM_LOOP, command->m_aLoops.GetAt(i), List(4603), i);
    }
    // Reference faces, members of the command and selected rows go to separate hit lists.
    list->AddOverrideHits(references);
    list->AddHits(elements);
    list->AddSelectionHits(selected);
    m_pDoc->RedrawViews();
}

void CDlg1614::OnShellSelection() { OnElementSelection(4602, 4206); }

void CDlg1614::OnFaceSelection() { OnElementSelection(4603, 4210); }

void CDlg1614::OnElementSelection(int listId, int removeId)
{
    bool any = false;
    // GetSel returns a negative number on error, so the test is for more than zero.
    for (int i = 0; List(listId) && i < List(listId)->GetCount(); ++i) any = any || List(listId)->GetSel(i) > 0;
    Enable(*this, removeId, any);
    DrawHighlights();
}

void CDlg1614::OnCommandChosen()
{
    auto* commands = dynamic_cast<CComboBox*>(GetDlgItem(4501));
    const int chosen = commands ? commands->GetCurSel() : -1;
    // Choosing the same command again would gain nothing, so the rows and their selection stay.
    if (chosen == m_owner.m_nCurrentCommand) return;
    // Store and show again while the old command is still current, then switch and refill from the
    // new one.
    StoreWorkCommand();
    SetShellsVisible(1);
    MakeCurrent(chosen);
    FillLists();
    UpdateButtons();
    UpdateOk();
    DrawHighlights();
}

void CDlg1614::OnPickReferences()
{
    // RunEditor reads the kind after the dialog ends and passes the request on. The working
    // function and command stay in the owner meanwhile.
    m_nPickKind = kPickReferenceFaces;
    EndWith(kPickRequest);
}

// The order matters, since the size is measured along the normal of the first face.
void CDlg1614::OnSwapReferences()
{
    CDeformFunction* function = m_owner.m_pWorkFunction.get();
    if (!function || function->m_aDimension.GetSize() < 2) return;
    const CId first = function->m_aDimension.GetAt(0);
    function->m_aDimension.ElementAt(0) = function->m_aDimension.GetAt(1);
    function->m_aDimension.ElementAt(1) = first;
    FillLists();
    DrawHighlights();
}

void CDlg1614::OnAddCommand()
{
    // Done before the chooser opens, so the current command's edits are kept even if the user
    // cancels.
    StoreWorkCommand();
    SetShellsVisible(1);
    CDlg1632 chooser(this);
    if (chooser.DoModal() == IDOK && m_owner.m_pWorkFunction) {
        auto& commands = m_owner.m_pWorkFunction->m_aCommands;
        // The new command has no shells or faces yet, so OK stays disabled until some are picked.
        commands.push_back(MakeMoveCommand(chooser.m_nKind));
        MakeCurrent(int(commands.size()) - 1);
        FillCommands();
    }
    FillLists();
    UpdateButtons();
    UpdateOk();
    DrawHighlights();
}

void CDlg1614::OnDeleteCommand()
{
    CDeformFunction* function = m_owner.m_pWorkFunction.get();
    const int index = m_owner.m_nCurrentCommand;
    if (!function || index < 0 || index >= int(function->m_aCommands.size())) return;
    CString label;
    GetDlgItemText(4501, label);
    if (AfxMessageBox(("操作 【 " + label + " 】 を削除しますか？").c_str(), MB_YESNO) != IDYES) return;
    // The working copy isn't stored, as its command is about to go, but its hidden shells must
    // reappear.
    SetShellsVisible(1);
    function->m_aCommands.erase(function->m_aCommands.begin() + index);
    const int count = int(function->m_aCommands.size());
    // The command that moves into the gap becomes current. Of three commands, deleting index 1
    // keeps index 1; deleting index 2 leaves two, so it goes to 0.
    MakeCurrent(count == 0 ? -1 : index < count ? index : 0);
    FillCommands();
    FillLists();
    UpdateButtons();
    UpdateOk();
    DrawHighlights();
}

void CDlg1614::OnPickShells()
{
    m_nPickKind = kPickShells;
    EndWith(kPickRequest);
}

void CDlg1614::OnPickFaces()
{
    m_nPickKind = kPickFaces;
    EndWith(kPickRequest);
}

void CDlg1614::OnRemoveShells()
{
    if (m_owner.m_pWorkCommand) RemoveSelected(4602, m_owner.m_pWorkCommand->m_aShells);
}

void CDlg1614::OnRemoveFaces()
{
    if (m_owner.m_pWorkCommand) RemoveSelected(4603, m_owner.m_pWorkCommand->m_aLoops);
}

// The array passed in belongs to the working command, from which FillLists rebuilds the rows.
void CDlg1614::RemoveSelected(int listId, CIdArray& ids)
{
    CListBox* rows = List(listId);
    if (!rows) return;
    // Goes from the last row up, so a removal doesn't shift the indexes still to be handled. The
    // rows themselves stay as they were until FillLists.
    for (int i = rows->GetCount() - 1; i >= 0; --i)
        if (rows->GetSel(i) > 0) RemoveAt(ids, i);
    FillLists();
    UpdateButtons();
    UpdateOk();
    DrawHighlights();
}

// Posts the wireframe view command to the main window, which handles it after this method has
// returned.
void CDlg1614::OnViewAll()
{
    if (CWnd* frame = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr)
        frame->PostMessage(WM_COMMAND, ID_VIEW_WIREFRAME, 0);
}

void CDlg1614::OnRedraw()
{
    if (CWnd* frame = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr)
        frame->PostMessage(WM_COMMAND, ID_VIEW_SHADED_WITH_EDGES, 0);
}

void CDlg1614::EndWith(int result)
{
    // Showing the shells draws the highlights again, so erasing has to come second. This happens
    // for each result, so that nothing hidden or marked stays behind in the view.
    SetShellsVisible(1);
    EraseHighlights();
    if (m_pDoc) m_pDoc->RedrawViews();
    EndDialog(result);
}

void CDlg1614::OnOK()
{
    // Stored first, so that the checks below cover the current command as well.
    StoreWorkCommand();
    const CDeformFunction* function = m_owner.m_pWorkFunction.get();
    CString refusal;
    if (!function || function->m_aDimension.GetSize() != 2) {
        refusal = "基準面は２つ指示してください。";
    } else if (function->m_aCommands.empty()) {
        refusal = "コマンドを追加してください。";
    } else {
        // Stops at the first command that fails and names it by its position from 1. The dialog
        // then stays open.
        for (std::size_t i = 0; i < function->m_aCommands.size() && refusal.IsEmpty(); ++i) {
            const CDeformCommand& command = *function->m_aCommands[i];
            if (command.m_aShells.GetSize() + command.m_aLoops.GetSize() == 0)
                refusal = Formatted("[ %d:移動 ] コマンドにシェルまたは面を追加してください。", int(i) + 1);
            else if (command.m_dMagnification <= dbEps)
                refusal = Formatted("[ %d:移動 ] コマンドの移動倍率は正の値にしてください。", int(i) + 1);
            else if (Length(command.m_vDirection) <= dbEps)
                refusal = Formatted("[ %d:移動 ] コマンドの移動方向を指示してください。", int(i) + 1);
        }
    }
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal.c_str(), MB_OK);
        return;
    }
    EndWith(IDOK);
}

void CDlg1614::OnCancel()
{
    // The comparison needs the latest edits. They go into the working function, so the stored
    // deformation is untouched and the question comes up when the two differ.
    StoreWorkCommand();
    const auto& functions = m_owner.m_template.m_aFunctions;
    const int index = m_owner.m_nEditedFunction;
    const bool changed = m_owner.m_pWorkFunction && index >= 0 && index < int(functions.size()) &&
                         !m_owner.m_pWorkFunction->IsEqual(*functions[std::size_t(index)]);
    if (changed && AfxMessageBox("現在の設定が破棄されます。よろしいですか？", MB_YESNO) != IDYES) return;
    EndWith(IDCANCEL);
}

// Template editor.

BEGIN_MESSAGE_MAP(CDlgStrTemplate, CDialog)
    ON_LBN_SELCHANGE(4601, OnSelectionChange)
    ON_BN_CLICKED(4201, OnNew)
    ON_BN_CLICKED(4202, OnOpen)
    ON_BN_CLICKED(4203, OnSave)
    ON_BN_CLICKED(4204, OnClose)
    ON_BN_CLICKED(4205, OnAdd)
    ON_BN_CLICKED(4206, OnEdit)
    ON_BN_CLICKED(4207, OnDelete)
    ON_BN_CLICKED(4208, OnDescribe)
    ON_BN_CLICKED(4209, OnUp)
    ON_BN_CLICKED(4210, OnDown)
    ON_BN_CLICKED(4211, OnComment)
    ON_BN_CLICKED(4212, OnTryOut)
END_MESSAGE_MAP()

CDlgStrTemplate::CDlgStrTemplate(CStrTemplateOwner& owner, CModelerDoc* document, CModelerView* view, int pendingPick,
                                 CWnd* parent)
    : CDialog(1612, parent), m_nPendingPick(pendingPick), m_owner(owner), m_pDoc(document), m_pView(view),
      m_template(owner.m_template)
{
}

CListBox* CDlgStrTemplate::List() const { return dynamic_cast<CListBox*>(GetDlgItem(4601)); }

// Rows come in ascending order. OnUp, OnDown and OnDelete rely on that, as do the tests on the
// first and last row.
std::vector<int> CDlgStrTemplate::SelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; List() && i < List()->GetCount(); ++i)
        if (List()->GetSel(i) > 0) rows.push_back(i);
    return rows;
}

// Row numbers equal function indexes. The selection is lost, so callers that need it set it again.
void CDlgStrTemplate::FillList()
{
    CListBox* list = List();
    if (!list) return;
    list->ResetContent();
    for (const auto& function : m_template.m_aFunctions) list->AddString(function->m_strName.c_str());
}

void CDlgStrTemplate::UpdateButtons()
{
    const BOOL any = !m_template.m_aFunctions.empty();
    const std::vector<int> rows = SelectedRows();
    const int count = List() ? List()->GetCount() : 0;
    Enable(*this, 4201, any);
    Enable(*this, 4203, any);
    Enable(*this, 4206, rows.size() == 1);
    Enable(*this, 4207, !rows.empty());
    Enable(*this, 4208, rows.size() == 1);
    // The test for an empty list must come first, since front and back need an element. A block
    // that touches the edge can't move further.
    Enable(*this, 4209, !rows.empty() && rows.front() != 0);
    Enable(*this, 4210, !rows.empty() && rows.back() != count - 1);
}

BOOL CDlgStrTemplate::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList();
    if (m_pDoc) m_pDoc->SelectDefaultModel();
    m_owner.ShowEditorPrompt(kPromptDialog);
    for (int hidden : {4201, 4202})
        if (CWnd* button = GetDlgItem(hidden)) button->ShowWindow(SW_HIDE);
    if (CWnd* tryOut = GetDlgItem(4212)) tryOut->ShowWindow(SW_SHOW);
    UpdateButtons();
    // This dialog was opened again after a pick. The owner still holds the working copy and the
    // index of its deformation, so the editor continues from there.
    if (m_nPendingPick > 0) {
        if (List()) List()->SetSel(m_owner.m_nEditedFunction, TRUE);
        RunEditor();
        UpdateButtons();
    }
    return TRUE;
}

// FALSE means Cancel, and the caller must then leave the template as it is. Both other answers let
// it go on.
BOOL CDlgStrTemplate::AskSave()
{
    const CString name = m_template.m_strStrPath.IsEmpty() ? CString("名称未定") : m_template.m_strTitle;
    const CString text = "テンプレートファイル(" + name + ")を保存しますか？\n\n" +
                         "保存しない場合、現在の内容は破棄されます\n\n" +
                         "保存しない場合は [いいえ] を、編集を続行する場合には [ｷｬﾝｾﾙ] を押してください";
    const int answer = AfxMessageBox(text.c_str(), MB_YESNOCANCEL);
    if (answer == IDCANCEL) return FALSE;
    if (answer == IDYES) OnSave();
    return TRUE;
}

void CDlgStrTemplate::OnNew()
{
    // An empty template has nothing to lose, so the question is skipped.
    if (!m_template.m_aFunctions.empty() && !AskSave()) return;
    m_template.Clear();
    FillList();
    UpdateButtons();
    m_bModified = FALSE;
}

void CDlgStrTemplate::OnOpen()
{
    if (!m_template.m_aFunctions.empty() && !AskSave()) return;
    CTemplateManagerDlg manager(this);
    manager.m_strFolder = g_cSystemSettings.m_strStoneTemplateFolder;
    if (manager.DoModal() != IDOK) return;
    m_template.Clear();
    // LoadTemplate takes no path, so the paths must be set before it.
    m_template.SetPaths(manager.m_strTemplate);
    if (!m_template.LoadTemplate()) return;
    FillList();
    UpdateButtons();
    m_bModified = FALSE;
}

void CDlgStrTemplate::OnSave()
{
    // Rendered before the dialog opens, because the dialog shows it.
    PackedImage preview = m_pDoc ? m_pDoc->RenderPreviewImage(170, 170) : PackedImage();
    CFileTemplateSaveDialog dialog(FALSE, "STR", m_template.m_strTitle.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                   "テンプレートファイル (*.str)|*.str||", this);
    // The dialog structure keeps a bare pointer to this text, so the string must live until
    // DoModal returns.
    const std::string folder = g_cSystemSettings.m_strStoneTemplateFolder.c_str();
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_pPicture = preview.empty() ? nullptr : &preview;
    if (dialog.DoModal() != IDOK) return;
    m_template.SetPaths(dialog.GetPathName());
    // Refuses a model path that another open document is using, before anything is written.
    if (OtherOpenDocumentWithPath(m_template.m_strModelPath.c_str(), m_pDoc)) {
        AfxMessageBox(("開いているモデルデータと同じ名前を指定することはできません。\n保存するテンプレートファイルに異なる名前を"
                       "つけてください。\n(" + m_template.m_strStrPath + ")")
                          .c_str(),
                      MB_OK);
        return;
    }
    m_template.SaveTemplate();
    // The image can be moved away now that the dialog no longer points to it. SaveBitmap needs it
    // in the template first.
    m_template.SetBitmap(std::move(preview));
    m_template.SaveBitmap();
    m_template.SaveText();
    SaveTemplateModel(m_template, m_pDoc);
    m_bModified = FALSE;
}

void CDlgStrTemplate::OnClose()
{
    // Asks when there are unsaved changes and at least one deformation.
    if (m_bModified && !m_template.m_aFunctions.empty() && !AskSave()) return;
    EndDialog(1);
}

void CDlgStrTemplate::ResetCamera()
{
    if (!m_pView) return;
    m_pView->ResetCamera();
    m_pView->FitToModel();
}

void CDlgStrTemplate::OnAdd()
{
    ResetCamera();
    CDlg1613 dialog(TRUE, this);
    // The prompt is changed for the time of the inner dialog and put back whatever its result.
    m_owner.ShowEditorPrompt(kPromptDeformation);
    const INT_PTR result = dialog.DoModal();
    m_owner.ShowEditorPrompt(kPromptDialog);
    if (result != IDOK) return;
    auto function = std::make_unique<CDeformFunction>();
    function->m_strName = dialog.m_strName;
    function->m_strComment = dialog.m_strDescription;
    m_template.m_aFunctions.push_back(std::move(function));
    if (CListBox* list = List()) {
        list->AddString(dialog.m_strName.c_str());
        // Leaves the new row as the sole selection, which lets UpdateButtons enable editing it.
        for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, FALSE);
        list->SetSel(list->GetCount() - 1, TRUE);
    }
    UpdateButtons();
    m_bModified = TRUE;
}

void CDlgStrTemplate::OnEdit()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1) return;
    ResetCamera();
    const CDeformFunction& stored = *m_template.m_aFunctions[std::size_t(rows.front())];
    m_owner.m_nEditedFunction = rows.front();
    // The editor gets a copy, so cancelling leaves the stored deformation as it was.
    m_owner.m_pWorkFunction = std::make_unique<CDeformFunction>(stored);
    // The index and the working command must describe the same command: the first one, or -1 and
    // null if there is none.
    m_owner.m_nCurrentCommand = stored.m_aCommands.empty() ? -1 : 0;
    m_owner.m_pWorkCommand =
        stored.m_aCommands.empty() ? nullptr : std::make_unique<CDeformCommand>(*stored.m_aCommands.front());
    RunEditor();
}

// On OK the working function moves into the template; on cancel it is dropped. A pick request
// closes this dialog too and keeps the working copy in the owner.
void CDlgStrTemplate::RunEditor()
{
    CDlg1614 editor(m_owner, m_pDoc, m_pView, this);
    const INT_PTR result = editor.DoModal();
    const int index = m_owner.m_nEditedFunction;
    if (result == IDOK && m_owner.m_pWorkFunction && index >= 0 && index < int(m_template.m_aFunctions.size())) {
        m_template.m_aFunctions[std::size_t(index)] = std::move(m_owner.m_pWorkFunction);
        m_owner.m_pWorkCommand.reset();
        m_bModified = TRUE;
    } else if (result == kPickRequest) {
        // The caller finds here what to pick. Returning at once skips the refill and leaves the
        // working copy alive for the next dialog.
        m_nPendingPick = editor.m_nPickKind;
        EndDialog(kPickRequest);
        return;
    } else {
        m_owner.m_pWorkFunction.reset();
        m_owner.m_pWorkCommand.reset();
    }
    FillList();
    // Refilling cleared the selection, so the edited row is selected again.
    if (List() && index >= 0) List()->SetSel(index, TRUE);
}

void CDlgStrTemplate::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    // Goes from the last row to the first, so an erase doesn't shift the rows still to come.
    // Answering No keeps that deformation and moves on to the next.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const CString name = m_template.m_aFunctions[std::size_t(*row)]->m_strName;
        if (AfxMessageBox(("変形[" + name + "]を削除しますか？").c_str(), MB_YESNO) != IDYES) continue;
        m_template.m_aFunctions.erase(m_template.m_aFunctions.begin() + *row);
        m_bModified = TRUE;
    }
    FillList();
    UpdateButtons();
}

void CDlgStrTemplate::OnDescribe()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1) return;
    CDeformFunction& function = *m_template.m_aFunctions[std::size_t(rows.front())];
    CDlg1613 dialog(FALSE, this);
    // The dialog works on copies of the name and description, so cancelling changes nothing.
    dialog.m_strName = function.m_strName;
    dialog.m_strDescription = function.m_strComment;
    m_owner.ShowEditorPrompt(kPromptDeformation);
    const INT_PTR result = dialog.DoModal();
    m_owner.ShowEditorPrompt(kPromptDialog);
    if (result != IDOK) return;
    function.m_strName = dialog.m_strName;
    function.m_strComment = dialog.m_strDescription;
    FillList();
    if (List()) List()->SetSel(rows.front(), TRUE);
    UpdateButtons();
    m_bModified = TRUE;
}

void CDlgStrTemplate::OnUp()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty() || rows.front() == 0) return;
    auto& functions = m_template.m_aFunctions;
    // Works from the top so that a block keeps its order. With A B C D and rows 2 and 3, the swaps
    // give A C B D and then A C D B, and the rows become 1 and 2.
    for (int& row : rows) {
        std::swap(functions[std::size_t(row)], functions[std::size_t(row - 1)]);
        --row;
    }
    FillList();
    for (int row : rows) List()->SetSel(row, TRUE);
    m_bModified = TRUE;
    UpdateButtons();
}

void CDlgStrTemplate::OnDown()
{
    std::vector<int> rows = SelectedRows();
    auto& functions = m_template.m_aFunctions;
    if (rows.empty() || rows.back() == int(functions.size()) - 1) return;
    // Works from the bottom for the same reason. With A B C and rows 0 and 1, the swaps give A C B
    // and then C A B, and the rows become 1 and 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::swap(functions[std::size_t(*row)], functions[std::size_t(*row + 1)]);
        ++*row;
    }
    FillList();
    // The rows were updated with the swaps, so the selection follows the moved deformations.
    for (int row : rows) List()->SetSel(row, TRUE);
    m_bModified = TRUE;
    UpdateButtons();
}

void CDlgStrTemplate::OnComment()
{
    CDlg1635 dialog(this);
    dialog.m_strComment = m_template.m_strText;
    if (dialog.DoModal() != IDOK) return;
    m_template.m_strText = dialog.m_strComment;
    // Set on OK even if the text is the same as before.
    m_bModified = TRUE;
}

void CDlgStrTemplate::OnTryOut() { m_owner.TryOutTemplate(m_template, m_pDoc); }
