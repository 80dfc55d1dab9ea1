/*
 * Starts and ends the editor and carries out its application-wide commands. Start-up loads the
 * settings, registers the document type, makes the main window and then acts on the command line;
 * exit writes the settings back. New pictures take their size from the shared settings, while
 * files picked in the open dialog pass through the format check in OpenDocumentFile.
 */
#include "GlyphForgeApp.h"

#include "AboutDlg.h"
#include "AfxRes.h"
#include "ChildFrame.h"
#include "DocTemplate.h"
#include "EditorCommandLineInfo.h"
#include "FileDialog.h"
#include "GlyphForgeDoc.h"
#include "GlyphForgeResource.h"
#include "GlyphForgeView.h"
#include "ImageSizeDlg.h"
#include "MainFrame.h"
#include "MessageService.h"
#include "PictureFiles.h"
#include "Resources.h"
#include "ShellOpen.h"

BEGIN_MESSAGE_MAP(CGlyphForgeApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNewImage)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpenImage)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CGlyphForgeApp& GlyphForgeApp()
{
    // The cast is unchecked: it holds only while the application object is a CGlyphForgeApp.
    return *static_cast<CGlyphForgeApp*>(AfxGetApp());
}

CGlyphForgeApp::CGlyphForgeApp() : CWinApp("GlyphForge"), m_settings(DefaultEditorSettings()) {}

BOOL CGlyphForgeApp::InitInstance()
{
    AfxSetResourceHandle(kGlyphForgeResourceSet);
    // The key decides where the profile lives, so it is set before the recent files and the
    // settings are read.
    SetRegistryKey("VANTREL");
    LoadStdProfileSettings(4);
    LoadEditorSettings(*this, m_settings);
    AddDocTemplate(new CMultiDocTemplate(IDR_GLYPHFORGE_TYPE, RUNTIME_CLASS(CGlyphForgeDoc),
                                         RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CGlyphForgeView)));
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    CEditorCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // Copied to a member because commandLine ends with this function, while the open dialog needs
    // the answer later.
    if (commandLine.Found(CEditorCommandLineInfo::kBitmapsOnly)) m_bBitmapsOnly = TRUE;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    // A picture named on the command line that does not open has told why; the editor stays open without it.
    return ProcessShellCommand(commandLine) || commandLine.m_nShellCommand == CCommandLineInfo::FileOpen;
}

int CGlyphForgeApp::ExitInstance()
{
    // Saved before the base class shuts down, while the application is still whole.
    SaveEditorSettings(*this, m_settings);
    return CWinApp::ExitInstance();
}

CDocument* CGlyphForgeApp::OpenDocumentFile(const char* path)
{
    // The kind is checked before the framework sees the path; a refused file gives a message and a
    // null result.
    if (PictureKindOf(path) == PictureKind::unsupported) {
        AfxMessageBox("対応していないﾌｧｲﾙ形式です。", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return CWinApp::OpenDocumentFile(path);
}

void CGlyphForgeApp::OnFileNewImage()
{
    POSITION position = GetFirstDocTemplatePosition();
    CDocTemplate* docTemplate = position ? GetNextDocTemplate(position) : nullptr;
    if (!docTemplate) return;
    CImageSizeDlg dialog;
    dialog.m_nWidth = m_settings.imageWidth;
    dialog.m_nHeight = m_settings.imageHeight;
    if (dialog.DoModal() != IDOK) return;
    // The new size is stored before the document is made, since the null path below carries no
    // size. Cancelling returns earlier and leaves the old size in place.
    m_settings.imageWidth = dialog.m_nWidth;
    m_settings.imageHeight = dialog.m_nHeight;
    docTemplate->OpenDocumentFile(nullptr);
}

void CGlyphForgeApp::OnFileOpenImage()
{
    CFileDialog dialog(TRUE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, PictureFilter(m_bBitmapsOnly));
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName().c_str());
}

void CGlyphForgeApp::OnHelp()
{
    CString program = AfxGetModuleFileName();
    const size_t slash = program.find_last_of('/');
    // The help file is looked for beside the program: "/opt/editor/app" gives "/opt/editor". A
    // path without a slash falls back to the current directory.
    program = slash == CString::npos ? CString(".") : program.substr(0, slash);
    AfxShellOpenFile((program + "/GlyphForge.chm").c_str());
}

void CGlyphForgeApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}
