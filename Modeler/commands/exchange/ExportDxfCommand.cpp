#include "ExportDxfCommand.h"

#include "CommandManager.h"
#include "DxfModelWriter.h"
#include "FileDialog.h"
#include "FileKinds.h"
#include "FileReplace.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "ModelerApp.h"
#include "Resources.h"
#include "SystemSettings.h"

namespace {

constexpr int kDxfFileKind = 12;
constexpr int kDxfFilterKind = 11;
constexpr UINT kTitle = 20304;
constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;
constexpr int kModelCoordinates = 1;

}  // namespace

bool CExportDxfCommand::WriteFile(const CString& path)
{
    const DxfExportOptions options = DxfOptionsFromSettings(g_cSystemSettings);
    CDxfWriter writer(options.twoD, dbEps);
    int bodyCount = 0;
    rbBNumber(&bodyCount);
    const int mcMode = rbGetMcMode();
    if (!options.twoD) rbSetMcMode(kModelCoordinates);
    bool complete = false;
    try {
        writer.BeginDrawing(bodyCount);
        complete = WriteModelEntities(writer, options) == DxfWriteResult::written;
        if (complete) writer.EndDrawing();
    } catch (const std::bad_alloc&) {
        complete = false;
    }
    if (!options.twoD) rbSetMcMode(mcMode);
    if (!complete) {
        AfxMessageBox("必要な必要なメモリ領域が確保できません。");
        return false;
    }
    if (!AfxWriteFileReplacing(path.c_str(), writer.Data().data(), writer.Data().size())) {
        AfxMessageBox("ファイルがオープン出来ません。");
        return false;
    }
    return true;
}

int CExportDxfCommand::OnCommand()
{
    CString extension;
    GetFileKindExtension(kDxfFileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(kDxfFilterKind, filter);
    CFileDialog dialog(FALSE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       filter.c_str());
    CString title;
    AfxLoadString(kTitle, title);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kDxfFileKind);
    ShowPrompt(kPromptChoose);
    SetCurrentFolderOfKind(kDxfFileKind);
    if (dialog.DoModal() == IDOK) {
        SetFolderOfKind(kDxfFileKind, dialog.GetFolderPath());
        SetCurrentFolderToModule();
        ShowPrompt(kPromptWriting);
        CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp());
        if (app) app->SetCursorKind(kBusyCursor);
        WriteFile(dialog.GetPathName());
        if (app) app->SetCursorKind(kNormalCursor);
    }
    CCommandManager::EndCommand();
    return 0;
}
