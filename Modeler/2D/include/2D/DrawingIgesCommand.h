// The hand-over of a drawing to the solid modeller Formwright: the drawing's lines and arcs written as an IGES 5.2
// file (JAMA-IS subset, millimetres) in the temporary folder, then the program started with that file. The writer
// is the system's own, apart from the kernel's IGES translator.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "framework/ModelCommand.h"

#include <memory>
#include <string>
#include <vector>

class CDR2D_Entity;
class CDR2D_Kernel;
class CDocument;

// "0" for 0, the fixed form with 8 decimals and its trailing zeros dropped from a magnitude of 0.1 up, else (or
// when the fixed form is longer than the limit) "%.8E".
std::string FormatIgesReal(double value, size_t limit = 59);

// One directory entry and its parameter data.
class CIgesEntity {
public:
    virtual ~CIgesEntity() = default;
    // The two directory lines, after the parameter lines are built.
    virtual void FormatDirectory();
    virtual void BuildParameterLines() = 0;
    virtual void WriteDirectory(std::string& out) const;
    virtual void WriteParameterLines(std::string& out) const;

    int m_nType = 0;
    int m_nSequence = 1;
    int m_nParameterPointer = 1;
    int m_nLineFont = 0;
    int m_nLevel = 0;
    int m_nStatus = 0;
    int m_nLineWeight = 1;
    int m_nColor = 1;
    std::vector<std::string> m_parameterLines;
    std::string m_directory[2];

protected:
    // The values packed into lines of at most the limit's characters, the first with the prefix.
    void PackParameters(const std::vector<double>& values, size_t limit, const std::string& prefix);
};

class CIgesLine : public CIgesEntity {
public:
    CIgesLine() { m_nType = 110; }
    void BuildParameterLines() override;
    double m_start[3] = {};
    double m_end[3] = {};
};

class CIgesArc : public CIgesEntity {
public:
    CIgesArc() { m_nType = 100; }
    void BuildParameterLines() override;
    double m_centre[2] = {};
    double m_start[2] = {};
    double m_end[2] = {};
};

class CIgesEntityList {
public:
    // The records of the drawing's live lines and arcs in the store's order, groups walked in place.
    void Collect(CDR2D_Kernel& kernel);
    // The whole file, lines of 80 columns ended by CR LF; the text of the global section in CP932.
    std::string Format(const CString& fileName, const CString& application);
    void RemoveAll() { m_entities.clear(); }

    std::vector<std::unique_ptr<CIgesEntity>> m_entities;
    int m_nStartLines = 0;
    int m_nGlobalLines = 0;
    int m_nDirectoryLines = 0;
    int m_nParameterLines = 0;
    double m_dMaxCoordinate = 0.0;
    int m_generated[6] = {};
    int m_modified[6] = {};

private:
    void Add(CDR2D_Entity* pEntity);
};

class CDrawingIgesCommand : public CModelCommand {
public:
    explicit CDrawingIgesCommand(int id = 37650);

    // Writes the file and starts the program with it; nonzero when it was started.
    int ExportIgesForSolidModeller(CDocument* pDocument);
    // 1 written, 0 when the file could not be made.
    int WriteDrawingIges(CDR2D_Kernel& kernel);

    CString m_strIgesPath;
    CIgesEntityList m_list;

private:
    CDocument* m_pDocument = nullptr;
};

// The program's executable: 0 not registered, 1 by its server key or its install folder, 2 by its open command.
int FindSolidModeller(CString& path, int bDiagnostics);
// Registered and its file there.
BOOL IsSolidModellerAvailable();
// The temporary ".QIG" file of a drawing document.
CString GetTempIgesPath(CDocument* pDocument);
BOOL DeleteTempIges(CDocument* pDocument);
