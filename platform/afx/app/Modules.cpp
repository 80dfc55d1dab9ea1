/*
 * Wraps dlopen, dlsym and dlclose behind module handles, translating the system's library names
 * into the platform's file names on loading.
 */
#include "Modules.h"

#include "WinApp.h"

#include <dlfcn.h>

#include <filesystem>

// Allocated anew by each successful load, even of a library already open, so each load needs its
// own AfxFreeLibrary.
struct AfxModule {
    void* handle;
};

CString AfxLibraryFileName(const char* fileName)
{
    CString name(fileName);
    // The ending is matched in any letter case; a name that is nothing but ".dll" keeps it.
    if (name.GetLength() > 4 && name.Right(4).CompareNoCase(".dll") == 0) name = name.Left(name.GetLength() - 4);
    return "lib" + name + ".so";
}

HMODULE AfxLoadLibrary(const char* fileName, const char* folder)
{
    if (!fileName || !*fileName) return nullptr;
    const CString library = AfxLibraryFileName(fileName);
    void* handle = nullptr;
    if (folder) {
        // RTLD_NOW makes missing functions fail the load here instead of at a later call.
        // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded later.
        handle = dlopen((std::filesystem::path(folder) / library.c_str()).c_str(), RTLD_NOW | RTLD_LOCAL);
    } else {
        const std::filesystem::path program(AfxGetModuleFileName().c_str());
        const std::filesystem::path beside = program.parent_path() / library.c_str();
        std::error_code error;
        if (std::filesystem::exists(beside, error)) handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return handle ? new AfxModule{handle} : nullptr;
}

BOOL AfxFreeLibrary(HMODULE module)
{
    if (!module) return FALSE;
    const int result = dlclose(module->handle);
    delete module;
    return result == 0;
}

void* GetProcAddress(HMODULE module, const char* name)
{
    return module && name ? dlsym(module->handle, name) : nullptr;
}
