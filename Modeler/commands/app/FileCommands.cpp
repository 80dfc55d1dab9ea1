/*
 * Runs each file command to its end inside OnCommand: a prompt or dialog where needed, one call on
 * the application or document, then EndCommand. The save and load commands do nothing to a file
 * when there is no document.
 */
#include "FileCommands.h"

#include "framework/CommandManager.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "Helper.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"

namespace {

constexpr int kDocumentFileKind = 1;
constexpr int kDocumentFilterKind = 0;
constexpr int kPromptChoose = 20844;
constexpr int kPromptReading = 20846;
constexpr int kStudioFileKind = 4;
constexpr int kStudioFilterKind = 2;

}  // namespace

void OpenModelDocumentsByDialog()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->OpenFilesOfKind(0, kDocumentFileKind, kDocumentFilterKind);
}

int COpenCommand::OnCommand()
{
    // Opening a file ends the running commands, this one among them: nothing of this object is used after.
    OpenModelDocumentsByDialog();
    // EndCommand is static, so it needs nothing of this object.
    CCommandManager::EndCommand();
    return 0;
}

int CSaveCommand::OnCommand()
{
    if (m_pDoc) m_pDoc->SaveProject();
    CCommandManager::EndCommand();
    return 0;
}

int CSaveAsCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    if (m_pDoc) m_pDoc->DoSave(nullptr, TRUE);
    CCommandManager::EndCommand();
    return 0;
}

int CLoadStudioCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    CString filter;
    GetFileKindFilterText(kStudioFilterKind, filter);
    // An MFC filter list closes with a double bar; this adds the last one.
    filter += "|";
    CString extension;
    GetFileKindExtension(kStudioFileKind, extension, 0);
    CFileDialogEx dialog(TRUE, extension.c_str(), nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str(),
                         nullptr);
    dialog.m_ofn.lpstrTitle = m_strName;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kStudioFileKind);
    // The document is tested first, so no dialog opens when there is nothing to load into.
    if (m_pDoc && dialog.DoModal() == IDOK) {
        // Remembered before reading, so the next dialog starts in this folder even if the load
        // fails.
        SetFolderOfKind(kStudioFileKind, dialog.GetFolderPath());
        ShowPrompt(kPromptReading);
        m_pDoc->LoadStudioFile(dialog.GetPathName().c_str());
    }
    CCommandManager::EndCommand();
    return 0;
}

int CSaveStudioCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    if (m_pDoc) {
        // The flag makes this one SaveProject write a studio file. It has to be cleared straight
        // after, or the next ordinary save would do the same.
        m_pDoc->m_bStudioSave = 1;
        m_pDoc->SaveProject();
        m_pDoc->m_bStudioSave = 0;
    }
    CCommandManager::EndCommand();
    return 0;
}
