/*
 * Drives the plug-in wrappers as one group: it creates them unloaded, loads them from one folder,
 * merges their menus and unloads them. LoadAll has to run before MergeMenus, because a wrapper
 * without its library may take the program's own items out of the menu. The folder LoadAll settles
 * on is kept, and CanLoad searches it again for the libraries whose menu items depend on a trial
 * load. Failures of single plug-ins are not reported; callers ask IsAvailable instead.
 */
#include "plugins/PlugInManager.h"

#include "PlugInMenus.h"
#include "Registry.h"
#include "WinApp.h"

#include <filesystem>

CPlugInManager* g_pPlugInManager = nullptr;
// CQpCONSOLE::Load hands the address of this variable to the library, which fills it in.
UINT g_nConsoleExecMessage = 0;

namespace {

// Features the program carries itself (or through a wrapper that is always there): rendering, DXF,
// STL, CraftMILL's wrapper, images, the stone and estimate tools, face picking and the deformed-part
// templates. STL is written by the kit, so its export stays reachable.
constexpr int kAlways[] = {1, 4, 5, 10, 11, 15, 16, 17, 18, 20, 21, 22, 23, 24};

CString DefaultFolder()
{
    // A program at /opt/app/modeler gives /opt/app/plugins, whatever the current directory is.
    return (std::filesystem::path(AfxGetModuleFileName().c_str()).parent_path() / "plugins").string();
}

}  // namespace

CPlugInManager::CPlugInManager()
    : m_console(std::make_unique<CQpCONSOLE>()), m_render(std::make_unique<CQpRENDER>()),
      m_iges(std::make_unique<CQpIGES>()), m_dxf(std::make_unique<CQpDXF>()), m_xvl(std::make_unique<CQpXVL>()),
      m_torvix(std::make_unique<CQpTORVIX>()), m_craftMill(std::make_unique<CQpCRM>()),
      m_image(std::make_unique<CQpIMAGE>()), m_est(std::make_unique<CQpEST>()), m_est2(std::make_unique<CQpEST2>()),
      m_pdd(std::make_unique<CQpPDD>()), m_str(std::make_unique<CQpSTR>()), m_capture(std::make_unique<CRuDU>())
{
    if (!g_pPlugInManager) g_pPlugInManager = this;
}

CPlugInManager::~CPlugInManager()
{
    // A second manager never registered itself, so its end must not clear the pointer to the
    // first.
    if (g_pPlugInManager == this) g_pPlugInManager = nullptr;
}

int CPlugInManager::LoadAll(const char* folder)
{
    // Stored before the loop because CanLoad reads it later, and because the pointer passed to
    // each Load points into this string.
    m_strFolder = folder ? CString(folder) : DefaultFolder();
    const char* from = m_strFolder.c_str();
    for (CPlugIn* plugIn : std::initializer_list<CPlugIn*>{m_console.get(), m_render.get(), m_iges.get(), m_dxf.get(),
                                                           m_xvl.get(), m_torvix.get(), m_craftMill.get(),
                                                           m_image.get(), m_est.get(), m_est2.get(), m_pdd.get(),
                                                           m_str.get(), m_capture.get()})
        plugIn->Load(from);
    return 1;
}

int CPlugInManager::CanLoad(const char* fileName) const
{
    // Before LoadAll has run there is no stored folder, so the default one is searched.
    const CString folder = m_strFolder.IsEmpty() ? DefaultFolder() : m_strFolder;
    const CString path = FindPlugInFile(folder.c_str(), fileName);
    if (path.IsEmpty()) return 0;
    const std::filesystem::path file(path.c_str());
    // A file that exists can still fail to load, so it is really loaded once and released at once.
    // The wrapper's own handle is not touched.
    const HMODULE module = AfxLoadLibrary(file.stem().string().substr(3).c_str(), file.parent_path().c_str());
    if (!module) return 0;
    AfxFreeLibrary(module);
    return 1;
}

int CPlugInManager::MergeMenus(HMENU menu)
{
    // Run this once per menu: with the console loaded, a second run would insert its popup again.
    // The results of the single merges are ignored.
    if (!menu) return 1;
    m_console->MergeMenu(menu);
    m_render->MergeMenu(menu);
    if (!CanLoad("QpXVL.DLL")) {
        RemoveCommand(menu, 30081);
        RemoveCommand(menu, 30051);
    }
    m_iges->MergeMenu(menu);
    if (!CanLoad("QpDXF.DLL")) RemoveCommand(menu, 30083);
    if (!CanLoad("QpCRM.DLL")) RemoveCommand(menu, 30063);
    m_image->MergeMenu(menu);
    if (!CanLoad("QpTORVIX.DLL")) RemoveCommand(menu, 30064);
    m_str->MergeMenu(menu);
    m_est->MergeMenu(menu);
    m_est2->MergeMenu(menu);
    m_pdd->MergeMenu(menu);
    m_capture->MergeMenu(menu);
    return 1;
}

int CPlugInManager::IsAvailable(int n) const
{
    switch (n) {
    case 0: return m_console->IsLoaded();
    case 2: return m_iges->IsLoaded();
    case kXvlFeature: return m_xvl->IsLoaded();
    case kTorvixFeature: return m_torvix->IsLoaded();
    case kScreenCaptureFeature: return m_capture->IsLoaded();
    default:
        // These features do not ask their wrapper: 4 gives 1 even when the DXF library is absent,
        // though MergeMenus then removes command 30083. A number outside the list, such as 6,
        // gives 0.
        for (int always : kAlways)
            if (always == n) return 1;
        return 0;
    }
}

int CPlugInManager::UnloadAll()
{
    // Unload is virtual, so wrappers with a terminate entry run it here. The order is not that of
    // LoadAll: m_image is third here and eighth there.
    for (CPlugIn* plugIn : std::initializer_list<CPlugIn*>{m_console.get(), m_render.get(), m_image.get(),
                                                           m_iges.get(), m_dxf.get(), m_xvl.get(), m_torvix.get(),
                                                           m_craftMill.get(), m_est.get(), m_est2.get(), m_pdd.get(),
                                                           m_str.get(), m_capture.get()})
        plugIn->Unload();
    return 1;
}

void CPlugInManager::LoadIgesProfile()
{
    m_iges->LoadProfile();
}

void CPlugInManager::SaveIgesProfile()
{
    m_iges->SaveProfile();
}

void CPlugInManager::SetConsoleLogFolder(const char* folder)
{
    // The console only decides whether this happens; the folder goes to SetLogFolder, not to an
    // entry of the library.
    if (IsAvailable(0)) SetLogFolder(folder);
}

void CPlugInManager::AddConsoleHistory(const char* text)
{
    if (IsAvailable(0)) m_console->AddHistory(text);
}
