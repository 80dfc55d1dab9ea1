#include "korven/ModelerApp.h"

#include "AfxRes.h"
#include "korven/AppFolders.h"
#include "korven/InstalledPresets.h"
#include "2D/C2dDrawModeBar.h"
#include "2D/CChildFrame2D.h"
#include "2D/CComKernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/SettingsCommands.h"
#include "2D/CreationCommands.h"
#include "2D/AnnotationCommands.h"
#include "2D/DimensionCommandRegistry.h"
#include "2D/DrawingEditCommands.h"
#include "2D/DrawingQueryCommands.h"
#include "2D/CuttingCommands.h"
#include "2D/GuideLineCommands.h"
#include "2D/ZoomCommands.h"
#include "2D/CReg_Profile.h"
#include "2D/ProfileWord.h"
#include "drawings/ProjectionCommands.h"
#include "shell/ChildFrame.h"
#include "LwRender/perspective/ChildFrameRenderScroll.h"
#include "commands/CommandFamilies.h"
#include "framework/CommandManager.h"
#include "CustomCommand.h"
#include "Lib/DisplayList.h"
#include "DocTemplate.h"
#include "shell/FileKinds.h"
#include "2D/FilePreview2DDialog.h"
#include "FileVersionInfo.h"
#include "Formcore.h"
#include "Helper.h"
#include "KitCore.h"
#include "Lib/KernelCallbacks.h"
#include "panels/KernelProgress.h"
#include "shell/KernelTextObserver.h"
#include "KitLanguage.h"
#include "Lib/KvFile.h"
#include "LwRender/LwStartup.h"
#include "shell/MainFrame.h"
#include "Meshlane.h"
#include "MessageService.h"
#include "korven/ModelerCommandLineInfo.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "stone/PartsList.h"
#include "plugins/PlugInManager.h"
#include "RecentFileList.h"
#include "Registry.h"
#include "LwRender/RenderOptions.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "shell/SplashWnd.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SettingsToDisplay.h"
#include "Shelfbook.h"
#include "shell/ToolbarManager2D.h"
#include "2D/StoneFormDimensionSheet.h"
#include "shell/SystemSettings.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kAppName = "Kiravel";
constexpr const char* kRegistryKey = "VANTREL";
constexpr const char* kResourceLibrary = "KORVEN.DLL";
// The kit's module number under which the error-text function answers.
constexpr int kErrorTextModule = 240;

CModelerApp* g_pModelerApp = nullptr;

// The kit's temporary drawing goes to the active 3D view.
// The display list of the document running a kernel command, drawn in the active view when that
// shows it, else in the document's first view.
KernelDrawTarget ActiveDrawTarget()
{
    if (!g_pModelerApp) return {};
    CModelerView* view = g_pModelerApp->GetActiveModelerView();
    CDisplayList* list = g_pModelerApp->GetDrawTargetList();
    if (!list) {
        if (!view || !view->GetDocument()) return {};
        return {view->GetDocument()->GetDisplayList(), view->GetViewport()};
    }
    if (view && view->GetDocument() && view->GetDocument()->GetDisplayList() == list) return {list, view->GetViewport()};
    const std::vector<CDisplayListView> views = list->m_pDocument ? list->m_pDocument->GetViews()
                                                                 : std::vector<CDisplayListView>();
    return {list, views.empty() ? nullptr : views.front().viewport};
}

CBCGToolBar* MakeDrawModeBar()
{
    return new C2dDrawModeBar;
}

}  // namespace

BEGIN_MESSAGE_MAP(CModelerApp, CModelerAppServices)
    ON_COMMAND(30001, NewDrawingDocument)
    ON_COMMAND(30011, OnFileOpenDrawing)
END_MESSAGE_MAP()

CModelerApp* GetModelerApp()
{
    return g_pModelerApp;
}

CModelerApp::CModelerApp() : CModelerAppServices(kAppName)
{
    g_pModelerApp = this;
    RegisterCommandFamilies();
    CToolbarManager2D::SetDrawModeBarMaker(&MakeDrawModeBar);
}

CModelerApp::~CModelerApp()
{
    if (g_pModelerApp == this) g_pModelerApp = nullptr;
}

BOOL CModelerApp::InitInstance()
{
    m_steps.BeginStartup();
    const BOOL started = StartUp();
    m_steps.EndStartup(started != FALSE);
    return started;
}

BOOL CModelerApp::StartUp()
{
    // 1. The program's version, the command line and the splash window.
    m_steps.ReachStartup(1);
    const CFileVersionInfo version;
    CModelerCommandLineInfo commandLine(*this);
    ParseCommandLine(commandLine);
    CSplashWnd::EnableSplashScreen(commandLine.m_bShowSplash);

    // 2, 3. OLE, its control container and three-dimensional controls: nothing to start here.
    m_steps.ReachStartup(2);
    m_steps.ReachStartup(3);

    // 4. The kernel, through Formcore.
    m_steps.ReachStartup(4);
    m_bKernelStarted = g_pcFormcore && g_pcFormcore->Initialize(OnKernelStart, elTermElemNameFuncs);
    if (!m_bKernelStarted) {
        AfxMessageBox("カーネルの初期化に失敗しました。");
        return FALSE;
    }

    // 5. The tessellation library, with the same callbacks.
    m_steps.ReachStartup(5);
    m_bMeshlaneStarted = InitializeMeshlane();
    if (!m_bMeshlaneStarted) {
        AfxMessageBox("Meshlaneの初期化に失敗しました。");
        return FALSE;
    }

    // 6. The plug-ins.
    m_steps.ReachStartup(6);
    if (g_pPlugInManager) g_pPlugInManager->LoadAll();
    // The console's history shows every kernel text a document sends.
    SetKernelTextObserver([](const CString& text) {
        if (g_pPlugInManager) g_pPlugInManager->AddConsoleHistory(text.c_str());
    });

    // 7. The toolbar library's menu-reset callbacks: the toolbar library resets no menu; the template's
    // menu is merged once it is made (18).
    m_steps.ReachStartup(7);

    // 8. The resource library becomes the source of every resource.
    m_steps.ReachStartup(8);
    m_hSavedResource = AfxGetResourceHandle();
    m_hResourceDll = LoadResourceLibrary();
    if (!m_hResourceDll) {
        AfxMessageBox("システムに必要な DLL ファイルが見つかりません。");
        return FALSE;
    }
    AfxSetResourceHandle(kProgramResourceSet);

    // 9. The registry location: maker key and the per-version profile "Kiravel\5.0".
    m_steps.ReachStartup(9);
    SetRegistryKey(kRegistryKey);
    m_pszOriginalProfile = m_pszProfileName;
    m_strProfile = CString(m_pszAppName) + "\\" + ProfileVersionText(version.GetProductVersionText(0));
    m_pszProfileName = m_strProfile.c_str();
    g_cSystemSettings.m_pszSavedRegistryKey = m_pszRegistryKey;
    g_cSystemSettings.m_pszSavedProfileName = m_pszProfileName;

    // 10. The user data folder.
    m_steps.ReachStartup(10);
    if (!GetUserDataFolder(g_cSystemSettings.m_strUserFolder)) RecordUserDataFolder(g_cSystemSettings.m_strUserFolder);

    // 11. The recent-file list, still from the registry location.
    m_steps.ReachStartup(11);
    LoadStdProfileSettings(16);

    // 12. From here every profile access goes to the configuration file.
    m_steps.ReachStartup(12);
    g_cSystemSettings.LoadConfigurationFileName();
    m_pszRegistryKey = nullptr;
    m_pszProfileName = g_cSystemSettings.m_szConfigurationFile;
    // The first start with this configuration file takes the presets installed beside the program; later
    // starts leave a preset the user deleted deleted.
    CString programFolder;
    GetModuleFolder(programFolder);
    std::error_code noFile;
    if (!std::filesystem::exists(g_cSystemSettings.m_szConfigurationFile, noFile))
        InstallPresetsIn(InstalledUserDataFolder(programFolder), g_cSystemSettings.m_strUserFolder);

    // 13. The settings, also as the display side reads them: the system settings (which read the
    // attribute format file), then the stone settings and the 2D settings, which also answer the 2D
    // entity model as its host and lend the stone form their dimension style sheet. The plug-ins keep
    // none yet.
    m_steps.ReachStartup(13);
    // A fresh installation has no attribute format file yet: it starts with the lists installed beside the
    // program (the attribute format command writes the user's own file), or with empty lists and no message
    // where the program folder has none.
    g_settingsNeighbours.readAttributeFormatFile = [programFolder] {
        g_cPartsList.m_strAttrFile = g_settingsNeighbours.StoneAttribute;
        for (const CString& path : {g_cPartsList.m_strAttrFile, InstalledAttributeFile(programFolder)}) {
            std::error_code error;
            if (!std::filesystem::exists(path.c_str(), error)) continue;
            g_cPartsList.m_attrFormat.ReadAttrFormat(path);
            return;
        }
    };
    g_settingsNeighbours.showShelfbook = [](BOOL show) {
        if (g_pcShelfbook) g_pcShelfbook->ShowShelfbook(show);
    };
    g_cSystemSettings.LoadAll();
    g_cPartsList.m_strEstFileName = g_settingsNeighbours.szEstFileName;
    g_cPartsList.m_strEstCsvPath = g_settingsNeighbours.estimateCsvPath;
    g_cPartsList.LoadStoneSettings();
    g_cDr2dObj.RefreshProfilePath(TRUE);
    g_cDr2dObj.SetInputUnit(g_cSystemSettings.m_nUnitType);
    Dr2dHost::Install(&g_cDr2dObj);
    RegisterDrawingSettingsCommands();
    InstallStoneFormDimensionSheet();
    RegisterDimensionCommands();
    RegisterCreationCommands();
    RegisterAnnotationCommands();
    RegisterEditingCommands();
    RegisterQueryCommands();
    RegisterCuttingCommands();
    RegisterGuideCommands();
    RegisterZoomCommands();
    RegisterPartsCommands();
    RegisterProjectionCommands();
    ApplySettingsToDisplay(g_cSystemSettings);
    if (g_pPlugInManager) g_pPlugInManager->LoadIgesProfile();

    // 14. Pick filters and options.
    m_steps.ReachStartup(14);
    m_nPickFilter1 = g_cSystemSettings.m_nSearchMode3D;
    m_nPickFilter2 = g_cSystemSettings.m_nSearchMode2D;
    m_bNavigator = g_cSystemSettings.m_bNavigator;
    m_bLoopAuto = g_cSystemSettings.m_bLoopAuto;
    m_bEdgeAuto = g_cSystemSettings.m_bEdgeAuto;
    m_bFaceset = g_cSystemSettings.m_bFaceset;
    m_bEdgeseq = g_cSystemSettings.m_bEdgeseq;
    m_bReadHistory = g_cSystemSettings.m_bSaveHistory;

    // 15. The kernel's callbacks; its progress shows in a progress panel on the main window.
    m_steps.ReachStartup(15);
    InstallKernelAttributeCallbacks();
    InstallDrawCallbacks(ActiveDrawTarget);
    InstallMessageCallbacks();
    InstallKernelProgressCallbacks(nullptr);

    // 16. The render options and the rendering kit; a failed start ends the start-up without a
    // message.
    m_steps.ReachStartup(16);
    LoadRenderOptions();
    if (InitializeLightWorks() != 0) return FALSE;

    // 17. The start-up kernel texts and the stroke font.
    m_steps.ReachStartup(17);
    SendStartupCommands();
    LoadStrokeFont();

    // 18. The 3D document template.
    m_steps.ReachStartup(18);
    m_pTemplate3D = new CMultiDocTemplate(IDR_MODELTYPE, RUNTIME_CLASS(CModelerDoc), RUNTIME_CLASS(CChildFrame),
                                          RUNTIME_CLASS(CModelerView));
    AddDocTemplate(m_pTemplate3D);
    if (g_pPlugInManager) g_pPlugInManager->MergeMenus(m_pTemplate3D->m_hMenuShared);

    // 19. The main frame.
    m_steps.ReachStartup(19);
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        if (!mainFrame->m_hWnd) delete mainFrame;
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    mainFrame->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    // 20. A start for a client ends here.
    m_steps.ReachStartup(20);
    if (commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated) {
        m_bEmbedded = 1;
        return TRUE;
    }

    // 21. The document class's registration: nothing is registered with the desktop here.
    m_steps.ReachStartup(21);
    // 22. The 2D template.
    m_steps.ReachStartup(22);
    m_pTemplate2D = new CMultiDocTemplate(IDR_DRAWINGTYPE, RUNTIME_CLASS(CDr2dDoc), RUNTIME_CLASS(CChildFrame2D),
                                          RUNTIME_CLASS(CDr2dView));
    AddDocTemplate(m_pTemplate2D);
    SetDrawingViewOperation(&CDr2dView::RunViewOperation);
    // 23. The colour-perspective template.
    m_steps.ReachStartup(23);
    m_pTemplateImage = new CMultiDocTemplate(IDR_PERSPECTIVETYPE, RUNTIME_CLASS(CRenderScrollDoc),
                                             RUNTIME_CLASS(CChildFrameRenderScroll), RUNTIME_CLASS(CRenderScrollView));
    AddDocTemplate(m_pTemplateImage);
    // 24. The main frame's keyboard shortcuts, as the frame saved them when it last closed.
    m_steps.ReachStartup(24);
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd)) frame->m_KeyboardManager.LoadState("", frame);

    // 25. The console plug-in's log folder; the settings accesses go to the log only when asked for.
    m_steps.ReachStartup(25);
    if (g_pPlugInManager) g_pPlugInManager->SetConsoleLogFolder(g_cSystemSettings.m_strUserFolder.c_str());
    if (std::getenv("KIRAVEL_TRACE")) StartTracing();

    // 26. The main window.
    m_steps.ReachStartup(26);
    int show = m_nCmdShow;
    if (show == SW_SHOWNORMAL &&
        (g_cSystemSettings.m_bWindowMaximize ||
         CMainFrame::OpensMaximized(g_cSystemSettings.m_rcWindow, g_cSystemSettings.m_bWindowMaximize)))
        show = SW_SHOWMAXIMIZED;
    mainFrame->ShowWindow(show);
    mainFrame->UpdateWindow();

    // 27. The command line's shell command.
    m_steps.ReachStartup(27);
    // A file named on the command line that does not open leaves the program on an empty document.
    m_bProcessingCommandLine = true;
    const BOOL processed = ProcessShellCommand(commandLine);
    m_bProcessingCommandLine = false;
    if (!processed) {
        if (commandLine.m_nShellCommand != CCommandLineInfo::FileOpen) return FALSE;
        NewModelDocument();
    }
    // What an earlier session left: the temporary files of its unfinished saves, its autosave copies.
    RemoveUnfinishedSaves();
    OfferAutoSaveCopies();

    // 28, 29. The system report and the help files.
    m_steps.ReachStartup(28);
    WriteSystemReport();
    m_steps.ReachStartup(29);
    InstallHelpFiles();
    return TRUE;
}

int CModelerApp::ExitInstance()
{
    m_steps.BeginShutdown();
    // 1. The commands.
    m_steps.ReachShutdown(1);
    CCommandManager::DeleteAll();
    // 2. The plug-ins' settings.
    m_steps.ReachShutdown(2);
    if (g_pPlugInManager) g_pPlugInManager->SaveIgesProfile();
    // 3. The settings, when the start reached the registry location; then the registry location
    // is back in force.
    m_steps.ReachShutdown(3);
    if (g_cSystemSettings.HasStore()) {
        g_cSystemSettings.SaveAll();
        if (g_pcShelfbook) g_pcShelfbook->WriteProfile();
        g_cPartsList.SaveStoneSettings();
        g_cDr2dObj.SaveOnExit();
        SaveRenderOptions();
        g_cSystemSettings.SaveConfigurationFileName();
        m_pszRegistryKey = g_cSystemSettings.m_pszSavedRegistryKey;
        m_pszProfileName = g_cSystemSettings.m_pszSavedProfileName;
    }
    // 4. The rendering kit.
    m_steps.ReachShutdown(4);
    TerminateLightWorks();
    // 5. The plug-ins.
    m_steps.ReachShutdown(5);
    SetKernelTextObserver({});
    if (g_pPlugInManager) g_pPlugInManager->UnloadAll();
    // 6. The kernel and the tessellation library, each only when it started.
    m_steps.ReachShutdown(6);
    if (m_bKernelStarted) g_pcFormcore->Terminate();
    if (m_bMeshlaneStarted && g_pcMeshlane) g_pcMeshlane->Terminate();
    m_bKernelStarted = m_bMeshlaneStarted = 0;
    // 7. The resource library.
    m_steps.ReachShutdown(7);
    if (m_hResourceDll) {
        AfxSetResourceHandle(m_hSavedResource.c_str());
        AfxFreeLibrary(m_hResourceDll);
        m_hResourceDll = nullptr;
    }
    // 8. The framework's own exit: the recent-file list, under the registry location.
    m_steps.ReachShutdown(8);
    CWinApp::ExitInstance();
    // 9. The profile name the framework set up.
    m_steps.ReachShutdown(9);
    if (m_pszOriginalProfile) m_pszProfileName = m_pszOriginalProfile;
    m_steps.EndShutdown();
    return 0;
}

int CModelerApp::InitializeMeshlane()
{
    return g_pcMeshlane && g_pcMeshlane->Initialize(OnKernelStart, elTermElemNameFuncs);
}

HMODULE CModelerApp::LoadResourceLibrary()
{
    HMODULE library = AfxLoadLibrary(kResourceLibrary);
    if (library && !AfxHasResourceSet(kProgramResourceSet)) {
        AfxFreeLibrary(library);
        library = nullptr;
    }
    return library;
}

BOOL CModelerApp::PreTranslateMessage(MSG* pMsg)
{
    if (CSplashWnd::PreTranslateAppMessage(pMsg)) return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

int CModelerApp::GetUserDataFolder(CString& folder) const
{
    CString installPath;
    AfxReadSystemRegistryString(InstallKey().c_str(), "UserPath", installPath);
    if (installPath.GetLength() > 260) installPath.Empty();
    const CFileVersionInfo version;
    CString programFolder;
    GetModuleFolder(programFolder);
    const CString commonDocuments = GetOSMajorVersion() >= 6 ? AfxGetCommonDocumentsFolder() : CString();
    bool fromInstallKey = false;
    folder = ChooseUserDataFolder(installPath, commonDocuments, m_pszAppName, version.GetProductMajor(),
                                  version.GetProductMinor(), programFolder, fromInstallKey);
    return fromInstallKey ? 1 : 0;
}

CString CModelerApp::InstallKey() const
{
    return FormatString("HKEY_LOCAL_MACHINE\\SOFTWARE\\%s\\%s\\INSTALL", kRegistryKey, m_strProfile.c_str());
}

void CModelerApp::RecordUserDataFolder(const CString& folder) const
{
    CString named;
    if (AfxReadSystemRegistryString(InstallKey().c_str(), "UserPath", named) && !named.IsEmpty()) return;
    AfxWriteSystemRegistryString(InstallKey().c_str(), "UserPath", folder.c_str());
}

void CModelerApp::SendStartupCommands()
{
    static const UINT kTexts[] = {20450, 20451, 20452, 20453, 20454, 20455, 20456, 20457, 20458, 20459,
                                  20460, 20461, 20462, 20463, 20464, 20465, 20466, 20467, 20468, 20469,
                                  20470, 20471, 20473, 20474, 20475, 20481, 20482, 20483, 20484, 20485};
    for (UINT id : kTexts) {
        CString text;
        AfxLoadString(id, text);   // a missing text is sent empty
        g_pcFormcore->ioInputObject(text.c_str());
    }
}

int CModelerApp::LoadStrokeFont()
{
    CString path = g_cSystemSettings.m_strVectorFontFile;
    if (path.IsEmpty()) {
        CString folder;
        GetModuleFolder(folder);
        path = FindFileNoCase(folder.c_str(), "JVFM032.JVF");
    }
    g_kvFile.VfInit(path.c_str());
    return 1;
}

void CModelerApp::OnKernelStart()
{
    elInitElemNameFuncs();
    ioSetErrorFunc(kErrorTextModule, GetKernelErrorText);
    RegistCustomCommand();
    DefineProfileWord();
}

const char* CModelerApp::GetKernelErrorText(int code)
{
    const char* word = GetCustomErrorWord(code);
    return word ? word : "Unknown error";
}

namespace {

constexpr int kDrawingFileKind = 10;
constexpr int kDrawingFilterKind = 9;
constexpr UINT kIdlePrompt = 20700;

// The drawing view of the active child frame when it is a 2D one.
CDr2dView* ActiveDrawingView(CWnd* mainWnd)
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(mainWnd);
    auto* frame = mainFrame ? dynamic_cast<CChildFrame2D*>(mainFrame->MDIGetActive()) : nullptr;
    return frame ? frame->GetDrawingView() : nullptr;
}

}  // namespace

CDocument* CModelerApp::OpenDocumentFile(const char* path)
{
    if (!CCommandManager::CanStartAll()) return nullptr;
    m_nLastFileKind = GetFileKindOfPath(path);
    if (m_nLastFileKind < 0 && !IsAutoSaveCopyPath(path)) {
        AfxMessageBox("サポートされていないファイルタイプです。");
        return nullptr;
    }
    CDocument* document = CWinApp::OpenDocumentFile(path);
    FitActiveChildFrame();
    if (dynamic_cast<CDr2dDoc*>(document))
        if (CDr2dView* view = ActiveDrawingView(m_pMainWnd)) view->RefreshAfterDocument();
    m_bSolidLink = 0;
    return document;
}


void CModelerApp::NewDrawingDocument()
{
    if (!m_pTemplate2D || !m_pTemplate2D->OpenDocumentFile(nullptr)) return;
    FitActiveChildFrame();
    if (CDr2dView* view = ActiveDrawingView(m_pMainWnd)) view->RefreshAfterDocument();
}

CDocument* CModelerApp::OpenDrawingFile(const char* path)
{
    if (!m_pTemplate2D || !CCommandManager::CanStartAll()) return nullptr;
    m_nLastFileKind = GetFileKindOfPath(path);
    if (m_nLastFileKind < 0) {
        AfxMessageBox("サポートされていないファイルタイプです。");
        return nullptr;
    }
    CDocument* document = m_pTemplate2D->OpenDocumentFile(path);
    FitActiveChildFrame();
    if (document)
        if (CDr2dView* view = ActiveDrawingView(m_pMainWnd)) view->RefreshAfterDocument();
    CCommandManager::ShowPrompt(kIdlePrompt);
    m_bSolidLink = 0;
    return document;
}

void CModelerApp::OnFileOpenDrawing()
{
    if (!CCommandManager::CanStartAll()) return;
    CString extension;
    GetFileKindExtension(kDrawingFileKind, extension, 0);
    CString filter;
    CString pattern;
    GetFileKindFilter(kDrawingFilterKind, filter, pattern);
    filter += "|";
    CFilePreview2DDialog dialog(TRUE, extension.c_str(), nullptr,
                                OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT,
                                filter.c_str(), m_pMainWnd);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kDrawingFileKind);
    CCommandManager::ShowPrompt(kChooseFilePrompt);
    SetCurrentFolderOfKind(kDrawingFileKind);
    if (dialog.DoModal() != IDOK) return;
    SetFolderOfKind(kDrawingFileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    std::vector<CString> paths;
    for (POSITION at = dialog.GetStartPosition(); at;) paths.push_back(dialog.GetNextPathName(at));
    for (const CString& path : paths) OpenDrawingFile(path.c_str());
}
