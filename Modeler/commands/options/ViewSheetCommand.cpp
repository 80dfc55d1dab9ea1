/*
 * Everything happens inside OnCommand: without a view no sheet opens, and in both cases the
 * command ends itself.
 */
#include "ViewSheetCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "shell/SheetView.h"

int CViewSheetCommand::OnCommand()
{
    ShowPrompt(20843);
    if (m_pView) {
        CSheetView sheet{UINT(m_nID)};
        sheet.DoModalFor(m_pView, 1);
        GetCommandView()->Redraw();
    }
    CCommandManager::EndCommand();
    return 0;
}
