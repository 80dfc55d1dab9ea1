// The converter launchers: the arguments a converter receives, the messages of its exit codes, a program that
// is not there, and a drawing opened from and saved as DXF through the real converters.
#include "2D/CChildFrame2D.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "DocumentFixture.h"
#include "DrawingConverters.h"
#include "DxfReader.h"
#include "shell/MainFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Runs the converter launchers against small shell scripts and against the real converter
// programs, and compares the arguments passed, the returned result and the messages shown. Stub
// writes a script that records its arguments and exits with a chosen status; Arguments reads that
// record back. Each run of a stub overwrites the record, so Arguments tells of the latest run and
// has to be read before the next one.
class DrawingConvertersTest : public DocumentFixture {
protected:
    // A program that writes its arguments, one a line, beside itself and exits with the status.
    CString Stub(int status)
    {
        // The space in the name makes the launcher handle a program path that needs quoting.
        const std::string path = PathOf("stub converter");
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is started.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments\"\n"
                            << "exit " << status << "\n";
        // A file made by ofstream has no execute permission, and without it the launch itself
        // would fail.
        chmod(path.c_str(), 0755);
        return path.c_str();
    }
    std::string Arguments() const
    {
        std::ifstream in(PathOf("arguments"));
        // A file that is not there reads as an empty string, so a stub that never ran fails the
        // comparison.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(DrawingConvertersTest, ExitStatusesGiveTheirMessages)
{
    // Kept in a named string because the case table holds only a pointer into it; a temporary
    // would be gone before the loop.
    const std::string tooLarge = "a.dxf\n" + DxfBoundsMessage();
    struct Case {
        int status;
        const char* message;   // none for success
    } cases[] = {
        {0, nullptr},
        {8, "対応していないバージョンのファイルです。"},
        {30, "対応していないバージョンのファイルです。"},   // 286
        {31, "DXFファイルの読み込みに失敗しました。"},       // 287
        {32, tooLarge.c_str()},                               // 288, named with the file
        {2, "DXFファイルの読み込みに失敗しました。"},
        {62, "QDWファイルの書き込みに失敗しました：未定義エラー"},   // 318
        {64, "QDWファイルの書き込みに失敗しました：不正パス"},       // 320
        {75, "QDWファイルの書き込みに失敗しました：endOfFile"},      // 331
        {76, "DXFファイルの読み込みに失敗しました。"},
    };
    for (const Case& c : cases) {
        // Messages pile up in the recorder, so each case starts from an empty list.
        m_messages.Clear();
        EXPECT_EQ(RunDxf2QdwProgram(Stub(c.status), "a.dxf", "b.qdw"), c.message ? FALSE : TRUE) << c.status;
        EXPECT_EQ(m_messages.Texts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{}) << c.status;
    }
    // Code 332 would arrive as status 76, yet the table gives 76 the reading message. The wider
    // codes are therefore recognised only up to 331, and 332 is asked for directly.
    EXPECT_EQ(Dxf2QdwMessage(332), "QDWファイルの書き込みに失敗しました：未定義エラー");
    m_messages.Clear();
    EXPECT_FALSE(RunQdw2DxfProgram(Stub(3), "a.qdw", "b.dxf"));
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"変換プロセスの実行中なんらかのエラーが発生しました。"});
}

TEST_F(DrawingConvertersTest, PathsArriveAsSingleArgumentsAndAMissingProgramIsReported)
{
    // Spaces, both kinds of quote and a semicolon would split or end a command put together as
    // shell text; the path must arrive as one unchanged argument.
    const char* source = "/tmp/a b/it's \"$x\"; rm -rf.dxf";
    ASSERT_TRUE(RunDxf2QdwProgram(Stub(0), source, "/tmp/c d.QDW"));
    // The DXF reader gets NoMsg as a third argument; the DXF writer below gets just the two paths.
    EXPECT_EQ(Arguments(), std::string(source) + "\n/tmp/c d.QDW\nNoMsg\n");
    ASSERT_TRUE(RunQdw2DxfProgram(Stub(0), "/tmp/c d.QDW", source));
    EXPECT_EQ(Arguments(), "/tmp/c d.QDW\n" + std::string(source) + "\n");

    m_messages.Clear();
    EXPECT_FALSE(RunDxf2QdwProgram(PathOf("none").c_str(), "a.dxf", "b.qdw"));
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"変換プロセスの作成に失敗しました。"});
}

TEST_F(DrawingConvertersTest, TheRealConvertersCarryADrawingThroughDxf)
{
    const std::string folder = std::string(PROGRAM_FOLDER) + "/";
    const std::string dxf = PathOf("x y.dxf");
    // DXF is pairs of lines, a group code and its value. This drawing has a line from (0, 0) to
    // (10, 0) on layer A and a circle of radius 2 around (5, 5) on layer B.
    std::ofstream(dxf) << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                          "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n10\n21\n0\n0\nCIRCLE\n8\nB\n10\n5\n20\n5\n40\n2\n"
                          "0\nENDSEC\n0\nEOF\n";
    const std::string qdw = PathOf("x y.qdw");
    ASSERT_TRUE(RunDxf2QdwProgram((folder + "Dxf2Qdw").c_str(), dxf.c_str(), qdw.c_str()));
    const std::string back = PathOf("back.dxf");
    ASSERT_TRUE(RunQdw2DxfProgram((folder + "Qdw2Dxf").c_str(), qdw.c_str(), back.c_str()));
    std::ifstream in(back);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The writer pads the group code to three places, so layer code 8 stands as "  8" although the
    // source had it unpadded. Only entity and layer are compared, not coordinates.
    EXPECT_NE(text.find("LINE\n  8\nA\n"), std::string::npos);
    EXPECT_NE(text.find("CIRCLE\n  8\nB\n"), std::string::npos);

    // A failed conversion leaves the target as it was.
    std::ofstream(dxf) << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nz\n";
    const auto before = std::filesystem::file_size(qdw);
    m_messages.Clear();
    EXPECT_FALSE(RunDxf2QdwProgram((folder + "Dxf2Qdw").c_str(), dxf.c_str(), qdw.c_str()));
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"DXFファイルの読み込みに失敗しました。"});
    EXPECT_EQ(std::filesystem::file_size(qdw), before);
}

// DWG and PIW are not written: saving to one, or the DWG copy, tells the user so and leaves no file.
TEST_F(DrawingConvertersTest, DwgAndPiwTargetsAreRefusedPlainly)
{
    m_app->NewDrawingDocument();
    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CDr2dDoc* doc = frame->GetDrawingView()->GetDocument();
    ASSERT_NE(doc, nullptr);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"x.dwg", "このプログラムはDWGファイルを書き出せません。DXFファイルで保存してください。"},
        {"y.PIW", "このプログラムはPIWファイルを書き出せません。DXFファイルで保存してください。"},
    };
    for (const Case& c : cases) {
        m_messages.Clear();
        const std::string path = PathOf(c.name);
        EXPECT_FALSE(doc->OnSaveDocument(path.c_str())) << c.name;
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{c.message}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    }
    m_messages.Clear();
    // The command counts as handled although nothing is written, hence TRUE here against the FALSE
    // of OnSaveDocument.
    EXPECT_TRUE(doc->OnExportCopy(37647));
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{cases[0].message}) << "no file dialog first";
}

}  // namespace
