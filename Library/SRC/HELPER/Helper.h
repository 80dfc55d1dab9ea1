// The helper library's free functions: paths, folders, temporary names, small string edits,
// resource string halves, rounding, angles, dialog placement and monitor work areas.
// Paths accept "/" and "\" on input and are produced with "/".
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CWnd;

// Paths
BOOL SplitPath(const char* path, CString* drive, CString* folder, CString* name, CString* extension);
CString& MakePath(CString& output, const char* drive, const char* folder, const char* name,
                  const char* extension);
BOOL SplitFullPath(const char* path, CString& folder, CString& fileName);
BOOL GetModuleFolder(CString& folder);   // ends with a separator
BOOL SetCurrentFolderToModule();
BOOL FileExists(const char* path);       // wildcards allowed
void ClearReadOnly(const char* path);    // nothing for a file that does not exist
// The entry of the folder whose name equals name without regard to ASCII case (the exact name
// first); folder + name when there is none. The system builds names in fixed case ("NAME.CHM").
CString FindFileNoCase(const char* folder, const char* name);
CString EscapeBackslashes(const CString& text);
// 1 single-byte character, 2 lead byte, 3 trail byte, judged on the CP932 form of the text at
// the given CP932 byte index.
int GetMbcsCharType(const CString& text, int index);

// Temporary files
BOOL SetTempFolder(const char* path);
CString GetTempFolder();
BOOL MakeTempFileName(CString& folder, const char* extension, UINT unique, const char* prefix);
BOOL MakeTempPath(CString& folder, const char* fileName);

// Strings and numbers
void TrimLeftBlanks(CString& text);
void TrimRightBlanks(CString& text);
void RemoveBlanks(CString& text);
void TrimTrailingZeros(CString& text);
DWORD ParseHex(const char* text);   // wraps at 32 bits
void CutAtNewline(CString& text);
void KeepFromNewline(CString& text);
BOOL LoadStringFirstLine(UINT id, CString& text);
BOOL LoadStringSecondPart(UINT id, CString& text);
double RoundToDigits(double value, int digits);
double NormalizeDegrees(double angle);
int GetOSMajorVersion();

// Dialog placement and monitors
int GetPlacementMode();
int SetPlacementMode(int flags);   // returns the previous mode
BOOL PlaceWindowNearCursor(CWnd* window, int where);
BOOL GetWorkAreaFromPoint(POINT point, RECT* area);
BOOL GetWorkAreaOfWindow(CWnd* window, RECT* area);
// The rule PlaceWindowNearCursor applies, on plain rectangles: the new top-left corner of a window
// for a nonzero where under a placement mode (the window's own corner when where is 0).
POINT ComputeWindowPlacement(const RECT& window, const RECT& workArea, POINT cursor, int captionHeight,
                             int mode, int where);
