// The program object: one running copy, the start-up, then the browser window.
#pragma once

#include "Startup.h"
#include "WinApp.h"

#include <memory>

class CMainForm;

class CVistabookApp : public CWinApp {
public:
    CVistabookApp();
    BOOL InitInstance() override;

private:
    std::unique_ptr<CSingleInstance> m_instance;
};
