/*
 * Renders the drawing to a picture in memory and uses it for the save dialog, the thumbnail and a
 * hidden preview file beside the saved drawing. All of them go through RenderPreviewDib, which
 * needs an open list view and changes the shared display settings while it draws. An empty picture
 * means that there was nothing to render from, and the callers here test for it before they cut
 * the header.
 */
#include "2D/CDr2dDoc.h"

#include "framework/CommandHost.h"
#include "2D/CDr2dObj.h"
#include "2D/DrawingPicture.h"
#include "2D/Dr2dListView.h"
#include "File.h"
#include "FileAttributes.h"
#include "Lib/InfModel.h"
#include "shell/SystemSettings.h"
#include "View.h"

#include <cstdio>

namespace {

constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;

// The background colour and the simplified text display of the settings, as the picture wants them.
class PictureSettings {
public:
    // The initialisers save both values before the body changes them. Simplified text is switched
    // off in every case, the background turns white only without keepBackground.
    explicit PictureSettings(BOOL keepBackground)
        : m_back(g_cDr2dObj.m_display.back), m_dispText(g_cDr2dObj.m_display.dispText)
    {
        g_cDr2dObj.m_display.dispText = 0;
        if (!keepBackground) g_cDr2dObj.m_display.back = 0xFFFFFF;
    }
    // Runs on every way out of the rendering, also on an exception, so the screen settings come
    // back.
    ~PictureSettings()
    {
        g_cDr2dObj.m_display.back = m_back;
        g_cDr2dObj.m_display.dispText = m_dispText;
    }
    PictureSettings(const PictureSettings&) = delete;
    PictureSettings& operator=(const PictureSettings&) = delete;

private:
    COLORREF m_back;
    int m_dispText;
};

}  // namespace

std::vector<BYTE> CDr2dDoc::RenderPreviewDib(int width, int height, BOOL keepBackground)
{
    CDr2dListView* pListView = nullptr;
    // The loop does not stop at the first match, so with several list views the last one supplies
    // the display list.
    for (POSITION pos = GetFirstViewPosition(); pos;)
        if (auto* pView = dynamic_cast<CDr2dListView*>(GetNextView(pos))) pListView = pView;
    if (!pListView) return {};
    // Must be a named object: a temporary would restore the settings before the drawing starts.
    const PictureSettings settings(keepBackground);
    return RenderDrawingPicture(pListView->GetDisplayList(), m_kernel, width, height, !keepBackground);
}

BOOL CDr2dDoc::WritePreviewFile(const char* path)
{
    const std::vector<BYTE> picture = RenderPreviewDib(kPreviewWidth, kPreviewHeight, TRUE);
    if (picture.empty()) return FALSE;
    // Reached only with a picture in hand, so a failed rendering leaves an earlier file alone.
    std::remove(path);
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return FALSE;
    try {
        // The first 54 bytes are followed directly by the data from kPackedPictureHeader on; what
        // lies between is left out.
        file.Write(picture.data(), 54);
        file.Write(picture.data() + kPackedPictureHeader, UINT(picture.size() - kPackedPictureHeader));
        // Closed inside the try, so an error on closing also removes the incomplete file.
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        std::remove(path);
        return FALSE;
    }
    return TRUE;
}

// The function captures this, so it must not outlive the document.
QdwThumbnailRenderer CDr2dDoc::ThumbnailRenderer()
{
    return [this](int width, int height) {
        std::vector<BYTE> picture = RenderPreviewDib(width, height, FALSE);
        if (picture.empty()) return picture;
        return std::vector<BYTE>(picture.begin() + kPackedPictureHeader, picture.end());
    };
}

void CDr2dDoc::WriteSavedPreview(const char* path)
{
    if (!m_pModelerDoc || !g_cSystemSettings.m_bSaveWjb) return;
    CInfModel* pInfo = DocumentFace(m_pModelerDoc)->GetInfModel();
    pInfo->ReadFromModel();
    if (pInfo->inProject != 1) return;
    CString previewPath(path);
    // Swaps the last three characters: "plan.qdw" gives "plan.WJB".
    previewPath = previewPath.Left(previewPath.GetLength() - 3) + "WJB";
    if (!WritePreviewFile(previewPath.c_str())) return;
    // Read first, so that hiding the file keeps its other attributes.
    const DWORD attributes = GetFileAttributes(previewPath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributes(previewPath.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}
