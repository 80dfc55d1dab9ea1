// The toolbar library's images: CBCGToolBarImages, a list of button images of one size (the
// library's own 16 × 15 images, and the user images, which are kept in a file of their own), and
// CImageHash, the table from command ids to the index of their image.
#pragma once

#include "AfxTypes.h"
#include "ImageList.h"

#include <map>

class CBitmap;

class CBCGToolBarImages {
public:
    CBCGToolBarImages();
    ~CBCGToolBarImages();
    CBCGToolBarImages(const CBCGToolBarImages&) = delete;
    CBCGToolBarImages& operator=(const CBCGToolBarImages&) = delete;

    // Images of this size, 16 × 15 unless set before the first image.
    void SetImageSize(SIZE sizeImage);
    SIZE GetImageSize() const;
    // Appends the bitmap's images, masked by crMask; the index of the first, -1 when none.
    int AddImage(CBitmap* pBitmap, COLORREF crMask);
    int GetCount() const;
    void Clear();
    HIMAGELIST GetImageList() const { return m_images.GetSafeHandle(); }

    // The images as one picture file, side by side on the button face, which stands for their
    // transparent pixels; the file's extension names its format (BMP without one). Loading replaces
    // the images and fails, keeping them, when the file cannot be read as a picture of whole images.
    BOOL Load(const char* lpszPath);
    BOOL Save(const char* lpszPath) const;

private:
    CImageList m_images;
};

class CImageHash {
public:
    // Records the command's image in the library's images (bUserImage FALSE) or the user images.
    void Set(UINT uiCmd, int iImage, BOOL bUserImage);
    // The command's image, -1 when it has none.
    int GetImageOfCommand(UINT uiCmd, BOOL bUserImage = FALSE) const;
    // Each command with its image in the library's images.
    template <class F>
    void ForEachLibraryImage(F f) const
    {
        for (const auto& [command, image] : m_images) f(command, image);
    }
    void Clear();

private:
    std::map<UINT, int> m_images;
    std::map<UINT, int> m_userImages;
};

// The program's table of command images.
extern CImageHash g_ImageHash;
