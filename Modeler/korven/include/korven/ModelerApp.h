// CModelerApp: the main program's application object. It brings the program up in a fixed order of
// 29 steps (kernel, tessellation library, plug-ins, resource library, registry location and user
// data folder, settings with the registration of every command family, kernel texts and stroke font,
// the document templates of the 3D, 2D and colour-perspective sides, the main frame, the window, the
// command line, the system report and the help files), takes it down again in 9 steps, and opens files,
// drawings among them. The state that belongs to no document is its base's (CModelerAppServices).
#pragma once

#include "AfxString.h"
#include "shell/ModelerAppServices.h"
#include "Modules.h"

class CModelerApp : public CModelerAppServices {
public:
    CModelerApp();
    ~CModelerApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The splash window sees every message first and takes the key and button presses that hide it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Ends the running commands, refuses a path of no known file kind with a message, and opens
    // the path with the template that takes it; the new window fills the main frame. Null when
    // nothing was opened.
    CDocument* OpenDocumentFile(const char* path) override;

    int GetUserDataFolder(CString& folder) const override;
    // Loads the stroke font the settings' "Vector Font" names; 1 whether or not it could be read.
    int LoadStrokeFont();
    // Sends the thirty start-up kernel texts of the resource library, a missing one as an empty text.
    void SendStartupCommands();
    // Writes Korven.txt, the report of the machine, into the user data folder.
    void WriteSystemReport();
    // Turns every help file back to its stored ".CH_" form and copies the wanted ones to ".CHM".
    void InstallHelpFiles();

    void NewDrawingDocument() override;
    // Command 30011: the drawing files chosen in the open dialog, each opened with OpenDrawingFile.
    void OnFileOpenDrawing();
    // As OpenDocumentFile, always through the 2D template; the paper shown.
    CDocument* OpenDrawingFile(const char* path);

    // The kernel's start callback and its error-text function.
    static void OnKernelStart();
    static const char* GetKernelErrorText(int code);

protected:
    // The start-up steps that reach outside components; a test stands in a failing one.
    virtual int InitializeMeshlane();
    virtual HMODULE LoadResourceLibrary();

    DECLARE_MESSAGE_MAP()

private:
    BOOL StartUp();
    // Asks once whether to open the autosave copies an earlier session left newer than their documents.
    void OfferAutoSaveCopies();
    // Removes the temporary files of saves that processes no longer running left in the folders of the
    // documents of the recent list.
    void RemoveUnfinishedSaves();
    // The per-version install key, where the user data folder is named ("UserPath").
    CString InstallKey() const;
    // Names the user data folder chosen without the install key in that key, so that the companion
    // programs find the same folder; a "UserPath" already there, even one naming a missing folder,
    // is kept.
    void RecordUserDataFolder(const CString& folder) const;

    CString m_hSavedResource;
    HMODULE m_hResourceDll = nullptr;
    const char* m_pszOriginalProfile = nullptr;
    CString m_strProfile;
    int m_bKernelStarted = 0;
    int m_bMeshlaneStarted = 0;
};

// The program's application object, or null before it exists.
CModelerApp* GetModelerApp();
