// CPlugInManager: the thirteen optional libraries of the main program, one program-wide object.
// Today the manager loads what it finds in the plug-in folder and answers which of them are there;
// the plug-ins' entry points, menus and settings are not bound yet.
#pragma once

#include "AfxString.h"
#include "PlugIn.h"

#include <memory>
#include <vector>

class CPlugInManager {
public:
    CPlugInManager();
    ~CPlugInManager();
    CPlugInManager(const CPlugInManager&) = delete;
    CPlugInManager& operator=(const CPlugInManager&) = delete;

    // Loads every plug-in library found in the folder ("plugins" beside the program when null).
    int LoadAll(const char* folder = nullptr);
    // Unloads them all again.
    int TerminateAll();
    // Whether feature or plug-in n can be used: 0 the command console, 2 IGES, 3 XVL, 13 TORVIX and
    // 19 screen capture when their library is loaded; 1 rendering, 4 DXF, 5 STL, 10 CraftMILL, 11 images,
    // 15-18 and 21-23 the stone and estimate tools, 20 face picking and 24 the deformed-part templates
    // always; 6-9, 12, 14 and any other number never.
    int IsAvailable(int n) const;
    // With the console loaded, the trace log goes to the folder.
    void SetConsoleLogFolder(const char* folder);
    // The command console's history takes the kernel command text, when the console has a history.
    void AddConsoleHistory(const char* text);

private:
    std::vector<std::unique_ptr<CPlugIn>> m_plugIns;   // in load order
    CPlugIn* Find(const char* fileName) const;
};

// The first manager made; null once it is destroyed.
extern CPlugInManager* g_pPlugInManager;
