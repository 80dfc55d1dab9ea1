/*
 * Starts the program in a fixed order: the lock of the one running copy, the shared state and
 * settings, the browser window, then the splash. A failed lock, set-up or window ends the run with
 * FALSE before the later steps.
 */
#include "VistabookApp.h"

#include "AppState.h"
#include "MainForm.h"
#include "Resources.h"
#include "SplashForm.h"
#include "VistabookResource.h"

CVistabookApp::CVistabookApp() : CWinApp("Vistabook") {}

BOOL CVistabookApp::InitInstance()
{
    const CString program = AfxGetModuleFileName();
    const CString settings = SettingsFilePath(program);
    // The folder part keeps its slash: "/a/vistabook.ini" gives "/a/".
    m_instance = std::make_unique<CSingleInstance>(settings.substr(0, settings.find_last_of('/') + 1));
    if (!m_instance->IsFirst()) return FALSE;
    if (!InitializeStartup(program)) return FALSE;
    auto* form = new CMainForm;
    if (!form->CreateForm()) {
        delete form;
        return FALSE;
    }
    m_pMainWnd = form;
    // The browser window shows when the splash has gone (at once without one).
    auto show = [form] {
        form->ShowWindow(SW_SHOW);
        form->UpdateWindow();
    };
    auto* splash = new CSplashForm(show);
    // Without a splash nothing would call show later, so it runs here.
    if (!splash->CreateSplash()) {
        delete splash;
        show();
    }
    return TRUE;
}
