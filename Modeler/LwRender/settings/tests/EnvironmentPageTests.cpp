// The environment pages inside a sheet: the type combo with its panels, a type that has no entry, the
// current type chosen again, reset, and registering the part in the catalogue (the image background's
// own copy of its picture, a copy that fails, the part stored again under its own name).
#include "DialogResponder.h"
#include "LwRender/settings/EnvironmentPages.h"
#include "SettingsFixture.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "Resources.h"
#include "commands/StoneCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test makes a page inside a counting host, with a command whose log shows what the page
// applied and a recorder that catches its messages. The catalogue is a fresh folder holding one
// background group.
class EnvironmentPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_root = FreshTestFolder("environment-page");
        fs::create_directories(m_root / "Catalog" / kCatalogBackground / "空");
        m_previousData = g_strDataFolder;
        g_strDataFolder = m_root.string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        fs::remove_all(m_root);
    }

    // Makes the page inside a sheet's tab control (6000) and runs the answer on it.
    void Run(CRenderEnvironmentPage& page, const std::function<void(CDialogDriver&, CountingHost&)>& answer)
    {
        // The host counts the repaints the page asks for, and the answer receives it as its second
        // argument.
        RunInHost(responder, command, page, 6000, answer);
    }

    // Registers the page's part under the name in the group "空".
    void Register(CDialogDriver& d, const char* name)
    {
        // The name is captured by value and the rest by reference. The lambda runs during the
        // click below, while everything it refers to still exists.
        responder.Then(1408, [&, name](CDialogDriver& save) {
            save.Type(6038, name);
            save.Click(IDOK);
        });
        d.Click(6093);
    }

    // Whether the panel that holds the control shows.
    static bool Visible(CWnd& page, int control)
    {
        // The controls sit in panels nested inside the page. GetDescendantWindow searches through
        // those levels, where GetDlgItem would see direct children alone.
        CWnd* found = page.GetDescendantWindow(control);
        // A control that does not exist counts as hidden. IsWindowVisible also looks at the
        // parents, so a control in a hidden panel reports false although its own style says
        // visible.
        return found && found->IsWindowVisible();
    }

    fs::path m_root;
    CString m_previousData;
    EnvironmentCommand command;
    CDialogResponder responder;
    CMessageRecorder messages;
};

TEST_F(EnvironmentPageTest, TheTypeChoosesThePanelAndTheCurrentTypeAgainOnlyRepaints)
{
    command.background.type = CRenderEnvironment_Background::kPlain;
    CRenderEnvironmentPage_Background page;
    Run(page, [&](CDialogDriver& d, CountingHost& sheet) {
        EXPECT_EQ(d.Text(6003), "単一色");
        EXPECT_TRUE(Visible(page, 5501));
        EXPECT_FALSE(Visible(page, 5505));
        // Drops what the page applied while opening, so the empty log below speaks for the choice
        // alone.
        command.log.clear();
        // Entry 1 is the plain type already set: one repaint is asked for and nothing is applied.
        d.Choose(6003, 1);
        EXPECT_TRUE(command.log.empty());
        EXPECT_EQ(sheet.repaints, 1);
        // Entry 2 is a real change: it stores the type, applies the background once and swaps the
        // panels.
        d.Choose(6003, 2);
        EXPECT_EQ(command.background.type, CRenderEnvironment_Background::kGraduated);
        EXPECT_EQ(command.log, std::vector<std::string>{"ApplyBackground"});
        EXPECT_TRUE(Visible(page, 5505));
        EXPECT_FALSE(Visible(page, 5501));
        // The reset button sets the type to none, and the panel of the graduated type goes with
        // it.
        d.Click(8027);
        EXPECT_EQ(command.background.type, CRenderEnvironment_Background::kNone);
        EXPECT_FALSE(Visible(page, 5505));
    });
}

TEST_F(EnvironmentPageTest, TypesWithoutAnEntryKeepTheirType)
{
    command.foreground.type = CRenderEnvironment_Foreground::kFogLight;
    CRenderEnvironmentPage_Foreground foreground;
    Run(foreground, [&](CDialogDriver& d, CountingHost&) {
        EXPECT_EQ(d.Text(6003), "");
        // A load from the command into the controls. The list stays without a text, yet the panel
        // follows the stored type.
        foreground.Exchange(FALSE);
        EXPECT_TRUE(Visible(foreground, 8044)) << "the fog light shows its panel";
    });
    command.background.type = CRenderEnvironment_Background::kTwoPlanes;
    CRenderEnvironmentPage_Background background;
    Run(background, [&](CDialogDriver&, CountingHost&) {
        // One control from each of four background panels; none may show for a type that has no
        // panel.
        for (int control : {5501, 5505, 5574, 5309}) EXPECT_FALSE(Visible(background, control)) << control;
        // A save with nothing chosen in the list must not write a type over the stored one.
        background.Exchange(TRUE);
        EXPECT_EQ(command.background.type, CRenderEnvironment_Background::kTwoPlanes);
    });
}

TEST_F(EnvironmentPageTest, AnImageBackgroundRegistersWithItsOwnCopyOfThePicture)
{
    const fs::path group = m_root / "Catalog" / kCatalogBackground / "空";
    // Each file contains its own name, so a copy can later be traced to its source by its content.
    for (const char* picture : {"x.JPG", "y.png", "z.TIFF", "w.jpeg", "v.gif"})
        std::ofstream((m_root / picture).string()) << picture;
    struct Case {
        const char* picture;
        const char* name;
        const char* copy;   // null: nothing is written
        std::vector<CString> told;
    };
    // The copy takes the item's name and a settled extension: x.JPG gives .jpg, w.jpeg also .jpg,
    // z.TIFF gives .tif, and v.gif is stored under .bmp. The last picture does not exist, so its
    // copy fails with ENOENT.
    const Case cases[] = {
        {"x.JPG", "晴れ", "晴れ.jpg", {}},
        {"y.png", "夕焼け", "夕焼け.png", {}},
        {"z.TIFF", "朝焼け", "朝焼け.tif", {}},
        {"w.jpeg", "薄曇り", "薄曇り.jpg", {}},
        {"v.gif", "霧", "霧.bmp", {}},
        {"missing.bmp", "曇り", nullptr,
         {FormatString("CopyFile error! : %s %s %d!\n", (m_root / "missing.bmp").c_str(), (group / "曇り.bmp/jpg").c_str(), ENOENT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        command.background.type = CRenderEnvironment_Background::kImage;
        command.background.image.SetFullPath((m_root / c.picture).string().c_str());
        CRenderEnvironmentPage_Background page;
        Run(page, [&](CDialogDriver& d, CountingHost&) { Register(d, c.name); });
        EXPECT_EQ(messages.Texts(), c.told);
        // The item and its picture go together: when the copy fails, no .mat is left behind
        // either.
        EXPECT_EQ(fs::exists(group / (std::string(c.name) + ".mat")), c.copy != nullptr);
        if (c.copy) EXPECT_TRUE(fs::exists(group / c.copy));
    }
    // The item taken again and stored under its own name and group: its picture stays as it is.
    messages.Clear();
    // Source and target are now the same file. Copying it onto itself could empty it, which the
    // content check at the end would show.
    command.background.image.SetFullPath((group / "晴れ.jpg").string().c_str());
    command.background.name = "晴れ";
    command.background.secondText = "空";
    CRenderEnvironmentPage_Background page;
    Run(page, [&](CDialogDriver& d, CountingHost&) { Register(d, "晴れ"); });
    // With the item's own name and group no question about overwriting is asked, and no failed
    // copy is told.
    EXPECT_TRUE(messages.Texts().empty());
    std::ifstream copied((group / "晴れ.jpg").string());
    std::string content;
    std::getline(copied, content);
    // The text written into x.JPG at the start is still there, so the picture survived being
    // stored again.
    EXPECT_EQ(content, "x.JPG");
}

}  // namespace
