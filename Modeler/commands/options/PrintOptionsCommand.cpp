#include "PrintOptionsCommand.h"

#include "CameraSheetCommand.h"
#include "framework/CommandManager.h"
#include "CompanyInfoCommand.h"
#include "CustomizeCommand.h"
#include "ElementLayerCommand.h"
#include "SearchModeCommand.h"
#include "SettingsPanelCommands.h"
#include "SystemEnvironmentCommand.h"
#include "ViewSheetCommand.h"
#include "panels/DlgPrintSettings.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kPromptOptions = 20843;

}  // namespace

int CCommand36007::OnCommand()
{
    CDlgPrintSettings panel;
    panel.m_bBackground = g_cSystemSettings.m_bPrintBackground;
    panel.m_bGrid = g_cSystemSettings.m_bPrintGrid;
    panel.m_crBackground = g_cSystemSettings.m_crPrintBackground;
    ShowPrompt(kPromptOptions);
    if (panel.DoModal() == IDOK) {
        g_cSystemSettings.m_bPrintBackground = panel.m_bBackground;
        g_cSystemSettings.m_bPrintGrid = panel.m_bGrid;
        g_cSystemSettings.m_crPrintBackground = panel.m_crBackground;
        g_cSystemSettings.SavePrint();
    }
    CCommandManager::EndCommand();
    return 0;
}

void RegisterOptionCommands(std::map<int, CommandCreator>& classes)
{
    classes[36000] = &CreateCommandOf<CCommand36000>;
    classes[36001] = &CreateCommandOf<CCommand36001>;
    classes[36002] = &CreateCommandOf<CCommand36002>;
    classes[36003] = &CreateCommandOf<CViewSheetCommand>;
    classes[36004] = &CreateCommandOf<CElementLayerCommand>;
    classes[36005] = &CreateCommandOf<CCommand36005>;
    classes[36006] = &CreateCommandOf<CCommand36006>;
    classes[36007] = &CreateCommandOf<CCommand36007>;
    classes[36008] = &CreateCommandOf<CCommand36008>;
    classes[36009] = &CreateCommandOf<CSystemEnvironmentCommand>;
    classes[36010] = &CreateCommandOf<CCompanyInfoCommand>;
}
