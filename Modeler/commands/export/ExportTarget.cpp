/*
 * Runs the save dialog that export commands share and switches the application into its writing
 * state and back. AskExportTarget calls BeginExportWriting itself once the user confirms, so a
 * caller that gets true owes one EndExportWriting, and one that gets false has no busy cursor to
 * take back.
 */
#include "ExportTarget.h"

#include "FileDialog.h"
#include "shell/FileKinds.h"
#include "Helper.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerAppServices.h"
#include "Resources.h"

namespace {

constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;

void SetCursorKind(int kind)
{
    // Does nothing when the application object does not offer these services.
    if (CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp())) app->SetCursorKind(kind);
}

}  // namespace

bool AskExportTarget(CModelCommand& command, int fileKind, int filterKind, UINT title, CString& path)
{
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(filterKind, filter);
    CFileDialog dialog(FALSE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       filter.c_str());
    CString caption;
    AfxLoadString(title, caption);
    dialog.m_ofn.lpstrTitle = caption;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    command.ShowPrompt(kPromptChoose);
    SetCurrentFolderOfKind(fileKind);
    if (dialog.DoModal() != IDOK) return false;
    SetFolderOfKind(fileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    BeginExportWriting(command);
    // Set only on success; after a cancel the caller's path is unchanged.
    path = dialog.GetPathName();
    return true;
}

void BeginExportWriting(CModelCommand& command)
{
    command.ShowPrompt(kPromptWriting);
    SetCursorKind(kBusyCursor);
}

void EndExportWriting()
{
    SetCursorKind(kNormalCursor);
}
