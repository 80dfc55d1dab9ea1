#include "SettingsPanelCommands.h"

#include "framework/CommandManager.h"
#include "panels/DlgDimension3DSettings.h"
#include "panels/DlgGridSettings.h"
#include "panels/DlgPickSettings.h"
#include "shell/ModelerView.h"

namespace {

constexpr UINT kPromptOptions = 20843;

}  // namespace

int CCommand36001::OnCommand()
{
    ShowPrompt(kPromptOptions);
    CDlgPickSettings panel;
    if (panel.DoModalWith(UINT(m_nID)) == IDOK)
        CCommandManager::SetPickMode(panel.m_bFaceset, panel.m_bEdgeseq, panel.m_bLoopAuto, panel.m_bEdgeAuto,
                                     panel.m_bNavigator);
    CCommandManager::EndCommand();
    return 0;
}

int CCommand36005::OnCommand()
{
    if (m_pView) {
        CDlgGridSettings panel;
        panel.m_grid = m_pView->GetGrid();
        if (panel.DoModalWith(UINT(m_nID)) == IDOK) {
            m_pView->SetGrid(panel.m_grid);
            m_pView->Redraw();
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

int CCommand36008::OnCommand()
{
    ShowPrompt(kPromptOptions);
    CDlgDimension3DSettings panel;
    panel.CopyFromSettings();
    if (panel.DoModal() == IDOK) panel.CopyToSettings();
    CCommandManager::EndCommand();
    return 0;
}
