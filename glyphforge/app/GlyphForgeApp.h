// CGlyphForgeApp: the editor's application object. It keeps the settings that outlive a document
// in the profile, registers the picture documents, makes the main window, reads the command line
// and opens new and existing pictures (BMP and JPEG only).
#pragma once

#include "EditorSettings.h"
#include "WinApp.h"

class CGlyphForgeApp : public CWinApp {
public:
    CGlyphForgeApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Refuses files that are neither BMP nor JPEG, however they are opened.
    CDocument* OpenDocumentFile(const char* path) override;

    // File New: the image-size dialog, then a new picture of that size.
    void OnFileNewImage();
    void OnFileOpenImage();
    void OnHelp();
    void OnAppAbout();

    EditorSettings m_settings;
    BOOL m_bBitmapsOnly = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
};

// The running editor.
CGlyphForgeApp& GlyphForgeApp();
