// The parts list commands on real stones: no stone, the numbering check step with its messages and its parts
// list dialog, and the parts list, numbering and column dialogs of the commands.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "drawings/DlgPartsList.h"
#include "KitCore.h"
#include "KitModel.h"
#include "stone/PartsList.h"
#include "PartsListCommands.h"

#include <functional>

namespace {

class PartsListCommandTest : public CommandFixture {
protected:
    // Writes name and number to the body's first shell as kernel text run through the document, so
    // no dialog is involved. The name goes between double quotes as it is, so it must not hold a
    // double quote itself. The finish is written empty, which is the value the refused row in the
    // last test has to keep.
    void TagFirstShell(int body, const char* name, int number)
    {
        int count = 0;
        // The array of shells comes from the kernel and has to be given back with db_Free, so the
        // number is copied out first. A body without shells gives shell 0.
        int* shells = rbBShell(body, &count);
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"白御影\"} #U{\"\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, shell, name, number);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }

    // Runs the parts list editor, changes every row of its dialog and accepts it.
    void EditRowsAndAccept(const std::function<void(CStoneAttr&)>& edit)
    {
        // The answer has to be queued before the command runs, because Execute returns once the
        // dialog has been closed.
        CDialogResponder responder;
        responder.Then(1618, [&](CDialogDriver& d) {
            // The item data of a list row is the address of its CStoneAttr. The edit changes that
            // record directly, without typing into cells, and OK makes the dialog write the
            // records to the model. The edit also depends on the records outliving the loop, so it
            // must not rebuild the list.
            auto& dialog = static_cast<CDlgPartsList&>(d.Dialog());
            for (int item = 0; item < dialog.m_list.GetItemCount(); ++item)
                edit(*reinterpret_cast<CStoneAttr*>(dialog.m_list.GetItemData(item)));
            d.Click(IDOK);
        });
        CCommandManager::Execute(37307);
        EXPECT_EQ(responder.Pending(), 0);
    }
};

TEST_F(PartsListCommandTest, ListCommandsWithoutStonesSayThereAreNone)
{
    // Both commands run in one test, so the messages are cleared first; otherwise the second id
    // would be compared with two texts. A current id of 0 shows that the command ended by itself
    // and does not wait for input.
    for (int id : {37307, 37312}) {
        m_messages.Clear();
        CCommandManager::Execute(id);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"部材がありません。"}) << id;
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0) << id;
    }
}

TEST_F(PartsListCommandTest, ListCommandsOpenTheirDialogsAndClearTheList)
{
    const int body = AddStone(0, 600, 300, 200);
    TagFirstShell(body, "竿石", 1);
    // A null caption marks the dialog that has no caption or button checks here, 1524. For 1618
    // the csv flag is the expected visibility of button 4203: shown when editing the list, hidden
    // when giving numbers.
    const struct {
        int id;
        UINT dialog;
        const char* caption;
        bool csv;
    } cases[] = {{37307, 1618, "部材表の編集", true}, {37312, 1618, "部材番号付与", false}, {37305, 1524, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        m_messages.Clear();
        CDialogResponder responder;
        responder.Then(c.dialog, [&](CDialogDriver& d) {
            if (c.caption) {
                EXPECT_EQ(d.Caption(), CString(c.caption));
                EXPECT_EQ(bool(d.IsVisible(4203)), c.csv);
                EXPECT_EQ(bool(d.IsVisible(4202)), true);
                EXPECT_TRUE(d.IsVisible(4204));
            }
            d.Click(IDCANCEL);
        });
        CCommandManager::Execute(c.id);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_TRUE(m_messages.Texts().empty());
        // The rows are filled for the dialog and must be gone again after Cancel, since
        // g_cPartsList is shared by the commands and a later one would find old records.
        EXPECT_TRUE(g_cPartsList.m_aRows.empty());
    }
}

TEST_F(PartsListCommandTest, NumberingCheckOpensThePlainListAndWritesItsNumbers)
{
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 600, 300, 200);
    const struct {
        bool ok;
        int result;
    } cases[] = {{false, 0}, {true, 1}};
    // Both stones are tagged with 5 again at the start of each pass, so both start from the same
    // clash. Cancel comes first and must return 0 with 5 and 5 left in the model; OK must return 1
    // with 5 and 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok);
        TagFirstShell(first, "竿石", 5);
        TagFirstShell(second, "上台", 5);
        m_messages.Clear();
        CDialogResponder responder;
        responder.Then(1539, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(4202));
            EXPECT_FALSE(d.IsVisible(4203));
            EXPECT_FALSE(d.IsVisible(4204));
            auto& dialog = static_cast<CDlgPartsList&>(d.Dialog());
            // The row is found by its name, so the test does not depend on the order of the rows.
            // Column 0 takes the new number as text.
            for (int item = 0; item < dialog.m_list.GetItemCount(); ++item)
                if (reinterpret_cast<CStoneAttr*>(dialog.m_list.GetItemData(item))->m_strName == "上台")
                    dialog.m_list.SetItemText(item, 0, "6");
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(CheckPartNumbering(*m_document, 37302), c.result);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(m_messages.Texts(),
                  (std::vector<CString> {"｢竿石｣と｢上台｣に5番が指定されています。", "5番の部材を確認してください。"}));
        // The numbers as the model holds them now.
        g_cPartsList.Build(*m_document, 37302, 1);
        std::vector<int> numbers;
        for (const auto& row : g_cPartsList.m_aRows) numbers.push_back(row->m_nNumber);
        // Sorted because only the set of numbers matters, not which row comes first. They come
        // from a list built anew from the document, so they show what was stored and not what the
        // dialog displayed.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.ok ? (std::vector<int> {5, 6}) : (std::vector<int> {5, 5}));
    }
    // The list is global and Build filled it, so it is emptied before the next test.
    g_cPartsList.ClearRows();
}

TEST_F(PartsListCommandTest, NumberingCheckPassesDistinctNumbers)
{
    // With 5 and 6 there is no clash, so no dialog answer is queued: the check has to return 1 at
    // once and without a message.
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 600, 300, 200);
    TagFirstShell(first, "竿石", 5);
    TagFirstShell(second, "上台", 6);
    m_messages.Clear();
    EXPECT_EQ(CheckPartNumbering(*m_document, 37302), 1);
    EXPECT_TRUE(m_messages.Texts().empty());
    g_cPartsList.ClearRows();
}

// Each row's texts reach the kernel as literals: a name that would close its literal and run words is stored less
// its double quotes, and a name ending in a quote or a backslash no longer fails the other rows' edits.
TEST_F(PartsListCommandTest, EditedRowTextsAreStoredAsTypedLessTheirQuotes)
{
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 600, 300, 200);
    // Taken before the cases. The third name contains words that would delete the second stone, so
    // an unchanged list of bodies after the edit shows that the name stayed plain text.
    const std::vector<int> bodies = LiveBodies();
    const struct {
        CString typed;
        CString stored;
    } cases[] = {
        {"12\"", "12"},
        {"竿石\\", "竿石\\"},
        {FormatString("a\"} #B{BID[%d]} #m{0} $delbd; #S{SH[1,1]} #U{\"x", second),
         FormatString("a} #B{BID[%d]} #m{0} $delbd; #S{SH[1,1]} #U{x", second)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TagFirstShell(first, "竿石", 1);
        TagFirstShell(second, "上台", 2);
        m_messages.Clear();
        // The first row gets the odd name and the second an ordinary new material, so each case
        // also shows that one row's text does not stop the other's from being stored.
        EditRowsAndAccept([&](CStoneAttr& row) {
            if (row.m_nNumber == 1) row.m_strName = c.typed;
            else row.m_strMaterial = "黒御影";
        });
        EXPECT_TRUE(m_messages.Texts().empty());
        EXPECT_EQ(LiveBodies(), bodies);
        g_cPartsList.Build(*m_document, 37307, 1);
        // Stops here if a row is missing, because the loop below would otherwise pass without
        // checking it.
        ASSERT_EQ(g_cPartsList.m_aRows.size(), 2u);
        for (const auto& row : g_cPartsList.m_aRows) {
            if (row->m_nNumber == 1) {
                EXPECT_EQ(row->m_strName, c.stored);
            } else {
                EXPECT_EQ(row->m_strName, CString("上台"));
                EXPECT_EQ(row->m_strMaterial, CString("黒御影"));
            }
        }
        g_cPartsList.ClearRows();
    }
}

// A row whose text the kernel cannot hold is named in a message and keeps its values; the other rows are stored.
TEST_F(PartsListCommandTest, ARowTheKernelCannotHoldIsNamedAndTheOthersStored)
{
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 600, 300, 200);
    TagFirstShell(first, "竿石", 1);
    TagFirstShell(second, "上台", 2);
    // Row 1 gets the single byte FF and row 2 a normal finish. Afterwards row 1 must read back the
    // empty finish it was tagged with, and row 2 the new one.
    EditRowsAndAccept([](CStoneAttr& row) { row.m_strFinish = row.m_nNumber == 1 ? "\xFF" : "本磨き"; });
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{"1番の部材の名称・材質・仕上げ・ユーザー項目に使えない文字があります。"});
    g_cPartsList.Build(*m_document, 37307, 1);
    ASSERT_EQ(g_cPartsList.m_aRows.size(), 2u);
    for (const auto& row : g_cPartsList.m_aRows)
        EXPECT_EQ(row->m_strFinish, CString(row->m_nNumber == 1 ? "" : "本磨き")) << row->m_nNumber;
    g_cPartsList.ClearRows();
}

}  // namespace
