#include "ViewSheetCommand.h"

#include "framework/CommandManager.h"
#include "shell/ModelerView.h"
#include "shell/SheetView.h"

int CViewSheetCommand::OnCommand()
{
    ShowPrompt(20843);
    if (m_pView) {
        CSheetView sheet{UINT(m_nID)};
        sheet.DoModalFor(m_pView, 1);
        m_pView->Redraw();
    }
    CCommandManager::EndCommand();
    return 0;
}
