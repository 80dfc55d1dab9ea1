/*
 * Writes the view's picture to an image file, renders it as a movie or puts it on the clipboard.
 * Saving takes the first source that applies: the document's last render file, a new render when
 * another size is asked for, or a capture of the view. The first two come into play only in image
 * mode, and PNG passes over the render file. One table row per format supplies the dialog settings
 * and the name in the failure message.
 */
#include "ImageCommands.h"

#include "Clipboard.h"
#include "framework/CommandManager.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "Lib/GLViewport.h"
#include "ImageBitmap.h"
#include "Helper.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"
#include "LwRender/LwRender.h"
#include "LwRender/RenderOutput.h"
#include "FileReplace.h"
#include "RegularFile.h"
#include "Resources.h"

#include <filesystem>

namespace {

constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr int kMovieFileKind = 17;
constexpr int kMovieFilterKind = 16;
constexpr UINT kMovieTitle = 20313;
constexpr int kRenderMovie = 6;
constexpr int kRenderBmp = 1;
constexpr int kRenderTiff = 2;
constexpr int kRenderJpeg = 5;
constexpr int kWaitCursor = 3;
constexpr int kArrowCursor = 0;
// Render styles whose picture is not the one the document keeps in its render file.
constexpr int kStylesWithoutRenderFile[] = {80, 112};

// What one format needs: the file kind gives the default extension and the remembered folder, the
// filter kind the dialog's type list, and the title is a string resource.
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
    // BMP leaves the switch so that the final return also covers a value outside the enumeration.
    case ImageFileFormat::Bmp: break;
    }
    return {13, 12, 20305, "BMP"};
}

// The save dialog of the file kind run, its folder remembered on OK; the chosen path, empty when cancelled.
CString ChooseTarget(CModelCommand& command, int fileKind, int filterKind, UINT title)
{
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(filterKind, filter);
    // The filter list of an MFC-style dialog ends with a double bar; this adds the closing one.
    filter += "|";
    CFileDialogEx dialog(FALSE, extension.c_str(), nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         filter.c_str(), nullptr);
    AfxLoadString(title, dialog.m_ofn.lpstrTitle);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    command.ShowPrompt(kPromptChoose);
    if (dialog.DoModal() != IDOK) return CString();
    // A cancelled dialog has already returned, so the remembered folder changes on OK alone.
    SetFolderOfKind(fileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    return dialog.GetPathName();
}

void ShowWriteFailure(const FormatRow& row)
{
    CString message;
    message.Format("%sファイルへの書き出しが失敗しました。ディスク容量をチェックしてください", row.name);
    AfxMessageBox(message.c_str());
}

}  // namespace

int CSaveViewImageCommand::OnCommand()
{
    const FormatRow row = RowOf(m_format);
    const CString path = ChooseTarget(*this, row.fileKind, row.filterKind, row.title);
    // A cancelled dialog and a command without a view end alike, with no message.
    if (path.IsEmpty() || !m_pView) {
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(kPromptWriting);
    // In image mode an open render output blocks all the sources below, for PNG too.
    if (m_pView->GetViewport()->IsImageMode() && IsRenderOutputOpen()) {
        AfxMessageBox("カラーパース作成中です");
        CCommandManager::EndCommand();
        return 0;
    }
    // A render file that is found settles the command: if copying or converting it fails, the
    // message appears and no new render is tried. PNG goes on to the size question instead.
    if (m_pView->GetViewport()->IsImageMode() && m_format != ImageFileFormat::Png) {
        const CString renderFile = LastRenderFile();
        if (!renderFile.IsEmpty()) {
            if (!WriteFromRenderFile(renderFile, path)) ShowWriteFailure(row);
            CCommandManager::EndCommand();
            return 0;
        }
    }
    if (m_pView->GetViewport()->IsImageMode()) {
        int width = 0, height = 0;
        // With a view of 800 x 600, an answer of 1600 x 1200 renders anew and ends here, while 800
        // x 600 falls through to the capture below.
        switch (AskRenderSize(width, height)) {
        case RenderSize::Cancelled: CCommandManager::EndCommand(); return 0;
        case RenderSize::Other:
            RenderAtSize(path, width, height);
            CCommandManager::EndCommand();
            return 0;
        case RenderSize::View: break;
        }
    }
    const std::shared_ptr<const PackedImage> picture = m_pView->CaptureImage(FALSE);
    if (!WriteImageFile(BitmapOfPicture(picture.get()), m_format, path.c_str())) ShowWriteFailure(row);
    CCommandManager::EndCommand();
    return 0;
}

CString CSaveViewImageCommand::LastRenderFile() const
{
    // Relies on OnCommand having checked m_pView; the render bridge and the document are tested
    // here.
    const CLwRender* bridge = m_pView->GetLwRender();
    if (!bridge || !m_pDoc) return CString();
    for (int style : kStylesWithoutRenderFile)
        if (bridge->GetDispMode() == style) return CString();
    const CString& file = m_pDoc->GetPictureFile();
    // The document makes the file empty; only a render fills it.
    std::error_code error;
    // The order matters: the size is asked only of a regular file. When file_size fails it returns
    // the largest possible value, not 0, so the last test of error is what rejects a file that
    // vanished between the two calls.
    if (file.IsEmpty() || !std::filesystem::is_regular_file(file.c_str(), error) ||
        std::filesystem::file_size(file.c_str(), error) == 0 || error)
        return CString();
    return file;
}

bool CSaveViewImageCommand::WriteFromRenderFile(const CString& renderFile, const CString& path) const
{
    // For BMP the bytes are copied without decoding, and they are read completely before the
    // target is written. Other formats load the render file as a BMP and encode it again.
    if (m_format == ImageFileFormat::Bmp) {
        std::vector<unsigned char> bytes;
        return AfxReadRegularFile(renderFile.c_str(), bytes) == 0 &&
               AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size());
    }
    CImageBitmap picture;
    return picture.LoadBmp(renderFile.c_str()) && WriteImageFile(picture, m_format, path.c_str());
}

CSaveViewImageCommand::RenderSize CSaveViewImageCommand::AskRenderSize(int& width, int& height)
{
    // The view's size fills the results first, so they hold usable values even when no dialog can
    // be shown, and it is also the dialog's starting size.
    m_pView->GetViewport()->GetSize(width, height);
    CQpRENDER* render = g_pPlugInManager ? g_pPlugInManager->GetRender() : nullptr;
    // Without the library's dialog the picture is written at the view's size.
    if (!render || !render->HasDecideDialog()) return RenderSize::View;
    const int viewWidth = width, viewHeight = height;
    render->SetDecideSize(width, height);
    if (!render->ShowDecideDialog()) return RenderSize::Cancelled;
    render->GetDecideSize(&width, &height);
    // A size with a zero or negative side counts as cancelled, so no render starts with it.
    if (width <= 0 || height <= 0) return RenderSize::Cancelled;
    return width == viewWidth && height == viewHeight ? RenderSize::View : RenderSize::Other;
}

void CSaveViewImageCommand::RenderAtSize(const CString& path, int width, int height)
{
    const FormatRow row = RowOf(m_format);
    CModelerAppServices* app = GetModelerAppServices();
    if (!m_pDoc || !app) return;
    app->SetCursorKind(kWaitCursor);
    bool written = false;
    if (m_format == ImageFileFormat::Png) {
        // The renderer writes no PNG: a temporary BMP is rendered and converted.
        CString temporary;
        // Without a temporary name nothing is rendered and written stays false, which leads to the
        // failure message. Otherwise rendering, loading and saving run in that order, and the
        // first failure skips the rest.
        if (MakeTempFileName(temporary, ".bmp", 0, "IMG")) {
            CImageBitmap picture;
            written = m_pDoc->RenderToFile(m_pView, kRenderBmp, temporary.c_str(), width, height) &&
                      picture.LoadBmp(temporary.c_str()) && picture.SavePng(path.c_str());
            std::error_code error;
            // Runs after success and failure alike; the error code keeps a failed removal from
            // throwing and does not affect the result.
            std::filesystem::remove(temporary.c_str(), error);
        }
    } else {
        // PNG was handled above, so the last choice here stands for BMP.
        const int type = m_format == ImageFileFormat::Tiff ? kRenderTiff
                         : m_format == ImageFileFormat::Jpeg ? kRenderJpeg
                                                             : kRenderBmp;
        written = m_pDoc->RenderToFile(m_pView, type, path.c_str(), width, height) != 0;
    }
    // The arrow returns before the message box, so the user does not answer it under the wait
    // cursor.
    app->SetCursorKind(kArrowCursor);
    if (!written) ShowWriteFailure(row);
}

int CSaveQtvrCommand::OnCommand()
{
    // The second button is the default, so pressing Enter at once answers No and does not start
    // the long render.
    const int answer = AfxMessageBox("このコマンドを実行すると数時間かかる場合があります。\n実行しますか？",
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // No gives the same empty path as a cancelled save dialog, so the single test below covers
    // both.
    const CString path = answer == IDYES ? ChooseTarget(*this, kMovieFileKind, kMovieFilterKind, kMovieTitle) : CString();
    CModelerAppServices* app = GetModelerAppServices();
    if (!path.IsEmpty() && m_pView && m_pDoc && app) {
        ShowPrompt(kPromptWriting);
        int width = 0;
        int height = 0;
        m_pView->GetViewport()->GetSize(width, height);
        app->SetCursorKind(kWaitCursor);
        m_pDoc->RenderToFile(m_pView, kRenderMovie, path.c_str(), width, height);
        app->SetCursorKind(kArrowCursor);
    }
    CCommandManager::EndCommand();
    return 0;
}

int CCopyImageCommand::OnCommand()
{
    if (m_pView) {
        const std::shared_ptr<const PackedImage> picture = m_pView->CaptureImage(FALSE);
        // Without a captured picture the clipboard call is skipped. The shared pointer keeps the
        // pixels alive while the call uses them.
        if (picture)
            AfxSetClipboardImage(PackedImagePixels(*picture), PackedImageWidth(*picture), PackedImageHeight(*picture));
    }
    CCommandManager::EndCommand();
    return 0;
}
