#include "ExportDxfCommand.h"

#include "CommandManager.h"
#include "DxfModelWriter.h"
#include "ExportTarget.h"
#include "FileReplace.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "SystemSettings.h"

namespace {

constexpr int kDxfFileKind = 12;
constexpr int kDxfFilterKind = 11;
constexpr UINT kTitle = 20304;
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
    CString path;
    if (AskExportTarget(*this, kDxfFileKind, kDxfFilterKind, kTitle, path)) {
        WriteFile(path);
        EndExportWriting();
    }
    CCommandManager::EndCommand();
    return 0;
}
