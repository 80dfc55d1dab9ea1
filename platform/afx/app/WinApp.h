// CWinApp: the application object: the program's run (start-up, message loop, idle processing,
// pre-translation and shut-down), its document templates, command line and recent-file list, and
// its settings side -- its names and the profile functions -- and the read-only system registry.
//
// The program's main hands its arguments to AfxWinMain, which makes the graphical application
// object, calls InitInstance, runs the message loop while that returned TRUE, and always ends with
// ExitInstance, whose result becomes the exit code.
//
// Where a profile function reads or writes is decided anew on every call:
// - Registry mode (m_pszRegistryKey set): the store of the profile m_pszProfileName, the INI file
//   $XDG_CONFIG_HOME/kiravel/<profile name, "\" as "/">.ini (XDG_CONFIG_HOME defaults to
//   ~/.config). Sections keep their backslashes ("Tools\Command-7531"); whole numbers are decimal,
//   strings as given, binary values two upper-case hexadecimal digits per byte.
// - Profile mode (no registry key): m_pszProfileName is the path of a private profile file.
//   Binary values are letters, 'A' + low nibble then 'A' + high nibble per byte (01 2C -> "BAMC").
// A write that fails returns FALSE, shows nothing and leaves the old file as it was; the errno
// value is in AfxGetLastError() (IniFile.h).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "CmdTarget.h"

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;
struct AfxCursor;
using HCURSOR = AfxCursor*;

// Standard cursors.
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_SIZEWE = 32644;
constexpr UINT IDC_SIZENS = 32645;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // A null name takes the program file's name without its extension.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // The run. InitInstance answers TRUE to run the message loop; ExitInstance writes the standard
    // settings (the recent-file list) and answers the exit code.
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop, until the main window is gone or PostQuitMessage; then ExitInstance.
    virtual int Run();
    // Called while no message waits, with a count that starts at 0 after each message; TRUE asks
    // for another call. Count 0 runs the command-UI update of the main window's bars (every
    // window hears WM_IDLEUPDATECMDUI).
    virtual BOOL OnIdle(LONG lCount);
    // Offered every key, mouse and posted message first; by default the target window and each of
    // its parents up to the main window may take it (CWnd::PreTranslateMessage).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1;   // SW_SHOWNORMAL
    // The program's arguments after its name.
    std::vector<CString> m_arguments;

    // Documents. The application owns its templates.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;
    // Opens the path with the template that takes it best; an open document of the path is
    // activated instead. Null on failure.
    virtual CDocument* OpenDocumentFile(const char* path);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // A new document of the only template.
    void OnFileNew();

    // The command line: every argument through ParseParam, then its shell command carried out:
    // a new document (ID_FILE_NEW through the command route first), an open, a print (the
    // document is opened and printed, then the program ends), DDE and unregister (nothing to do
    // on this platform). FALSE ends the start-up.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The desktop's file associations are the installer's business here; these change nothing.
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL /*bCompat*/ = FALSE) {}

    // Reads the recent-file list of nMaxMRU entries from the section "Recent File List".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    virtual void AddToRecentFileList(const char* path);
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    // Cursors of the resource sets and the platform's own; null when there is none.
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(UINT nID) const;

    // Switches to registry mode under that key; the profile name becomes the application name.
    void SetRegistryKey(const char* registryKey);

    // The default when the entry is missing, not a whole number or outside 32 bits.
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // A null default is empty.
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    // A null value deletes the entry, a null entry the whole section.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // On success *data is a new[]'d block of *bytes bytes that the caller frees with delete[];
    // otherwise *data is null and *bytes 0.
    BOOL GetProfileBinary(const char* section, const char* entry, BYTE** data, UINT* bytes);
    BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes);

    // The application's names, as the framework keeps them. The strings set through the
    // constructor and SetRegistryKey are owned by the object; a caller may point
    // m_pszProfileName or m_pszRegistryKey at storage of its own (or clear the key) and must
    // restore the object's pointers before it goes.
    const char* m_pszAppName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    const char* m_pszProfileName = nullptr;

    // The file a profile function works on in the current mode; empty when there is none.
    CString ProfileFilePath() const;

protected:
    void OnAppExit();
    // The print setup: the printer, paper and orientation print jobs start from.
    void OnFilePrintSetup();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    BOOL WriteValue(const char* section, const char* entry, const char* value);

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;

    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
};

// The one application object, or null while none exists.
CWinApp* AfxGetApp();

// Puts another store in force for the application's profile functions (a null key: profile mode) while it
// lives, then the one before again; nothing without an application object. The names must outlive it.
class CProfileStoreScope {
public:
    CProfileStoreScope(const char* registryKey, const char* profileName);
    ~CProfileStoreScope();
    CProfileStoreScope(const CProfileStoreScope&) = delete;
    CProfileStoreScope& operator=(const CProfileStoreScope&) = delete;

private:
    CWinApp* m_app;
    const char* m_registryKey = nullptr;
    const char* m_profileName = nullptr;
};

// Runs the application object: see the top of this file. Returns the exit code.
int AfxWinMain(int argc, char** argv);
// Handles the messages that wait now, as long operations do to keep the windows alive.
void AfxPumpMessage();
// Delivers every posted message now, without waiting for the loop.
void AfxDeliverPostedMessages();
// Destroys now the windows whose deletion is pending.
void AfxDestroyPendingWindows();
// Handles the messages that wait now for the window and its children only -- input, posted
// messages, painting -- so that a long operation's own panel stays alive; messages posted to other
// windows are held back in their order, and input to other windows is dropped. The held messages
// go to their windows, ahead of anything posted since, when AfxReleaseHeldMessages is called.
void AfxPumpWindowMessages(CWnd* window);
void AfxReleaseHeldMessages();

// Whether the user started the program (TRUE, the default) or a client did, with "Embedding",
// "Automation" or "dde"; a program a client started ends with its last document.
void AfxOleSetUserCtrl(BOOL bUserCtrl);
BOOL AfxOleGetUserCtrl();
// Whether any template holds a document.
BOOL AfxHasOpenDocuments();

// Sets the cursor of the window under the mouse and returns the one set before (null for a
// hidden cursor).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The full path of the running program's file; empty when it cannot be read.
CString AfxGetModuleFileName();
// The folder all users' documents of the system share: $XDG_DATA_HOME/kiravel (XDG_DATA_HOME, when
// it holds an absolute path, else ~/.local/share), made when it is missing; empty when it cannot
// be made.
CString AfxGetCommonDocumentsFolder();
// The user's settings folder of the system: $XDG_CONFIG_HOME/kiravel (XDG_CONFIG_HOME, when it holds an
// absolute path, else ~/.config), made when it is missing; empty when it cannot be made.
CString AfxGetSettingsFolder();

// Reads a string value of the machine-wide registry: the INI files
// $XDG_CONFIG_HOME/kiravel/registry.ini and then /etc/xdg/kiravel/registry.ini, whose sections are
// full key paths ("HKLM\SOFTWARE\VANTREL\Kiravel\5.0\INSTALL"; the long hive names
// HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_CLASSES_ROOT are taken for HKLM, HKCU and HKCR).
// A null or empty value name, and "@", name the key's default value. A value found in the first
// file hides the second. FALSE, with value untouched, when neither holds it.
BOOL AfxReadSystemRegistryString(const char* keyPath, const char* valueName, CString& value);
// Writes a string value into the first of those files (made, with its folder, when missing), where
// AfxReadSystemRegistryString finds it; FALSE when the file cannot be written.
BOOL AfxWriteSystemRegistryString(const char* keyPath, const char* valueName, const char* value);
