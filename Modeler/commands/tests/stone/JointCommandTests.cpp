// The joint commands on real stones: a joint width written on a solid's face and refused on a sheet's,
// widths reset on whole bodies, the highlight of faces that carry a joint, the joint width panel, and the
// model joint command's save, rename and cutting word.
#include "CommandFixture.h"
#include "StoneCommandTesting.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "panels/DlgJointWidth.h"
#include "JointCommands.h"
#include "PropertySheet.h"
#include "panels/SheetStoneShellJoint.h"
#include "ViewPixels.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"

#include <filesystem>

namespace {

std::vector<int> Loops(int body, int shell)
{
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    std::vector<int> out(loops, loops + count);
    db_Free(loops);
    return out;
}

int FirstShell(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    const int shell = count ? shells[0] : 0;
    db_Free(shells);
    return shell;
}

double JointOf(int body, int loop)
{
    double width = 0.0;
    if (!atIsName(body, loop, 3, "JOINT")) return -1.0;
    atGet(body, loop, 3, "JOINT", sizeof width, &width);
    return width;
}

class JointCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_savedJoint = g_cSystemSettings.m_dStoneJoint;
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);
        m_savedMode = m_app->GetPickMode();
    }
    void TearDown() override
    {
        g_cSystemSettings.m_dStoneJoint = m_savedJoint;
        g_cSystemSettings.SetUnit(m_savedUnit);
        m_app->SetPickModeBits(m_savedMode);
        CommandFixture::TearDown();
    }
    // The face of the block whose normal is +y.
    int FrontFace(int body)
    {
        for (int loop : Loops(body, FirstShell(body))) {
            double n[3];
            rbLNormal(body, loop, n);
            if (n[1] > 0.9) return loop;
        }
        return 0;
    }
    void Pick(CModelCommand& command, const CId& id)
    {
        CPickArgument& target = *command.GetArgument(0);
        CElementRef pick(id, m_document);
        pick.m_nPickType = target.GetPickType();
        target.AddPick(pick);
        target.SetInputState(kInputClicked);
        command.NextStep(kEventEnter);
    }

    CDialogResponder m_responder;
    double m_savedJoint = 0.0;
    int m_savedUnit = 0;
    int m_savedMode = 0;
};

TEST_F(JointCommandTest, AJointWidthGoesOnASolidsFaceAndIsHighlighted)
{
    const int body = AddStone(0, 600, 300, 200);
    const int face = FrontFace(body);
    ASSERT_GT(face, 0);
    m_app->SetPickModeBits(4);
    Recording<CJointCommand> command(37308);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    m_responder.Then(1047, [](CDialogDriver& d) {
        d.Type(4101, "10");
        d.Click(IDOK);
    });
    Pick(command, CId(3, rbMCurrent(), body, face, 0));
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.sent[0].find(" #W{10.000000} $SetLJoint"), std::string::npos) << command.sent[0];
    EXPECT_DOUBLE_EQ(JointOf(body, face), 10.0);
    EXPECT_EQ(m_document->GetDisplayList()->ExtraHits().GetCount(), 1) << "the joint face is highlighted";
    command.OnCancel();
    EXPECT_EQ(m_document->GetDisplayList()->ExtraHits().GetCount(), 0);
}

// The marker of a picked face is a short arrow into the stone, at any zoom: it stays inside the stone's
// picture while the width is asked.
TEST_F(JointCommandTest, ThePickedFacesMarkerStaysInsideTheStone)
{
    const int body = AddStone(0, 600, 300, 200);
    const int face = FrontFace(body);
    ASSERT_GT(face, 0);
    LookAt(CCoord(0, 0, 100), 30);
    m_app->SetPickModeBits(4);
    Recording<CJointCommand> command(37308);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    int width = 0, height = 0;
    const std::vector<COLORREF> before = GrabView(m_view, width, height);
    std::vector<COLORREF> marked;
    m_responder.Then(1047, [&](CDialogDriver& d) {
        m_view->Redraw();
        marked = GrabView(m_view, width, height);
        d.Click(IDCANCEL);
    });
    Pick(command, CId(3, rbMCurrent(), body, face, 0));
    ASSERT_EQ(marked.size(), before.size());
    const auto [inside, outside] =
        ChangedAroundBox(before, marked, width, height, m_view->GetViewport(), {-300, -150, 0, 300, 150, 200}, CCoord());
    EXPECT_GT(inside, 0) << "the marker is seen";
    EXPECT_EQ(outside, 0) << "the marker stays inside the stone";
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(JointCommandTest, ResetInBodyModeTakesEveryFaceOfTheBodyBackToZero)
{
    const int body = AddStone(0, 600, 300, 200);
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#L{LID[%d,%d]} #W{10.0} $SetLJoint;", body, FrontFace(body)), 1, 0));
    m_app->SetPickModeBits(1);
    Recording<CJointResetCommand> command(37317);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, CId(2, rbMCurrent(), body, 0, 0));
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.sent[0].find("$B2L #W{0.0} $SetLJoint"), std::string::npos) << command.sent[0];
    EXPECT_DOUBLE_EQ(JointOf(body, FrontFace(body)), 0.0);
}

TEST_F(JointCommandTest, JointWidthPanelRefusesANegativeWidthAndSetsTheSystemWidth)
{
    g_cSystemSettings.m_dStoneJoint = 3.0;
    m_responder.Then(1557, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "3.00");
        d.Type(4101, "-1");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_FALSE(d.IsEnabled(5142));
        d.Type(4101, "0");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(4101, "5");
        d.Click(IDOK);
    });
    CCommandManager::Execute(37310);
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_dStoneJoint, 5.0);
}

// Shown in 寸 the 3 mm width reads 0.10: left so, the stones are still cut with 3 mm, not 3.03.
TEST_F(JointCommandTest, AJointWidthLeftAsShownStaysTheSame)
{
    const int unit = g_cSystemSettings.m_nUnitType;
    g_cSystemSettings.SetUnit(1);
    g_cSystemSettings.m_dStoneJoint = 3.0;
    m_responder.Then(1557, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "0.10");
        d.Type(4101, "0.2");
        d.Type(4101, "0.10");
        d.Click(IDOK);
    });
    CCommandManager::Execute(37310);
    g_cSystemSettings.SetUnit(unit);
    EXPECT_NEAR(g_cSystemSettings.m_dStoneJoint, 3.0, 1e-9);
}

TEST(JointCutPath, TheSuffixReplacesTheExtensionOnce)
{
    const struct {
        const char* path;
        const char* renamed;
    } cases[] = {{"/d/x.wjl", "/d/x(目地切断).WJL"},
                 {"/d/x(目地切断).WJL", "/d/x(目地切断).WJL"},
                 {"/d/x(目地切断).wjl", "/d/x(目地切断).wjl"},
                 {"/d/墓.WJL", "/d/墓(目地切断).WJL"}};
    for (const auto& c : cases) EXPECT_EQ(CModelJointCommand::JointCutPath(c.path), CString(c.renamed)) << c.path;
}

TEST_F(JointCommandTest, ModelJointSavesRenamesAndSendsTheChosenWord)
{
    AddStone(0, 600, 300, 200);
    const std::string path = PathOf("x.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    // Cancelled at the panel: the model is saved, but nothing is cut and the document keeps its name.
    {
        Recording<CModelJointCommand> command(37313);
        m_messages.QueueAnswer(IDOK);
        m_responder.Then(1604, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_TRUE(command.sent.empty());
        EXPECT_EQ(m_document->GetPathName(), CString(path));
    }
    const struct {
        int choice;
        const char* word;
    } cases[] = {{1, "#K{1} $StoneModelJoint2"}, {0, "$StoneModelJoint"}};
    for (const auto& c : cases) {
        Recording<CModelJointCommand> command(37313);
        m_messages.QueueAnswer(IDOK);
        m_responder.Then(1604, [&](CDialogDriver& d) {
            d.Click(4401 + c.choice);
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u) << c.word;
        EXPECT_EQ(command.sent[0], c.word);
        EXPECT_EQ(m_document->GetPathName(), CString(PathOf("x(目地切断).WJL"))) << "kept on a second run";
        EXPECT_EQ(command.m_bMeji, c.choice);
    }
    EXPECT_TRUE(std::filesystem::exists(path)) << "saved under its name before the rename";
}

// A joint cut the kit refuses leaves the model uncut: it keeps its own name, so the next save does not write the
// uncut model under the cut name.
TEST_F(JointCommandTest, ARefusedModelJointKeepsTheModelsName)
{
    struct Refused : CModelJointCommand {
        Refused() : CModelJointCommand(37313) {}
        int SendCommand(const char*) override { return 0; }
    };
    AddStone(0, 600, 300, 200);
    const std::string path = PathOf("y.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    Refused command;
    m_messages.QueueAnswer(IDOK);
    m_responder.Then(1604, [](CDialogDriver& d) { d.Click(IDOK); });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(m_document->GetPathName(), CString(path));
}

}  // namespace

namespace {

TEST_F(JointCommandTest, AFaceOfASheetIsRefusedAndNothingIsSent)
{
    const int body = AddStone(0, 600, 300, 200);
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[1000,0]]} #t{XY[[1100,0]]} #t{XY[[1100,100]]} #t{XY[[1000,100]]} ] "
                                           "#m{1} $polylnX $pop;",
                                           1, 0));
    int wires = 0;
    int* before = rbBShell(body, &wires);
    const int wire = before[wires - 1];
    db_Free(before);
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#S{SH[%d,%d]} $LaminaX1;", body, wire), 1, 0));
    int count = 0;
    int* shells = rbBShell(body, &count);
    int sheet = 0;
    for (int i = 0; i < count; ++i)
        if (rbShType(body, shells[i]) == 2) sheet = shells[i];
    db_Free(shells);
    ASSERT_GT(sheet, 0) << "a sheet beside the block";
    m_app->SetPickModeBits(4);
    Recording<CJointCommand> command(37308);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, CId(3, rbMCurrent(), body, Loops(body, sheet).front(), 0));
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"ソリッドシェル以外の面は指定しないでください。"});
    EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace

namespace {

class TypingShellJoint : public Recording<CShellJointCommand> {
public:
    explicit TypingShellJoint(int id) : Recording<CShellJointCommand>(id) {}
    // The coordinate page's vector, as the sheet hands it over.
    void TypeVector(double x, double y, double z)
    {
        m_vTyped[0] = x, m_vTyped[1] = y, m_vTyped[2] = z;
        m_bTyped = true;
        m_direction.SetInputState(259 | kInputTyped);
        m_direction.AddPoint(CCoord(x, y, z));
        NextStep(kEventParamInput);
    }
};

TEST_F(JointCommandTest, ShellJointWithATypedVectorDividesTheShellInTwo)
{
    const int body = AddStone(0, 600, 300, 200);
    m_app->SetPickModeBits(2);
    TypingShellJoint command(37309);
    command.m_nDivMode = 0;
    command.m_nDivNum = 2;
    command.m_dDist = 0;
    command.m_nEdge = command.m_nCenter = 1;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, CId(35, rbMCurrent(), body, FirstShell(body), 0));
    ASSERT_EQ(command.GetStep(), 1);
    m_responder.Then(37309, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(d.Text(4101), "2");
        d.Type(4102, "10");
        d.Click(ID_WIZFINISH);
    });
    command.TypeVector(1, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string tail = "#v{Coord[1.000000,0.000000,0.000000]}#m{0} #K{2} #W{0.000000} #W{10.000000} #m{1} #m{1} "
                             "$StoneShellJoint";
    EXPECT_EQ(command.sent[0].substr(command.sent[0].size() - tail.size()), tail) << command.sent[0];
    int count = 0;
    db_Free(rbBShell(body, &count));
    EXPECT_EQ(count, 2);
}

TEST_F(JointCommandTest, AVectorStraightUpIsRefusedAndTheStoneStays)
{
    const int body = AddStone(0, 600, 300, 200);
    m_app->SetPickModeBits(2);
    TypingShellJoint command(37309);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, CId(35, rbMCurrent(), body, FirstShell(body), 0));
    ASSERT_EQ(command.GetStep(), 1);
    command.TypeVector(0, 0, 1);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{"作業平面状の方向が求まりません。\n作業平面上の方向点を指示してください。"});
    EXPECT_EQ(command.GetStep(), 1) << "the direction is asked again";
    int count = 0;
    db_Free(rbBShell(body, &count));
    EXPECT_EQ(count, 1);

    // A vector along the plane then divides as usual.
    m_responder.Then(37309, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZFINISH);
    });
    command.TypeVector(0, 1, 1);
    ASSERT_EQ(command.sent.size(), 1u);
    db_Free(rbBShell(body, &count));
    EXPECT_EQ(count, 2);
}

TEST_F(JointCommandTest, TheWizardShowsTheDistancePageForModeOneAndEndsWithFinish)
{
    const struct {
        int mode;
        bool distanceShown;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        CSheetStoneShellJoint sheet{37309};
        sheet.m_nDivMode = 1 - c.mode;
        m_responder.Then(37309, [&](CDialogDriver& d) {
            d.Click(4401 + c.mode);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(sheet.GetActivePage()->GetDlgItem(4103) != nullptr, c.distanceShown) << c.mode;
            CString title;
            sheet.GetWindowText(title);
            EXPECT_EQ(title, CString("シェルの目地")) << "the second page's title names the command alone";
            if (c.distanceShown) {
                EXPECT_FALSE(d.IsEnabled(ID_WIZFINISH)) << "no distance yet";
                d.Type(4103, "300");
            }
            d.Click(ID_WIZFINISH);
        });
        EXPECT_EQ(sheet.RunWizard(), int(ID_WIZFINISH)) << c.mode;
        EXPECT_EQ(sheet.m_nDivMode, c.mode);
    }
}

}  // namespace
