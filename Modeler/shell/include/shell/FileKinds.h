// File kinds and filter kinds. Every kind of file the main program opens or writes has a file
// kind (0 to 32) that selects its extension and the settings folder its dialogs start in; a
// second numbering, the filter kind (0 to 31), selects the dialog's filter text and file-name
// pattern.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

constexpr int kFileKindCount = 33;
constexpr int kFilterKindCount = 32;

// The file kinds the 3D document opens and saves.
enum FileKind {
    kKindQ3d = 0,
    kKindWjl = 1,
    kKindQw3 = 2,
    kKindQx3 = 3,
    kKindWjt = 4,
    kKindKernel = 5,
    kKindQ3p = 6,
    kKindQ3f = 7,
    kKindWjp = 8,
    kKindWjf = 9,
    kKindIges = 11,
    kKindDxf = 12,
    kKindWavefront = 20,
    kKindXvl = 21,
};

// The folder of the file kind; an empty folder member first becomes the user data folder plus the
// kind's default subfolder, and keeps it. Kinds without a folder and numbers outside the table
// give an empty string.
CString GetFolderOfKind(int fileKind);
// Makes the folder of the file kind the current directory; 0 when it is empty or the change fails.
BOOL SetCurrentFolderOfKind(int fileKind);
// Stores the folder a file dialog ended in. Kinds that use the data folder, kinds without a folder
// and numbers outside the table leave every folder alone.
void SetFolderOfKind(int fileKind, CString folder);
// The file kind of the path's extension, compared without regard to case; "dsn" and "dbd" give 5;
// -1 for anything else.
int GetFileKindOfPath(const char* path);
// The extension of the file kind (0 to 32), with a leading "." when dot is nonzero; empty outside
// the table.
CString& GetFileKindExtension(int fileKind, CString& out, int dot);
// Appends the filter text ("text|pattern|") of the filter kind; FALSE, appending nothing, outside
// 0 to 31.
BOOL GetFileKindFilterText(int filterKind, CString& out);
// The filter text alone and the file-name pattern of the filter kind; the 2D drawing pattern
// starts in the folder of the active 3D document's model. Both empty outside 0 to 31.
void GetFileKindFilter(int filterKind, CString& filter, CString& pattern);
// Writes a comma between every group of three digits of the number text's integer part.
void FormatNumberText(CString& text);
