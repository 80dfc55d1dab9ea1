// The shell's folder browser: SHBrowseForFolder with its browse record. The dialog shows the
// folders and the chosen folder's path in the edit 1152, with OK (1) and Cancel (2); the callback
// hears BFFM_INITIALIZED once the dialog is made and may select the start folder by sending it
// BFFM_SETSELECTION. Runs carry the id IDD_BROWSE_FOLDER.
#pragma once

#include "Dialog.h"

constexpr UINT IDD_BROWSE_FOLDER = 1540;
constexpr UINT IDC_FOLDER_PATH = 1152;
constexpr int MAX_PATH = 260;

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x0002;
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
// wParam TRUE: lParam is the folder's path.
constexpr UINT BFFM_SETSELECTION = WM_USER + 102;

// A chosen item; freed with CoTaskMemFree.
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFO {
    HWND hwndOwner = nullptr;
    LPITEMIDLIST pidlRoot = nullptr;   // none: the whole file system; else only it and its folders are chosen
    char* pszDisplayName = nullptr;    // MAX_PATH bytes for the chosen folder's name, or none
    const char* lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};

// The chosen folder, or null when the user cancelled.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info);
// The item of a folder path (ILCreateFromPath), freed with CoTaskMemFree.
LPITEMIDLIST ILCreateFromPath(const char* path);
// The folder's path into path (MAX_PATH bytes); FALSE for an item without one.
BOOL SHGetPathFromIDList(LPITEMIDLIST item, char* path);
void CoTaskMemFree(void* memory);
// Runs the browser; IDOK with the chosen folder's path in chosen, a "/" at its end, or IDCANCEL.
int BrowseForFolderPath(BROWSEINFO& info, CString& chosen);
