// What the previewing file dialogs show of a file: the picture stored in a 3D document, the bitmap
// beside a part file, an image file's picture, and the project record of a 3D document's folder.
#pragma once

#include "AfxString.h"
#include "shell/PackedImage.h"

#include <array>
#include <functional>

class CBitmap;
class CDialog;
class CPreviewButton;

// The preview record of a 3D document; empty when the file cannot be read, holds none, or the
// record's headers do not describe a 24-bit picture that fits in its bytes.
PackedImage ReadDocumentPreview(const char* path);
// The preview record of a 3D document as stored: the two BMP headers, then the rows; FALSE when the file
// cannot be read or holds none.
BOOL ReadDocumentPreviewRecord(const char* path, std::vector<BYTE>& record);
// The file in path's folder with path's name and the extension, found without regard to case; empty
// when there is none.
CString FindCompanionFile(const char* path, const char* extension);
// The side of the square previews; pictures of other sizes are stretched to it.
constexpr int kPreviewSide = 96;
// Shows the picture to preview path by: a 3D document's preview record, a part file's ".BMP" companion;
// FALSE (the preview left empty) for a missing file, another kind or a picture that cannot be read.
BOOL ShowFilePreview(const char* path, CPreviewButton& preview);
// The picture of an image file by its extension, without regard to case: BMP, PNG, JPG or TIF,
// stretched to the preview's side; FALSE (bitmap left unmade) for a missing file, another extension
// or a file its decoder refuses. Nothing is reported.
BOOL LoadImageFilePreview(const char* path, CBitmap& bitmap);
// A template file's picture, the ".BMP" beside it resampled to side × side, and its description, the lines of
// the ".TXT" beside it each followed by "\r\n" (both found without regard to case); FALSE when the file is
// missing or cannot be read.
BOOL LoadTemplatePicture(const char* path, int side, CBitmap& bitmap);
BOOL ReadTemplateDescription(const char* path, CString& text);
// The preview picture (id 1000, with the window text, drawn without frame) of width × height at the
// top right of the area from top; FALSE when the control cannot be made.
BOOL CreatePreviewAt(CDialog& dialog, CPreviewButton& preview, const char* text, int top, int width, int height);
// The place of a width × height preview under the file browser at the right, handed to create; once the
// window is made there, the dialog grows by the preview area's height. FALSE when create fails.
BOOL PlaceUnderBrowser(CDialog& dialog, int width, int height, int areaHeight,
                       const std::function<BOOL(const RECT& place)>& create);
// The preview picture under the file browser at the right, the dialog grown by the preview area's height.
BOOL CreatePreviewUnderBrowser(CDialog& dialog, CPreviewButton& preview, const char* text, int width, int height,
                               int areaHeight);
// bitmap from 24-bit rows, bottom row first, each padded to 4 bytes.
BOOL BitmapFromDibRows(CBitmap& bitmap, int width, int height, const BYTE* rows);

constexpr int kProjectRows = 10;
// The ten rows of the project information table for the selected item name of folder: the first
// record of folder/name/name.csv, else of folder/<folder's last name>.csv. After the leading id, one
// field (in the shared field form) to a row, lengths in display units, the two dates as three fields joined by "/"; a field
// without its closing comma is missing: empty, or "  " as a part of a date.
std::array<CString, kProjectRows> ReadProjectRecord(const char* folder, const char* name);
