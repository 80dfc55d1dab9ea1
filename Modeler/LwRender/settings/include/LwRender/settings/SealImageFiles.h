// The files of a seal picture: which names a seal takes, the mask of a picked colour and the picture
// with black and white swapped.
//
// Masks follow the transparency's rule: every pixel of the key colour black, all others white, written
// as <picture less its extension>.trans<key in lower-case hexadecimal>.bmp. A JPEG picture is read
// through the image library and its mask and reversed picture are written as BMP.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "ImageBitmap.h"

class CDlgEngraveText;
class CRenderMaterialPropertyColor;
class CWnd;

// The endings a seal picture may have: ".bmp", ".jpg", ".BMP", ".JPG", ".jpeg" or ".JPEG".
bool IsSealImageName(const CString& path);
// The file can be opened for reading.
bool SealFileReadable(const CString& path);
// The picture path without its extension, then ".trans", the colour in hexadecimal and ".bmp".
CString SealMaskPath(const CString& picture, COLORREF key);

// A seal picture held for masking: read by the image library's checked readers.
class CBitmapMask {
public:
    // 1 when the picture reads (a BMP or JPEG within the library's sizes); 0 leaves the mask empty.
    int Load(const CString& path);
    // Every pixel of the key colour (red in the low byte) black, all others white.
    void MakeMask(COLORREF key);
    // Exact black and exact white swapped; every other pixel kept.
    void ReverseBlackAndWhite();
    // A 24-bit BMP; 0 for an empty picture or a file that cannot be written.
    int Save(const CString& path) const;
    // The colour of the pixel counted from the top-left corner; 0 outside the picture.
    int PixelAt(int x, int y, COLORREF& colour) const;

    const CImageBitmap& Image() const { return m_image; }

private:
    CImageBitmap m_image;
};

// The open dialog on seal pictures ("ビットマップファイル(*.bmp)"), starting in the folder of the current
// picture; the chosen path and its title, FALSE when cancelled.
BOOL ChooseSealPicture(CWnd* parent, const CString& current, CString& path, CString& title);

// The engraving-text panel's picture saved as a BMP file the user names ("Bitmap Files (*.bmp)"), the
// dialog starting in the folder of the last file or, without one, in the seal catalogue's folder; a
// picture that cannot be written is told. The path and its title, FALSE when cancelled or not written.
BOOL SaveEngravedTextPicture(CWnd* parent, const CDlgEngraveText& panel, const CString& last, CString& path,
                             CString& title);

// Where the reversed picture of the colour goes: the data folder's "Catalog/シール/<group>/<name>.rev.bmp".
// Empty for a group or name that would leave the seal folder (a separator or "..") or an empty name.
CString SealReversedPath(const CString& group, const CString& name);
// The colour's picture reversed and written to SealReversedPath (its group folder made when missing);
// the colour's reversed path then names it. 1 when written.
int MakeReversedImage(CRenderMaterialPropertyColor& colour);
