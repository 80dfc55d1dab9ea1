/*
 * Loads seal pictures, derives black and white bitmaps from them and works out where those are
 * stored. CBitmapMask carries one image from Load through a pixel pass, MakeMask or
 * ReverseBlackAndWhite, to Save. MakeReversedImage runs that whole chain for a colour property and
 * records the result there, while the two dialog helpers only supply a path and title. Failure
 * comes back as 0, FALSE or an empty path, so callers must test the result before using any
 * output.
 */
#include "LwRender/settings/SealImageFiles.h"

#include "AfxException.h"
#include "panels/DlgEngraveText.h"
#include "FileDialog.h"
#include "ImageFiles.h"
#include "MessageService.h"
#include "RegularFile.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyColor.h"

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool EndsWith(const CString& text, const char* ending)
{
    const std::size_t n = std::char_traits<char>::length(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

// Refuses any part that could lead to another folder. An empty part passes, and a name such as
// "a..b" is refused too.
bool SafeLeaf(const CString& part)
{
    return part.find('/') == CString::npos && part.find('\\') == CString::npos && part.find("..") == CString::npos;
}

}  // namespace

// Only the listed spellings match: "a.JPG" is accepted, the mixed-case "a.Jpg" is not.
bool IsSealImageName(const CString& path)
{
    for (const char* ending : {".bmp", ".jpg", ".BMP", ".JPG", ".jpeg", ".JPEG"})
        if (EndsWith(path, ending)) return true;
    return false;
}

// Opens the file for reading and closes it at once, so the answer holds only for that moment and a
// later load can still fail.
bool SealFileReadable(const CString& path)
{
    if (path.IsEmpty()) return false;
    const int fd = AfxOpenRegularFile(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

CString SealMaskPath(const CString& picture, COLORREF key)
{
    const std::size_t dot = picture.rfind('.');
    const std::size_t slash = picture.find_last_of("/\\");
    // A dot counts as the start of an extension only after the last slash: "a.b/pic" keeps its
    // whole text, "a.b/pic.jpg" loses ".jpg". The key follows in hex as a COLORREF, red in the low
    // byte, so pure red gives "a.b/pic.transff.bmp" and each key colour gets its own mask file.
    const CString stem = dot != CString::npos && (slash == CString::npos || dot > slash) ? CString(picture.substr(0, dot))
                                                                                         : picture;
    return stem + FormatString(".trans%lx.bmp", static_cast<unsigned long>(key));
}

int CBitmapMask::Load(const CString& path)
{
    // Read into a local image first, so a failed load leaves the picture already held in m_image
    // as it was.
    CImageBitmap image;
    if (!SealFileReadable(path)) return 0;
    const bool jpeg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg") || EndsWith(path, ".JPG") || EndsWith(path, ".JPEG");
    const BOOL read = jpeg ? image.LoadJpeg(path.c_str()) : image.LoadBitmapFile(path.c_str(), 0, 0);
    if (!read || image.IsEmpty()) return 0;
    m_image = std::move(image);
    return 1;
}

// Turns pixels of exactly the key colour black and the rest white. There is no tolerance: with a
// white key, a pixel of 254, 255, 255 becomes white in the mask, as any unkeyed pixel does.
void CBitmapMask::MakeMask(COLORREF key)
{
    if (m_image.IsEmpty()) return;
    std::vector<BYTE> bits = m_image.DibBits();
    const BYTE red = GetRValue(key), green = GetGValue(key), blue = GetBValue(key);
    const std::size_t stride = DibStride(m_image.GetWidth());
    for (int row = 0; row < m_image.GetHeight(); ++row) {
        // Rows are reached through the stride, as a DIB row can be longer than width * 3 bytes;
        // each pixel is stored blue, green, red.
        BYTE* pixel = &bits[std::size_t(row) * stride];
        for (int x = 0; x < m_image.GetWidth(); ++x, pixel += 3) {
            const bool keyed = pixel[0] == blue && pixel[1] == green && pixel[2] == red;
            pixel[0] = pixel[1] = pixel[2] = keyed ? 0 : 255;
        }
    }
    m_image.SetDib(m_image.GetWidth(), m_image.GetHeight(), std::move(bits));
}

// Swaps pure black and pure white and leaves greys and colours alone, so a second call restores
// the picture.
void CBitmapMask::ReverseBlackAndWhite()
{
    if (m_image.IsEmpty()) return;
    std::vector<BYTE> bits = m_image.DibBits();
    const std::size_t stride = DibStride(m_image.GetWidth());
    for (int row = 0; row < m_image.GetHeight(); ++row) {
        BYTE* pixel = &bits[std::size_t(row) * stride];
        for (int x = 0; x < m_image.GetWidth(); ++x, pixel += 3) {
            if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
                pixel[0] = pixel[1] = pixel[2] = 255;
            else if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255)
                pixel[0] = pixel[1] = pixel[2] = 0;
        }
    }
    m_image.SetDib(m_image.GetWidth(), m_image.GetHeight(), std::move(bits));
}

int CBitmapMask::Save(const CString& path) const
{
    if (m_image.IsEmpty()) return 0;
    try {
        return m_image.SaveBmp(path.c_str()) ? 1 : 0;
    } catch (CException* e) {
        // An MFC exception must be released with Delete; the caller then sees the same 0 as for an
        // ordinary failed save.
        e->Delete();
        return 0;
    }
}

int CBitmapMask::PixelAt(int x, int y, COLORREF& colour) const
{
    if (x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight()) return 0;
    // The rows are stored bottom-up while y counts from the top: in a picture 100 high, y = 0
    // reads stored row 99.
    const BYTE* pixel =
        &m_image.DibBits()[std::size_t(m_image.GetHeight() - 1 - y) * DibStride(m_image.GetWidth()) + std::size_t(x) * 3];
    colour = RGB(pixel[2], pixel[1], pixel[0]);
    return 1;
}

// Cancelling returns FALSE and leaves path and title as the caller passed them.
BOOL ChooseSealPicture(CWnd* parent, const CString& current, CString& path, CString& title)
{
    const std::size_t slash = current.find_last_of("/\\");
    CFileDialog dialog(TRUE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "ビットマップファイル(*.bmp)|*.bmp||", parent);
    if (!current.IsEmpty() && slash != CString::npos) dialog.m_ofn.lpstrInitialDir = current.substr(0, slash);
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    title = dialog.GetFileTitle();
    return TRUE;
}

// The path and title are filled in before the image is written, so they may be used only when the
// result is TRUE.
BOOL SaveEngravedTextPicture(CWnd* parent, const CDlgEngraveText& panel, const CString& last, CString& path,
                             CString& title)
{
    const std::size_t slash = last.find_last_of("/\\");
    CFileDialog dialog(FALSE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Bitmap Files (*.bmp)|*.bmp|", parent);
    const CString start = !last.IsEmpty() && slash != CString::npos ? last.substr(0, slash) : CatalogKindFolder("シール");
    dialog.m_ofn.lpstrInitialDir = start;
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    title = dialog.GetFileTitle();
    if (panel.SaveImage(path.c_str())) return TRUE;
    AfxMessageBox(FormatString("文字イメージを保存できませんでした。\n%s", path.c_str()).c_str(), MB_OK);
    return FALSE;
}

// Group "G" and name "N" end in "G/N.rev.bmp" below the catalogue folder; an empty group puts
// "N.rev.bmp" directly in it. An empty result means that no path could be formed.
CString SealReversedPath(const CString& group, const CString& name)
{
    if (name.IsEmpty() || !SafeLeaf(group) || !SafeLeaf(name)) return CString();
    return JoinPath(JoinPath(JoinPath(g_strDataFolder, "Catalog"), "シール"), group.IsEmpty() ? name + ".rev.bmp"
                                                                                         : JoinPath(group, name + ".rev.bmp"));
}

// The colour's reversed path changes only after the new file has been saved, so on a 0 result it
// still holds its former value.
int MakeReversedImage(CRenderMaterialPropertyColor& colour)
{
    const CString source = colour.imagePath.GetFullPath();
    if (!IsSealImageName(source)) return 0;
    const CString target = SealReversedPath(colour.secondText, colour.name);
    if (target.IsEmpty()) return 0;
    CBitmapMask picture;
    if (!picture.Load(source)) return 0;
    picture.ReverseBlackAndWhite();
    std::error_code error;
    // With an error code this call does not throw for a folder it can't create; the Save below
    // then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(std::string(target)).parent_path(), error);
    if (!picture.Save(target)) return 0;
    colour.reversedImagePath.SetBaseFolder(colour.imagePath.GetBaseFolder());
    colour.reversedImagePath.SetFullPath(target);
    return 1;
}
