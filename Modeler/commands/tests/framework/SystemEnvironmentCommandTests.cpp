// The system environment sheet and its command: what each page's controls show of the sheet's values and
// write into them, the folders prepared before it opens, what OK puts in force and Cancel leaves, and the
// values OK refuses.
#include "CommandFixture.h"
#include "CommandIds.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "framework/ElementRef.h"
#include "Lib/GLRender.h"
#include "Lib/MirrorModel.h"
#include "korven/ModelerApp.h"
#include "shell/SheetSystemEnvironment.h"
#include "Shelfbook.h"
#include "SystemEnvironmentCommand.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <string>

namespace {

// The values are passed to SetActivePage as they stand, so their order must be the order of the
// sheet's pages. Control ids repeat from page to page (4401 is a radio on both kEditPage and
// kOtherPage), so an id means something only together with its page.
enum PageIndex { kFolderPage, kAutosavePage, kEditPage, kMousePage, kOtherPage, kOpenGLPage, kShelfbookPage,
                 kCompatibilityPage, kRenderPage };

// Keeps a copy of the settings for the length of a test. The copy is held in a sheet that is never
// shown, because CopyIn and CopyBack exchange the settings with a sheet's fields.
class SystemEnvironmentTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        CSystemEnvironmentCommand::CopyIn(m_before);
        // Set after CopyIn, so that the CopyBack in TearDown is handed this folder whatever CopyIn
        // read.
        m_before.m_strTempFolder = GetTempFolder();
    }
    void TearDown() override
    {
        // The settings are global and outlive the test, so what OK put in force is taken back
        // here, before the base fixture goes down.
        CSystemEnvironmentCommand::CopyBack(m_before);
        CommandFixture::TearDown();
    }

    // An unchecked cast: the driver must be the one given to an answer for
    // ID_OPTIONS_SYSTEM_ENVIRONMENT.
    static CSheetSystemEnvironment& SheetOf(CDialogDriver& d) { return static_cast<CSheetSystemEnvironment&>(d.Dialog()); }
    // Brings the page to the front first, since the driver is bound to whichever page is active at
    // that moment. Ask again after switching; a driver obtained earlier still refers to the
    // earlier page.
    static CDialogDriver Page(CSheetSystemEnvironment& sheet, int index)
    {
        sheet.SetActivePage(index);
        return CDialogDriver(*sheet.GetActivePage());
    }
    // Runs the command; the answer acts in its sheet.
    void RunCommand(const std::function<void(CDialogDriver&, CSheetSystemEnvironment&)>& answer)
    {
        // The answer is queued before Execute because the sheet runs modally inside it. Capturing
        // by reference is enough, as the answer is used up before this function returns. The
        // Pending check below then proves that the sheet did open.
        responder.Then(ID_OPTIONS_SYSTEM_ENVIRONMENT, [&](CDialogDriver& d) { answer(d, SheetOf(d)); });
        CCommandManager::Execute(36009);
        EXPECT_EQ(responder.Pending(), 0);
    }
    // Marks every body of the document's mirror with layer 99, where the kernel holds another; the number of
    // bodies still marked, that is, not taken from the kernel again since.
    static int MarkedBodies(CModelerDoc* document, bool mark)
    {
        // Each body is counted before it is marked, so a call with mark set returns the marks left
        // from earlier, and a call without it counts and changes nothing. With one body: mark it,
        // rebuild, and the count is 0; mark it, leave it alone, and the count is 1.
        int marked = 0;
        document->GetDisplayList()->GetModel()->bodies.ForEach([&](CElement* body) {
            marked += body->GetLayer() == 99;
            if (mark) body->SetLayer(99);
        });
        return marked;
    }

    CDialogResponder responder;
    // The settings as SetUp found them, written back by TearDown.
    CSheetSystemEnvironment m_before;
};

// Drives a sheet directly, without the command, so the fields start from the sheet's own initial
// values and not from the settings. One sheet serves all rows and the clicks add up; a row is
// checked right after its click, before a later row writes the same field, as m_nSimulation goes
// to 2 and then to 0.
TEST_F(SystemEnvironmentTest, EachRadioAndCheckWritesItsValue)
{
    using S = CSheetSystemEnvironment;
    const struct {
        int page;
        int id;
        // A pointer to member lets a row name the field it expects to change; it fits int fields,
        // so the switches here are ints as well.
        int S::*member;
        int value;
    } cases[] = {
        {kEditPage, 4401, &S::m_nSimulation, 2},       {kEditPage, 4403, &S::m_nSimulation, 0},
        {kEditPage, 4404, &S::m_nUnitType, 3},         {kEditPage, 4406, &S::m_nUnitType, 0},
        {kEditPage, 4407, &S::m_nUnitType, 5},         {kEditPage, 4409, &S::m_nUnitType, 4},
        {kEditPage, 4413, &S::m_bShellOrgGroup, 0},    {kMousePage, 4402, &S::m_nWheelFactor, -1},
        {kOtherPage, 4401, &S::m_bCreateBackup, 0},    {kOtherPage, 4404, &S::m_nCoordinate, 1},
        {kOtherPage, 4408, &S::m_nKeyState, 3},        {kOtherPage, 4301, &S::m_bSaveHistory, 0},
        {kOtherPage, 4302, &S::m_bSaveWjb, 0},         {kOpenGLPage, 4301, &S::m_bGLAccelerator, 1},
        {kOpenGLPage, 4304, &S::m_bGLTriangleStrip, 0}, {kOpenGLPage, 4306, &S::m_bGLAntialias, 1},
        {kShelfbookPage, 4402, &S::m_bPartsBrowser, 0}, {kShelfbookPage, 4407, &S::m_nPartsIconType, 3},
        {kShelfbookPage, 4409, &S::m_nPartsIconType, 1}, {kCompatibilityPage, 4301, &S::m_bQ3dScale, 0},
        {kCompatibilityPage, 4302, &S::m_bThingCompatibility, 0}, {kRenderPage, 4301, &S::m_bIgnoreForeground, 0},
        {kRenderPage, 5499, &S::m_bLWAntialias, 1},
    };
    CSheetSystemEnvironment sheet;
    responder.Then(ID_OPTIONS_SYSTEM_ENVIRONMENT, [&](CDialogDriver&) {
        for (const auto& c : cases) {
            Page(sheet, c.page).Click(c.id);
            EXPECT_EQ(sheet.*c.member, c.value) << c.id << " on page " << c.page;
        }
        // DoModal returns only once the dialog is ended, and no row clicks OK or Cancel.
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SystemEnvironmentTest, ValuesOutsideARadioGroupShowItsFallback)
{
    CSheetSystemEnvironment sheet;
    // These four values match no radio of their groups. For the unit, 7 shows as 4408, the radio
    // that stores 1 when clicked, yet the field must still read 7 afterwards because nothing was
    // clicked.
    sheet.m_nUnitType = 7;
    sheet.m_nWheelFactor = 0;
    sheet.m_nKeyState = 9;
    sheet.m_nPartsIconType = 5;
    responder.Then(ID_OPTIONS_SYSTEM_ENVIRONMENT, [&](CDialogDriver&) {
        const struct {
            int page, shown;
            // The remaining radios of the group, checked to be off so that the fallback is the
            // sole one shown.
            std::vector<int> others;
        } cases[] = {
            {kEditPage, 4408, {4404, 4405, 4406, 4407, 4409}},
            {kMousePage, 4402, {4401}},
            {kOtherPage, 4405, {4406, 4407, 4408}},
            {kShelfbookPage, 4408, {4407, 4409}},
        };
        for (const auto& c : cases) {
            CDialogDriver page = Page(sheet, c.page);
            EXPECT_EQ(page.Check(c.shown), 1) << c.shown;
            for (int id : c.others) EXPECT_EQ(page.Check(id), 0) << id;
        }
        // The caption is the negative of its field: it says that the history is not saved, which
        // is why one click on it leaves m_bSaveHistory at 0.
        EXPECT_EQ(Page(sheet, kOtherPage).Text(4301), CString("履歴を保存しない(&H)"));
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(sheet.m_nUnitType, 7) << "showing changes nothing";
}

TEST_F(SystemEnvironmentTest, AutosaveSwitchesEnableTheirNumbersAndTypedTextReadsAsDecimal)
{
    CSheetSystemEnvironment sheet;
    // Two switches share this field. Bit 0x1 belongs to check 4302 and number 4102, bit 0x2 to
    // check 4303 and number 4103. From 0x3, clicking both gives 0 and disables both numbers;
    // clicking 4303 again gives 0x2 and enables 4103 alone.
    sheet.m_nAutosaveValid = 0x3;
    responder.Then(ID_OPTIONS_SYSTEM_ENVIRONMENT, [&](CDialogDriver&) {
        CDialogDriver page = Page(sheet, kAutosavePage);
        EXPECT_TRUE(page.IsEnabled(4102));
        EXPECT_TRUE(page.IsEnabled(4103));
        page.Type(4102, "25");
        page.Type(4103, "abc");
        // The fields are read with the page still open: typing writes them at once, without
        // waiting for OK.
        EXPECT_EQ(sheet.m_nAutosaveCommand, 25);
        EXPECT_EQ(sheet.m_nAutosaveTime, 0) << "not a number is 0";
        page.Click(4302);
        page.Click(4303);
        EXPECT_EQ(sheet.m_nAutosaveValid, 0);
        EXPECT_FALSE(page.IsEnabled(4102));
        EXPECT_FALSE(page.IsEnabled(4103));
        page.Click(4303);
        EXPECT_EQ(sheet.m_nAutosaveValid, 0x2);
        EXPECT_TRUE(page.IsEnabled(4103));
        EXPECT_FALSE(page.IsEnabled(4102));
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SystemEnvironmentTest, TheSortSwitchEnablesItsChoices)
{
    CSheetSystemEnvironment sheet;
    responder.Then(ID_OPTIONS_SYSTEM_ENVIRONMENT, [&](CDialogDriver&) {
        CDialogDriver page = Page(sheet, kShelfbookPage);
        // A new sheet has sorting off, so the four choices start disabled; the click below turns
        // the switch on.
        for (int id : {4403, 4404, 4405, 4406}) EXPECT_FALSE(page.IsEnabled(id)) << id;
        page.Click(4301);
        EXPECT_EQ(sheet.m_bPartsSort, 1);
        for (int id : {4403, 4404, 4405, 4406}) EXPECT_TRUE(page.IsEnabled(id)) << id;
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SystemEnvironmentTest, AnEmptyDataFolderOpensAsTheOneUnderTheUserFolderMadeThere)
{
    CSystemSettings& s = g_cSystemSettings;
    // DATA/ is appended without a separator, so the user folder has to end in a slash already.
    const CString expected = s.m_strUserFolder + "DATA/";
    // Removed with its contents, so the is_directory check below can pass only if running the
    // command makes the folder again.
    std::filesystem::remove_all(expected.c_str());
    s.m_strDataFolder.Empty();
    RunCommand([&](CDialogDriver& d, CSheetSystemEnvironment& sheet) {
        EXPECT_EQ(Page(sheet, kFolderPage).Text(4101), expected);
        // Leaving by Cancel shows that the folder is made and stored before the sheet opens, and
        // is not part of what OK puts in force.
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(std::filesystem::is_directory(expected.c_str()));
    EXPECT_EQ(s.m_strDataFolder, expected);
}

TEST_F(SystemEnvironmentTest, OkStoresTheValuesAndCancelLeavesThem)
{
    CSystemSettings& s = g_cSystemSettings;
    s.m_bSaveHistory = 1;
    s.m_nWheelFactor = 1;
    s.m_nAutosaveCommand = 100;
    // Cancel has to come first. It leaves the history switch at 1, so the same click in the OK
    // round starts from 1 and ends at 0; after OK, a second click would bring it back to 1.
    for (UINT button : {IDCANCEL, IDOK}) {
        RunCommand([&](CDialogDriver& d, CSheetSystemEnvironment& sheet) {
            Page(sheet, kOtherPage).Click(4301);
            Page(sheet, kMousePage).Click(4402);
            Page(sheet, kAutosavePage).Type(4102, "40");
            Page(sheet, kOpenGLPage).Click(4305);
            d.Click(int(button));
        });
        const bool ok = button == IDOK;
        EXPECT_EQ(s.m_bSaveHistory, ok ? 0 : 1) << button;
        // The application holds a history switch of its own, which must follow the setting: 0
        // after OK, still equal to the stored 1 after Cancel.
        EXPECT_EQ(GetModelerApp()->m_bReadHistory, ok ? 0 : s.m_bSaveHistory) << button;
        EXPECT_EQ(s.m_nWheelFactor, ok ? -1 : 1) << button;
        EXPECT_EQ(s.m_nAutosaveCommand, ok ? 40 : 100) << button;
        // Nothing above sets this value, so the Cancel round relies on pixel blending being off
        // when the test starts.
        EXPECT_EQ(GetGLSettingValue(kGLPixelBlend), ok ? 1 : 0) << "stored at once: " << button;
    }
}

TEST_F(SystemEnvironmentTest, FoldersThatDoNotExistAreNotTakenAndATooLongConfigurationFileIsRefused)
{
    CSystemSettings& s = g_cSystemSettings;
    const CString data = s.m_strDataFolder;
    const CString parts = PathOf("parts") + "/";
    // The parts folder has to exist before OK, or it would be passed over like the missing one.
    std::filesystem::create_directories(parts.c_str());
    const CString configuration = s.m_szConfigurationFile;
    // 5 + 300 + 4 = 309 characters.
    const std::string tooLong = "/tmp/" + std::string(300, 'c') + ".cfg";
    RunCommand([&](CDialogDriver& d, CSheetSystemEnvironment& sheet) {
        CDialogDriver page = Page(sheet, kFolderPage);
        page.Type(4101, PathOf("missing/").c_str());
        page.Type(4102, parts.c_str());
        page.Type(4104, tooLong.c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(s.m_strDataFolder, data);
    EXPECT_EQ(s.m_strPartsFolder, parts);
    EXPECT_STREQ(s.m_szConfigurationFile, configuration.c_str());
    // One box in all, and it names the configuration file: the missing data folder is passed over
    // without a message. The refusal does not hold back the rest either, as the parts folder is
    // stored.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(tooLong), std::string::npos);
}

TEST_F(SystemEnvironmentTest, ANewUnitRebuildsEveryOpenDocumentAndTheSameUnitNone)
{
    const int body = AddStone(0);
    ASSERT_NE(body, 0);
    // Gives the kernel's body layer 2, so that taking it from the kernel again replaces the 99
    // that MarkedBodies writes.
    ASSERT_TRUE(m_document->SetElementLayer(CId(kKindBody, 0, body, 0, 0), 2));
    CModelerDoc* first = m_document;
    ASSERT_TRUE(first->DoSave(PathOf("first.wjl").c_str(), TRUE));
    // The copy gives a second document with the same body under another path; the asserts below
    // rule out being handed the first one again.
    std::filesystem::copy_file(PathOf("first.wjl"), PathOf("second.wjl"));
    auto* second = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf("second.wjl").c_str()));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    CSystemSettings& s = g_cSystemSettings;
    // Starts from unit 0, which makes the first row a choice of the unit already in force and the
    // second a change from 0 to 1. The rows depend on this order.
    s.SetUnit(0);
    const struct {
        int radio;
        int unit;
        bool rebuilt;
    } cases[] = {{4406, 0, false}, {4408, 1, true}};
    for (const auto& c : cases) {
        MarkedBodies(first, true);
        MarkedBodies(second, true);
        RunCommand([&](CDialogDriver& d, CSheetSystemEnvironment& sheet) {
            Page(sheet, kEditPage).Click(c.radio);
            d.Click(IDOK);
        });
        EXPECT_EQ(s.m_nUnitType, c.unit);
        EXPECT_DOUBLE_EQ(s.m_dUnitFactor, c.unit ? 30.3 : 1.0);
        // No mark left means rebuilt. The first row also proves that there are marks to lose,
        // since it expects some to remain.
        EXPECT_EQ(MarkedBodies(first, false) == 0, c.rebuilt) << c.unit;
        EXPECT_EQ(MarkedBodies(second, false) == 0, c.rebuilt) << c.unit;
    }
}

TEST_F(SystemEnvironmentTest, TheCatalogueTakesItsSortAndIconType)
{
    ASSERT_NE(g_pcShelfbook, nullptr);
    // The catalogue is global and not covered by m_before, so its two types are put back by hand
    // at the end.
    const int icon = g_pcShelfbook->GetIconType(), sort = g_pcShelfbook->GetSortType();
    const struct {
        int sort;          // the catalogue's type before
        bool on;           // the switch as the sheet opens
        int a, b;          // the choices as the sheet opens
        std::vector<int> clicks;
        // A sort type of 0 is off; the others fit 4 - a - 2b. Type 2 opens as a = 0, b = 1 and
        // type 1 as a = 1, b = 1. From 4 (0, 0) a click on 4405 sets b and gives 2; with 4403 and
        // 4406 chosen, a = 1 and b = 0 give 3. The last row clicks nothing and must come back
        // unchanged.
        int icon, result;
    } cases[] = {
        {2, true, 0, 1, {4301, 4407}, 3, 0},
        {0, false, 0, 0, {4301, 4403, 4406}, 2, 3},
        {4, true, 0, 0, {4405}, 2, 2},
        {1, true, 1, 1, {}, 2, 1},
    };
    for (const auto& c : cases) {
        g_pcShelfbook->SetSortType(c.sort);
        g_pcShelfbook->SetIconType(2);
        RunCommand([&](CDialogDriver& d, CSheetSystemEnvironment& sheet) {
            EXPECT_EQ(sheet.m_bPartsSort, int(c.on)) << c.sort;
            if (c.on) {
                EXPECT_EQ(sheet.m_nPartsSortA, c.a) << c.sort;
                EXPECT_EQ(sheet.m_nPartsSortB, c.b) << c.sort;
            }
            // The order of the clicks matters: where sorting is off, 4301 must come before the
            // choices, which are disabled until then.
            for (int id : c.clicks) Page(sheet, kShelfbookPage).Click(id);
            d.Click(IDOK);
        });
        EXPECT_EQ(g_pcShelfbook->GetSortType(), c.result) << c.sort;
        EXPECT_EQ(g_pcShelfbook->GetIconType(), c.icon) << c.sort;
    }
    g_pcShelfbook->SetSortType(sort);
    g_pcShelfbook->SetIconType(icon);
}

}  // namespace
