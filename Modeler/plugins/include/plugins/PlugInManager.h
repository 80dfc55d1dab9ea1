// CPlugInManager: the thirteen optional libraries of the main program, one program-wide object. It
// loads them at start-up, merges their menus into the program's, answers the feature query of the
// whole program and unloads them at the end.
#pragma once

#include "AfxString.h"
#include "plugins/PlugInWrappers.h"

#include <memory>

// The feature numbers IsAvailable answers for the XVL exchange (30051, 30081), the TORVIX export (30064) and
// the capture plug-in's screen capture (39003).
constexpr int kXvlFeature = 3;
constexpr int kTorvixFeature = 13;
constexpr int kScreenCaptureFeature = 19;

class CPlugInManager {
public:
    CPlugInManager();
    ~CPlugInManager();
    CPlugInManager(const CPlugInManager&) = delete;
    CPlugInManager& operator=(const CPlugInManager&) = delete;

    // Loads every plug-in found in the folder ("plugins" beside the program when null); 1.
    int LoadAll(const char* folder = nullptr);
    // Whether the library of that file name can be loaded from the folder LoadAll used.
    int CanLoad(const char* fileName) const;
    // Merges the plug-ins' menus into the menu and takes out the items of the absent ones; 1.
    int MergeMenus(HMENU menu);
    // Whether feature n of the program can be used.
    int IsAvailable(int n) const;
    // Unloads every plug-in, their terminate entries run; 1.
    int UnloadAll();
    void LoadIgesProfile();
    void SaveIgesProfile();

    CQpCONSOLE* GetConsole() const { return m_console.get(); }
    CQpRENDER* GetRender() const { return m_render.get(); }
    CQpIGES* GetIGES() const { return m_iges.get(); }
    CQpDXF* GetDXF() const { return m_dxf.get(); }
    CQpTORVIX* GetTorvix() const { return m_torvix.get(); }
    CQpCRM* GetCraftMill() const { return m_craftMill.get(); }
    CRuDU* GetCapture() const { return m_capture.get(); }
    // The XVL wrapper when its library is loaded, else null.
    CQpXVL* GetLoadedXVL() const { return m_xvl->IsLoaded() ? m_xvl.get() : nullptr; }

    // With the console loaded, the trace log goes to the folder.
    void SetConsoleLogFolder(const char* folder);
    // The console's history takes the kernel command text, when the console is there.
    void AddConsoleHistory(const char* text);

private:
    CString m_strFolder;
    std::unique_ptr<CQpCONSOLE> m_console;
    std::unique_ptr<CQpRENDER> m_render;
    std::unique_ptr<CQpIGES> m_iges;
    std::unique_ptr<CQpDXF> m_dxf;
    std::unique_ptr<CQpXVL> m_xvl;
    std::unique_ptr<CQpTORVIX> m_torvix;
    std::unique_ptr<CQpCRM> m_craftMill;
    std::unique_ptr<CQpIMAGE> m_image;
    std::unique_ptr<CQpEST> m_est;
    std::unique_ptr<CQpEST2> m_est2;
    std::unique_ptr<CQpPDD> m_pdd;
    std::unique_ptr<CQpSTR> m_str;
    std::unique_ptr<CRuDU> m_capture;
};

// The first manager made; null once it is destroyed.
extern CPlugInManager* g_pPlugInManager;
// The registered message the console sends a typed text with; 0 without the console.
extern UINT g_nConsoleExecMessage;
