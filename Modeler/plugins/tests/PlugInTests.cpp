// The plug-in manager against folders of stand-in libraries: what loads, what the merged menus hold,
// the feature query and the IGES records.
#include "Menu.h"
#include "plugins/PlugInManager.h"
#include "PlugInMenus.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The root comes from the macro TEST_PLUGIN_ROOT, which the build has to define as a string
// literal; Folder("est") gives that root followed by "/est".
std::string Folder(const char* name)
{
    return std::string(TEST_PLUGIN_ROOT) + "/" + name;
}

// Occurrences of the command id in the menu and its popups.
int CountCommand(HMENU menu, UINT id)
{
    // Popups are entered by recursion before any id is compared, so a popup entry is never counted
    // itself, only the commands below it. The total covers the whole tree, which lets a test tell
    // a command shown in two places from one shown once.
    const CMenu* wrapper = CMenu::FromHandle(menu);
    int count = 0;
    for (int i = 0; i < wrapper->GetMenuItemCount(); ++i) {
        if (const CMenu* popup = wrapper->GetSubMenu(i)) count += CountCommand(popup->GetSafeHmenu(), id);
        else if (wrapper->GetMenuItemID(i) == id) ++count;
    }
    return count;
}

// The 3D document's menu, merged by a manager that loaded the folder.
struct MergedMenu {
    CMenu menu;
    explicit MergedMenu(CPlugInManager& manager, const std::string& folder, int merges = 1)
    {
        // Loading has to come before merging, as the merge works from the libraries the manager
        // holds. A test declares its manager first, so the menu is destroyed before the manager.
        manager.LoadAll(folder.c_str());
        menu.LoadMenu(IDR_MODELTYPE);
        // With merges at 2 the same menu is merged again, which is how a test sees whether a
        // second merge repeats entries.
        for (int i = 0; i < merges; ++i) manager.MergeMenus(menu.GetSafeHmenu());
    }
    HMENU Handle() const { return menu.GetSafeHmenu(); }
};

// With no library loaded, none of these commands may be left in the merged menu.
const std::vector<UINT> kPlugInCommands = {30020, 30021, 30051, 30052, 30059, 30061,
                                           30063, 30064, 30081, 30082, 30083, 39003};

TEST(PlugInMenus, CaptionsFindThePopupsOfTheDocumentMenu)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MODELTYPE));
    // No manager takes part here: the captions are searched in the menu as the resource gives it.
    // A failure here therefore lies in the captions or the resource and not in merging.
    for (UINT caption : {kCaptionFile, kCaptionHelp, kCaptionStone, kCaptionRender, kCaptionTools, kCaptionWindow})
        EXPECT_GE(FindPopup(menu.GetSafeHmenu(), caption), 0) << caption;
    EXPECT_NE(FindPopupMenu(FindPopupMenu(menu.GetSafeHmenu(), kCaptionFile), kCaptionImageOutput), nullptr);
    const HMENU help = FindPopupMenu(menu.GetSafeHmenu(), kCaptionHelp);
    const int about = FindItem(help, 57664);
    ASSERT_GE(about, 0);
    CString caption;
    AfxLoadString(kCaptionImageHelp, caption);
    // kCaptionImageHelp serves here as the text of a plain item and not of a popup, so the
    // position is found by command id first and the text compared afterwards.
    EXPECT_EQ(MenuItemText(help, about), caption);
    EXPECT_EQ(FindPopup(menu.GetSafeHmenu(), 1), -1);   // no such string
}

TEST(PlugInMenus, AbsentLibrariesTakeTheirItemsOut)
{
    CPlugInManager manager;
    MergedMenu merged(manager, Folder("empty"));
    for (UINT id : kPlugInCommands) EXPECT_EQ(CountCommand(merged.Handle(), id), 0) << id;
    // Still there: the commands the program carries.
    for (UINT id : {30053u, 30055u, 30057u, 30058u, 30060u, 30066u, 57603u, 39004u})
        EXPECT_EQ(CountCommand(merged.Handle(), id), 1) << id;
    // The capture item went with the separator before it: the tools' item before the next separator
    // is the polygon count.
    const HMENU tools = FindPopupMenu(merged.Handle(), kCaptionTools);
    const int count = FindItem(tools, 39004);
    ASSERT_GE(count, 0);
    // Had the capture item been removed without its separator, two separators would stand side by
    // side at count + 1 and count + 2, and the second expectation would fail.
    EXPECT_TRUE(CMenu::FromHandle(tools)->GetMenuState(UINT(count + 1), MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_FALSE(CMenu::FromHandle(tools)->GetMenuState(UINT(count + 2), MF_BYPOSITION) & MF_SEPARATOR);
}

TEST(PlugInMenus, ShippedLibrariesKeepTheirItems)
{
    CPlugInManager manager;
    MergedMenu merged(manager, SHIPPED_PLUGINS);
    // These commands stay out even with the shipped folder, while those of the next loop must
    // appear exactly once; zero and one are both checked because a merge can fail either way.
    for (UINT id : {30051u, 30063u, 30064u, 30081u}) EXPECT_EQ(CountCommand(merged.Handle(), id), 0) << id;
    for (UINT id : {30052u, 30082u, 30083u, 30020u, 30021u, 39003u, 122u}) EXPECT_EQ(CountCommand(merged.Handle(), id), 1) << id;
    // The render-size library's outputs: in its own popup and appended to the file menu's image outputs.
    EXPECT_GE(FindPopup(merged.Handle(), kCaptionRenderSize), FindPopup(merged.Handle(), kCaptionTools) + 1);
    const HMENU output = FindPopupMenu(FindPopupMenu(merged.Handle(), kCaptionFile), kCaptionImageOutput);
    EXPECT_EQ(CountCommand(output, 30059), 1);
    EXPECT_EQ(CountCommand(output, 30061), 1);
    // The search runs over the whole menu: one hit is in the file menu's image outputs, the other
    // in the render-size popup. A third would mean an output was appended twice.
    EXPECT_EQ(CountCommand(merged.Handle(), 30059), 2);
}

TEST(PlugInMenus, EstimateMenuMergedTwiceAddsNoDuplicate)
{
    CPlugInManager manager;
    MergedMenu merged(manager, Folder("est"), 2);
    const int stone = FindPopup(merged.Handle(), kCaptionStone);
    EXPECT_EQ(FindPopup(merged.Handle(), kCaptionEstimate), stone + 1);
    const HMENU estimate = FindPopupMenu(merged.Handle(), kCaptionEstimate);
    // The library's popup holds 37304, 37305 and 37399. A second merge that appended them again
    // would make this 6.
    EXPECT_EQ(CMenu::FromHandle(estimate)->GetMenuItemCount(), 3);
    EXPECT_EQ(CountCommand(merged.Handle(), 37305), 2);   // the stone menu's own and the estimate popup's
    // The target holds a copy: the library's own menu is unchanged.
    EXPECT_EQ(CountCommand(estimate, 37304), 1);
}

TEST(PlugInMenus, AnItemLeftToTheCommandsNameShowsTheNameKnownWhenMerged)
{
    CPlugInManager manager;
    // MergedMenu cannot be used here, because it merges in its constructor directly after loading
    // and leaves no moment to register the name in between.
    manager.LoadAll(Folder("est").c_str());
    // The program loads its resource library after the plug-ins.
    const AfxStringTableRegistration names("KORVEN", {{37399, "見積書\n見積書を作成します。"}});
    CMenu menu;
    menu.LoadMenu(IDR_MODELTYPE);
    manager.MergeMenus(menu.GetSafeHmenu());
    const HMENU estimate = FindPopupMenu(menu.GetSafeHmenu(), kCaptionEstimate);
    ASSERT_NE(estimate, nullptr);
    // Only the part of the string before the line break becomes the item's text. The item 37304
    // below brings its own text and keeps it.
    EXPECT_EQ(MenuItemText(estimate, FindItem(estimate, 37399)), CString("見積書"));
    EXPECT_EQ(MenuItemText(estimate, FindItem(estimate, 37304)), CString("部材表"));
}

TEST(PlugInMenus, RenderLibraryThatFailsToStartRemovesTheRenderItems)
{
    CPlugInManager manager;
    MergedMenu merged(manager, Folder("renderoff"));
    // The library's QpRENDER_Initialize returns 0. It still counts as loaded but offers no menu,
    // and the merge then takes its items out as if the library were absent.
    EXPECT_TRUE(manager.GetRender()->IsLoaded());
    EXPECT_EQ(manager.GetRender()->GetMenu(), nullptr);
    for (UINT id : {30020u, 30021u, 30059u, 30061u}) EXPECT_EQ(CountCommand(merged.Handle(), id), 0) << id;
    EXPECT_EQ(FindPopup(merged.Handle(), kCaptionRenderSize), -1);
    // Feature 1 is answered with 1 for an empty folder too, so this answer says nothing about
    // whether the render library started.
    EXPECT_EQ(manager.IsAvailable(1), 1);
}

TEST(PlugInManager, FeatureQueryWithoutLibraries)
{
    CPlugInManager manager;
    manager.LoadAll(Folder("empty").c_str());
    // Each pair is a feature number and the answer expected when no library was found; some
    // features are available without any plug-in.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {2, 0},  {3, 0},  {4, 1},  {5, 1},  {6, 0},
                                         {7, 0},  {10, 1}, {11, 1}, {13, 0}, {19, 0}, {20, 1}, {24, 1},
                                         {25, 0}, {-1, 0}};
    for (const auto& [feature, expected] : cases) EXPECT_EQ(manager.IsAvailable(feature), expected) << feature;
    EXPECT_EQ(manager.GetLoadedXVL(), nullptr);
    EXPECT_EQ(manager.CanLoad("QpDXF.DLL"), 0);
}

TEST(PlugInManager, ConsoleFoundWithoutRegardToCaseLogsTextsAndMergesItsMenu)
{
    // The variable is global and may hold a value from an earlier test in the same process.
    // Clearing it proves that the 0xC123 seen below was delivered by this load.
    g_nConsoleExecMessage = 0;
    CPlugInManager manager;
    MergedMenu merged(manager, Folder("console"));
    ASSERT_EQ(manager.IsAvailable(0), 1);
    EXPECT_EQ(g_nConsoleExecMessage, 0xC123u);
    EXPECT_EQ(manager.CanLoad("QPCONSOLE.DLL"), 1);
    manager.AddConsoleHistory("#M{MID[1]} $selrmdl;");
    using History = const char* (*)();
    // Test_History has no method in the wrapper, so it is fetched by name. The cast must match the
    // exported signature exactly, since nothing checks it.
    const auto history = reinterpret_cast<History>(manager.GetConsole()->GetEntry("Test_History"));
    ASSERT_NE(history, nullptr);
    EXPECT_STREQ(history(), "#M{MID[1]} $selrmdl;\n");
    // The console popup sits directly before the window popup. If both were missing, the searches
    // would give -1 twice and the comparison of 0 with -1 would still fail.
    EXPECT_EQ(FindPopup(merged.Handle(), kCaptionConsole) + 1, FindPopup(merged.Handle(), kCaptionWindow));
    EXPECT_EQ(CountCommand(merged.Handle(), 122), 1);
    // The kind sets how many parts of the version are given: kind 0 gives two, 1 three and 2 all
    // four.
    const std::pair<int, const char*> versions[] = {{2, "2.3.4.5"}, {1, "2.3.4"}, {0, "2.3"}};
    for (const auto& [kind, text] : versions) EXPECT_EQ(manager.GetConsole()->GetVersionText(kind), text) << kind;
    // The history pointer leads into the library's code and must not be called after this.
    manager.UnloadAll();
    EXPECT_EQ(manager.IsAvailable(0), 0);
    EXPECT_EQ(manager.GetConsole()->GetVersionText(2), "2.3.4.5");   // the record read stays
}

TEST(PlugInManager, IgesRecordsFallBackToTheDefaults)
{
    CPlugInManager absent;
    absent.LoadAll(Folder("empty").c_str());
    IgesReadParams read;
    // Size 0 and option1 9 are wrong on purpose, so the expectations below hold only if GetParams
    // really overwrites both records.
    read.size = 0;
    IgesWriteParams write;
    write.option1 = 9;
    absent.GetIGES()->GetParams(&read, &write);
    EXPECT_EQ(read.size, 112);
    EXPECT_EQ(read.options[3], 1);
    EXPECT_EQ(read.eleventh, 0);
    EXPECT_DOUBLE_EQ(read.tolerance3, 0.001);
    EXPECT_DOUBLE_EQ(read.bracketValue, 5.0);
    EXPECT_EQ(write.option1, 1);
    EXPECT_EQ(write.flat3, 4);
    EXPECT_EQ(absent.GetIGES()->Is3D(), 1);
    EXPECT_EQ(absent.GetIGES()->GetPathName(), nullptr);

    CPlugInManager sized;
    sized.LoadAll(Folder("igessized").c_str());
    sized.GetIGES()->GetParams(&read, &write);
    // The library answers with 60 as the size and 7 behind it. As 60 is not 112, the whole read
    // record is replaced by the defaults, while the write record is judged separately and kept.
    EXPECT_EQ(read.size, 112);           // a record of another size is not trusted
    EXPECT_EQ(read.options[0], 1);
    EXPECT_EQ(write.short3D, 1);         // the write record the library gave
    // No expectation follows: the call only has to get through with a null read record.
    sized.GetIGES()->GetParams(nullptr, &write);
}

}  // namespace
