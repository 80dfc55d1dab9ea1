// The stone project as a monument maker takes it through the running program: a block typed into its panel,
// named and numbered by a click on it, the project folder made for the saved document, soil laid from a level
// typed on the coordinate page and an outline clicked in the plan view, and the parts list handed to the
// estimate program the settings name, which starts while this program stays open.
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "Lib/MirrorBody.h"
#include "framework/ModelCommand.h"
#include "stone/PartsList.h"
#include "framework/SheetParam.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneRoad.h"
#include "testing/IndependentReaders.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr UINT kPartPanel = 1518;
constexpr UINT kProjectPanel = 1523;
constexpr UINT kLaunchPanel = 1535;
constexpr int kStayOpen = 4402;
constexpr int kSoilLayer = 15;

class StoneProjectRoad : public StoneRoad {
protected:
    // The estimate program the settings name: a script that writes its arguments, one a line, once it runs.
    void BeforeStart() override
    {
        fs::create_directories(Files());
        m_stub = PathOf("estimate.sh");
        m_arguments = PathOf("arguments.txt");
        std::ofstream(m_stub) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << m_arguments
                              << ".part\"\nmv \"" << m_arguments << ".part\" \"" << m_arguments << "\"\n";
        fs::permissions(m_stub, fs::perms::owner_all);
        fs::create_directories(UserFolder());
        const std::string program = fs::path(AfxGetModuleFileName().c_str()).stem().string();
        std::ofstream(UserFolder() / (program + ".cfg")) << "[Path]\nszEstFileName=" << m_stub << "\n";
    }
    void TearDown() override
    {
        if (!m_handOver.empty()) fs::remove(m_handOver);
        StoneRoad::TearDown();
    }

    // The stub's arguments once it has run.
    std::vector<std::string> StubArguments() const
    {
        for (int i = 0; i < 100 && !fs::exists(m_arguments); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(m_arguments);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The live body of the current model named so, 0 when there is none.
    static int BodyNamed(const char* name)
    {
        int count = 0;
        rbMBodyNumber(rbMCurrent(), &count);
        for (int body = 1; body <= count; ++body) {
            if (rbBInStatus(body) != 1) continue;
            CString bodyName, material, user1, user2;
            GetBodyStoneAttributes(body, bodyName, material, user1, user2);
            if (bodyName == name) return body;
        }
        return 0;
    }

    std::string m_stub;
    std::string m_arguments;
    std::string m_handOver;
};

TEST_F(StoneProjectRoad, ABlockIsNumberedGivenItsProjectAndSoilAndHandedToTheEstimateProgram)
{
    // The block: 600 x 300 x 200 on the origin, typed into the panel of its toolbar button; Esc ends the command.
    TypeBlockIntoPanel(CCoord(0, 0, 0), CCoord(600, 300, 200), [](CDialogDriver& d) { d.Click(IDOK); });
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    ASSERT_EQ(CCommandManager::GetCurrentId(), 0u);
    const int model = m_document->GetKernelModel();
    ASSERT_NEAR(OnlyShellVolume(model) / 36e6 - 1, 0, 1e-9);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);

    // Named, numbered and given its material by a click on its top.
    CDialogResponder responder;
    responder.Then(kPartPanel, [](CDialogDriver& d) {
        d.Type(4501, "竿石");
        d.Type(4101, "1");
        d.Type(4502, "白御影");
        d.Click(IDOK);
    });
    Command(ID_STONE_NUMBER);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_STONE_NUMBER);
    ClickOn(CCoord(0, 0, 200));
    EXPECT_EQ(responder.Pending(), 0);
    int shellCount = 0;
    int* shells = rbBShell(1, &shellCount);
    ASSERT_EQ(shellCount, 1);
    CStoneAttr attributes;
    EXPECT_EQ(GetShellStoneAttributes(1, shells[0], attributes), 1);
    db_Free(shells);
    EXPECT_EQ(attributes.m_strName, CString("竿石"));
    EXPECT_EQ(attributes.m_nNumber, 1);
    EXPECT_EQ(attributes.m_strMaterial, CString("白御影"));
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    // Saved, then the project: its folder with the record, the document moved into it.
    SaveIntoProject(PathOf("road.wjl"), {{4101, "山田家"}, {4113, "1800"}, {4114, "2400"}});
    const fs::path project = Files() / "山田家";
    const std::vector<std::vector<std::string>> record =
        ReadCsvWithPython((project / "山田家.csv").string(), "cp932", false);
    ASSERT_EQ(record.size(), 1u) << "python3 reads the project record";
    ASSERT_EQ(record[0].size(), 16u);
    EXPECT_EQ(record[0][0], "road");
    EXPECT_EQ(record[0][4], "1800.000000");
    EXPECT_EQ(m_document->GetPathName(), CString((project / "road.wjl").string()));

    // Soil: the level typed on the coordinate page of the command's sheet, then the outline's corners
    // clicked in the plan view beside the block and closed on the first.
    Command(ID_VIEW_PLAN);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const Picture before = Grab(m_view);
    Command(ID_STONE_SOIL);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_STONE_SOIL);
    Command(ID_CONTEXT_PARAMETERS);
    CSheetParam* sheet = CCommandManager::GetCommand(CCommandManager::GetCurrentMode())->GetSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->IsSheetOpen());
    CDialogDriver coordinates(*sheet->GetActivePage());
    coordinates.Type(4101, "0");
    coordinates.Type(4102, "0");
    coordinates.Type(4103, "250");
    CDialogDriver(*sheet).Click(IDOK);
    Pump();
    const CCoord corners[] = {{-200, 200, 0}, {200, 200, 0}, {200, 400, 0}, {-200, 400, 0}, {-200, 200, 0}};
    for (const CCoord& corner : corners) ClickOn(corner);
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_STONE_SOIL) << "ready for the next level";
    const int soil = BodyNamed("土");
    ASSERT_GT(soil, 0) << "a soil body";
    // The corners as the clicked pixels give them back, the rectangle lifted from the ground to the level.
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryStoneBox(2, soil, 0, box));
    constexpr double kPixel = 3.0;
    const double expected[6] = {-200, 200, 0, 200, 400, 250};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], i % 3 == 2 ? 1e-9 : kPixel) << "box value " << i;
    std::array<double, 4> volume{};
    raBVolume(soil, 5, nullptr, volume.data());
    EXPECT_NEAR(volume[0] / ((box[3] - box[0]) * (box[4] - box[1]) * 250) - 1, 0, 1e-9) << "area x 250";
    auto* mirror = dynamic_cast<CBody*>(m_document->GetDisplayList()->FindElement(2, soil, 0));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->GetLayer(), kSoilLayer);
    const Picture after = Grab(m_view);
    const CPoint middle = m_view->GetViewport()->ModelToScreen(CCoord(0, 300, 250));
    const COLORREF background = before.At(before.width - 3, 3);
    int changed = 0;
    for (int y = middle.y - 10; y <= middle.y + 10; ++y)
        for (int x = middle.x - 10; x <= middle.x + 10; ++x)
            changed += after.At(x, y) != background && after.At(x, y) != before.At(x, y) ? 1 : 0;
    EXPECT_GT(changed, 21 * 21 * 9 / 10) << "the soil is seen inside its outline";
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    // The hand-over: the changes saved when asked (a project's save shows its information first), this program
    // kept open; the estimate program starts on the
    // parts form, which python's csv module reads with the part's name in its fourth field.
    m_messages.Clear();
    m_messages.QueueAnswer(IDYES);
    responder.Then(kProjectPanel, [](CDialogDriver& d) { d.Click(IDOK); });
    responder.Then(kLaunchPanel, [](CDialogDriver& d) {
        d.Click(kStayOpen);
        d.Click(IDOK);
    });
    m_handOver = g_cPartsList.m_strEstCsvPath;
    Command(ID_STONE_ESTIMATE);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(m_messages.Texts().size(), 1u) << "the question whether to save";
    const std::vector<std::string> arguments = StubArguments();
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0], m_handOver);
    const std::vector<std::vector<std::string>> rows = ReadCsvWithPython(arguments[0], "cp932", false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "0");
    ASSERT_EQ(rows[1].size(), 15u);
    EXPECT_EQ(rows[1][3], "竿石");
    EXPECT_EQ(rows[1][2], "1");
    EXPECT_NE(m_app->m_pMainWnd, nullptr) << "this program stays open";
    EXPECT_FALSE(m_document->IsModified());
}

}  // namespace
