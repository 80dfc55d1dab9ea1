// The resource library: what each id holds and that the pieces fit together (menu commands have
// their texts, accelerators name menu commands, cursors and bitmaps decode, start-up texts are
// harmless on a fresh kernel, the kit's error texts are Formcore's).
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "Gdi.h"
#include "KitModel.h"
#include "Menu.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The command ids of a menu and its popups.
void CollectCommands(CMenu* menu, std::set<UINT>& ids)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        const UINT id = menu->GetMenuItemID(i);
        if (id == UINT(-1)) CollectCommands(menu->GetSubMenu(i), ids);
        else if (id != 0) ids.insert(id);
    }
}

TEST(KorvenResources, EveryMenuCommandHasItsNameAndTooltip)
{
    for (UINT menuId : {IDR_MAINFRAME, IDR_MODELTYPE, IDR_POPUP_TOOLBAR}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(menuId)) << menuId;
        std::set<UINT> ids;
        CollectCommands(&menu, ids);
        EXPECT_FALSE(ids.empty()) << menuId;
        for (UINT id : ids) {
            // The name, the tool tip and, for most, the description the status bar shows: none empty.
            CString text;
            ASSERT_TRUE(AfxLoadString(id, text)) << id;
            std::vector<std::string> lines;
            for (std::size_t start = 0;;) {
                const std::size_t br = text.find('\n', start);
                lines.push_back(text.substr(start, br == CString::npos ? CString::npos : br - start));
                if (br == CString::npos) break;
                start = br + 1;
            }
            EXPECT_TRUE(lines.size() == 2 || lines.size() == 3) << id;
            for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << id;
            CString caption;
            menu.GetMenuString(id, caption, MF_BYCOMMAND);
            EXPECT_FALSE(caption.empty()) << menuId << " " << id;
        }
    }
    CMenu bars;
    ASSERT_TRUE(bars.LoadMenu(IDR_POPUP_BARS));
    EXPECT_NE(bars.GetSubMenu(0), nullptr);
}

TEST(KorvenResources, EveryIdHasOneResourceOfItsKind)
{
    EXPECT_EQ(AfxResourceIdsRegisteredTwice(kProgramResourceSet), std::vector<UINT>{});
}

TEST(KorvenResources, AcceleratorsNameCommandsOfTheirMenu)
{
    for (UINT id : {IDR_MAINFRAME, IDR_MODELTYPE}) {
        const AfxAcceleratorResource* keys = AfxFindAcceleratorResource(id);
        ASSERT_NE(keys, nullptr) << id;
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(id));
        std::set<UINT> ids;
        CollectCommands(&menu, ids);
        for (const AfxAccelerator& key : keys->entries) EXPECT_TRUE(ids.count(key.cmd)) << id << " " << key.cmd;
    }
}

TEST(KorvenResources, CursorsAreSquareWithTheirHotSpotInside)
{
    for (UINT id : {20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 30u}) {
        const AfxCursorResource* cursor = AfxFindCursorResource(id);
        ASSERT_NE(cursor, nullptr) << id;
        ASSERT_EQ(cursor->rows.size(), 32u) << id;
        for (const char* row : cursor->rows) {
            EXPECT_EQ(std::strlen(row), 32u) << id;
            EXPECT_EQ(std::strspn(row, "#o "), 32u) << id;
        }
        EXPECT_TRUE(cursor->hotX >= 0 && cursor->hotX < 32 && cursor->hotY >= 0 && cursor->hotY < 32) << id;
    }
}

TEST(KorvenResources, TheStartUpPictureDecodes)
{
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_SPLASH));
    BITMAP info;
    ASSERT_TRUE(picture.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 480);
    EXPECT_EQ(info.bmHeight, 320);
}

TEST(KorvenResources, TemplateStringsNameTheDocumentExtension)
{
    CString strings;
    ASSERT_TRUE(AfxLoadString(IDR_MODELTYPE, strings));
    EXPECT_NE(strings.find("\n.wjl\n"), CString::npos);
    CString title;
    ASSERT_TRUE(AfxLoadString(IDR_MAINFRAME, title));
    EXPECT_EQ(title, "Kiravel");
}

// The reference panels share their position and destination radios: a radio names what its position has the
// user pick (a guide line for the fourth axis, a face, an edge or three points for the last planes) or where the
// copies go, in every panel alike; the frame-plane prompts name the planes in the order of the first positions.
TEST(KorvenResources, ReferenceRadiosNameWhatTheyChoose)
{
    const struct {
        const char* family;
        std::vector<UINT> panels;
        std::vector<std::pair<UINT, std::string>> radios;
    } families[] = {
        {"planes", {1024, 1371},
         {{5207, "XY平面"}, {5208, "YZ平面"}, {5209, "ZX平面"}, {5210, "面"}, {5211, "稜線"}, {5212, "3点"}}},
        {"rotation axes", {1025, 1372}, {{5213, "X軸"}, {5214, "Y軸"}, {5215, "Z軸"}, {5217, "補助線"}, {5218, "2点"}}},
        {"revolution axes", {1026, 1354, 1370},
         {{5069, "X軸"}, {5070, "Y軸"}, {5071, "Z軸"}, {5217, "補助線"}, {5218, "2点"}}},
        {"destinations of copies", {1370, 1371, 1372}, {{4401, "現在のボディ"}, {4402, "元のグループ"}}},
    };
    for (const auto& family : families)
        for (UINT panel : family.panels) {
            const AfxDialogTemplate* dialog = AfxFindDialogTemplate(panel);
            ASSERT_NE(dialog, nullptr) << panel;
            for (const auto& [id, label] : family.radios) {
                const auto control = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                                  [id](const AfxDialogControl& c) { return c.id == id; });
                ASSERT_NE(control, dialog->controls.end()) << family.family << " " << panel << " " << id;
                EXPECT_EQ(std::string(control->text), label) << family.family << " " << panel << " " << id;
            }
        }
    const char* planes[] = {"（XY 平面）", "（YZ 平面）", "（ZX 平面）"};
    for (UINT position = 0; position < 3; ++position) {
        CString prompt;
        ASSERT_TRUE(AfxLoadString(20773 + position, prompt));
        EXPECT_NE(prompt.find(planes[position]), CString::npos) << prompt;
    }
}

// The program's commands report kit errors by the ids of Formcore's table: the resource library gives none of
// those a text of its own (the few ids Formcore lacks are the program's).
TEST(KorvenResources, KitErrorIdsShowFormcoresTexts)
{
    std::set<UINT> ids;
    for (int number = 2000; number < 4096; ++number)
        if (const KitErrorReport report = KitErrorReportFor(number); report.messageId) ids.insert(report.messageId);
    ASSERT_GT(ids.size(), 100u);
    for (UINT id : ids) {
        CString loaded, formcores;
        AfxLoadString(id, loaded);
        const AfxResourceSetScope formcore(kFormcoreResourceSet);
        if (AfxLoadString(id, formcores)) {
            EXPECT_EQ(loaded, formcores) << id;
        }
    }
}

// The thirty texts the program sends, each on a kernel just started.
TEST(KorvenResources, StartUpTextsLeaveAFreshKernelAsItWas)
{
    std::vector<UINT> sent;
    for (UINT id = 20450; id <= 20471; ++id) sent.push_back(id);
    for (UINT id : {20473u, 20474u, 20475u, 20481u, 20482u, 20483u, 20484u, 20485u}) sent.push_back(id);
    ASSERT_EQ(sent.size(), 30u);
    for (UINT id : sent) {
        CString text;
        ASSERT_TRUE(AfxLoadString(id, text)) << id;
        CFormcore formcore;
        ASSERT_EQ(formcore.Initialize(), 1);
        const int model = rbMCurrent();
        const int bodies = rbMBodyNumber(model);
        const int frames = rbMFrameNumber(model);
        const ioCiStat* status = formcore.ioInputObject(text.c_str());
        ASSERT_NE(status, nullptr) << id;
        EXPECT_TRUE(status->status == 0 || status->status == 1) << id;
        EXPECT_EQ(rbMCurrent(), model) << id;
        EXPECT_EQ(rbMBodyNumber(model), bodies) << id;
        EXPECT_EQ(rbMFrameNumber(model), frames) << id;
        formcore.Terminate();
    }
    for (UINT id : {20472u, 20476u, 20477u, 20478u, 20479u, 20480u}) {
        CString text;
        EXPECT_FALSE(AfxLoadString(id, text)) << id;
    }
}

}  // namespace
