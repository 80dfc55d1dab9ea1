// The main program started without a screen for the generator of the installed presets: settings and data in
// a folder of its own that goes with it, new 3D documents to build a model in and save it as the program does.
#pragma once

#include "AfxString.h"
#include "Formcore.h"
#include "Meshlane.h"
#include "Shelfbook.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"

#include <filesystem>
#include <vector>

class CModelerDoc;

class PresetProgram {
public:
    PresetProgram();
    ~PresetProgram();
    PresetProgram(const PresetProgram&) = delete;
    PresetProgram& operator=(const PresetProgram&) = delete;

    bool Started() const { return m_started; }
    // A new empty 3D document, active; null when none could be made.
    CModelerDoc* NewDocument();
    // Closes the document unchanged.
    void Close(CModelerDoc* document);
    // A folder of the program's own for working files.
    std::filesystem::path Folder() const { return m_root; }

private:
    std::filesystem::path m_root;
    CShelfbook m_shelfbook;
    CPlugInManager m_plugIns;
    CFormcore m_formcore;
    CMeshlane m_meshlane;
    CModelerApp m_app;
    bool m_started = false;
};

// Runs each text through the document; false at the first that fails.
bool RunTexts(CModelerDoc& document, const std::vector<CString>& texts);
// A body on a frame of its own whose origin is the point, its shells made by the kernel text in that frame; the
// body's number, 0 when it failed.
int AddBody(CModelerDoc& document, double x, double y, double z, const CString& shapes);
// A block on a body and frame of its own, its bottom centre at the point; the body's number, 0 when it failed.
int AddBlock(CModelerDoc& document, double x, double y, double z, double width, double depth, double height);
// The kernel text of a block in the current body, its bottom centre at the point.
CString BlockText(double x, double y, double z, double width, double depth, double height);
// The picture of the document's model, size by size pixels, written to the path as a BMP file; false when it
// cannot be written.
bool WritePicture(CModelerDoc& document, const CString& path, int size);
