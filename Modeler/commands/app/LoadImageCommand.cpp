/*
 * Lets the user choose an image file, reads it with the image kit and shows it in a new picture
 * window. OnCommand converts the kit's image to a bitmap and hands it to OpenPictureWindow, which
 * builds document, frame and view from the image template before the picture goes in. The last
 * extension is read from the registry on construction and written back on destruction; in between
 * it changes only when a window has opened.
 */
#include "LoadImageCommand.h"

#include "framework/CommandManager.h"
#include "ImageFiles.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewImageDialog.h"
#include "Helper.h"
#include "LwRender/KitPicture.h"
#include "LwRender/LwRender.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"

#include "lw/li.h"

#include <strings.h>

namespace {

constexpr int kPromptChoose = 20844;
constexpr int kImageFileKind = 13;
constexpr int kReadMode = 1;
// The quality of the highest render style: the picture window never renders, the style only names it.
constexpr int kLoadedPictureStyle = 128;

// The dialog's filters in their order, each with the extension that starts the dialog on it.
constexpr struct {
    int filterKind;
    const char* extension;
} kFilters[] = {{12, "bmp"}, {15, "png"}, {14, "jpg"}, {13, "tif"}};

constexpr int kStandardSizes[][2] = {{1748, 2480}, {2480, 3508}, {3508, 4961}, {2150, 3035}, {3035, 4299}};

// The 1-based filter of the last extension; the first for any other.
DWORD FilterIndexOf(const CString& lastExt)
{
    // Case is ignored: "TIF" matches the fourth row and gives 4, while "jpeg" matches none and
    // gives 1.
    for (DWORD i = 0; i < std::size(kFilters); ++i)
        if (strcasecmp(lastExt.c_str(), kFilters[i].extension) == 0) return i + 1;
    return 1;
}

// A new picture window of the colour perspective showing the picture; FALSE when none can be made.
BOOL OpenPictureWindow(const CString& title, CImageBitmap picture)
{
    CModelerAppServices* app = GetModelerAppServices();
    CDocTemplate* docTemplate = app ? app->m_pTemplateImage : nullptr;
    auto* document = docTemplate ? dynamic_cast<CRenderScrollDoc*>(docTemplate->CreateNewDocument()) : nullptr;
    if (!document) return FALSE;
    CFrameWnd* frame = docTemplate->CreateNewFrame(document, nullptr);
    if (!frame) {
        // No frame holds the document yet, so it is taken out of the template and deleted by hand.
        // Once a frame exists, the failure path below destroys the frame instead.
        docTemplate->RemoveDocument(document);
        delete document;
        return FALSE;
    }
    // The document is initialised before InitialUpdateFrame, so that the views' first update meets
    // a ready document.
    if (!document->OnNewDocument()) {
        frame->DestroyWindow();
        return FALSE;
    }
    document->SetTitle(title.c_str());
    docTemplate->InitialUpdateFrame(frame, document, TRUE);
    POSITION position = document->GetFirstViewPosition();
    auto* view = position ? dynamic_cast<CRenderScrollView*>(document->GetNextView(position)) : nullptr;
    if (!view) return FALSE;
    if (CLwRender* bridge = view->GetLwRender()) bridge->SetDispMode(kLoadedPictureStyle);
    // The size must be read before the next line moves the picture away.
    view->m_bDpi300 = IsStandardSheetSize(picture.GetWidth(), picture.GetHeight());
    view->ShowImage(std::move(picture));
    return TRUE;
}

}  // namespace

BOOL IsStandardSheetSize(int width, int height)
{
    // Either orientation matches, but to the exact pixel: 2480 x 1748 passes as 1748 x 2480 does,
    // 2481 x 1748 does not.
    for (const auto& size : kStandardSizes)
        if ((width == size[0] && height == size[1]) || (width == size[1] && height == size[0])) return TRUE;
    return FALSE;
}

CLoadImageCommand::CLoadImageCommand(int id) : CModelCommand(id)
{
    // The qualified name states which version runs: during construction a virtual call cannot
    // reach a derived class's override. The same holds in the destructor.
    CLoadImageCommand::LoadSettings();
}

CLoadImageCommand::~CLoadImageCommand()
{
    CLoadImageCommand::SaveSettings();
}

int CLoadImageCommand::LoadSettings()
{
    CRegistry().ReadString(m_strKey.c_str(), "Last ext", &m_strLastExt);
    return 1;
}

int CLoadImageCommand::SaveSettings()
{
    CRegistry().WriteString(m_strKey.c_str(), "Last ext", m_strLastExt.c_str());
    return 1;
}

int CLoadImageCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    CString filter;
    // The filters go in in table order, because FilterIndexOf returns positions in that same
    // table.
    for (const auto& row : kFilters) GetFileKindFilterText(row.filterKind, filter);
    filter += "|";
    CFilePreviewImageDialog dialog(TRUE, "bmp", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                   filter.c_str(), nullptr);
    dialog.m_ofn.nFilterIndex = FilterIndexOf(m_strLastExt);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kImageFileKind);
    if (dialog.DoModal() != IDOK) {
        CCommandManager::EndCommand();
        return 0;
    }
    const CString path = dialog.GetPathName();
    // The kit reads every kind the dialog offers, so the chosen file is opened as it is.
    LtFile file = LiFileOpen(path.c_str(), kReadMode);
    if (!file) {
        AfxMessageBox(("ﾌｧｲﾙｵｰﾌﾟﾝに失敗しました。\n" + path).c_str());
    } else if (LtImage image = LiImageReadFromFile(file)) {
        // A picture that was read but got no window leaves the remembered extension alone. The
        // file and the kit's image are released in both cases.
        if (OpenPictureWindow(dialog.GetFileName(), PictureOfKitImage(*image))) m_strLastExt = dialog.GetFileExt();
        LiFileClose(file);
        LiImageDestroy(image);
    } else {
        LiFileClose(file);
        AfxMessageBox(("ﾌｧｲﾙの読み込みに失敗しました。\n" + path).c_str());
    }
    // Unlike the extension, the folder is remembered even when the chosen file could not be opened
    // or read.
    SetFolderOfKind(kImageFileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    CCommandManager::EndCommand();
    return 0;
}
