// The wrappers of the thirteen plug-in libraries: each binds its entry points by name after loading
// and answers a call through a missing entry with the default the program relies on.
#pragma once

#include "plugins/IgesRecords.h"
#include "plugins/PlugIn.h"

class CWnd;

// The command console: a bar that logs the kernel texts run and sends typed texts back.
class CQpCONSOLE : public CPlugIn {
public:
    CQpCONSOLE() : CPlugIn("QpCONSOLE.DLL") {}
    int Load(const char* folder) override;
    int MergeMenu(HMENU target) override;

    int Create(CWnd* frame, UINT id) { return m_create ? m_create(frame, id) : 0; }
    int IsVisible() { return m_isVisible ? m_isVisible() : 0; }
    int Show(int show) { return m_show ? m_show(show) : 0; }
    void AddHistory(const char* text)
    {
        if (m_addHistory) m_addHistory(text);
    }
    void SetLogFilePath(const char* path)
    {
        if (m_setLogFilePath) m_setLogFilePath(path);
    }

private:
    int (*m_create)(CWnd*, UINT) = nullptr;
    int (*m_isVisible)() = nullptr;
    int (*m_show)(int) = nullptr;
    void (*m_addHistory)(const char*) = nullptr;
    void (*m_getExecMessage)(UINT*) = nullptr;
    void (*m_setLogFilePath)(const char*) = nullptr;
    void (*m_outputLog)(const char*) = nullptr;
};

// The render-size dialog of the image output commands.
class CQpRENDER : public CPlugIn {
public:
    CQpRENDER() : CPlugIn("QpRENDER.DLL") {}
    int Load(const char* folder) override;
    int Unload() override;
    int MergeMenu(HMENU target) override;

    // Whether the library offers its dialog.
    int HasDecideDialog() const { return m_showDecideDialog != nullptr; }
    int ShowDecideDialog() { return m_showDecideDialog ? m_showDecideDialog() : 0; }
    int GetDecideSize(int* width, int* height) { return m_getDecideSize ? m_getDecideSize(width, height) : 0; }
    int SetDecideSize(int width, int height) { return m_setDecideSize ? m_setDecideSize(width, height) : 0; }

private:
    int (*m_initialize)() = nullptr;
    void (*m_terminate)() = nullptr;
    int (*m_showDecideDialog)() = nullptr;
    int (*m_getDecideSize)(int*, int*) = nullptr;
    int (*m_setDecideSize)(int, int) = nullptr;
};

// The IGES exchange dialogs and their parameter records.
class CQpIGES : public CPlugIn {
public:
    CQpIGES() : CPlugIn("QPIGES.DLL") {}
    int Load(const char* folder) override;
    int MergeMenu(HMENU target) override;

    int ShowReadDialog(int mode);
    int ShowWriteDialog();
    // Fills either record (null is skipped); the defaults when the library gives none or a record of
    // another size.
    void GetParams(IgesReadParams* read, IgesWriteParams* write);
    int Is3D() { return m_is3D ? m_is3D() : 1; }
    const char* GetPathName() { return m_getPathName ? m_getPathName() : nullptr; }
    void LoadProfile()
    {
        if (m_loadProfile) m_loadProfile(nullptr);
    }
    void SaveProfile()
    {
        if (m_saveProfile) m_saveProfile(nullptr);
    }
    const IgesReadParams& CachedRead() const { return m_read; }
    const IgesWriteParams& CachedWrite() const { return m_write; }

private:
    int (*m_showReadDialog)(int) = nullptr;
    int (*m_showWriteDialog)() = nullptr;
    void (*m_getParams)(IgesReadParams*, IgesWriteParams*) = nullptr;
    void (*m_setParams)(const IgesReadParams*, const IgesWriteParams*) = nullptr;
    int (*m_is3D)() = nullptr;
    const char* (*m_getPathName)() = nullptr;
    void (*m_setPathName)(const char*) = nullptr;
    void (*m_loadProfile)(const char*) = nullptr;
    void (*m_saveProfile)(const char*) = nullptr;
    IgesReadParams m_read;
    IgesWriteParams m_write;
};

// A translator of a foreign file into a kernel file: DXF, XVL, TORVIX and CraftMILL share the start
// and the end.
class CQpTranslator : public CPlugIn {
public:
    using CPlugIn::CPlugIn;
    int Unload() override;

protected:
    // Binds Initialize and Terminate of the prefix and runs Initialize.
    void BindLife(const char* prefix);

private:
    int (*m_initialize)() = nullptr;
    void (*m_terminate)() = nullptr;
};

class CQpDXF : public CQpTranslator {
public:
    CQpDXF() : CQpTranslator("QPDXF.DLL") {}
    int Load(const char* folder) override;
    // Mode 0: the DXF file into the kernel file; nonzero on success, else *error says why.
    int DoTranslate(int mode, const char* source, const char* target, int* error)
    {
        return m_doTranslate ? m_doTranslate(mode, source, target, error) : 0;
    }

private:
    int (*m_doTranslate)(int, const char*, const char*, int*) = nullptr;
};

class CQpXVL : public CQpTranslator {
public:
    CQpXVL() : CQpTranslator("QPXVL.DLL") {}
    int Load(const char* folder) override;
    int DoTranslate(int mode, const char* source, const char* target)
    {
        return m_doTranslate ? m_doTranslate(mode, source, target) : 0;
    }
    void SetReduce(int reduce)
    {
        if (m_setReduce) m_setReduce(reduce);
    }

private:
    int (*m_doTranslate)(int, const char*, const char*) = nullptr;
    int (*m_isReduce)() = nullptr;
    void (*m_setReduce)(int) = nullptr;
};

class CQpTORVIX : public CQpTranslator {
public:
    CQpTORVIX() : CQpTranslator("QPTORVIX.DLL") {}
    int Load(const char* folder) override;
    int DoExport(const char* kernelFile) { return m_doExport ? m_doExport(kernelFile) : 0; }

private:
    int (*m_doTranslate)(int, const char*, const char*) = nullptr;
    int (*m_doExport)(const char*) = nullptr;
};

class CQpCRM : public CQpTranslator {
public:
    CQpCRM() : CQpTranslator("QPCRM.DLL") {}
    int Load(const char* folder) override;
    int DoExport(const char* kernelFile) { return m_doExport ? m_doExport(kernelFile) : 0; }

private:
    int (*m_doTranslate)(int, const char*, const char*) = nullptr;
    int (*m_doExport)(const char*) = nullptr;
    int (*m_doImport)(const char*) = nullptr;
};

// The image plug-in's menu: a popup of the help menu.
class CQpIMAGE : public CPlugIn {
public:
    CQpIMAGE() : CPlugIn("QpIMAGE.DLL") {}
    int Load(const char* folder) override;
    int MergeMenu(HMENU target) override;
};

// The estimate, part-drawing and template plug-ins: menus of commands the program carries.
class CQpMenuOnly : public CPlugIn {
public:
    using CPlugIn::CPlugIn;
    int Load(const char* folder) override;
    int MergeMenu(HMENU target) override;
};
class CQpEST : public CQpMenuOnly {
public:
    CQpEST() : CQpMenuOnly("QpEST.DLL") {}
};
class CQpEST2 : public CQpMenuOnly {
public:
    CQpEST2() : CQpMenuOnly("QpEST2.DLL") {}
};
class CQpPDD : public CQpMenuOnly {
public:
    CQpPDD() : CQpMenuOnly("QpPDD.DLL") {}
};
class CQpSTR : public CQpMenuOnly {
public:
    CQpSTR() : CQpMenuOnly("QpSTR.DLL") {}
};

// Screen capture of the active view.
class CRuDU : public CPlugIn {
public:
    CRuDU() : CPlugIn("RUDU.DLL") {}
    int Load(const char* folder) override;
    int Unload() override;
    int MergeMenu(HMENU target) override;
    // The enabled flag the library gave at load.
    int IsLoaded() const override { return m_bEnabled; }

    int SetOwner(HWND owner) { return m_setOwner ? m_setOwner(owner) : 0; }
    int CaptureHwnd(HWND view) { return m_captureHwnd ? m_captureHwnd(view) : 0; }
    int DoLaunch() { return m_doLaunch ? m_doLaunch() : 0; }
    int CanCopyToClipboard() const { return m_copyToClipboard != nullptr; }
    int CopyToClipboard() { return m_copyToClipboard ? m_copyToClipboard() : 0; }

private:
    int (*m_initialize)() = nullptr;
    void (*m_terminate)() = nullptr;
    int (*m_isEnabled)() = nullptr;
    int (*m_setOwner)(HWND) = nullptr;
    int (*m_captureHwnd)(HWND) = nullptr;
    int (*m_captureRect)(const RECT*) = nullptr;
    int (*m_captureDeskTop)() = nullptr;
    int (*m_copyToClipboard)() = nullptr;
    int (*m_doLaunch)() = nullptr;
    int m_bEnabled = 0;
};

// The caption string ids the merges find popups by.
constexpr UINT kCaptionFile = 23002;
constexpr UINT kCaptionHelp = 23005;
constexpr UINT kCaptionStone = 23006;
constexpr UINT kCaptionRender = 23007;
constexpr UINT kCaptionTools = 23008;
constexpr UINT kCaptionWindow = 23009;
constexpr UINT kCaptionConsole = 23010;
constexpr UINT kCaptionRenderSize = 23011;
constexpr UINT kCaptionEstimate = 23013;
constexpr UINT kCaptionImageOutput = 23021;
constexpr UINT kCaptionImageHelp = 23022;
