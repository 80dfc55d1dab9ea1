// The exchange commands: the IGES, DXF, OBJ and XVL imports (30082, 30083, 30084, 30081), the XVL export (30051),
// the machine exports through the CraftMILL and TORVIX libraries (30063, 30064) and, on picked bodies, the STL
// export (30055), the IGES export (30052) and the OBJ export (30057) (the SCS export on the same base is in
// ExportScsCommand.h). Each body export asks for its target, takes the bodies picked up to Enter and writes them
// with the kit's words, then asks for the next target until a dialog or the command is cancelled.
#pragma once

#include "framework/CommandFactory.h"
#include "plugins/IgesRecords.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <optional>

// The kit's file literal "#f{"…"}" of the path; no value for a path the kit cannot hold (a NUL byte or
// invalid UTF-8).
std::optional<CString> KernelFileLiteral(const CString& path);

class CBodyExportCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;

    const CString& GetTargetPath() const { return m_strPath; }

protected:
    explicit CBodyExportCommand(int id);
    // Asks for the target path; false when the user cancelled.
    virtual bool AskTarget() = 0;
    // Shows the save dialog of the file kind (title 0: the dialog's own) and takes the chosen path; false on cancel.
    bool AskSavePath(int fileKind, int filterKind, UINT title);

    CPickArgument m_body;
    CString m_strPath;
    bool m_bTargetChosen = false;
};

// An export that writes the picked bodies with one kernel text.
class CBodyTextExportCommand : public CBodyExportCommand {
public:
    // Writes the picked bodies to the target; the send's result, 0 when the path or a value cannot be written.
    int Execute() override;

protected:
    explicit CBodyTextExportCommand(int id) : CBodyExportCommand(id) {}
    // The kernel text for the picked bodies written to the path literal; no value for a value the kit cannot take.
    virtual std::optional<CString> ExportText(const CString& fileLiteral, const CString& bodies) = 0;
    // Sends the export text; the send's result.
    virtual int SendExport(const CString& text);
};

class CExportStlCommand : public CBodyTextExportCommand {
public:
    explicit CExportStlCommand(int id = 30055);
    ~CExportStlCommand() override;
protected:
    bool AskTarget() override;
    std::optional<CString> ExportText(const CString& fileLiteral, const CString& bodies) override;

private:
    int m_nFormat;
    int m_nSegments;
    int m_nDivideMode;
    double m_dTolerance;
};

// The IGES write of the bodies by the IGES library's write record: the short 3D form ($wriges9) when its word at
// offset 4 is 1, else the long 3D form ($wriges8), or the 2D form ($wriges1) when the library writes 2D.
CString IgesExportText(const CString& fileLiteral, const CString& bodies, const IgesWriteParams& record, bool threeD);

// The target and record from the IGES library's save dialog (no library: the command ends); a 3D export leaves
// the document's modified state as it was.
class CExportIgesCommand : public CBodyTextExportCommand {
public:
    explicit CExportIgesCommand(int id = 30052);
protected:
    bool AskTarget() override;
    std::optional<CString> ExportText(const CString& fileLiteral, const CString& bodies) override;
    int SendExport(const CString& text) override;

private:
    IgesWriteParams m_record;
    bool m_b3D = true;
};

// Writes the picked bodies as OBJ with the view's tessellation settings; a refusal of the kit is shown in a
// message box.
class CExportObjCommand : public CBodyExportCommand {
public:
    explicit CExportObjCommand(int id = 30057) : CBodyExportCommand(id) {}
    // 1 when the file was written, else 0.
    int Execute() override;
protected:
    bool AskTarget() override;
};

// Opens an IGES file chosen in the IGES library's open dialog as a new document, read with the record of its
// options.
class CImportIgesCommand : public CModelCommand {
public:
    explicit CImportIgesCommand(int id = 30082) : CModelCommand(id) {}
    int OnCommand() override;
};

// Opens a DXF file chosen in the open dialog as a new document, translated by the DXF library.
class CImportDxfCommand : public CModelCommand {
public:
    explicit CImportDxfCommand(int id = 30083) : CModelCommand(id) {}
    int OnCommand() override;
};

// Opens a Wavefront OBJ file chosen in the open dialog as a new document, read by the kit's OBJ reader.
class CImportObjCommand : public CModelCommand {
public:
    explicit CImportObjCommand(int id = 30084) : CModelCommand(id) {}
    int OnCommand() override;
};

// Opens an XVL file chosen in the open dialog as a new document, translated by the XVL library.
class CImportXvlCommand : public CModelCommand {
public:
    explicit CImportXvlCommand(int id = 30081) : CModelCommand(id) {}
    int OnCommand() override;
};

// Saves the document's model as the XVL file chosen in the save dialog; the document keeps its own name.
class CExportXvlCommand : public CModelCommand {
public:
    explicit CExportXvlCommand(int id = 30051) : CModelCommand(id) {}
    int OnCommand() override;
};

// The save dialog of a machine export: its file name's extension, filter, title and first folder.
struct MachineExportTarget {
    CString extension;
    CString filter;
    UINT title;
    CString folder;
};

// The machine exports: the model goes to the machine's library as a kernel file beside the file the user names
// (same folder and name, extension ".D"), which is removed once the library has written its file.
class CMachineExportCommand : public CModelCommand {
public:
    using CModelCommand::CModelCommand;
    int OnCommand() override;

protected:
    // Whether the manager holds the machine's library wrapper.
    virtual bool HasLibrary() const = 0;
    virtual MachineExportTarget Target() const = 0;
    // The library's export of the kernel file; nonzero on success.
    virtual int Export(const char* kernelFile) = 0;
};

class CExportCraftMillCommand : public CMachineExportCommand {
public:
    explicit CExportCraftMillCommand(int id = 30063) : CMachineExportCommand(id) {}

protected:
    bool HasLibrary() const override;
    MachineExportTarget Target() const override;
    int Export(const char* kernelFile) override;
};

class CExportTorvixCommand : public CMachineExportCommand {
public:
    explicit CExportTorvixCommand(int id = 30064) : CMachineExportCommand(id) {}

protected:
    bool HasLibrary() const override;
    MachineExportTarget Target() const override;
    int Export(const char* kernelFile) override;
};

void RegisterExchangeCommands(std::map<int, CommandCreator>& classes);
