// CFileDialog: the common open and save dialog. A file browser above the controls the system knows by
// id: the file name edit 1152, the file type combo box 1136 with its label 1089, OK (1) and Cancel
// (2). Filters come in the "text|patterns|text|patterns||" form ("BMPﾌｧｲﾙ(*.bmp)|*.bmp|"), several
// patterns separated by ";".
//
// OK takes the name in 1152 (several quoted names with OFN_ALLOWMULTISELECT, as an open dialog's
// browser writes them when several files are picked together), relative to the
// browsed folder: a folder's name opens that folder; a name without an extension gets the one the
// chosen type's first pattern names ("*.d"), else the default one; OFN_PATHMUSTEXIST and OFN_FILEMUSTEXIST refuse what is missing with a message,
// OFN_OVERWRITEPROMPT asks before an existing file is taken for saving; OnFileNameOK may refuse.
// Unless OFN_NOCHANGEDIR the program's current folder becomes the chosen file's folder.
//
// Modal runs of the responder carry the ids IDD_FILE_OPEN and IDD_FILE_SAVE.
#pragma once

#include "Dialog.h"

#include <vector>

constexpr UINT IDD_FILE_OPEN = 1536;
constexpr UINT IDD_FILE_SAVE = 1537;

// The ids of the common file dialog's controls.
constexpr UINT IDC_FILE_NAME = 1152;
constexpr UINT IDC_FILE_TYPE = 1136;
constexpr UINT IDC_FILE_TYPE_LABEL = 1089;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// Strings of the file dialog's messages (set "Framework").
constexpr UINT AFX_IDP_FILE_NOT_FOUND = 0xF120;
constexpr UINT AFX_IDP_PATH_NOT_FOUND = 0xF121;
constexpr UINT AFX_IDP_FILE_OVERWRITE = 0xF122;

struct OPENFILENAME {
    DWORD Flags = 0;
    DWORD nFilterIndex = 1;       // 1-based; the chosen type after the run
    CString lpstrInitialDir;      // the folder the browser starts in; empty: the current folder
    CString lpstrTitle;           // the caption; empty: the dialog's own
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL bOpenFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* pParentWnd = nullptr);

    void OnOK() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // The chosen paths one by one (several with OFN_ALLOWMULTISELECT).
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;
    // The file picked in the browser, as a click on it picks it: its name goes into the name box and
    // OnFileNameChange follows. A folder picks nothing.
    void SelectFile(const char* path);

    OPENFILENAME m_ofn;

protected:
    // A hook of the chosen name: TRUE refuses it and keeps the dialog open.
    virtual BOOL OnFileNameOK();
    // Hooks of the browser: the type or the selected file changed.
    virtual void OnTypeChange();
    virtual void OnFileNameChange();

    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    struct Filter {
        CString text;
        CString patterns;
    };
    std::vector<Filter> m_filters;
    std::vector<CString> m_paths;
    // The full path of the file last picked in the browser.
    CString m_strSelected;

    void OnTypeSelected();
    // The extension a name without one gets: the chosen type's, else the default one, without its dot.
    CString AppendedExtension() const;

    DECLARE_MESSAGE_MAP()

private:
    // The browser's folder; the chosen names are read against it.
    CString BrowsedFolder() const;
    void Browse(const CString& folder);
    friend struct AfxFileBrowserEvents;
};

// Splits a "text|patterns|...||" filter into its pairs.
std::vector<std::pair<CString, CString>> AfxSplitFileFilter(const char* filter);
