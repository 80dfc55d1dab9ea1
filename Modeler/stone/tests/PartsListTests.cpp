// The parts list built from real stones: rows, the numbering check with its merge, automatic numbering,
// sorting and rebuilds; and the row record's deep copy.
#include "StoneFixture.h"

#include "stone/StoneSettings.h"

#include <map>

namespace {

class PartsListTest : public StoneFixture {
protected:
    CPartsList& list = g_cPartsList;

    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const auto& row : list.m_aRows) numbers.push_back(row->m_nNumber);
        return numbers;
    }
};

TEST_F(PartsListTest, SoilAndSiteBodiesGiveNoRows)
{
    const int stone = AddTurnedStone(0, 600, 300, 200);
    Tag(stone, "竿石", 1);
    NameBody(AddTurnedStone(2000, 100, 100, 100), "土");
    NameBody(AddTurnedStone(4000, 100, 100, 100), "敷地");
    ASSERT_EQ(list.Build(*m_document, 37307, 1), 1);
    ASSERT_EQ(list.m_aRows.size(), 1u);
    const CStoneAttr& row = *list.m_aRows[0];
    EXPECT_EQ(row.m_strName, CString("竿石"));
    EXPECT_EQ(row.m_strMaterial, CString("白御影"));
    EXPECT_EQ(row.m_strSize, CString("600.00×300.00×200.00"));
    EXPECT_EQ(row.m_nQuantity, 1);
    EXPECT_EQ(GetRowBodyNumber(row), stone);
    EXPECT_EQ(list.m_strUnit, CString("ミリ"));
}

TEST_F(PartsListTest, TheSiteFrameGivesTheSiteSizeInTheDisplayUnit)
{
    ASSERT_GT(AddTurnedStone(0, 600, 300, 200), 0);
    // The cases share one document and depend on their order: the site set by the second is still
    // there for the third, which only changes the unit. Unit 1 counts in 30.3 mm, so 1800 and 2400
    // come out as about 59.41 and 79.21.
    const struct {
        const char* site;   // kernel text, or nullptr
        int unit;
        double width;
        double depth;
    } cases[] = {
        {nullptr, 0, 600, 300},   // no site yet: the model's box
        {"#F{FID[1]} #l{1800.000000} #l{2400.000000} $SetFSite;", 0, 1800, 2400},
        {nullptr, 1, 1800 / 30.3, 2400 / 30.3},
    };
    for (const auto& c : cases) {
        if (c.site) ASSERT_TRUE(m_document->ExecuteCommand(c.site, 1, 0));
        g_cSystemSettings.SetUnit(c.unit);
        ASSERT_EQ(list.Build(*m_document, 37307, 1), 1);
        EXPECT_NEAR(list.m_dSiteWidth, c.width, 1e-9);
        EXPECT_NEAR(list.m_dSiteDepth, c.depth, 1e-9);
    }
}

TEST_F(PartsListTest, OneNumberOnTwoNamesIsReportedOnceAndStillMerged)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    Tag(body, "竿石", 5);
    Tag(body, "上台", 5, "白御影", "本磨き", AddBlockToBody(body, 1000, 600, 300, 200));
    list.Build(*m_document, 37307, 1);
    // Check reports through these; starting at -1 shows that it writes both, second becoming 0
    // when only one number is involved.
    int first = -1;
    int second = -1;
    // The conflict makes Check return 0, yet the merge flag still folds the second row into the
    // first, and the quantity 2 appears on the row and its one child alike.
    EXPECT_EQ(list.Check(1, 1, first, second, 37307), 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"｢竿石｣と｢上台｣に5番が指定されています。"});
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 0);
    ASSERT_EQ(list.m_aRows.size(), 1u);
    EXPECT_EQ(list.m_aRows[0]->m_nQuantity, 2);
    EXPECT_EQ(list.m_aRows[0]->m_aShells.size(), 2u);
    ASSERT_EQ(list.m_aRows[0]->m_aChildren.size(), 1u);
    EXPECT_EQ(list.m_aRows[0]->m_aChildren[0]->m_nQuantity, 2);
}

TEST_F(PartsListTest, OneNumberOnTwoVolumesIsReportedOnce)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    Tag(body, "竿石", 6);
    Tag(body, "竿石", 6, "白御影", "本磨き", AddBlockToBody(body, 1000, 600, 300, 100));
    Tag(body, "竿石", 6, "白御影", "本磨き", AddBlockToBody(body, 2000, 600, 300, 50));
    list.Build(*m_document, 37307, 1);
    int first = -1;
    int second = -1;
    // Three cut volumes, 36, 18 and 9 million cubic millimetres, disagree under number 6, but the
    // message comes once for the number and not for each pair.
    EXPECT_EQ(list.Check(1, 0, first, second, 37307), 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"6番の｢竿石｣の切数がそろっていません。"});
    EXPECT_EQ(first, 6);
    EXPECT_EQ(list.m_aRows.size(), 3u) << "nothing is merged without the merge flag";
}

TEST_F(PartsListTest, IdenticalStonesUnderTwoNumbersAreNamed)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    Tag(body, "竿石", 3);
    Tag(body, "竿石", 4, "白御影", "本磨き", AddBlockToBody(body, 1000, 600, 300, 200));
    list.Build(*m_document, 37307, 1);
    int first = -1;
    int second = -1;
    // The result is 1 although a message is given: two numbers for one part are only pointed out,
    // while one number for differing parts fails with 0.
    EXPECT_EQ(list.Check(1, 0, first, second, 37307), 1);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"3番と4番の｢竿石｣は同一部材です。"});
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
}

TEST_F(PartsListTest, ReservedNumbersAreDroppedOnlyByTheListChecksWithMerging)
{
    struct Case {
        int commandId;
        int merge;
        // Merging also sorts, which is why 950 stands after 1 here, and drops number 0; 37304 and
        // 37306 drop 950 as well. Without merging the rows keep their given order.
        std::vector<int> numbers;
    } cases[] = {
        {37304, 1, {1}},
        {37306, 1, {1}},
        {37307, 1, {1, 950}},
        {37304, 0, {0, 950, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandId * 10 + c.merge);
        list.ClearRows();
        for (int number : {0, 950, 1}) {
            list.m_aRows.push_back(std::make_unique<CStoneAttr>());
            list.m_aRows.back()->m_nNumber = number;
        }
        int first = 0;
        int second = 0;
        EXPECT_EQ(list.Check(0, c.merge, first, second, c.commandId), 1);
        EXPECT_EQ(Numbers(), c.numbers);
    }
}

// All three stones have a volume of 6000000, so volume alone cannot tell them apart. The first two
// differ by swapped width and depth and share a number; the third stands 200 high instead of 100
// and gets its own.
TEST_F(PartsListTest, AutoNumberByVolumeTurnsTheFootprintOnly)
{
    const int body = AddTurnedStone(0, 300, 200, 100);
    Tag(body, "台石", 0);
    Tag(body, "台石", 0, "白御影", "本磨き", AddBlockToBody(body, 1000, 200, 300, 100));
    Tag(body, "台石", 0, "白御影", "本磨き", AddBlockToBody(body, 2000, 300, 100, 200));
    list.Build(*m_document, 32726, 1);
    ASSERT_EQ(list.m_aRows.size(), 3u);
    std::map<CString, int> bySize;

    list.AutoNumber(1);
    for (const auto& row : list.m_aRows) bySize[row->m_strSize] = row->m_nNumber;
    EXPECT_EQ(bySize["300.00×200.00×100.00"], bySize["200.00×300.00×100.00"]);
    EXPECT_NE(bySize["300.00×200.00×100.00"], bySize["300.00×100.00×200.00"]);

    // Mode 0 compares the size texts, so the turned stone now counts as different.
    list.AutoNumber(0);
    for (const auto& row : list.m_aRows) bySize[row->m_strSize] = row->m_nNumber;
    EXPECT_NE(bySize["300.00×200.00×100.00"], bySize["200.00×300.00×100.00"]) << "by size text";
}

TEST_F(PartsListTest, ARebuildWithoutForceKeepsTheRowsWhoseNumbersRemain)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    Tag(body, "竿石", 7);
    const int other = AddBlockToBody(body, 1000, 100, 100, 100);
    Tag(body, "花立", 8, "白御影", "本磨き", other);
    // Rows hold a plain pointer to this local object. The forced Build at the end of the test
    // clears it before layout goes out of scope.
    CStoneLayout layout;
    list.Build(*m_document, 37307, 1);
    for (auto& row : list.m_aRows)
        if (row->m_nNumber == 7) row->m_pLayout = &layout;
    // A rebuild drops a row marked as a copy even without force.
    list.m_aRows.push_back(std::make_unique<CStoneAttr>());
    list.m_aRows.back()->m_bCopy = 1;

    // Renumbering takes 8 out of the model, so its row goes, while row 7 is kept along with its
    // layout pointer.
    Tag(body, "花立", 9, "白御影", "本磨き", other);
    list.Build(*m_document, 37307, 0);
    ASSERT_EQ(list.m_aRows.size(), 2u) << "the copy and number 8 are gone, 9 is new";
    EXPECT_EQ(list.m_aRows[0]->m_nNumber, 7);
    EXPECT_EQ(list.m_aRows[0]->m_pLayout, &layout);
    EXPECT_EQ(list.m_aRows[1]->m_nNumber, 9);
    EXPECT_EQ(list.m_aRows[1]->m_pLayout, nullptr);

    list.Build(*m_document, 37312, 0);
    EXPECT_EQ(Numbers(), (std::vector<int>{-1, -1})) << "37312 discards the numbers";
    list.Build(*m_document, 37307, 1);
    for (const auto& row : list.m_aRows) EXPECT_EQ(row->m_pLayout, nullptr) << "force starts afresh";
}

TEST_F(PartsListTest, RepeatedBuildsLeaveTheKitsFrameTableAsItWas)
{
    const int body = AddTurnedStone(0, 600, 300, 200, 30);
    Tag(body, "竿石", 7);
    Tag(AddTurnedStone(1000, 300, 300, 100), "台石", 8);
    const int model = m_document->GetKernelModel();
    const int frames = rbMFrameNumber(model);
    // Each build measures every stone in a frame of its own; a table that kept those frames would make every
    // later build, and everything that walks the frames, slower.
    for (int build = 1; build <= 200; ++build) {
        list.Build(*m_document, 37305, 1);
        int first = 0;
        int second = 0;
        list.Check(0, 1, first, second, 37305);
        // Looked at early and late: a leak of one frame per stone would show as 20 extra frames
        // after ten builds and 400 after 200.
        if (build == 10 || build == 200) EXPECT_EQ(rbMFrameNumber(model), frames) << "after build " << build;
    }
    EXPECT_EQ(list.m_aRows.size(), 2u);
}

TEST_F(PartsListTest, SortRowsByBodyNameThenPartNameThenVolume)
{
    const int b = AddTurnedStone(0, 100, 100, 100);
    NameBody(b, "B");
    Tag(b, "竿石", 1);
    Tag(b, "竿石", 2, "白御影", "本磨き", AddBlockToBody(b, 1000, 200, 200, 200));
    const int a = AddTurnedStone(5000, 100, 100, 100);
    NameBody(a, "A");
    Tag(a, "上台", 3);
    // 37312 leaves the numbers at -1, and the next line uses them as labels: 3 for 上台, 2 for the
    // large 竿石, 1 for the small.
    list.Build(*m_document, 37312, 1);
    // The volume counts cubes of 303 mm, not cubic millimetres: the 200 mm stone is about 0.288
    // and the 100 mm stone about 0.036, with 0.1 between them.
    for (auto& row : list.m_aRows) row->m_nNumber = row->m_strName == "上台" ? 3 : row->m_dCutVolume > 0.1 ? 2 : 1;
    list.SortRows(*m_document);
    // Body A comes first though it was added last; within B the names are equal, so the larger
    // volume leads.
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 2, 1}));
}

TEST(StoneAttrTest, ACopyOwnsItsOwnChildrenAndFollowsTheReferences)
{
    auto source = std::make_unique<CStoneAttr>();
    source->m_strName = "竿石";
    source->m_aChildren.push_back(std::make_unique<CStoneAttr>());
    source->m_aChildren.push_back(std::make_unique<CStoneAttr>());
    source->m_aChildren[1]->m_nNumber = 4;
    // Points into the source's own children, so the copy must point at its own child in the same
    // position; left as it was, it would dangle once the source is gone.
    source->m_pRightPart = source->m_aChildren[1].get();
    CStoneAttr unrelated;
    // Not one of the children, so there is nothing to map it to and the copy gets null.
    source->m_pLeftPart = &unrelated;

    auto copy = std::make_unique<CStoneAttr>(*source);
    ASSERT_EQ(copy->m_aChildren.size(), 2u);
    EXPECT_NE(copy->m_aChildren[1].get(), source->m_aChildren[1].get());
    EXPECT_EQ(copy->m_pRightPart, copy->m_aChildren[1].get());
    EXPECT_EQ(copy->m_pLeftPart, nullptr);
    copy.reset();
    EXPECT_EQ(source->m_aChildren[1]->m_nNumber, 4) << "the source's children survive the copy's end";
}

}  // namespace
