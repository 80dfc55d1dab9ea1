/*
 * Renames a picked role through a panel and a "$SetRName" command. OnCommand turns on display
 * switch 7 in the view, NextStep runs Execute when the pick is complete, and RestoreSwitch puts
 * the switch back. The view and the switch's old value are remembered for that, since the command
 * may end after the view has closed.
 */
#include "RenameCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "panels/DlgRename.h"
#include "Lib/Element.h"
#include "KitModel.h"
#include "OpenViews.h"
#include "StoneAttributeTag.h"

namespace {

constexpr int kRoleKind = 0x10000010;
constexpr int kRoleSwitch = 7;
constexpr int kPrompt = 20798;
constexpr int kPanelPrompt = 20843;
constexpr UINT kNameLabel = 20050;
constexpr int kNameLimit = 256;

}  // namespace

CRenameCommand::CRenameCommand(int id) : CModelCommand(id)
{
    m_arg.SetKind(kRoleKind, 0, 0);
    m_nArgs = 1;
}

CRenameCommand::~CRenameCommand()
{
    RestoreSwitch();
}

CPickArgument* CRenameCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CRenameCommand::OnCommand()
{
    if (m_pView) {
        m_pSwitchView = m_pView;
        // The old value must be read before the switch is set, or there would be nothing to
        // restore.
        m_nSavedSwitch = GetCommandView()->GetDisplaySwitch(kRoleSwitch);
        GetCommandView()->SetDisplaySwitch(kRoleSwitch, 1);
    }
    if (m_pDoc) GetCommandDocument()->UpdateMirror(0);
    if (m_pView) GetCommandView()->Redraw();
    ResetArguments();
    NextStep(0);
    return 1;
}

void CRenameCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CRenameCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    SetCurrentArgument(&m_arg);
    ShowPrompt(kPrompt);
}

int CRenameCommand::Execute()
{
    if (!m_pDoc || !m_arg.HasPicks()) return 1;
    const CId id = m_arg.GetPickedId(0);
    // Entities for which rbRPCType gives anything but 0 are passed over without a message.
    if (rbRPCType(id.body, id.entity) != 0) return 1;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    const CElement* role = list ? list->FindElementById(CId(ELEM_ROLE, id.model, id.body, id.entity, 0)) : nullptr;
    // The panel opens with the role's present name, or empty when the display list has no such
    // element.
    CString name = role ? CString(role->GetName()) : CString();
    ShowPrompt(kPanelPrompt);
    CDlgRename panel;
    panel.SetMaxLength(kNameLimit);
    if (panel.DoModalWith(UINT(m_nID), kNameLabel, name) != IDOK) return 1;
    const std::optional<std::string> literal = UserTextLiteral(name);
    // A name that cannot be written as a text literal is dropped, and no command is sent.
    if (!literal) return 1;
    CString text;
    m_arg.GetCommandText(text);
    SendCommandText(text + CString(*literal) + " $SetRName", 1);
    GetCommandDocument()->UpdateMirror(0);
    // The view is checked again after the panel and the command, and redrawn just when it is still
    // open.
    if (DocumentOfOpenView(m_pView)) GetCommandView()->Redraw();
    return 1;
}

void CRenameCommand::OnCancel()
{
    RestoreSwitch();
    CModelCommand::OnCancel();
}

// Runs from both OnCancel and the destructor. The remembered view is cleared first, so a second
// call has no view to restore, and the pointer is used just after DocumentOfOpenView has found it
// among the open views.
void CRenameCommand::RestoreSwitch()
{
    CModelerView* view = m_pSwitchView;
    m_pSwitchView = nullptr;
    ICommandDocument* document = DocumentFace(DocumentOfOpenView(view));
    if (!document) return;
    ViewFace(view)->SetDisplaySwitch(kRoleSwitch, m_nSavedSwitch);
    document->UpdateMirror(0);
    ViewFace(view)->Redraw();
}
