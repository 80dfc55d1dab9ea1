// CPlugIn: one optional library of the main program, loaded by its file name from the plug-in folder
// ("plugins" beside the program). The folder is searched without regard to case: "QPDXF.DLL" loads
// libQpDXF.so. A library that is not there leaves the wrapper unloaded, silently; every entry point is
// bound by its exact name and a missing one stays null.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Menu.h"
#include "Modules.h"
#include "VersionResource.h"

class CPlugIn {
public:
    explicit CPlugIn(const char* fileName) : m_strFileName(fileName) {}
    // Frees the library without running a terminate entry.
    virtual ~CPlugIn();
    CPlugIn(const CPlugIn&) = delete;
    CPlugIn& operator=(const CPlugIn&) = delete;

    // Loads the library of the file name from the folder and reads its version; 1 on success.
    virtual int Load(const char* folder);
    // Destroys the plug-in menu and frees the library; 1.
    virtual int Unload();
    // Reads the fixed version record of the library's file; 0 when not loaded or without one.
    virtual int ReadVersion();
    // Loads the library's menu of that id (registered under the library's resource set).
    virtual int LoadMenu(UINT resourceId);
    // Merges the plug-in's menu into the target menu; each wrapper knows how.
    virtual int MergeMenu(HMENU target) { return 0; }
    virtual int IsLoaded() const { return m_hModule != nullptr; }

    // The file version: kind 2 "a.b.c.d", kind 1 "a.b.c", else "a.b"; empty without a version record.
    CString GetVersionText(int kind) const;
    // The library's entry point of that name; null when it is not loaded or has none.
    void* GetEntry(const char* name) const;
    const CString& GetFileName() const { return m_strFileName; }
    HMENU GetMenu() const { return m_menu.GetSafeHmenu(); }

protected:
    template <class Entry>
    void Bind(Entry& entry, const char* name)
    {
        entry = reinterpret_cast<Entry>(GetEntry(name));
    }

private:
    CString m_strFileName;
    CString m_strPath;   // the file loaded
    HMODULE m_hModule = nullptr;
    CMenu m_menu;
    VS_FIXEDFILEINFO m_version{};
    bool m_bVersion = false;
};

// The file in the folder whose name is the library file of the name, compared without regard to case;
// empty when there is none.
CString FindPlugInFile(const char* folder, const char* fileName);
// The resource set a library registers its menus under: its name without the extension ("QpRENDER").
CString PlugInResourceSet(const char* fileName);
