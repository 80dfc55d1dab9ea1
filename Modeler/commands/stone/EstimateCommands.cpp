/*
 * Hands the parts list over to an external estimate program. The first command checks the
 * numbering, offers to save, asks in a panel, writes the hand-over file, works out the command
 * line and starts the process, and each step runs only if the one before it succeeded. The second
 * builds the list itself and starts its program on a file named by its dialog. Both share
 * g_cPartsList, and both reach EndCommand on every path.
 */
#include "EstimateCommands.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "panels/DlgEstimate.h"
#include "DocTemplate.h"
#include "Document.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "PartsListCommands.h"
#include "ProcessStart.h"
#include "shell/SystemSettings.h"
#include "View.h"
#include "WinApp.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int kPromptPanel = 20843;
constexpr const char* kNoParts = "部材がありません。";

// The length test comes first because size() - 4 would wrap round for a shorter path. Case is
// ignored, so "EST.EXE" matches.
bool EndsWithExe(const CString& path)
{
    if (path.size() < 4) return false;
    CString tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".exe";
}

// The error_code overload turns a missing or unreadable path into false instead of an exception.
// The regular-file test is needed because a directory can carry the execute permission too.
bool IsExecutableFile(const CString& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path.c_str(), error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

// With the setting "/est/form.xls" and the hand-over file "/tmp/parts.csv", the file is copied to
// "/est/parts.csv" and the result is the associated program followed by "/est/form.xls". The
// program is not told of the copy, which is found by its place beside the document.
std::vector<CString> CEstimateLaunchCommand::CommandLine(const CString& setting, const CString& handOverFile)
{
    if (EndsWithExe(setting) || IsExecutableFile(setting)) return {setting, handOverFile};
    const CString program = AfxFindAssociatedProgram(setting.c_str());
    if (program.IsEmpty()) {
        AfxMessageBox("見積もり作成ソフトが見つかりません。", MB_OK);
        return {};
    }
    const std::filesystem::path copy =
        std::filesystem::path(setting.c_str()).parent_path() / std::filesystem::path(handOverFile.c_str()).filename();
    std::error_code error;
    if (!std::filesystem::copy_file(handOverFile.c_str(), copy, std::filesystem::copy_options::overwrite_existing,
                                    error)) {
        AfxMessageBox("部材一覧表の引渡しに失敗しました。", MB_OK);
        return {};
    }
    return {program, setting};
}

// Cancel stops the remaining questions but does not stop the launch, since nothing is returned to
// OnCommand. Documents declined before it stay in the list.
void CEstimateLaunchCommand::OfferToSave(std::vector<CDocument*>& declined)
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    POSITION templates = app->GetFirstDocTemplatePosition();
    while (templates) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(templates);
        POSITION documents = docTemplate->GetFirstDocPosition();
        while (documents) {
            CDocument* document = docTemplate->GetNextDoc(documents);
            POSITION views = document->GetFirstViewPosition();
            // The first view is needed as the target of the save message, so a document without a
            // view is passed over.
            CView* view = views ? document->GetNextView(views) : nullptr;
            if (!view || !document->IsModified()) continue;
            const int answer =
                AfxMessageBox(FormatString("%sへの変更を保存しますか？", document->GetTitle().c_str()).c_str(),
                              MB_YESNOCANCEL);
            if (answer == IDCANCEL) return;
            if (answer != IDYES) {
                declined.push_back(document);
            } else if (auto* model = dynamic_cast<CModelerDoc*>(document)) {
                // A 3D document's save command is a main command and would take this command's place on the
                // stack while it runs: the document is saved as that command saves it.
                model->SaveProject();
            } else {
                view->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
            }
        }
    }
}

int CEstimateLaunchCommand::OnCommand()
{
    // The setting is copied here, so the same value is tested and later launched.
    const CString setting = g_cPartsList.m_strEstFileName;
    if (setting.IsEmpty()) {
        AfxMessageBox("見積もり作成ソフトが設定されていません。", MB_OK);
    } else if (m_pDoc && CheckPartNumbering(*m_pDoc, m_nID)) {
        if (g_cPartsList.m_aRows.empty()) {
            AfxMessageBox(kNoParts, MB_OK);
        } else {
            std::vector<CDocument*> declined;
            OfferToSave(declined);
            CDlgEstimateLaunch panel;
            // The file is written after OK in the panel because its form is chosen there.
            // Cancelling the panel leaves documents saved by then as they are.
            if (panel.DoModal() == IDOK && g_cPartsList.WriteHandOverFile(panel.m_nForm, *m_pDoc)) {
                const std::vector<CString> command = CommandLine(setting, g_cPartsList.m_strEstCsvPath);
                if (!command.empty()) {
                    // A failed start leaves this program open and the declined documents still
                    // marked as modified.
                    if (!AfxStartProcess(command)) {
                        AfxMessageBox("見積もり作成ソフトの起動に失敗しました。", MB_OK);
                    } else if (panel.m_nExit == 0) {
                        // Changes the user chose not to save are dropped only now that the program closes.
                        for (CDocument* document : declined) document->SetModifiedFlag(FALSE);
                        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
                            app->m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
                    }
                }
            }
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

int CQuotewellLaunchCommand::OnCommand()
{
    if (m_pDoc) {
        g_cPartsList.Build(*m_pDoc, m_nID, 1);
        const CString program = g_cSystemSettings.m_strEstimateProgram;
        std::error_code error;
        if (g_cPartsList.m_aRows.empty()) {
            AfxMessageBox(kNoParts, MB_OK);
        } else if (program.IsEmpty() || !std::filesystem::exists(program.c_str(), error)) {
            AfxMessageBox("Quotewellが見つかりません。\n正しくインストールされているか確認してください。", MB_OK);
        } else {
            ShowPrompt(kPromptPanel);
            // The model information is read again before the dialog opens, so the dialog does not
            // work from an earlier state.
            if (m_pDoc->GetInfModel()) m_pDoc->GetInfModel()->ReadFromModel();
            CDlgEstimateOutput dialog;
            dialog.m_pDocument = m_pDoc;
            // The dialog's two files are deleted here only when the start fails. After a
            // successful start they stay, because the other process reads them in its own time.
            if (dialog.DoModal() == IDOK && !AfxStartProcess({program, dialog.m_strKeyFile})) {
                AfxMessageBox("Quotewellの起動に失敗しました。", MB_OK);
                std::filesystem::remove(dialog.m_strKeyFile.c_str(), error);
                std::filesystem::remove(dialog.m_strPartsFile.c_str(), error);
            }
        }
    }
    CCommandManager::EndCommand();
    return 0;
}
