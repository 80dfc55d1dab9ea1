#include "ImageCommands.h"

#include "Clipboard.h"
#include "CommandManager.h"
#include "FileDialogEx.h"
#include "FileKinds.h"
#include "GLViewport.h"
#include "Helper.h"
#include "ModelerView.h"
#include "RenderOutput.h"
#include "Resources.h"

namespace {

constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;

struct FormatRow {
    int fileKind;
    int filterKind;
    UINT title;
    const char* name;   // in the failure message
};

FormatRow RowOf(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::Tiff: return {14, 13, 20311, "TIFF"};
    case ImageFileFormat::Jpeg: return {15, 14, 20312, "JPEG"};
    case ImageFileFormat::Png: return {16, 15, 20317, "PNG"};
    case ImageFileFormat::Bmp: break;
    }
    return {13, 12, 20305, "BMP"};
}

}  // namespace

int CSaveViewImageCommand::OnCommand()
{
    const FormatRow row = RowOf(m_format);
    CString extension;
    GetFileKindExtension(row.fileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(row.filterKind, filter);
    filter += "|";
    CFileDialogEx dialog(FALSE, extension.c_str(), nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         filter.c_str(), nullptr);
    AfxLoadString(row.title, dialog.m_ofn.lpstrTitle);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(row.fileKind);
    ShowPrompt(kPromptChoose);
    if (dialog.DoModal() != IDOK || !m_pView) {
        CCommandManager::EndCommand();
        return 0;
    }
    SetFolderOfKind(row.fileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    ShowPrompt(kPromptWriting);
    if (m_pView->GetViewport()->IsImageMode() && IsRenderOutputOpen()) {
        AfxMessageBox("カラーパース作成中です");
        CCommandManager::EndCommand();
        return 0;
    }
    const std::shared_ptr<const PackedImage> picture = m_pView->CaptureImage(FALSE);
    const CString path = dialog.GetPathName();
    if (!WriteImageFile(BitmapOfPicture(picture.get()), m_format, path.c_str())) {
        CString message;
        message.Format("%sファイルへの書き出しが失敗しました。ディスク容量をチェックしてください", row.name);
        AfxMessageBox(message.c_str());
    }
    CCommandManager::EndCommand();
    return 0;
}

int CCopyImageCommand::OnCommand()
{
    if (m_pView) {
        const std::shared_ptr<const PackedImage> picture = m_pView->CaptureImage(FALSE);
        if (picture)
            AfxSetClipboardImage(PackedImagePixels(*picture), PackedImageWidth(*picture), PackedImageHeight(*picture));
    }
    CCommandManager::EndCommand();
    return 0;
}
