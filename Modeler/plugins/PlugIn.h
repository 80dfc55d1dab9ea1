// CPlugIn: one optional library of the main program, loaded by its file name from the plug-in
// folder (the folder "plugins" beside the program). A library that is not there leaves the wrapper
// unloaded, silently.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Modules.h"

class CPlugIn {
public:
    explicit CPlugIn(const char* fileName) : m_strFileName(fileName) {}
    virtual ~CPlugIn();
    CPlugIn(const CPlugIn&) = delete;
    CPlugIn& operator=(const CPlugIn&) = delete;

    // 1 when the library was found in the folder and loaded.
    int Load(const char* folder);
    int Unload();
    int IsLoaded() const { return m_hModule != nullptr; }
    // The library's entry point of that name; null when it is not loaded or has none.
    void* GetEntry(const char* name) const;
    const CString& GetFileName() const { return m_strFileName; }

private:
    CString m_strFileName;
    HMODULE m_hModule = nullptr;
};
