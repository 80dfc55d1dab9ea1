// Pictures fitted into boxes: the fitted size, the preview bitmap that stands for a document, the
// loading of the picture files the sheets show, and a 2D drawing drawn from its file.
#pragma once

#include "AfxString.h"

class CImageBitmap;

// Rounded to the nearest whole number, halves to the even neighbour.
int Nearest(double value);
// The picture's size fitted into the box with its proportions kept; equal ratios fit to the width.
void FitSize(int boxHeight, int boxWidth, int pictureHeight, int pictureWidth, int& fittedHeight, int& fittedWidth);
// Whether the path ends in ".WJL" or ".QDW", letters in any case.
bool IsDocumentFile(const CString& path);
// A document's preview bitmap (".WJB" beside it, found without regard to case) when it exists or
// existence is not required; any other path unchanged.
CString GetPreviewPath(const CString& path, bool mustExist);
// Width and height from a BMP file's headers; 0 × 0 for a missing file or one that is not a BMP.
void GetBitmapSize(const CString& path, int& width, int& height);
// Loads a BMP, JPEG or PNG file, told by its leading bytes; FALSE for anything else (nothing shown).
// A JPEG about to be shown within a box of boxWidth × boxHeight may be decoded smaller, never below
// the fitted size.
bool LoadPictureFile(const CString& path, CImageBitmap& picture, int boxWidth = 0, int boxHeight = 0);
// The sheet of a 2D drawing file drawn afresh, as the main program draws it, as large as fits into
// boxWidth × boxHeight with the sheet's proportions; FALSE when the file cannot be read as a drawing.
bool LoadDrawingPicture(const CString& path, int boxWidth, int boxHeight, CImageBitmap& picture);
// The icon of the file's type, size × size, laid over white; FALSE when the desktop has none.
bool LoadFileIcon(const CString& path, int size, CImageBitmap& icon);
