#include "PlugInManager.h"

#include "Registry.h"
#include "WinApp.h"

#include <filesystem>
#include <strings.h>

CPlugInManager* g_pPlugInManager = nullptr;

namespace {

// In the order they load.
constexpr const char* kPlugInFiles[] = {
    "QpCONSOLE.DLL", "QpRENDER.DLL", "QPIGES.DLL", "QPDXF.DLL",  "QPXVL.DLL", "QPTORVIX.DLL", "QPCRM.DLL",
    "QpIMAGE.DLL",   "QpEST.DLL",    "QpEST2.DLL", "QpPDD.DLL",  "QpSTR.DLL", "RUDU.DLL",
};

// The features that stand for one library each; the others are always there or never (IsAvailable).
struct Feature {
    int number;
    const char* file;
};
constexpr Feature kFeatures[] = {
    {0, "QpCONSOLE.DLL"}, {2, "QPIGES.DLL"}, {3, "QPXVL.DLL"}, {13, "QPTORVIX.DLL"}, {19, "RUDU.DLL"},
};
// Features the program itself carries: rendering, DXF, CraftMILL's wrapper, images, STL, the stone and
// estimate tools, face picking and the deformed-part templates.
constexpr int kAlways[] = {1, 4, 5, 10, 11, 15, 16, 17, 18, 20, 21, 22, 23, 24};

CString DefaultFolder()
{
    return (std::filesystem::path(AfxGetModuleFileName().c_str()).parent_path() / "plugins").string();
}

}  // namespace

CPlugInManager::CPlugInManager()
{
    if (!g_pPlugInManager) g_pPlugInManager = this;
    for (const char* file : kPlugInFiles) m_plugIns.push_back(std::make_unique<CPlugIn>(file));
}

CPlugInManager::~CPlugInManager()
{
    if (g_pPlugInManager == this) g_pPlugInManager = nullptr;
}

int CPlugInManager::LoadAll(const char* folder)
{
    const CString from = folder ? CString(folder) : DefaultFolder();
    for (const auto& plugIn : m_plugIns) plugIn->Load(from.c_str());
    return 1;
}

int CPlugInManager::TerminateAll()
{
    for (const auto& plugIn : m_plugIns) plugIn->Unload();
    return 1;
}

CPlugIn* CPlugInManager::Find(const char* fileName) const
{
    for (const auto& plugIn : m_plugIns)
        if (strcasecmp(plugIn->GetFileName().c_str(), fileName) == 0) return plugIn.get();
    return nullptr;
}

int CPlugInManager::IsAvailable(int n) const
{
    for (const Feature& feature : kFeatures)
        if (feature.number == n) return Find(feature.file)->IsLoaded();
    for (int always : kAlways)
        if (always == n) return 1;
    return 0;
}

void CPlugInManager::SetConsoleLogFolder(const char* folder)
{
    if (IsAvailable(0)) SetLogFolder(folder);
}

void CPlugInManager::AddConsoleHistory(const char* text)
{
    using AddHistory = void (*)(const char*);
    if (auto entry = reinterpret_cast<AddHistory>(Find("QpCONSOLE.DLL")->GetEntry("QpCONSOLE_AddHistory"))) entry(text);
}
