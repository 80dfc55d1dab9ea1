// The environment holder with its sheet: the tab last used shows at opening, registering closes the
// holder also when the save dialog was cancelled, a box that holds no number refused on registering, and
// every end tells the command in order. The compact sheet, which the holder never makes, opened in the
// holder's place of its sheet.
#include "DialogResponder.h"
#include "LwRender/settings/EnvironmentHolder.h"
#include "SettingsFixture.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "commands/StoneCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The members are public because the case tables below hold lambdas that reach responder through a
// reference to this base fixture, which protected access would refuse. gtest makes a new fixture
// for each test, so the command's values carry over between the rounds of a loop but not between
// tests.
class EnvironmentHolderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_root = FreshTestFolder("environment-holder");
        // The one group in the fresh catalogue. The save dialog's answers below type a name and
        // choose no group, so the items end up here.
        fs::create_directories(m_root / "Catalog" / kCatalogEnvironment / "庭");
        // The data folder is a global shared by the whole test program, so its value is kept
        // before it is replaced, and TearDown puts it back.
        m_previousData = g_strDataFolder;
        g_strDataFolder = m_root.string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        fs::remove_all(m_root);
    }

    // Opens a holder for the command (the test's own when none is given), as the command does.
    CRenderEnvironmentHolder* Open(EnvironmentCommand* owner = nullptr)
    {
        // A default argument cannot name a member of the object, so null stands for the fixture's
        // own command.
        if (!owner) owner = &command;
        auto* holder = new CRenderEnvironmentHolder;
        // Both links are set before Create, because the pages already apply values to the command
        // while they open.
        holder->m_pOwner = owner;
        owner->m_pHolder = holder;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
        // returns a pointer cannot do.
        EXPECT_TRUE(holder->Create(nullptr));
        holder->ShowWindow(SW_SHOW);
        return holder;
    }

    fs::path m_root;
    CString m_previousData;
    EnvironmentCommand command;
    CDialogResponder responder;
    CMessageRecorder messages;
};

TEST_F(EnvironmentHolderTest, EachEndTellsTheCommandOnceInOrder)
{
    struct Case {
        const char* name;
        // The end is handed the fixture as well, since the lambdas in the table capture nothing
        // and one of them has to queue a dialog answer.
        std::function<void(CRenderEnvironmentHolder&, EnvironmentHolderTest&)> end;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"register, the save dialog cancelled",
         [](CRenderEnvironmentHolder& holder, EnvironmentHolderTest& test) {
             // Queued ahead of the click, because the save dialog is answered while Click is still
             // running.
             test.responder.Then(1408, [](CDialogDriver& save) { save.Click(IDCANCEL); });
             CDialogDriver(holder).Click(IDOK);
         },
         {"Apply", "HideGuides", "OnHolderClosed"}},
        {"the sheet's close button",
         [](CRenderEnvironmentHolder& holder, EnvironmentHolderTest&) { CDialogDriver(holder).Click(IDCANCEL); },
         {"HideGuides", "OnHolderClosed"}},
        {"the close box",
         [](CRenderEnvironmentHolder& holder, EnvironmentHolderTest&) { holder.SendMessage(WM_SYSCOMMAND, SC_CLOSE); },
         {"HideGuides", "OnHolderClosed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRenderEnvironmentHolder* holder = Open();
        // Without this the calls made during opening would stand in front of the expected ones.
        command.log.clear();   // what the pages applied as they opened
        c.end(*holder, *this);
        // Comparing whole vectors checks order and number together, so a call made twice fails as
        // much as one that is missing. The holder pointer is not used again after the end.
        EXPECT_EQ(command.log, c.expected);
        EXPECT_EQ(command.m_pHolder, nullptr);
    }
}

// Each refused text must leave the 40 set before opening. "1,5" and "12mm" start with digits, so
// they show that the whole text has to be a number, while "1e3" passes as 1000.
TEST_F(EnvironmentHolderTest, ABoxThatHoldsNoNumberIsRefusedByNameAndNothingIsApplied)
{
    const struct {
        const char* typed;
        bool taken;
        float distance;
    } cases[] = {
        {"abc", false, 40}, {"1,5", false, 40}, {"12mm", false, 40}, {"", false, 40}, {"nan", false, 40},
        {"-3.5", true, -3.5f}, {"1e3", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        command.environment.page = 1;
        command.foreground.type = CRenderEnvironment_Foreground::kFog;
        // Set again in each round and before Open, so that the box loads 40 whatever an earlier
        // round stored.
        command.foreground.distance = 40;
        CRenderEnvironmentHolder* holder = Open();
        command.log.clear();
        CDialogDriver d(*holder);
        d.Type(8045, c.typed);
        // Queued just for the numbers that pass, since a refused box must not get as far as the
        // save dialog.
        if (c.taken) responder.Then(1408, [](CDialogDriver& save) { save.Click(IDCANCEL); });
        d.Click(IDOK);
        EXPECT_FLOAT_EQ(command.foreground.distance, c.distance);
        if (c.taken) {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(command.m_pHolder, nullptr);
            // Registering has closed the holder by now, and the lines below would drive a window
            // that is gone.
            continue;
        }
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「距離」に数値を入力してください。"});
        EXPECT_EQ(d.FocusId(), 8045);
        EXPECT_EQ(command.log, std::vector<std::string>{}) << "nothing applied, the holder open";
        // The refusal leaves the holder open, so it is closed here before the next round opens
        // another for the same command.
        d.Click(IDCANCEL);
        EXPECT_EQ(command.m_pHolder, nullptr);
    }
}

TEST_F(EnvironmentHolderTest, TheTabLastUsedShowsAndRegisteringWritesTheEnvironment)
{
    command.environment.page = 1;
    command.foreground.type = CRenderEnvironment_Foreground::kFog;
    CRenderEnvironmentHolder* holder = Open();
    CDialogDriver d(*holder);
    EXPECT_TRUE(d.IsVisible(8045)) << "the foreground page's fog panel";
    // This control belongs to the graduated background's panel, so the background page is hidden.
    EXPECT_FALSE(d.IsVisible(5505));
    EXPECT_EQ(d.Text(IDOK), "登録");
    EXPECT_FALSE(d.IsVisible(6092));
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "春");
        save.Click(IDOK);
    });
    d.Click(IDOK);
    // The path is the data folder, the catalogue, the kind, the group and then the typed name with
    // .mat.
    EXPECT_TRUE(fs::exists(m_root / "Catalog" / kCatalogEnvironment / "庭" / "春.mat"));
    EXPECT_EQ(command.m_strCatalogItem, "春");
    EXPECT_EQ(command.m_strCatalogGroup, "庭");
    EXPECT_EQ(command.m_pHolder, nullptr);
}

// The compact sheet with its pages reachable, and a command that also logs ApplyAll.
class CompactSheet : public CRenderEnvironmentSheet_Small {
public:
    using CRenderEnvironmentSheet_Small::m_background;
    using CRenderEnvironmentSheet_Small::m_foreground;
};
class ApplyAllLogging : public EnvironmentCommand {
public:
    int ApplyAll() override
    {
        // Logs and returns without calling the base, so a click on the preview button leaves
        // exactly this one entry.
        log.push_back("ApplyAll");
        return 1;
    }
};

TEST_F(EnvironmentHolderTest, CompactSheetSwitchesItsPreviewPagesAndClosesWithoutRegistering)
{
    ApplyAllLogging owner;
    owner.environment.page = 1;
    CRenderEnvironmentHolder* holder = Open(&owner);
    CompactSheet sheet;
    // The sheet is a local made after its owner, so it is destroyed first and its pointer stays
    // valid throughout.
    sheet.m_pOwner = &owner;
    ASSERT_TRUE(sheet.Create(holder->GetDlgItem(6002)));
    sheet.ShowWindow(SW_SHOW);
    CDialogDriver d(sheet);
    EXPECT_TRUE(sheet.m_foreground.IsWindowVisible()) << "the tab last used";
    EXPECT_FALSE(sheet.m_background.IsWindowVisible());
    EXPECT_EQ(d.Text(IDOK), "OK");
    EXPECT_TRUE(d.IsVisible(6023));

    ClickTabOf(sheet, 0, 6021);
    EXPECT_EQ(owner.environment.page, 0);
    EXPECT_TRUE(sheet.m_background.IsWindowVisible());
    EXPECT_FALSE(sheet.m_foreground.IsWindowVisible());

    // A page's preview renders what the owner has applied.
    owner.log.clear();
    CDialogDriver(sheet.m_background).Click(6026);
    EXPECT_EQ(owner.log, std::vector<std::string>{"ApplyAll"});

    // OK closes the holder as its own OK does, and nothing goes into the catalogue.
    owner.log.clear();
    d.Click(IDOK);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Apply", "HideGuides", "OnHolderClosed"}));
    // The group began empty, so an empty folder shows that neither an item nor a picture was
    // written.
    EXPECT_TRUE(fs::is_empty(m_root / "Catalog" / kCatalogEnvironment / "庭"));
}

}  // namespace
