// The view's picture as an image bitmap, written into an image file of a chosen format, and a picture
// made of four quarters of a larger capture.
#pragma once

#include "ImageBitmap.h"
#include "shell/PackedImage.h"

enum class ImageFileFormat { Bmp, Tiff, Jpeg, Png };

// JPEG files are written at this quality.
constexpr int kJpegQuality = 95;

// The packed picture's pixels as a bitmap; empty for a null or empty picture.
CImageBitmap BitmapOfPicture(const PackedImage* picture);
// The format of a ".bmp" or ".png" file name, compared without regard to case; otherwise fallback.
ImageFileFormat FormatOfName(const char* path, ImageFileFormat fallback);
// Writes the whole file or, leaving an existing file as it was, nothing; FALSE for an empty image or
// a failed write.
BOOL WriteImageFile(const CImageBitmap& image, ImageFileFormat format, const char* path);
// Cuts the capture into its four quarters and joins them again. With an odd width or height the middle
// column or row is dropped, so that the quarters have one size. FALSE, leaving the capture as it was,
// when it is smaller than 2 × 2 pixels.
BOOL JoinQuarters(CImageBitmap& capture);
