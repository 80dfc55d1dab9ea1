// The settings panels' commands: the pick options (36001), the grid (36005) and the 3D dimension style (36008):
// what each shows, its OK rule, what OK and Cancel leave, and the Load and Save of its configuration-file section.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "korven/ModelerApp.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <fstream>
#include <sstream>

namespace {

// The dialogs that commands 36001, 36005 and 36008 open, in this order. The responder matches its
// answers by these ids.
constexpr UINT kPickPanel = 1028;
constexpr UINT kGridPanel = 1001;
constexpr UINT kDimensionPanel = 1136;

// A main command that keeps the pick mode the options hand it.
class PickModeCommand : public RecordingCommand {
public:
    using RecordingCommand::RecordingCommand;
    // Logs the five arguments as one run of digits in parameter order. This is not the order of
    // LiveOptions, so the two strings cannot be compared with each other: the same state can read
    // "pick 01111" here and "110111" there.
    void SetPickMode(int faceSet, int edgeSeq, int loopAuto, int edgeAuto, int navigator) override
    {
        g_commandLog.Add(m_nID, "pick " + std::to_string(faceSet) + std::to_string(edgeSeq) + std::to_string(loopAuto) +
                                    std::to_string(edgeAuto) + std::to_string(navigator));
    }
};

// Puts PickModeCommand in the place of kMainA and keeps the settings the panels write. Two sets of
// pick options are in play: the live ones in the application object and the stored ones in
// g_cSystemSettings. OK changes the live ones, Load the stored ones.
class SettingsPanelCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Taken before a test can change anything; RestoreSettings puts these values back.
        Keep(m_saved, g_cSystemSettings);
        m_previous[kMainA] = RegisterCommandClass(kMainA, &CreateCommandOf<PickModeCommand>);
        g_cSystemSettings.SetUnit(0);   // millimetres unless a test says otherwise
    }
    void TearDown() override
    {
        // The unit is not part of Kept. It comes back from the value the base fixture holds, so
        // this has to run for tests that switch to another unit.
        g_cSystemSettings.SetUnit(m_settings.unit);
        RestoreSettings();
        CommandFixture::TearDown();
    }

    // The settings values the panels change, kept and put back.
    struct Kept {
        // In the order of kDimensions.
        double dimensions[5];
        // The first three members of kFlags.
        int dimensionFlags[3];
        // The last six members of kFlags.
        int pick[6];
        CGrid grid;
    };
    // Pointers to members let Keep and RestoreSettings run over the same list, so the two cannot
    // disagree about which field belongs to which index.
    static constexpr double CSystemSettings::*kDimensions[] = {
        &CSystemSettings::m_dDimStringHeight, &CSystemSettings::m_dDimStringWidth, &CSystemSettings::m_dDimArrowSize,
        &CSystemSettings::m_dDimLegOffset, &CSystemSettings::m_dDimHeadOffset};
    // Holds two groups in one array: the three dimension flags first, then the six pick options,
    // read from index 3 on. A member added to the first group shifts the second, and the offsets
    // and counts in Keep and RestoreSettings, as well as the array sizes in Kept, have to follow.
    static constexpr int CSystemSettings::*kFlags[] = {
        &CSystemSettings::m_nDimArrowStart, &CSystemSettings::m_nDimArrowEnd, &CSystemSettings::m_nDimDisplayMode,
        &CSystemSettings::m_bNavigator, &CSystemSettings::m_bDisplaySelectDialog, &CSystemSettings::m_bFaceset,
        &CSystemSettings::m_bLoopAuto, &CSystemSettings::m_bEdgeseq, &CSystemSettings::m_bEdgeAuto};
    static void Keep(Kept& kept, const CSystemSettings& s)
    {
        for (int i = 0; i < 5; ++i) kept.dimensions[i] = s.*kDimensions[i];
        for (int i = 0; i < 3; ++i) kept.dimensionFlags[i] = s.*kFlags[i];
        for (int i = 0; i < 6; ++i) kept.pick[i] = s.*kFlags[3 + i];
        kept.grid = s.m_grid;
    }
    // The mirror of Keep, with the same counts and offsets.
    void RestoreSettings()
    {
        CSystemSettings& s = g_cSystemSettings;
        for (int i = 0; i < 5; ++i) s.*kDimensions[i] = m_saved.dimensions[i];
        for (int i = 0; i < 3; ++i) s.*kFlags[i] = m_saved.dimensionFlags[i];
        for (int i = 0; i < 6; ++i) s.*kFlags[3 + i] = m_saved.pick[i];
        s.m_grid = m_saved.grid;
    }

    // The parameters stand in the order in which LiveOptions prints them, so SetLiveOptions(1, 0,
    // 1, 0, 0, 1) reads back as "101001".
    void SetLiveOptions(int navigator, int confirm, int faceset, int loopAuto, int edgeseq, int edgeAuto)
    {
        m_app->m_bNavigator = navigator;
        m_app->m_bConfirmPick = confirm;
        m_app->m_bFaceset = faceset;
        m_app->m_bLoopAuto = loopAuto;
        m_app->m_bEdgeseq = edgeseq;
        m_app->m_bEdgeAuto = edgeAuto;
    }
    // Navigator, confirm, face set, loop auto, edge sequence, edge auto, one digit each.
    std::string LiveOptions() const
    {
        const CModelerApp& a = *m_app;
        return std::to_string(a.m_bNavigator) + std::to_string(a.m_bConfirmPick) + std::to_string(a.m_bFaceset) +
               std::to_string(a.m_bLoopAuto) + std::to_string(a.m_bEdgeseq) + std::to_string(a.m_bEdgeAuto);
    }

    // The file dialog's answer: the path typed and OK.
    void ChooseFile(UINT dialog, const std::string& path)
    {
        // The path is captured by value: the answer runs when the file dialog opens, after this
        // function has returned, and a reference could then point at a temporary that is gone.
        m_responder.Then(dialog, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
    }

    // The whole file as one string. A file that cannot be opened gives an empty string, so a
    // failed save shows up as a text that is not found.
    static std::string Text(const std::string& path)
    {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    Kept m_saved;
    CDialogResponder m_responder;
};

// Runs the options on top of a main command and checks three things: the checks show the live
// options, OK writes them back, and OK hands them to the main command. A second run does the same
// with Cancel.
TEST_F(SettingsPanelCommandTest, PickOptionsShowTheLiveOptionsAndHandThemToTheMainCommandOnOk)
{
    SetLiveOptions(1, 0, 1, 1, 0, 1);
    CCommandManager::Execute(kMainA);
    // Drops the entries of the main command's start, so the log read later holds only what the
    // options caused.
    TakeLog();
    m_responder.Then(kPickPanel, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "選択オプション");
        // The controls in the order of LiveOptions: navigator, confirm, face set, loop auto, edge
        // sequence, edge auto.
        const std::pair<int, int> shown[] = {{5289, 1}, {5372, 0}, {5316, 1}, {5318, 1}, {5317, 0}, {5319, 1}};
        for (const auto& [id, check] : shown) EXPECT_EQ(d.Check(id), check) << id;
        // Loop auto can be changed only while face set is on, and edge auto only while edge
        // sequence is on. Here face set is on and edge sequence off.
        EXPECT_TRUE(d.IsEnabled(5318));
        EXPECT_FALSE(d.IsEnabled(5319)) << "edge auto waits for the edge sequence";
        d.Click(5316);
        EXPECT_FALSE(d.IsEnabled(5318));
        EXPECT_EQ(d.Check(5318), 1) << "disabling keeps the state";
        d.Click(5317);
        EXPECT_TRUE(d.IsEnabled(5319));
        d.Click(5372);
        d.Click(IDOK);
    });
    CCommandManager::Execute(36001);
    EXPECT_EQ(m_responder.Pending(), 0);
    // The clicks turned face set off, edge sequence on and confirm on: "101101" becomes "110111".
    // Loop auto stays 1 although its box was disabled.
    EXPECT_EQ(LiveOptions(), "110111");
    const auto log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), std::to_string(kMainA) + " pick 01111"), log.end())
        << "face set, edge sequence, loop auto, edge auto, navigator";
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA)) << "the options end and the main command goes on";

    m_responder.Then(kPickPanel, [](CDialogDriver& d) {
        d.Click(5289);
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(36001);
    EXPECT_EQ(LiveOptions(), "110111") << "Cancel changes nothing";
    // TakeLog above emptied the log, so these lines come from the cancelled run alone.
    for (const std::string& line : TakeLog()) EXPECT_EQ(line.find(" pick "), std::string::npos) << line;
}

// Saves one set of options, changes the live ones to the opposite, loads the file and cancels.
// This separates the values Load stores at once from those that wait for OK.
TEST_F(SettingsPanelCommandTest, PickOptionsSavedToAFileComeBackIntoTheChecksAndTheStoredValues)
{
    SetLiveOptions(0, 1, 0, 1, 1, 0);
    const std::string mine = PathOf("pick.cfg");
    // Creates the file empty, so the save meets an existing file; the grid test further down saves
    // to a new one.
    std::ofstream(mine) << "";
    m_responder.Then(kPickPanel, [](CDialogDriver& d) {
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    // Queued after the panel's answer because the panel opens first and its Save button then opens
    // the file dialog.
    ChooseFile(IDD_FILE_SAVE, mine);
    CCommandManager::Execute(36001);
    const std::string text = Text(mine);
    for (const char* line : {"Navigator=0", "Display Select Dialog=1", "Faceset=0", "LoopAuto=1", "Edgeseq=1",
                             "EdgeAuto=0"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    // The exact opposite of the saved set, so a check that Load failed to change would show the
    // wrong state.
    SetLiveOptions(1, 0, 1, 0, 0, 1);
    m_responder.Then(kPickPanel, [](CDialogDriver& d) {
        d.Click(5141);
        const std::pair<int, int> loaded[] = {{5289, 0}, {5372, 1}, {5316, 0}, {5318, 1}, {5317, 1}, {5319, 0}};
        for (const auto& [id, check] : loaded) EXPECT_EQ(d.Check(id), check) << id;
        EXPECT_FALSE(d.IsEnabled(5318));
        EXPECT_TRUE(d.IsEnabled(5319));
        d.Click(IDCANCEL);
    });
    ChooseFile(IDD_FILE_OPEN, mine);
    CCommandManager::Execute(36001);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(LiveOptions(), "101001") << "Cancel leaves the live options";
    // Load goes into the stored settings directly, and Cancel does not take it back.
    EXPECT_EQ(g_cSystemSettings.m_bNavigator, 0) << "the stored values keep what was loaded";
    EXPECT_EQ(g_cSystemSettings.m_bLoopAuto, 1);
}

// The grid itself is in millimetres; only the panel's texts are in the display unit. A spacing of
// 20.0 is shown as "2.00", and a typed "5" comes back as 50.0.
TEST_F(SettingsPanelCommandTest, GridShowsTheViewsGridInTheDisplayUnitAndSetsItOnOk)
{
    g_cSystemSettings.SetUnit(2);   // centimetres
    CGrid grid = m_view->GetGrid();
    grid.m_nFlags = CGrid::kShown | CGrid::kLines;
    grid.m_dSpacingX = 20.0;
    grid.m_dSpacingY = 30.0;
    grid.m_nCountX = 11;
    grid.m_nCountY = 21;
    m_view->SetGrid(grid);
    m_responder.Then(kGridPanel, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "グリッドの設定");
        EXPECT_EQ(d.Text(5096), "2.00");
        EXPECT_EQ(d.Text(5097), "3.00");
        EXPECT_EQ(d.Text(5176), "11");
        EXPECT_EQ(d.Text(5177), "21");
        EXPECT_EQ(d.Check(5100), 1);
        d.Click(5099);
        d.Type(5096, "5");
        d.Type(5177, "7");
        d.Click(IDOK);
    });
    CCommandManager::Execute(36005);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    const CGrid set = m_view->GetGrid();
    EXPECT_EQ(set.m_nFlags, 17);
    EXPECT_DOUBLE_EQ(set.m_dSpacingX, 50.0) << "typed in centimetres";
    // This field was not edited, so its value went out as "3.00" and came back through the same
    // conversion unchanged.
    EXPECT_DOUBLE_EQ(set.m_dSpacingY, 30.0);
    EXPECT_EQ(set.m_nCountY, 7);

    m_responder.Then(kGridPanel, [](CDialogDriver& d) {
        d.Click(5098);
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(36005);
    // The style picked in the second run is dropped, and the flags stay as the first OK left them.
    EXPECT_EQ(m_view->GetGrid().m_nFlags, 17) << "Cancel leaves the view's grid";
}

// Tries one field at a time while the others stay valid, so a disabled OK can be traced to the
// text just typed.
TEST_F(SettingsPanelCommandTest, GridOkNeedsSpacingsBelowABillionMillimetresAndCountsAboveZero)
{
    struct Case {
        int id;
        const char* text;
        bool ok;
    };
    // The upper limit is exclusive: 999999999 passes and 1000000000 does not. The unit is
    // millimetres here, set by SetUp, so the typed numbers are compared as they stand. For the
    // counts, 1 is the lowest value shown to pass.
    const Case cases[] = {
        {5096, "0", false},         {5096, "999999999", true}, {5096, "1000000000", false}, {5097, "-1", false},
        {5097, "abc", false},       {5176, "0", false},        {5177, "1", true},           {5176, "-3", false},
    };
    m_responder.Then(kGridPanel, [&](CDialogDriver& d) {
        for (const Case& c : cases) {
            const CString before = d.Text(c.id);
            d.Type(c.id, c.text);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.id << " " << c.text;
            // Puts the valid text back so that the next case starts from an enabled OK; the check
            // after it proves that OK recovers.
            d.Type(c.id, before.c_str());
            EXPECT_TRUE(d.IsEnabled(IDOK));
        }
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(36005);
    EXPECT_EQ(m_responder.Pending(), 0);
}

// Saves from a cancelled panel, changes the stored grid and loads the file into a new panel that
// is ended with OK.
TEST_F(SettingsPanelCommandTest, GridSavedToANewFileLoadsIntoThePanel)
{
    const std::string mine = PathOf("grid.cfg");
    m_responder.Then(kGridPanel, [](CDialogDriver& d) {
        d.Click(5099);
        d.Type(5096, "12.5");
        d.Type(5176, "9");
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    ChooseFile(IDD_FILE_SAVE, mine);
    CCommandManager::Execute(36005);
    EXPECT_NE(Text(mine).find("X Width=12.5"), std::string::npos) << Text(mine);
    EXPECT_EQ(g_cSystemSettings.m_grid.m_nFlags, 17) << "Save stores the grid in the settings";

    // Changed away from what was saved, so that the values shown after Load can only come from the
    // file.
    g_cSystemSettings.m_grid.m_nFlags = 18;
    g_cSystemSettings.m_grid.m_dSpacingX = 10.0;
    m_responder.Then(kGridPanel, [](CDialogDriver& d) {
        d.Click(5141);
        EXPECT_EQ(d.Check(5099), 1);
        EXPECT_EQ(d.Text(5096), "12.50");
        EXPECT_EQ(d.Text(5176), "9");
        d.Click(IDOK);
    });
    ChooseFile(IDD_FILE_OPEN, mine);
    CCommandManager::Execute(36005);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_DOUBLE_EQ(m_view->GetGrid().m_dSpacingX, 12.5);
    // OK after a load leaves the same spacing in the view and in the settings.
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_grid.m_dSpacingX, 12.5);
}

// Checks which values keep OK enabled, then that OK copies the panel's values into the settings
// and Cancel does not.
TEST_F(SettingsPanelCommandTest, DimensionStyleOkRuleAndCopyBack)
{
    struct Case {
        int id;
        const char* text;
        bool ok;
    };
    // 8012, 8013 and 8016 must be above zero, while 8014 and 8015 also accept zero. Negative
    // numbers are refused in the four fields where they are tried, and a text that is no number in
    // 8012.
    const Case cases[] = {
        {8012, "0", false}, {8013, "-2", false}, {8016, "0", false}, {8014, "0", true},
        {8015, "0", true},  {8014, "-0.5", false}, {8015, "-1", false}, {8012, "x", false},
    };
    m_responder.Then(kDimensionPanel, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(8012), "60.00");
        EXPECT_EQ(d.Text(8016), "50.00");
        EXPECT_EQ(d.Check(8019), 1);
        for (const Case& c : cases) {
            const CString before = d.Text(c.id);
            d.Type(c.id, c.text);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.id << " " << c.text;
            EXPECT_EQ(d.IsEnabled(5142), d.IsEnabled(IDOK)) << "Save follows the same rule";
            d.Type(c.id, before.c_str());
        }
        d.Type(8013, "35.5");
        d.Click(8018);
        d.Click(IDOK);
    });
    // Set after the answer is queued but before Execute, which is when the panel reads them and
    // the answer runs.
    g_cSystemSettings.m_dDimStringHeight = 60.0;
    g_cSystemSettings.m_dDimArrowSize = 50.0;
    g_cSystemSettings.m_nDimDisplayMode = 1;
    CCommandManager::Execute(36008);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_dDimStringWidth, 35.5);
    EXPECT_EQ(g_cSystemSettings.m_nDimArrowEnd, 0);

    m_responder.Then(kDimensionPanel, [](CDialogDriver& d) {
        d.Type(8012, "99");
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(36008);
    // 99 is a valid height, so it is the Cancel button and not the OK rule that keeps it out.
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_dDimStringHeight, 60.0) << "Cancel copies nothing back";
}

// Typed values are lost on Cancel, as the test above shows, but loaded ones go straight into the
// settings and stay.
TEST_F(SettingsPanelCommandTest, DimensionStyleLoadedFromAFileHoldsAfterCancel)
{
    const std::string mine = PathOf("dimension.cfg");
    std::ofstream(mine) << "";
    m_responder.Then(kDimensionPanel, [](CDialogDriver& d) {
        d.Type(8012, "75");
        d.Click(8017);
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    ChooseFile(IDD_FILE_SAVE, mine);
    CCommandManager::Execute(36008);
    EXPECT_NE(Text(mine).find("[3D Dimension]"), std::string::npos);

    // Both differ from the saved 75 and 0, so the checks after the load tell the file's values
    // from the ones already there.
    g_cSystemSettings.m_dDimStringHeight = 60.0;
    g_cSystemSettings.m_nDimArrowStart = 1;
    // A copy taken before the load. Reading from a file the user picks must not leave that file as
    // the configuration file of the settings.
    const CString configuration = g_cSystemSettings.m_szConfigurationFile;
    m_responder.Then(kDimensionPanel, [](CDialogDriver& d) {
        d.Click(5141);
        EXPECT_EQ(d.Text(8012), "75.00");
        EXPECT_EQ(d.Check(8017), 0);
        d.Click(IDCANCEL);
    });
    ChooseFile(IDD_FILE_OPEN, mine);
    CCommandManager::Execute(36008);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_dDimStringHeight, 75.0);
    EXPECT_EQ(g_cSystemSettings.m_nDimArrowStart, 0);
    EXPECT_EQ(CString(g_cSystemSettings.m_szConfigurationFile), configuration) << "the configuration file comes back";
}

}  // namespace
