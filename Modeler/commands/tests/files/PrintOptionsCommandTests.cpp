// The print options (36007): the panel's values kept and saved on OK, and the "Print" section written to
// and read from a file of the user's, which holds even when the panel then ends with Cancel.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <fstream>
#include <sstream>

namespace {

// Runs the print options command against the program's global settings and checks both the
// settings and the text of the files written. The fixture notes the three print values and puts
// them back, because the command changes the shared settings object itself. The one test makes
// three runs that build on each other: OK with new values, a write to a separate file ended by
// Cancel, and a read of that file also ended by Cancel.
class PrintOptionsCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_saved = {g_cSystemSettings.m_bPrintBackground, g_cSystemSettings.m_bPrintGrid,
                   g_cSystemSettings.m_crPrintBackground};
    }
    void TearDown() override
    {
        g_cSystemSettings.m_bPrintBackground = m_saved.background;
        g_cSystemSettings.m_bPrintGrid = m_saved.grid;
        g_cSystemSettings.m_crPrintBackground = m_saved.colour;
        CommandFixture::TearDown();
    }

    // A missing or empty file gives an empty string, in which the search for "[Print]" finds
    // nothing.
    static std::string Text(const std::string& path)
    {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    // SetUp fills this by position, so the order of the fields must match the list there.
    struct {
        int background, grid;
        COLORREF colour;
    } m_saved;
};

TEST_F(PrintOptionsCommandTest, OkKeepsTheValuesAndAFileReadHoldsAfterCancel)
{
    g_cSystemSettings.m_bPrintBackground = 1;
    g_cSystemSettings.m_bPrintGrid = 0;
    const CString configuration = g_cSystemSettings.m_szConfigurationFile;
    CDialogResponder responder;
    responder.Then(IDD_PRINT_SETTINGS, [](CDialogDriver& d) {
        // The two pairs run opposite ways: 4401 and 4402 stand for background 0 and 1, but 4403
        // and 4404 for grid 1 and 0.
        EXPECT_EQ(d.Check(4402), 1);
        EXPECT_EQ(d.Check(4404), 1);
        d.Click(4401);
        d.Click(4403);
        d.Click(IDOK);
    });
    CCommandManager::Execute(36007);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    EXPECT_EQ(g_cSystemSettings.m_bPrintBackground, 0);
    EXPECT_EQ(g_cSystemSettings.m_bPrintGrid, 1);
    EXPECT_NE(Text(configuration.c_str()).find("[Print]"), std::string::npos) << "saved on OK";

    // Written to a file of the user's, then changed, then read back from it and cancelled.
    const std::string mine = PathOf("mine.cfg");
    responder.Then(IDD_PRINT_SETTINGS, [](CDialogDriver& d) {
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    // The click on 5142 opens this dialog while the panel's own answer is still running, so both
    // answers are queued before the command starts.
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, mine.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(36007);
    EXPECT_NE(Text(mine).find("[Print]"), std::string::npos);
    EXPECT_EQ(CString(g_cSystemSettings.m_szConfigurationFile), configuration) << "the configuration file comes back";

    // Set to the opposite of what the file holds (0 and 1), so the values checked below must come
    // from reading it.
    g_cSystemSettings.m_bPrintBackground = 1;
    g_cSystemSettings.m_bPrintGrid = 0;
    responder.Then(IDD_PRINT_SETTINGS, [](CDialogDriver& d) {
        d.Click(5141);
        // The file dialog has been answered by the time the click returns, so the panel already
        // shows the file's values.
        EXPECT_EQ(d.Check(4401), 1);
        EXPECT_EQ(d.Check(4403), 1);
        d.Click(IDCANCEL);
    });
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, mine.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(36007);
    EXPECT_EQ(responder.Pending(), 0);
    // Cancel does not bring back the 1 and 0 set before the panel opened.
    EXPECT_EQ(g_cSystemSettings.m_bPrintBackground, 0);
    EXPECT_EQ(g_cSystemSettings.m_bPrintGrid, 1);
}

}  // namespace
