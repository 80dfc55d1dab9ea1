/*
 * Hides picked elements in the display list, or makes the whole model visible again in one step
 * when the command runs under the show-all id. For hiding, OnCommand sets the pick mode,
 * OnDocumentChanged turns that mode into the argument's kind, and NextStep runs Execute on each
 * completed pick before prompting for the next. CCommand36919 inherits this pick loop and replaces
 * Execute alone.
 */
#include "VisibilityCommands.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "shell/ElementProperty.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerAppServices.h"

namespace {

// Ties a pick mode to its argument kind and prompt: mode 4 gives kind 0x10000005 and prompt 20787.
constexpr struct {
    int mode, kind, prompt;
} kModes[] = {{1, 0x10000003, 20785}, {2, 0x10000004, 20786}, {4, 0x10000005, 20787}, {8, 0x10000006, 20788},
              {16, 0x10000007, 20789}, {32, 0x1000000e, 20796}, {64, 0x1000000f, 20797}};

}  // namespace

CPickArgument* CCommand36911::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CCommand36911::OnCommand()
{
    // Showing everything needs no pick, so the command ends here and returns 0 instead of staying
    // active.
    if (m_nID == int(ID_SHOW_ALL)) {
        CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
        if (list && list->GetModel()) {
            list->GetModel()->SetVisible(1, 1);
            GetCommandDocument()->UpdateAllViews(nullptr, LPARAM(ID_SHOW_ALL));
        }
        CCommandManager::EndCommand();
        return 0;
    }
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(127, 2);
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_nArgs = 1;
    ResetArguments();
    ShowPickPrompt();
    return 1;
}

int CCommand36911::OnDocumentChanged(int mode)
{
    // A mode missing from the table leaves the previous kind in place.
    for (const auto& entry : kModes)
        if (entry.mode == mode) m_arg.SetKind(entry.kind, 0, 0);
    ResetArguments();
    return 1;
}

void CCommand36911::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
    SetCurrentArgument(&m_arg);
}

int CCommand36911::ShowPickPrompt()
{
    SetCurrentArgument(&m_arg);
    int prompt = 20785;
    for (const auto& entry : kModes)
        if (entry.kind == m_arg.GetKind()) prompt = entry.prompt;
    ShowPrompt(prompt);
    return 1;
}

void CCommand36911::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    ShowPickPrompt();
}

int CCommand36911::Execute()
{
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return 1;
    for (int i = 0; i < m_arg.GetPickCount(); ++i) {
        CElement* element = list->FindElementById(m_arg.GetPickedId(i));
        // An id that has no element in the display list is passed over and the remaining picks are
        // still hidden.
        if (!element) continue;
        element->SetVisible(0, 0);
        GetCommandDocument()->UpdateAllViews(nullptr, LPARAM(m_nID));
    }
    return 1;
}

int CCommand36919::Execute()
{
    if (!m_pDoc || !m_arg.HasPicks()) return 1;
    CElementProperty sheet(36919, nullptr, 0);
    sheet.SetElement(m_arg.GetPickedId(0), GetCommandDocument()->GetModelDisplayList(), m_pDoc);
    return 1;
}
