// The drawing's IGES hand-over: the numbers and lines of the file, the file read back by Open CASCADE, the
// program found through the system registry and started with the file as one argument.
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandFixture.h"
#include "2D/DrawingIgesCommand.h"
#include "Helper.h"
#include "shell/MainFrame.h"
#include "MessageService.h"
#include "RecordingCmdUI.h"

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The tests build a drawing in a real document, write it as IGES, cut the text at CR LF and check
// its fixed columns, then let IGESControl_Reader count the edges. The hand-over test puts a shell
// script in the place of the program and reads back the arguments it was given. That test changes
// state shared by the process, namely the active view and list in g_cDr2dObj and the temporary
// folder, and restores both. Text that ends in CR LF gives no empty last line, so the last element
// is the last record.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the CR LF pairs that LinesOf looks for. A file that cannot be opened gives
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(IgesReal, FixedFormTrimmedSmallAndHugeValuesInTheExponentForm)
{
    // A magnitude of 0.1 still has the fixed form while 0.05 already takes the exponent. In the
    // fixed form trailing zeros go, and the point with them, so 12.0 becomes 12.
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.0, "12"}, {12.5, "12.5"}, {0, "0"}, {0.05, "5.00000000E-02"}, {-0.1, "-0.1"},
                 {1234.56789012, "1234.56789012"}, {1e70, "1.00000000E+70"}};
    for (const auto& c : cases) EXPECT_EQ(FormatIgesReal(c.value), c.text) << c.value;
}

class DrawingIges : public CommandFixture {
protected:
    // The base set-up comes first because it provides the application used here. The new document
    // is found through the active child window, so nothing may activate another window in between.
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_doc = frame->GetDrawingView()->GetDocument();
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp stopped early. The document is closed while the
        // application of the base fixture is still there.
        if (m_doc) m_doc->OnCloseDocument();
        CommandFixture::TearDown();
    }
    CDR2D_Kernel& Kernel() { return m_doc->GetKernel(); }
    // Returns the pointer with its own type after handing the entity to the kernel.
    template <class Entity> Entity* Add(Entity* pEntity)
    {
        Kernel().AddEntity(pEntity, 1);
        return pEntity;
    }
    // Makes the line on the current layer without adding it to the kernel, so that it can go
    // either to Add or into a group.
    CDR2D_Line* Line(double x0, double y0, double x1, double y1)
    {
        auto* p = new CDR2D_Line(Kernel().GetCurrentLayer());
        const Geo2dPoint a {x0, y0, 0}, b {x1, y1, 0};
        p->Set(&a, &b, 0, 1);
        return p;
    }
    std::string Write()
    {
        CDrawingIgesCommand command;
        command.m_strIgesPath = PathOf("drawing.igs");
        EXPECT_EQ(command.WriteDrawingIges(Kernel()), 1);
        return ReadAll(command.m_strIgesPath);
    }
    void WriteRegistry(const std::string& text)
    {
        // XDG_CONFIG_HOME must be set, since a path cannot be built from a null pointer. The
        // lookup of the program reads the registry file written below this folder.
        const std::filesystem::path folder = std::filesystem::path(getenv("XDG_CONFIG_HOME")) / "kiravel";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "registry.ini") << text;
    }

    CDr2dDoc* m_doc = nullptr;
};

TEST_F(DrawingIges, AnEmptyDrawingHasStartGlobalAndTerminateLinesOfEightyColumns)
{
    const std::vector<std::string> lines = LinesOf(Write());
    // Two start lines, one or more global lines and one terminate line make at least four.
    ASSERT_GE(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 80u) << line;
    EXPECT_EQ(lines[0].substr(0, 20), "JAMA-IS VERSION  1.0");
    // Index 72 holds the letter of the section and the seven columns after it the right-aligned
    // number of the line within that section.
    EXPECT_EQ(lines[0].substr(72), "S      1");
    // The global section opens by naming its own delimiters as counted strings: 1H, is the comma
    // between values and 1H; the semicolon at the end of a record.
    EXPECT_EQ(lines[2].substr(0, 8), "1H,,1H;,");
    const std::string& last = lines.back();
    // The terminate line repeats the line count of each section: two start lines and, without
    // entities, none of D and P. The global count between them is left unchecked.
    EXPECT_EQ(last.substr(0, 8), "S      2");
    EXPECT_EQ(last.substr(16, 16), "D      0P      0");
    EXPECT_EQ(last.substr(72), "T      1");
    for (size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i][72], 'G');
}

TEST_F(DrawingIges, LinesAndArcsAreWrittenInOrderAndReadBack)
{
    Add(Line(0, 0, 100, 0));
    Add(Line(5, 5, 5, 5));   // no length: left out
    // The line lies two groups deep and must still come out as a plain line, between the first
    // line and the circle.
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(Kernel().GetCurrentLayer());
    auto* pInner = new CDR2D_Group;
    pInner->SetLayer(Kernel().GetCurrentLayer());
    pInner->AddChild(Line(100, 0, 100, 50));
    pGroup->AddChild(pInner);
    pGroup->AddToKernel(&Kernel(), 1);
    auto* pArc = new CDR2D_Arc(Kernel().GetCurrentLayer());
    const Geo2dPoint centre {50, 50, 0}, start {60, 50, 0};
    // The same point as start and end makes a full circle of radius 10.
    pArc->Set(&centre, &start, &start, 0, 1);
    Add(pArc);
    const std::string text = Write();
    const std::vector<std::string> lines = LinesOf(text);
    std::vector<std::string> directory, parameters;
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 80u) << line;
        if (line[72] == 'D') directory.push_back(line);
        if (line[72] == 'P') parameters.push_back(line);
    }
    // Each entity takes two directory lines, so three entities give six, and their first lines are
    // at 0, 2 and 4.
    ASSERT_EQ(directory.size(), 6u) << "two lines and the circle";
    // The fields are eight columns wide: the entity type 110, a line, and then the number of its
    // first parameter line.
    EXPECT_EQ(directory[0].substr(0, 16), "     110       1");
    EXPECT_EQ(directory[2].substr(0, 8), "     110") << "the grouped line at the group's place";
    EXPECT_EQ(directory[4].substr(0, 8), "     100");
    EXPECT_EQ(parameters[0].substr(0, 20), "110,0,0,0,100,0,0;  ");
    const std::string& circle = parameters.back();
    // After the type 100 come the height 0, the centre 50,50, the start 60,50 and the end 60,50.
    EXPECT_EQ(circle.substr(0, 24), "100,0,50,50,60,50,60,50;") << "the circle's start and end are one point";

    {
        // Open CASCADE's IGES set-up keeps its tables for the life of the process.
#ifdef __SANITIZE_ADDRESS__
        __lsan::ScopedDisabler oneTimeTables;
#endif
        // The braces end the leak exception right after Init, so the reader below is still
        // checked.
        IGESControl_Controller::Init();
    }
    IGESControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(PathOf("drawing.igs").c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    int edges = 0;
    // Shapes are numbered from 1. The two lines and the circle give one edge each; a line of no
    // length written by mistake would show here as well.
    for (int i = 1; i <= reader.NbShapes(); ++i)
        for (TopExp_Explorer e(reader.Shape(i), TopAbs_EDGE); e.More(); e.Next()) ++edges;
    EXPECT_EQ(edges, 3);
}

TEST_F(DrawingIges, TheProgramFromTheRegistryGetsThePathAsOneArgument)
{
    CString path;
    EXPECT_EQ(FindSolidModeller(path, 0), 0);
    EXPECT_EQ(UpdateOf(m_doc, 37650).enabled, 1) << "a drawing view prints";
    // With an active view the command is enabled for printing alone. Both pointers are cleared so
    // that the state depends on the program being found, and they are kept for restoring after the
    // command has run.
    CView* pView = g_cDr2dObj.m_pActiveView;
    CDR2D_DisplayList* pList = g_cDr2dObj.m_pActiveList;
    g_cDr2dObj.m_pActiveView = nullptr;
    g_cDr2dObj.m_pActiveList = nullptr;
    EXPECT_EQ(UpdateOf(m_doc, 37650).enabled, 0) << "not registered";

    // The blank in the folder's name is intended: the program's path has to survive it when it is
    // started.
    const std::filesystem::path folder = std::filesystem::path(PathOf("solid modeller"));
    std::filesystem::create_directories(folder);
    const std::filesystem::path stub = folder / "Cubeguide.EXE";
    const std::filesystem::path record = folder / "arguments.txt";
    // The script writes each argument on a line of its own, so a path split at its blank would
    // show as two lines. The record's path is quoted within the script for the same reason. The
    // stream closes with the statement, before the script is run.
    std::ofstream(stub) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    WriteRegistry("[HKLM\\SOFTWARE\\VANTREL\\Cubeguide]\nInstall=" + folder.string() + "\n");
    ASSERT_EQ(FindSolidModeller(path, 0), 1);
    EXPECT_EQ(path, CString(stub.string()));
    EXPECT_EQ(UpdateOf(m_doc, 37650).enabled, 1);

    Add(Line(0, 0, 10, 0));
    // This blank ends up in the path of the IGES file, which is the argument under test.
    const std::filesystem::path temp = PathOf("temp folder");
    std::filesystem::create_directories(temp);
    const CString savedTemp = GetTempFolder();
    SetTempFolder(temp.c_str());
    m_messages.Clear();
    ASSERT_TRUE(m_doc->OnCmdMsg(37650, CN_COMMAND, nullptr, nullptr));
    g_cDr2dObj.m_pActiveView = pView;
    g_cDr2dObj.m_pActiveList = pList;
    EXPECT_TRUE(m_messages.Messages().empty());
    const CString iges = GetTempIgesPath(m_doc);
    EXPECT_EQ(std::filesystem::path(std::string(iges)).parent_path(), temp);
    // The program runs beside the test, so its record is awaited for up to 200 times 10 ms, about
    // two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the record when it opens the redirection, before the lines are in it; the
    // short wait covers that gap.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadAll(record.string()), std::string(iges) + "\n") << "one argument, the blank kept";
    // The file has to outlast the start of the program, which may read it later; DeleteTempIges
    // removes it.
    EXPECT_TRUE(std::filesystem::exists(std::string(iges)));
    EXPECT_TRUE(DeleteTempIges(m_doc));
    EXPECT_FALSE(std::filesystem::exists(std::string(iges)));

    // The registry entry stays while the program's file goes, so the entry alone must not count as
    // a program found.
    std::filesystem::remove(stub);
    m_messages.Clear();
    CDrawingIgesCommand().ExportIgesForSolidModeller(m_doc);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text, "Formwright が見つかりません");
    SetTempFolder(savedTemp.c_str());
}

// The least document that can be created: the path is made from title and path name only, so no
// drawing is needed.
class PlainDocument : public CDocument {
public:
    BOOL DoSave(const char*, BOOL) override { return FALSE; }
};

TEST(TempIgesPath, TheDocumentsFileNameOrTheDrawingPartOfItsTitle)
{
    // A path name wins over the title. Otherwise the name begins at the last 図面 in the title, as
    // the third case shows, where the word stands twice in a row; a title without it gives the
    // bare word.
    const struct {
        const char* path;
        const char* title;
        const char* name;
    } cases[] = {{"/data/墓所/正面.qdw", "正面", "正面.QIG"},
                 {"", "墓所 - 図面 2", "図面 2.QIG"},
                 {"", "新しい図面図面3", "図面3.QIG"},
                 {"", "無題", "図面.QIG"}};
    for (const auto& c : cases) {
        PlainDocument document;
        document.SetTitle(c.title);
        if (*c.path) document.SetPathName(c.path, FALSE);
        EXPECT_EQ(std::filesystem::path(std::string(GetTempIgesPath(&document))).filename(), c.name) << c.title;
    }
}

}  // namespace
