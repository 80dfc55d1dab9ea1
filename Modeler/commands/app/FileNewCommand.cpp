#include "FileNewCommand.h"

#include "CommandManager.h"
#include "DlgNewDocumentChoice.h"
#include "FileCommands.h"
#include "InfModel.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"

namespace {

constexpr int kNewDocumentId = 57600;

}  // namespace

int CFileNewCommand::OnCommand()
{
    CModelerApp* app = GetModelerApp();
    if (m_nID != kNewDocumentId || !app) {
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(0);
    if (!app->HoldsStartupCommandLine() && !app->m_bEmbedded) {
        CDlgNewDocumentChoice choice;
        if (choice.DoModal() != IDOK) {
            CCommandManager::EndCommand();
            return 0;
        }
        if (choice.m_nChoice == CDlgNewDocumentChoice::kOpenExisting) {
            OpenModelDocumentsByDialog();
            CCommandManager::EndCommand();
            return 0;
        }
        app->m_bNoProjectInfo = choice.m_nChoice == CDlgNewDocumentChoice::kWithoutProjectInfo;
    }
    CModelerDoc* document = app->NewModelDocument();
    if (document && app->m_bNoProjectInfo) document->GetModelInfo()->inProject = 0;
    CCommandManager::EndCommand();
    return 0;
}
