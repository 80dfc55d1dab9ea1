// The names a person finds the commands by: every command of the command table, the menus, the
// context menus and the toolbars' definition rows has a name that is also a whole history label and a
// tool tip, and the 3D document's menu holds each command of the table once.
#include "AppFixture.h"
#include "framework/CommandTable.h"
#include "shell/MainFrame.h"
#include "Menu.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "shell/ToolbarManager2D.h"
#include "shell/ToolbarManager3D.h"
#include "ToolbarManagerIp.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The command ids of a toolbar set's definition rows.
template <class Set>
class RowsOf : public Set {
public:
    std::set<UINT> Commands()
    {
        std::set<UINT> ids;
        for (int row = 0; row < this->m_rows.GetCount(); ++row) {
            const tagToolbarData& data = this->m_rows.Row(row);
            for (int i = 0; i < data.nButtons; ++i)
                if (!(data.pButtons[i].fsStyle & TBSTYLE_SEP)) ids.insert(UINT(data.pButtons[i].idCommand));
        }
        return ids;
    }
};

// How often each command id stands in a menu and its popups.
void CountCommands(CMenu* menu, std::map<UINT, int>& counts)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        const UINT id = menu->GetMenuItemID(i);
        if (id == UINT(-1)) CountCommands(menu->GetSubMenu(i), counts);
        else if (id != 0) ++counts[id];
    }
}

std::set<UINT> TableCommands()
{
    std::set<UINT> ids;
    for (int row = 1; row < GetCommandTableSize(); ++row) ids.insert(UINT(GetCommandInfoAt(row).nID));
    return ids;
}

// The 2D drawing commands and the colour perspective's picture tools have rows only for their button
// images; the 2D document's and the colour perspective's menus hold them.
bool IsDrawingCommand(UINT id)
{
    return (id >= 37501 && id <= 37660) || (id >= 37021 && id <= 37041);
}

// The ids of the set whose string lacks a name or a tool tip, or, for commands that label their history
// steps, whose name would not stand whole as a label (a blank or a ";" ends it), listed for the message.
std::string Unnamed(const std::set<UINT>& ids, bool labels)
{
    std::ostringstream unnamed;
    for (UINT id : ids) {
        CString text;
        AfxLoadString(id, text);
        const std::size_t br = text.find('\n');
        const bool named = br != CString::npos && br > 0 && br + 1 < text.size() && text[br + 1] != '\n';
        const bool oneLabel = text.substr(0, br).find_first_of(" \t;") == CString::npos;
        if (!named || (labels && !oneLabel)) unnamed << id << " ";
    }
    return unnamed.str();
}

using CommandNames = AppFixture;

TEST_F(CommandNames, EveryCommandATableMenuOrToolbarHoldsHasANameAndATooltip)
{
    ASSERT_TRUE(Start());
    std::map<std::string, std::set<UINT>> sources;
    sources["command table"] = TableCommands();
    for (UINT menuId : {IDR_MAINFRAME, IDR_MODELTYPE}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(menuId));
        std::map<UINT, int> counts;
        CountCommands(&menu, counts);
        for (const auto& [id, count] : counts) sources["menu " + std::to_string(menuId)].insert(id);
    }
    for (int row = 0; row < kContextMenuRowCount; ++row) {
        const int* entries = nullptr;
        ASSERT_TRUE(GetContextMenuTable(row, &entries));
        for (int i = 0; i < kContextMenuRowLength; ++i)
            if (entries[i] > 2 && (i == 0 || entries[i - 1] != 1)) sources["context menus"].insert(UINT(entries[i]));
    }
    sources["3D toolbars"] = RowsOf<CToolbarManager3D>().Commands();
    sources["2D toolbars"] = RowsOf<CToolbarManager2D>().Commands();
    sources["in-place toolbar"] = RowsOf<CToolbarManagerIp>().Commands();
    CMainFrame* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    for (int tab = 0; tab < CTabToolBarSet::kToolBarCount; ++tab) {
        CBCGToolBar* toolBar = frame->m_wndTabToolBar.GetTabToolBar(tab);
        ASSERT_NE(toolBar, nullptr) << tab;
        for (int i = 0; i < toolBar->GetCount(); ++i)
            if (!toolBar->GetButton(i)->IsSeparator()) sources["tab toolbar"].insert(toolBar->GetButton(i)->m_nID);
    }
    for (const auto& [source, ids] : sources) {
        EXPECT_FALSE(ids.empty()) << source;
        EXPECT_EQ(Unnamed(ids, source == "command table"), "") << source;
    }
}

TEST(CommandMenu, EachImageOutputCommandsTipNamesTheFilesItWrites)
{
    const struct {
        UINT id;
        std::vector<const char*> formats;
    } cases[] = {{30058, {"BMP"}},  {30059, {"TIFF"}}, {30060, {"JPEG"}},
                 {30066, {"PNG"}},  {30068, {"BMP", "PNG"}}};
    for (const auto& c : cases) {
        CString text;
        AfxLoadString(c.id, text);
        const CString tip = text.substr(text.find('\n') + 1);
        for (const char* format : c.formats) EXPECT_NE(tip.find(format), CString::npos) << c.id << ": " << tip;
        EXPECT_NE(tip.find("保存"), CString::npos) << c.id << ": " << tip;
    }
}

TEST(CommandMenu, TheDecalCommandsTipsSayWhetherTheyPlaceOrRemove)
{
    const struct {
        UINT id;
        const char* action;
    } cases[] = {{37002, "配置"}, {37008, "取り除"}};
    for (const auto& c : cases) {
        CString text;
        AfxLoadString(c.id, text);
        const std::size_t br = text.find('\n');
        EXPECT_NE(text.substr(0, br).find("デカール"), CString::npos) << c.id << ": " << text;
        EXPECT_NE(text.substr(br + 1).find(c.action), CString::npos) << c.id << ": " << text;
    }
}

TEST(CommandMenu, The3DDocumentsMenuHoldsEveryCommandOfTheTableOnce)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MODELTYPE));
    std::map<UINT, int> counts;
    CountCommands(&menu, counts);
    // The TIFF image and the object movie come with the render-size library's menu.
    const std::set<UINT> fromPlugIns = {30059, 30061};
    for (UINT id : TableCommands())
        if (!IsDrawingCommand(id)) EXPECT_EQ(counts[id], fromPlugIns.count(id) ? 0 : 1) << id;
    for (const auto& [id, count] : counts) EXPECT_LE(count, 1) << id;
}

}  // namespace
