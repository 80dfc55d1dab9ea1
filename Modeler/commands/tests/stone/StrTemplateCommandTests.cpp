// The deformed-part template command on a real model: the reference faces refused when fewer than two or not
// parallel, the picks going into the working deformation (the first two reference faces, each shell once), a
// template whose model file is missing, and a template saved through the editor and read back as File New reads
// it, with its picture's header and rows and its description in CP932 with CR LF.
#include "CommandFixture.h"

#include "Cp932.h"
#include "stone/DeformTemplate.h"
#include "DialogResponder.h"
#include "panels/DlgTemplateManager.h"
#include "framework/ElementRef.h"
#include "FileDialog.h"
#include "FileNewCommand.h"
#include "KitModel.h"
#include "StrTemplateCommand.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<int> ShellsOf(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    std::vector<int> out(shells, shells + count);
    db_Free(shells);
    return out;
}

// The face of the body's first shell whose normal points along the axis (0 x, 1 y, 2 z) with the sign.
int FaceAlong(int body, int axis, double sign)
{
    int count = 0;
    int* loops = rbShLoop(body, ShellsOf(body).front(), &count);
    int found = 0;
    for (int i = 0; i < count && !found; ++i) {
        double n[3];
        rbLNormal(body, loops[i], n);
        if (n[axis] * sign > 0.9) found = loops[i];
    }
    db_Free(loops);
    return found;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StrTemplateCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_savedFolder = g_cSystemSettings.m_strStoneTemplateFolder;
        g_cSystemSettings.m_strStoneTemplateFolder = (Files().string() + "/").c_str();
        m_body = AddStone(0, 600, 300, 200);
        ASSERT_GT(m_body, 0);
    }
    void TearDown() override
    {
        g_cSystemSettings.m_strStoneTemplateFolder = m_savedFolder;
        CommandFixture::TearDown();
    }
    // A command on the fixture's document, editing a new deformation of its template.
    void Prepare(CStrTemplateCommand& command)
    {
        command.HandleEvent(m_view, kEventMouseMove, 0, 0, 0);
        command.m_template.m_aFunctions.push_back(std::make_unique<CDeformFunction>());
        command.m_template.m_aFunctions[0]->m_strName = "高さ";
        command.m_nEditedFunction = 0;
        command.m_pWorkFunction = std::make_unique<CDeformFunction>(*command.m_template.m_aFunctions[0]);
        command.m_pWorkFunction->m_aCommands.push_back(std::make_unique<CDeformCommand>());
        command.m_pWorkFunction->m_aCommands[0]->m_nType = 1;
        command.m_pWorkCommand = std::make_unique<CDeformCommand>(*command.m_pWorkFunction->m_aCommands[0]);
        command.m_nCurrentCommand = 0;
    }
    void Pick(CStrTemplateCommand& command, int step, int kind, int entity)
    {
        CPickArgument& argument = *command.GetArgument(step);
        CElementRef pick(CId(kind, rbMCurrent(), m_body, entity, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
    }
    // The editors reopened after a pick, both closed without changes.
    void CloseReopenedEditors()
    {
        m_responder.Then(1614, [this](CDialogDriver& d) {
            m_messages.QueueAnswer(IDYES);
            d.Click(IDCANCEL);
        });
        m_responder.Then(1612, [](CDialogDriver& d) { d.Click(4204); });
    }

    CDialogResponder m_responder;
    CString m_savedFolder;
    int m_body = 0;
};

}  // namespace

TEST_F(StrTemplateCommandTest, TheReferenceFacesMustBeTwoAndParallel)
{
    const int top = FaceAlong(m_body, 2, 1.0);
    const int bottom = FaceAlong(m_body, 2, -1.0);
    const int side = FaceAlong(m_body, 0, 1.0);
    ASSERT_TRUE(top && bottom && side);
    struct Case {
        const char* name;
        std::vector<int> faces;
        std::vector<CString> messages;
    };
    const Case kCases[] = {
        {"opposite faces", {top, bottom}, {}},
        {"not parallel", {top, side}, {"指示した面は平行ではありません。\n\n※平行な２つの面を指示してください。"}},
        {"three faces", {bottom, top, side}, {}},
    };
    for (const Case& c : kCases) {
        CStrTemplateCommand command;
        Prepare(command);
        command.StartPickStep(kPickReferenceFaces);
        Pick(command, 1, 3, c.faces[0]);
        m_messages.Clear();
        command.OnEnter();
        EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"基準となる面は２つ指示してください。"})) << c.name;
        EXPECT_EQ(command.GetStep(), kPickReferenceFaces) << c.name << ": one face keeps the step open";

        for (std::size_t i = 1; i < c.faces.size(); ++i) Pick(command, 1, 3, c.faces[i]);
        m_messages.Clear();
        CloseReopenedEditors();
        command.OnEnter();
        std::vector<CString> shown = m_messages.Texts();
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [](const CString& text) { return text.find("現在の設定が破棄されます") == 0; }),
                    shown.end());
        EXPECT_EQ(shown, c.messages) << c.name;
        EXPECT_EQ(m_responder.Pending(), 0) << c.name << ": the editors opened again";
        EXPECT_EQ(command.GetStep(), 0) << c.name;
    }
}

TEST_F(StrTemplateCommandTest, PicksGoIntoTheWorkingDeformationOnceEach)
{
    const int top = FaceAlong(m_body, 2, 1.0);
    const int bottom = FaceAlong(m_body, 2, -1.0);
    const int side = FaceAlong(m_body, 0, 1.0);
    const int shell = ShellsOf(m_body).front();
    CStrTemplateCommand command;
    Prepare(command);

    command.StartPickStep(kPickReferenceFaces);
    for (int face : {bottom, top, side}) Pick(command, 1, 3, face);
    m_responder.Then(1614, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetDlgItem(4601) ? 1 : 0, 1);
        d.Click(4205);
    });
    command.OnEnter();
    ASSERT_EQ(command.m_pWorkFunction->m_aDimension.GetSize(), 2) << "the first two faces only";
    EXPECT_EQ(command.m_pWorkFunction->m_aDimension.GetAt(0).entity, bottom);
    EXPECT_EQ(command.m_pWorkFunction->m_aDimension.GetAt(1).entity, top);
    EXPECT_EQ(command.GetStep(), kPickShells) << "the editor asked for shells";

    Pick(command, 2, 35, shell);
    Pick(command, 2, 35, shell);
    m_responder.Then(1614, [&](CDialogDriver& d) { d.Click(4209); });
    command.OnEnter();
    EXPECT_EQ(command.m_pWorkCommand->m_aShells.GetSize(), 1) << "the same shell twice is added once";
    ASSERT_EQ(command.GetStep(), kPickFaces);

    Pick(command, 3, 3, side);
    CloseReopenedEditors();
    command.OnEnter();
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(m_responder.Pending(), 0);
}

TEST_F(StrTemplateCommandTest, ATemplateWithoutItsModelFileIsToldAndEndsTheCommand)
{
    const std::string path = PathOf("台石.STR");
    std::ofstream(path, std::ios::binary) << Cp932FromUtf8("@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n");
    m_responder.Then(1634, [](CDialogDriver& d) { d.Click(4202); });
    m_responder.Then(1633, [&](CDialogDriver& d) {
        static_cast<CTemplateManagerDlg&>(d.Dialog()).m_strTemplate = path.c_str();
        d.End(IDOK);
    });
    CStrTemplateCommand command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{("モデルデータ\n\n" + PathOf("台石.WJL") + "\n\nが存在していません").c_str()}));
    EXPECT_EQ(m_responder.Pending(), 0) << "no editor opens";
}

TEST_F(StrTemplateCommandTest, ASavedTemplateReadsBackAsFileNewReadsIt)
{
    CStrTemplateCommand command;
    Prepare(command);
    auto& function = *command.m_template.m_aFunctions[0];
    function.m_aDimension.ElementAt(0) = CId(0, 0, m_body, FaceAlong(m_body, 2, -1.0), 0);
    function.m_aDimension.ElementAt(1) = CId(0, 0, m_body, FaceAlong(m_body, 2, 1.0), 0);
    function.m_strComment = "竿石の高さ";
    function.m_aCommands.push_back(MakeMoveCommand(8));
    function.m_aCommands[0]->m_aShells.ElementAt(0) = CId(0, 0, m_body, ShellsOf(m_body).front(), 0);
    function.m_aCommands.push_back(MakeMoveCommand(1));
    function.m_aCommands[1]->m_aLoops.ElementAt(0) = CId(0, 0, m_body, FaceAlong(m_body, 0, 1.0), 0);
    command.m_template.m_strText = "二段の台石\r\n";
    const std::string path = PathOf("二段.STR");
    m_responder.Then(1612, [&](CDialogDriver& d) {
        d.Click(4203);
        d.Click(4204);
    });
    m_responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, "二段");
        d.Click(IDOK);
    });
    CDlgStrTemplate editor(command, m_document, m_view, 0);
    EXPECT_EQ(editor.DoModal(), 1);
    EXPECT_EQ(m_responder.Pending(), 0);

    EXPECT_EQ(ReadStoneTemplateKind(path.c_str()), 2) << "File New takes it as a deformed-part template";
    CDeformTemplate read;
    read.SetPaths(path.c_str());
    ASSERT_EQ(read.LoadTemplate(), 1);
    ASSERT_EQ(read.m_aFunctions.size(), 1u);
    CDeformFunction expected(function);
    expected.m_strComment += "\r\n";
    EXPECT_TRUE(read.m_aFunctions[0]->IsEqual(expected));
    const std::string text = FileBytes(path);
    EXPECT_NE(text.find(Cp932FromUtf8("\t竿石の高さ\r\n")), std::string::npos);
    EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1) << "CR LF line ends";
    EXPECT_EQ(FileBytes(PathOf("二段.TXT")), Cp932FromUtf8("二段の台石\r\n"));

    const std::string bmp = FileBytes(PathOf("二段.BMP"));
    const PackedImage preview = m_document->RenderPreviewImage(170, 170);
    const std::size_t pixels = PackedRowBytes(170) * 170;
    ASSERT_EQ(bmp.size(), 54 + pixels);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(BYTE(bmp[10]), 54);
    EXPECT_EQ(bmp.substr(14, 40), std::string(preview.begin() + 14, preview.begin() + 54));
    EXPECT_EQ(bmp.substr(54), std::string(preview.begin() + 58, preview.begin() + 58 + std::ptrdiff_t(pixels)))
        << "the rows the capture holds from its byte 58";
    EXPECT_GT(std::filesystem::file_size(PathOf("二段.WJL")), 0u) << "the model beside it";
}

TEST_F(StrTemplateCommandTest, EscInAPickStepAsksAndShowsTheEditorOnYes)
{
    CStrTemplateCommand command;
    Prepare(command);
    command.OnCancel();
    EXPECT_TRUE(m_messages.Texts().empty()) << "nothing in the idle step";
    command.StartPickStep(kPickShells);
    m_messages.QueueAnswer(IDNO);
    command.OnCancel();
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"モデルビューには戻れません。\nダイアログを表示しますか？"}));
    EXPECT_EQ(m_responder.Pending(), 0);
    m_messages.QueueAnswer(IDYES);
    m_responder.Then(1614, [](CDialogDriver& d) { d.Click(4205); });
    command.OnCancel();
    EXPECT_EQ(m_responder.Runs(), (std::vector<UINT>{1614})) << "the editor opened on the step's page";
    EXPECT_EQ(command.GetStep(), kPickShells) << "the pick step goes on";
}
