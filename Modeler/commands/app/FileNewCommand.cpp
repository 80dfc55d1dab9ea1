#include "FileNewCommand.h"

#include "CommandManager.h"
#include "Cp932.h"
#include "DlgNewDocumentChoice.h"
#include "DlgProjectInfo.h"
#include "FileCommands.h"
#include "FileTemplateOpenDialog.h"
#include "FrameWnd.h"
#include "InfModel.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "SystemSettings.h"
#include "View.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kNewDocumentId = 57600;
constexpr int kPromptProjectInfo = 20843;
constexpr int kProjectMode = 57601;
constexpr int kTemplateMode = 57600;
constexpr const char* kTemplateFilter = "ストーンテンプレート (*.str)|*.str||";
constexpr const char* kKindNotAvailable = "敷地と変形部材のテンプレートは、まだ使用できません。";

std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// The new document goes again without asking to save what the cancelled steps put into it.
void CloseDocumentWindow(CModelerDoc& document)
{
    document.SetModifiedFlag(FALSE);
    POSITION at = document.GetFirstViewPosition();
    CView* view = at ? document.GetNextView(at) : nullptr;
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->SendMessage(WM_CLOSE);
}

}  // namespace

int ReadStoneTemplateKind(const CString& path)
{
    if (path.IsEmpty()) return -1;
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) return -1;
    std::string line;
    while (std::getline(in, line)) {
        if (Trimmed(line) != "@TYPE@") continue;
        if (!std::getline(in, line)) return -1;
        const std::string kind = Utf8FromCp932(Trimmed(line));
        if (kind == "白紙") return 0;
        if (kind == "敷地") return 1;
        if (kind == "変形部材") return 2;
        return -1;
    }
    return -1;
}

int CFileNewCommand::OnCommand()
{
    CModelerApp* app = GetModelerApp();
    if (m_nID != kNewDocumentId || !app) {
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(0);
    bool fromTemplate = false;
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
        fromTemplate = choice.m_nChoice == CDlgNewDocumentChoice::kFromTemplate;
    }
    CModelerDoc* document = app->NewModelDocument();
    if (document) {
        if (app->m_bNoProjectInfo) document->GetModelInfo()->inProject = 0;
        else if (!RunProjectInformation(*document, fromTemplate)) CloseDocumentWindow(*document);
    }
    CCommandManager::EndCommand();
    return 0;
}

bool CFileNewCommand::RunProjectInformation(CModelerDoc& document, bool fromTemplate)
{
    for (;;) {
        ShowPrompt(kPromptProjectInfo);
        CDlgProjectInfo dialog;
        if (dialog.RunForDocument(&document, fromTemplate ? kTemplateMode : kProjectMode) != IDOK) return false;
        if (!fromTemplate || RunTemplateFlow()) return true;
    }
}

bool CFileNewCommand::RunTemplateFlow()
{
    CFileTemplateOpenDialog dialog(TRUE, ".str", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kTemplateFilter);
    dialog.m_ofn.lpstrInitialDir = g_cSystemSettings.m_strStoneTemplateFolder.c_str();
    if (dialog.DoModal() != IDOK) return false;
    const CString path = dialog.GetPathName();
    g_cSystemSettings.m_strStoneTemplateFolder = std::filesystem::path(path.c_str()).parent_path().string() + "/";
    switch (ReadStoneTemplateKind(path)) {
    case 0: return true;   // a blank sheet: the new document stays empty
    case 1:
    case 2: AfxMessageBox(kKindNotAvailable, MB_OK | MB_ICONINFORMATION); return false;
    default: return false;
    }
}
