/*
 * Writes the model as a DXF file, in model coordinates or, in 2D mode, as drawn on the plane of a
 * picked face. The 3D export goes from OnCommand straight to Apply, while the 2D one first waits
 * in NextStep for its face. Apply asks for the file and the options, puts the 2D frame around the
 * write and ends the command. The options pass through g_cSystemSettings: AskOptions stores them
 * there and WriteFile reads them back, so the panel must be accepted before the file is written.
 */
#include "commands/ExportDxfCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgExportOptions.h"
#include "DxfModelWriter.h"
#include "ExportTarget.h"
#include "FileReplace.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kDxfFileKind = 12;
constexpr int kDxfFilterKind = 11;
constexpr UINT kTitle = 20304;
constexpr int kModelCoordinates = 1;
constexpr int kPromptOptions = 20843;
constexpr int kPromptFace = 20776;
constexpr int kMenuRowNoPick = 4;
constexpr int kMenuRowPicked = 5;
// The picked element's plane as a frame of the current body, made current; the old one is dropped from
// the stack, and the frame goes again with "$cancel".
constexpr const char* kDrawingFrameText = "$deffrm2 $selfrm $pop;";

}  // namespace

bool CExportDxfCommand::WriteFile(const CString& path)
{
    const DxfExportOptions options = DxfOptionsFromSettings(g_cSystemSettings);
    CDxfWriter writer(options.twoD, dbEps);
    int bodyCount = 0;
    rbBNumber(&bodyCount);
    const int mcMode = rbGetMcMode();
    // Only a 3D export changes the coordinate mode. The mode read just before is put back after
    // the try block, so running out of memory does not leave the kit in the export's mode.
    if (!options.twoD) rbSetMcMode(kModelCoordinates);
    bool complete = false;
    try {
        writer.BeginDrawing(bodyCount);
        // The drawing is closed only after a complete walk of the entities. Any other result is
        // handled like a failed allocation, and the target file has not been touched by then.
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

bool CExportDxfCommand::AskOptions()
{
    const DxfExportOptions stored = DxfOptionsFromSettings(g_cSystemSettings);
    CDlgDxfExportOptions panel;
    panel.m_nExportMode = stored.exportMode;
    panel.m_nSurfaceMode = stored.surfaceMode;
    panel.m_nSurfaceDivide = stored.surfaceDivide;
    panel.m_nCurveMode = stored.curveMode;
    panel.m_nCurveDivideMethod = stored.curveDivideMethod;
    panel.m_nCurveDivide = stored.curveDivide;
    panel.m_dSegmentLength = stored.segmentLength;
    ShowPrompt(kPromptOptions);
    // A cancel returns before the first assignment, so the stored options stay as they were.
    if (panel.DoModalWith(kTitle) != IDOK) return false;
    g_cSystemSettings.m_nDxfExportMode = panel.m_nExportMode;
    g_cSystemSettings.m_nDxfSurfaceMode = panel.m_nSurfaceMode;
    g_cSystemSettings.m_nDxfSurfaceDivide = panel.m_nSurfaceDivide;
    g_cSystemSettings.m_nDxfCurveMode = panel.m_nCurveMode;
    g_cSystemSettings.m_nDxfCurveDivideMethod = panel.m_nCurveDivideMethod;
    g_cSystemSettings.m_nDxfCurveDivide = panel.m_nCurveDivide;
    g_cSystemSettings.m_dDxfSegmentLength = panel.m_dSegmentLength;
    g_cSystemSettings.SaveInterface();
    return true;
}

CExportDxfCommand::CExportDxfCommand(int id) : CModelCommand(id)
{
    // The drawing plane is a face's: the plane through its centre along its surface.
    m_arg.SetKind(2, 4, 0);
    SetArgumentCount(1);
}

CPickArgument* CExportDxfCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CExportDxfCommand::OnCommand()
{
    // A 3D export needs no face, so Apply has already ended the command when 0 is returned.
    if (!g_cSystemSettings.m_bDxfExport2D) {
        Apply();
        return 0;
    }
    ResetArguments();
    ShowArgumentPrompt();
    return 1;
}

void CExportDxfCommand::NextStep(unsigned code)
{
    // The command has one argument, at index 0, so step 1 means that the face is there and nothing
    // is left to ask.
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Apply();
        return;
    }
    ShowArgumentPrompt();
}

int CExportDxfCommand::GetContextMenuRow()
{
    return m_arg.HasPicks() ? kMenuRowPicked : kMenuRowNoPick;
}

void CExportDxfCommand::ShowArgumentPrompt()
{
    if (!m_arg.HasPicks()) SetCurrentArgument(&m_arg);
    ShowPrompt(kPromptFace);
}

void CExportDxfCommand::Apply()
{
    // The options panel's Cancel goes back to the choice of the file.
    CString path;
    while (AskExportTarget(*this, kDxfFileKind, kDxfFilterKind, kTitle, path)) {
        // The writing state is left while the options panel is open and entered again once the
        // panel is accepted. After a cancel the loop returns to the file choice with that state
        // ended.
        EndExportWriting();
        if (!AskOptions()) continue;
        BeginExportWriting(*this);
        if (!g_cSystemSettings.m_bDxfExport2D) {
            WriteFile(path);
        } else {
            CString plane;
            m_arg.GetCommandText(plane);
            // A frame that could not be made added no step, so there is nothing to take back.
            if (SendCommandText(plane + kDrawingFrameText, 1)) {
                WriteFile(path);
                // Sent whether or not the file could be written, so the temporary frame goes in
                // both cases.
                SendCommandText("$cancel", 1);
            }
        }
        EndExportWriting();
        break;
    }
    ResetArguments();
    CCommandManager::EndCommand();
}
