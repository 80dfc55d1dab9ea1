// The parts list commands on real stones: no stone, the numbering check step with its messages, and
// the parts list dialogs that stand in a message until they are available.
#include "CommandFixture.h"
#include "KitCore.h"
#include "KitModel.h"
#include "PartsList.h"
#include "PartsListCommands.h"

namespace {

class PartsListCommandTest : public CommandFixture {
protected:
    // Writes name and number straight through the document, without a parts list command. The
    // ASSERT leaves only this helper; a calling test runs on after a failure.
    void TagFirstShell(int body, const char* name, int number)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        // The shell number is copied out before the array is released; a body without shells gives
        // 0.
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"白御影\"} #U{\"\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, shell, name, number);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }
};

TEST_F(PartsListCommandTest, ListCommandsWithoutStonesSayThereAreNone)
{
    for (int id : {37307, 37312}) {
        m_messages.Clear();
        CCommandManager::Execute(id);
        // Comparing the whole list demands exactly one message, and the current id 0 shows that
        // the command has ended by itself.
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"部材がありません。"}) << id;
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0) << id;
    }
}

TEST_F(PartsListCommandTest, ListCommandsWithPartsTurnToTheMissingDialogAndClearTheList)
{
    // One numbered stone is enough to get past the check for an empty model.
    const int body = AddStone(0, 600, 300, 200);
    TagFirstShell(body, "竿石", 1);
    for (int id : {37307, 37312, 37305}) {
        m_messages.Clear();
        CCommandManager::Execute(id);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{kPartsListDialogMissing}) << id;
        EXPECT_TRUE(g_cPartsList.m_aRows.empty()) << id;
    }
}

TEST_F(PartsListCommandTest, NumberingCheckReportsTheSharedNumber)
{
    // Stones numbered 5 and 5 give 0 and name the pair, then the number, then the dialog message;
    // 5 and 6 give 1 and stay silent.
    const struct {
        const char* second;
        int number;
        int result;
        std::vector<CString> messages;
    } cases[] = {
        {"上台", 5, 0, {"｢竿石｣と｢上台｣に5番が指定されています。", "5番の部材を確認してください。", kPartsListDialogMissing}},
        {"上台", 6, 1, {}},
    };
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 600, 300, 200);
    for (const auto& c : cases) {
        // Both stones are tagged anew in each round, so the second round's 6 replaces the shared 5
        // on the same bodies.
        TagFirstShell(first, "竿石", 5);
        TagFirstShell(second, c.second, c.number);
        m_messages.Clear();
        EXPECT_EQ(CheckPartNumbering(*m_document, 37302), c.result) << c.number;
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.number;
    }
    // The rows live in a global list that outlasts the test, so they are cleared for the tests
    // that follow.
    g_cPartsList.ClearRows();
}

}  // namespace
