// Picture files of the editor: BMP and JPEG, told apart by the name's extension without regard to
// case. A save writes the new file beside the target and renames it over it, so a failed write
// leaves the last saved picture as it was.
#pragma once

#include "ImageBitmap.h"

enum class PictureKind { unsupported, bitmap, jpeg };

PictureKind PictureKindOf(const char* path);

// The quality JPEG files are written with.
constexpr int kJpegQuality = 95;

// Reads a BMP (at its own size) or a JPEG; FALSE without a message for a file that does not read.
BOOL LoadPicture(const char* path, CImageBitmap& image);

enum class SaveResult { saved, unsupported, failed };
SaveResult SavePicture(const CImageBitmap& image, const char* path);

// The filter of the open and save dialogs: bitmaps alone when the main program started the editor.
const char* PictureFilter(BOOL bitmapsOnly);
