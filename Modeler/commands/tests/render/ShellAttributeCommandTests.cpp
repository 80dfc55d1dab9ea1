// The material lists of the stones on a document with stones: the rows each list shows, the
// thumbnails it makes (one render per distinct material), its right clicks and column clicks, the
// catalogue's choice on the selected rows, and the texts the commands send after OK.
#include "CommandFixture.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "KitCore.h"
#include "ImageBitmap.h"
#include "renderdata/ItemFile.h"
#include "KitModel.h"
#include "MaterialCatalogueFixture.h"
#include "LwRender/settings/MaterialListDialogs.h"
#include "shell/ModelerDoc.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "ShellAttributeCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Shared by the recording commands of a test and emptied in SetUp. Commands run directly on the
// document, as the helpers below do, are not recorded here.
std::vector<std::string> g_sent;

// Binds the recorder to the shared list, so that any command class can be built without arguments
// and still report what it sends.
template <class Base>
class Recording : public TextRecording<Base> {
public:
    Recording() : TextRecording<Base>(g_sent) {}
};

class ShellAttributeCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the data folder is placed under its m_root. The old global
        // folder is saved here and put back in TearDown.
        CommandFixture::SetUp();
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        WriteCatalogueMaterial(m_root / "data", "青御影石", CColor(0.2f, 0.2f, 0.7f, 1.0f));
        g_sent.clear();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    CRenderMaterialPropertyList& Materials() { return m_document->GetDisplayList()->GetRenderMaterials().Document(); }

    // A material of the plain colour entered in the document's list, not from the catalogue.
    int Material(const char* name, float red, float green, float blue)
    {
        // Returns the index given by the list. The tests put that number in "#m{...}" texts and
        // compare it with the attribute read back from a shell.
        CRenderMaterialProperty material(&Materials());
        CRenderMaterialPropertyColor colour;
        colour.colour = CColor(red, green, blue, 1.0f);
        material.ChangeColorProperty(colour);
        material.name = name;
        return Materials().Add(material);
    }

    // Tries loop numbers 1 to 99 on the body and returns the first that exists, or 0 if none does.
    int FirstLoop(int body) const
    {
        for (int loop = 1; loop < 100; ++loop)
            if (m_document->GetDisplayList()->FindElement(ELEM_LOOP, body, loop)) return loop;
        return 0;
    }

    // A stone whose shell carries the material (none for -1).
    int Stone(double x, int material)
    {
        const int body = AddStone(x);
        // Index 0 counts as a material; only a negative one leaves the shell bare. For body 3,
        // loop 1 and material 2 the text is "#L{LID[3,1]} $L2S1 #m{2} $SetMat2;".
        if (body > 0 && material >= 0)
            EXPECT_TRUE(m_document->ExecuteCommand(
                FormatString("#L{LID[%d,%d]} $L2S1 #m{%d} $SetMat2;", body, FirstLoop(body), material), 1, 0));
        return body;
    }

    // A result other than 4 from the attribute read means no material, which keeps a bare shell
    // apart from one carrying index 0.
    std::optional<int> ShellMaterial(int body) const
    {
        int value = 0;
        if (atGet(body, FirstLoop(body), ELEM_LOOP, "MAT", 4, &value) != 4) return std::nullopt;
        return value;
    }

    // Selects the rows of the list.
    static void Select(CDialogDriver& d, std::initializer_list<int> rows)
    {
        // Adds to the selection: rows selected earlier stay selected, since nothing is cleared
        // first.
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601));
        for (int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static CListCtrl& ListOf(CDialogDriver& d) { return *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601)); }

    // The catalogue's first item chosen.
    void ChooseTheCatalogueItem()
    {
        // Only queues the answer, so it must be called before the click that opens the catalogue.
        // The first item is the material written in SetUp.
        responder.Then(1406, [](CDialogDriver& catalogue) {
            auto& items = *static_cast<CListCtrl*>(catalogue.Dialog().GetDlgItem(6089));
            items.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            catalogue.Click(IDOK);
        });
    }

    CString m_previousData;
    CDialogResponder responder;
};

TEST_F(ShellAttributeCommandTest, TheListShowsEachShellOrGroupWithItsMaterialAndRendersEachMaterialOnce)
{
    const int red = Material("赤", 0.8f, 0.1f, 0.1f), grey = Material("灰", 0.5f, 0.5f, 0.5f);
    // Five stones, two materials and one bare shell: five rows, but only two renders to expect.
    const std::vector<int> stones = {Stone(0, red), Stone(800, grey), Stone(1600, red), Stone(2400, -1), Stone(3200, grey)};
    Recording<CShellAttributeCommand> command;
    command.m_nShellMode = 1;
    responder.Then(1609, [&](CDialogDriver& d) {
        auto& dialog = static_cast<CDlgMaterialAssign&>(d.Dialog());
        CListCtrl& list = ListOf(d);
        ASSERT_EQ(list.GetItemCount(), 5);
        EXPECT_EQ(list.GetColumnCount(), 4);
        EXPECT_LT(dialog.RenderedThumbnails(), 2) << "the dialog shows before the renders, one an event";
        // Four events are more than the two renders need, so a render for each row would show up
        // as a higher count.
        for (int i = 0; i < 4; ++i) AfxPumpMessage();
        EXPECT_EQ(dialog.RenderedThumbnails(), 2) << "one render per distinct material";
        // Each row of a material holds that material's render, made as the same thumbnails would make it.
        CMaterialThumbnails reference(&command);
        for (const auto& row : dialog.m_shellRows) {
            if (row->name == "未設定") continue;
            SCOPED_TRACE(row->name.c_str());
            const std::shared_ptr<CImageBitmap> expected = reference.Of(row->material.get());
            // Runs the queued renders to the end before the bitmap is compared; until then it may
            // not hold the finished picture.
            while (reference.RenderNext()) {
            }
            // Without this check, two thumbnails that were never rendered would compare equal and
            // pass.
            EXPECT_NE(expected->DibBits(), DefaultMaterialThumbnail().DibBits());
            EXPECT_EQ(row->thumbnail->DibBits(), expected->DibBits());
        }
        // The last stone is listed first.
        EXPECT_EQ(list.GetItemText(0, 3), "灰");
        // Rows run from the last stone to the first, so row 1 is the fourth stone, the bare one.
        EXPECT_EQ(list.GetItemText(1, 3), "未設定");
        const CImageBitmap none = DefaultMaterialThumbnail();
        EXPECT_FALSE(none.IsEmpty());
        for (const auto& row : dialog.m_shellRows)
            if (row->name == "未設定") EXPECT_EQ(row->thumbnail->DibBits(), none.DibBits());

        // Groups: one row a body, three columns; the mode switch keeps the rows.
        d.Click(4401);
        EXPECT_EQ(list.GetColumnCount(), 3);
        EXPECT_EQ(list.GetItemCount(), 5);
        d.Click(4402);

        // Right clicks step the thumbnail size; column clicks sort descending, then ascending.
        std::vector<int> sizes;
        for (int click = 0; click < 4; ++click) {
            // The notification is sent straight to the dialog. SendMessage returns only after it
            // is handled, so a header on the stack is enough.
            NMHDR header{list.m_hWnd, 4601, NM_RCLICK};
            d.Dialog().SendMessage(WM_NOTIFY, 4601, LPARAM(&header));
            sizes.push_back(dialog.m_nThumbnailSize);
        }
        // After the largest size the step wraps round to the smallest: 128 is followed by 32, and
        // the fourth click gives 64.
        EXPECT_EQ(sizes, (std::vector<int>{96, 128, 32, 64}));
        NMLISTVIEW click{};
        click.hdr = {list.m_hWnd, 4601, LVN_COLUMNCLICK};
        // A column header click belongs to no row, which the list control reports as -1.
        click.iItem = -1;
        click.iSubItem = 3;
        d.Dialog().SendMessage(WM_NOTIFY, 4601, LPARAM(&click));
        // The names' order: 未設定 before 灰 before 赤.
        EXPECT_EQ(list.GetItemText(0, 3), "赤") << "descending";
        // Descending, the five rows read 赤, 赤, 灰, 灰, 未設定, so the bare shell comes last; the second
        // click on the same column turns this round.
        EXPECT_EQ(list.GetItemText(4, 3), "未設定");
        d.Dialog().SendMessage(WM_NOTIFY, 4601, LPARAM(&click));
        EXPECT_EQ(list.GetItemText(0, 3), "未設定") << "ascending";
        d.Click(IDCANCEL);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // Shows that the dialog really opened. The checks inside the queued answer would otherwise be
    // skipped without a failure.
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(g_sent.empty());
    (void)stones;
}

TEST_F(ShellAttributeCommandTest, TheChosenMaterialGoesOntoTheSelectedShellsWithTheirAttributes)
{
    const int grey = Material("灰", 0.5f, 0.5f, 0.5f);
    const int first = Stone(0, grey), second = Stone(800, -1), third = Stone(1600, grey);
    Recording<CShellAttributeCommand> command;
    command.m_nShellMode = 1;
    responder.Then(1609, [&](CDialogDriver& d) {
        auto& dialog = static_cast<CDlgMaterialAssign&>(d.Dialog());
        // Nothing is selected yet, so the click must end in the message; no catalogue answer is
        // queued at this point.
        d.Click(4201);
        EXPECT_EQ(m_messages.Texts().back(), "対象とするシェル又はグループを選択してください");
        // The rows of the third and the second stone.
        Select(d, {0, 1});
        ChooseTheCatalogueItem();
        d.Click(4201);
        EXPECT_EQ(ListOf(d).GetItemText(0, 3), "青御影石");
        int changed = 0;
        // Adds the flags up as 0 or 1, giving the number of changed rows.
        for (const auto& row : dialog.m_shellRows) changed += row->changed;
        EXPECT_EQ(changed, 2);
        // The same material again changes nothing more.
        ChooseTheCatalogueItem();
        d.Click(4201);
        changed = 0;
        for (const auto& row : dialog.m_shellRows) changed += row->changed;
        EXPECT_EQ(changed, 2);
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(responder.Pending(), 0);
    // Two changed shells with two texts each make four. The assertion stops the test before
    // g_sent[1] is read from a shorter list.
    ASSERT_EQ(g_sent.size(), 4u) << "a material and an attribute text for each changed shell";
    const std::optional<int> index = ShellMaterial(third);
    ASSERT_TRUE(index);
    // The catalogue's material gets an index of its own in the document's list; grey is not
    // overwritten. Both selected stones must share that one index.
    EXPECT_NE(*index, grey);
    EXPECT_EQ(ShellMaterial(second), index);
    EXPECT_EQ(ShellMaterial(first), std::optional<int>(grey)) << "the unselected stone keeps its material";
    EXPECT_EQ(Materials().FindMaterial(*index)->name, "青御影石");
    EXPECT_NE(g_sent[1].find("#U{\"青御影石\"}"), std::string::npos) << g_sent[1];
    EXPECT_EQ(command.m_nShellMode, 1);
}

TEST_F(ShellAttributeCommandTest, SwitchingToGroupsAssignsEveryGroupAgain)
{
    const int grey = Material("灰", 0.5f, 0.5f, 0.5f);
    const int first = Stone(0, grey), second = Stone(800, grey);
    // Sets a material on the first body itself, besides the one its shell carries. The second body
    // gets none, so the two groups differ although their shells look alike.
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{%d} $SetMat1;", first, grey), 1, 0));
    Recording<CShellAttributeCommand> command;
    command.m_nShellMode = 1;
    responder.Then(1609, [&](CDialogDriver& d) {
        d.Click(4401);
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The first group's material set again unchanged; the second has none to set.
    ASSERT_EQ(g_sent.size(), 2u);
    // With body 7 and material 2 this would be "#B{BID[7]} #m{2} $SetMat1;": the text addresses
    // the body, not a loop.
    EXPECT_EQ(g_sent[0], "#B{BID[" + std::to_string(first) + "]} #m{" + std::to_string(grey) + "} $SetMat1;");
    (void)second;
    // The mode switched in the dialog is written back to the command on OK.
    EXPECT_EQ(command.m_nShellMode, 0);
}

TEST_F(ShellAttributeCommandTest, TheReplacementListReplacesAMaterialOnEveryShellThatCarriesIt)
{
    const int grey = Material("灰", 0.5f, 0.5f, 0.5f), red = Material("赤", 0.8f, 0.1f, 0.1f);
    const int first = Stone(0, grey), second = Stone(800, red), third = Stone(1600, grey);

    // Nothing replaced: nothing but the closing step.
    {
        // The inner scope ends this command before the second one starts. It must leave the shared
        // list empty, as the count of four further down includes everything sent in the test.
        Recording<CShellAttribute2Command> command;
        responder.Then(1609, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "質感置換");
            // Three shells carry two materials, so the rows here stand for materials and not for
            // shells.
            EXPECT_EQ(ListOf(d).GetItemCount(), 2) << "each material once";
            EXPECT_FALSE(d.IsVisible(4401));
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_TRUE(g_sent.empty());
    }

    Recording<CShellAttribute2Command> command;
    responder.Then(1609, [&](CDialogDriver& d) {
        CListCtrl& list = ListOf(d);
        // The row order is not assumed: the grey row is looked up by column 1, which names the
        // present material. Column 3 takes the replacement, and column 1 must stay as it was.
        const int greyRow = list.GetItemText(0, 1) == "灰" ? 0 : 1;
        Select(d, {greyRow});
        ChooseTheCatalogueItem();
        d.Click(4201);
        EXPECT_EQ(list.GetItemText(greyRow, 3), "青御影石");
        EXPECT_EQ(list.GetItemText(greyRow, 1), "灰");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // One row was replaced, yet four texts go out, because two shells carry that material.
    ASSERT_EQ(g_sent.size(), 4u);
    const std::optional<int> index = ShellMaterial(first);
    ASSERT_TRUE(index);
    EXPECT_NE(*index, grey);
    EXPECT_EQ(ShellMaterial(third), index);
    // The red shell was not in the replaced row and must keep its index.
    EXPECT_EQ(ShellMaterial(second), std::optional<int>(red));
}

}  // namespace
