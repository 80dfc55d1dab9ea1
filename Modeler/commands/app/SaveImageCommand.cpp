/*
 * Runs the whole save in one OnCommand call: the file dialog, the options panel, the capture, the
 * joining of its quarters for the double size, and the write. Cancelling either dialog ends the
 * command before the capture options or the last extension change. The extension and the zoom
 * check pass from one command to the next through the registry, while the other panel choices stay
 * in the view class's capture options.
 */
#include "SaveImageCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgSaveImageOptions.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "Lib/GLRender.h"
#include "Helper.h"
#include "shell/ModelerView.h"
#include "Resources.h"
#include "Registry.h"
#include "ViewImageFiles.h"

#include <strings.h>

namespace {

constexpr int kPromptDialog = 20843;
constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr int kPromptOptionsTaken = 51112;
constexpr UINT kTitle = 20318;
constexpr int kImageFileKind = 13;
constexpr int kBmpFilterKind = 12;
constexpr int kPngFilterKind = 15;
constexpr DWORD kPngFilterIndex = 2;

}  // namespace

CSaveImageCommand::CSaveImageCommand(int id) : CModelCommand(id)
{
    CSaveImageCommand::LoadSettings();
}

CSaveImageCommand::~CSaveImageCommand()
{
    // Runs for a cancelled command too, which then writes back the values it loaded.
    CSaveImageCommand::SaveSettings();
}

int CSaveImageCommand::LoadSettings()
{
    CRegistry registry;
    registry.ReadString(m_strKey.c_str(), "Last ext", &m_strLastExt);
    registry.ReadInt(m_strKey.c_str(), "Zoom", &m_bZoom);
    return 1;
}

int CSaveImageCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteString(m_strKey.c_str(), "Last ext", m_strLastExt.c_str());
    registry.WriteInt(m_strKey.c_str(), "Zoom", m_bZoom);
    return 1;
}

int CSaveImageCommand::OnCommand()
{
    CString filter;
    // The order fixes the filter numbers: BMP is 1 and PNG is 2, as kPngFilterIndex expects.
    GetFileKindFilterText(kBmpFilterKind, filter);
    GetFileKindFilterText(kPngFilterKind, filter);
    filter += "|";
    CFileDialogEx dialog(FALSE, "bmp", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                         filter.c_str(), nullptr);
    AfxLoadString(kTitle, dialog.m_ofn.lpstrTitle);
    // Any last extension other than png, in either case, starts the dialog on BMP.
    dialog.m_ofn.nFilterIndex = strcasecmp(m_strLastExt.c_str(), "png") == 0 ? kPngFilterIndex : 1;
    SetCurrentFolderOfKind(kImageFileKind);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kImageFileKind);
    ShowPrompt(kPromptChoose);
    if (dialog.DoModal() != IDOK || !m_pView) {
        CCommandManager::EndCommand();
        return 0;
    }

    ImageCaptureOptions& options = CModelerView::CaptureOptions();
    CDlgSaveImageOptions panel;
    panel.m_nStyle = options.style;
    panel.m_bOption1 = options.option1;
    panel.m_bOption2 = options.option2;
    panel.m_bZoom = m_bZoom;
    // The stored size is offered only while GL setting 0 is 0; otherwise the panel starts at 0,
    // the view's own size.
    panel.m_nSize = GetGLSettingValue(0) == 0 ? options.twiceSize : 0;
    ShowPrompt(kPromptDialog);
    if (panel.DoModal() != IDOK) {
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(kPromptOptionsTaken);
    // Assigned through the reference, so the size test below already sees the panel's choice.
    options = {panel.m_nStyle, panel.m_bOption1, panel.m_bOption2, panel.m_nSize};
    m_bZoom = panel.m_bZoom;

    SetFolderOfKind(kImageFileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    m_strLastExt = dialog.GetFileExt();
    const CString path = dialog.GetPathName();
    // The name's extension wins over the chosen filter: "a.png" under the BMP filter is written as
    // PNG, and "a" follows the filter.
    const ImageFileFormat format = FormatOfName(
        path.c_str(), dialog.m_ofn.nFilterIndex == kPngFilterIndex ? ImageFileFormat::Png : ImageFileFormat::Bmp);

    CImageBitmap picture;
    if (options.twiceSize == 1) {
        // The captured picture lives until the end of this statement, long enough for its pixels
        // to be copied.
        picture = BitmapOfPicture(m_pView->CaptureImageTwiceSize().get());
        JoinQuarters(picture);
    } else {
        picture = BitmapOfPicture(m_pView->CaptureImage(FALSE).get());
    }
    ShowPrompt(kPromptWriting);
    WriteImageFile(picture, format, path.c_str());
    CCommandManager::EndCommand();
    return 0;
}
