#include "Lib/InfModel.h"

#include "Archive.h"
#include "KitModel.h"
#include "MemFile.h"
#include "RecordStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr const char* kLastPart = "最終部材番号";

// Sets the part-number continuation switch for one test and restores it afterwards.
class ContinuePartNumbers {
public:
    explicit ContinuePartNumbers(int on) : m_saved(g_bContinuePartNumbers) { g_bContinuePartNumbers = on; }
    ~ContinuePartNumbers() { g_bContinuePartNumbers = m_saved; }

private:
    int m_saved;
};

std::vector<std::string> ItemTexts(const CItemTextArray& items)
{
    std::vector<std::string> texts;
    for (const CItemText& item : items)
        texts.push_back(item.name + "=" + item.value);
    return texts;
}

CItemTextArray MakeItems(const std::vector<std::pair<const char*, const char*>>& pairs)
{
    CItemTextArray items;
    for (const auto& [name, value] : pairs)
        items.Add(CItemText(name, value));
    return items;
}

// Writes with the storing archive, then reads it back with a loading archive over the same bytes.
template <typename Store, typename Load>
void StoreAndLoad(Store store, Load load)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    load(ar);
}

} // namespace

TEST(InfModel, NewInformationIsVersion1792OutsideAProjectDatedToday)
{
    const CInfDate today = CInfDate::Today();
    const CInfModel information;
    EXPECT_EQ(information.version, 1792);
    EXPECT_EQ(information.inProject, -1);
    EXPECT_EQ(information.externalModel, 0);
    EXPECT_EQ(information.dataLength, 0);
    EXPECT_EQ(information.createdDate, today);
    EXPECT_EQ(information.savedDate, today);
    EXPECT_EQ(information.savedDate2, today);
    EXPECT_GE(today.year, 2000);
    EXPECT_TRUE(today.month >= 1 && today.month <= 12);
    EXPECT_TRUE(today.day >= 1 && today.day <= 31);
}

TEST(InfModel, PartNumbersContinueOnlyWithTheSwitchOn)
{
    struct Case {
        const char* what;
        int on;
        std::vector<std::pair<const char*, const char*>> items;
        int expectedNext;
    } cases[] = {
        {"switch off", 0, {{kLastPart, "12"}}, 0},
        {"no item", 1, {}, 1},
        {"item value", 1, {{"間口", "5"}, {kLastPart, "12"}}, 13},
        {"last item counts", 1, {{kLastPart, "3"}, {kLastPart, "40"}}, 41},
        {"not a number counts as 0", 1, {{kLastPart, "abc"}}, 1},
        {"leading digits count", 1, {{kLastPart, "7号"}}, 8},
    };
    for (const Case& c : cases) {
        ContinuePartNumbers continuation(c.on);
        CInfModel information;
        information.items = MakeItems(c.items);
        EXPECT_EQ(information.GetNextPartNumber(), c.expectedNext) << c.what;
    }
}

TEST(InfModel, SetLastPartNumberWritesTheFirstItemOrAppendsOne)
{
    struct Case {
        const char* what;
        int on;
        std::vector<std::pair<const char*, const char*>> items;
        int last;
        std::vector<std::string> expectedItems;
        int expectedNext;
    } cases[] = {
        {"switch off adds nothing", 0, {}, 12, {}, 0},
        {"switch off changes nothing", 0, {{kLastPart, "3"}}, 12, {"最終部材番号=3"}, 0},
        {"appended", 1, {{"奥行", "900"}}, 12, {"奥行=900", "最終部材番号=12"}, 13},
        {"first item written", 1, {{kLastPart, "3"}, {kLastPart, "4"}}, -5,
         {"最終部材番号=-5", "最終部材番号=4"}, 5},
    };
    for (const Case& c : cases) {
        ContinuePartNumbers continuation(c.on);
        CInfModel information;
        information.items = MakeItems(c.items);
        information.SetLastPartNumber(c.last);
        EXPECT_EQ(ItemTexts(information.items), c.expectedItems) << c.what;
        EXPECT_EQ(information.GetNextPartNumber(), c.expectedNext) << c.what;
    }
}

TEST(InfModel, ProjectFolderIsNamedAfterItsCsvFile)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kiravel_infmodel_" + std::to_string(::getpid()));
    fs::create_directories(root / "Data" / "P001");
    fs::create_directories(root / "Data" / "P002");
    std::ofstream(root / "Data" / "P001" / "P001.csv") << "1\n";
    std::ofstream(root / "Data" / "P002" / "other.csv") << "1\n";
    const std::string data = (root / "Data").string();

    struct Case {
        std::string path;
        int expectedResult;
        std::string expectedFolder;   // of GetDocumentFolder
        std::string expectedName;
        std::string expectedSplitFolder;
    } cases[] = {
        {data + "/P001/plan.wjl", 1, data + "/P001", "P001", data},
        {data + "/P002/plan.wjl", 1, data + "/P002", "", data + "/P002"},
        {"D:\\Data\\P001\\plan.wjl", 1, "D:\\Data\\P001", "", "D:\\Data\\P001"},
        {"plan.wjl", 1, "unchanged", "unchanged", "unchanged"},
        {"", 0, "unchanged", "unchanged", "unchanged"},
    };
    for (const Case& c : cases) {
        CInfModel information;
        information.path = c.path.c_str();
        CString folder = "unchanged", name = "unchanged";
        EXPECT_EQ(information.GetDocumentFolder(folder), c.expectedResult) << c.path;
        EXPECT_EQ(folder, c.expectedFolder) << c.path;
        EXPECT_EQ(information.GetProjectName(name), c.expectedResult) << c.path;
        EXPECT_EQ(name, c.expectedName) << c.path;

        CString splitFolder = "unchanged", splitName = "unchanged";
        EXPECT_EQ(SplitProjectPath(c.path.c_str(), splitFolder, splitName), c.expectedResult) << c.path;
        EXPECT_EQ(splitFolder, c.expectedSplitFolder) << c.path;
        EXPECT_EQ(splitName, c.expectedName) << c.path;
    }
    fs::remove_all(root);
}

TEST(InfModel, EachVersionReadsItsStoredForm)
{
    constexpr int kSentinel = 0x5A5A1234;
    struct Case {
        WORD version;
        bool recordForm;
        bool hasExternalModel;
        bool hasInProject;
    } cases[] = {
        {256, true, false, false},
        {257, false, false, false},
        {592, false, false, false},
        {593, false, true, false},
        {1791, false, true, false},
        {1792, false, true, true},
    };
    for (const Case& c : cases) {
        StoreAndLoad(
            [&](CArchive& ar) {
                const char* texts[] = {"D:\\a\\b.wjl", "二", "", "four"};
                for (const char* text : texts) {
                    if (c.recordForm)
                        RecWriteString(ar, text);
                    else
                        ar << CString(text);
                }
                for (int value = 1; value <= 10; ++value)
                    ar << value * 100;
                if (c.hasExternalModel)
                    ar << 1;
                if (c.hasInProject)
                    ar << 1;
                ar << kSentinel;
            },
            [&](CArchive& ar) {
                CInfModel information;
                information.version = c.version;
                information.externalModel = -7;
                information.inProject = -7;
                information.Serialize(ar);
                int sentinel = 0;
                ar >> sentinel;
                EXPECT_EQ(sentinel, kSentinel) << c.version;
                EXPECT_EQ(information.path, "D:\\a\\b.wjl") << c.version;
                EXPECT_EQ(information.text2, "二") << c.version;
                EXPECT_EQ(information.text3, "") << c.version;
                EXPECT_EQ(information.text4, "four") << c.version;
                EXPECT_EQ(information.createdDate, (CInfDate{100, 200, 300})) << c.version;
                EXPECT_EQ(information.savedDate, (CInfDate{400, 500, 600})) << c.version;
                EXPECT_EQ(information.savedDate2, (CInfDate{700, 800, 900})) << c.version;
                EXPECT_EQ(information.dataLength, 1000) << c.version;
                EXPECT_EQ(information.externalModel, c.hasExternalModel ? 1 : -7) << c.version;
                EXPECT_EQ(information.inProject, c.hasInProject ? 1 : -7) << c.version;
            });
    }
}

TEST(InfModel, StoredInformationLoadsBackAtTheCurrentVersion)
{
    CInfModel stored;
    stored.path = "/data/P001/plan.wjl";
    stored.text2 = "施主";
    stored.text4 = "memo";
    stored.createdDate = {2020, 2, 29};
    stored.dataLength = 123456;
    stored.externalModel = 1;
    stored.inProject = 1;
    stored.projectName = "P001";
    stored.items.Add(CItemText("間口", "1800.000000"));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        ar.Close();
    }
    // four strings with their one-byte length prefixes, then twelve 32-bit integers
    const std::size_t strings = 4 + stored.path.size() + stored.text2.size() - 2 + stored.text4.size();
    EXPECT_EQ(file.GetLength(), strings + 12 * 4);

    file.SeekToBegin();
    CInfModel loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.path, stored.path);
    EXPECT_EQ(loaded.text2, stored.text2);
    EXPECT_EQ(loaded.text4, stored.text4);
    EXPECT_EQ(loaded.createdDate, stored.createdDate);
    EXPECT_EQ(loaded.dataLength, 123456);
    EXPECT_EQ(loaded.externalModel, 1);
    EXPECT_EQ(loaded.inProject, 1);
    // items and the project name are not part of this form
    EXPECT_TRUE(loaded.items.empty());
    EXPECT_EQ(loaded.projectName, "");
}

TEST(InfModel, ItemArrayStoresACountAndTheTwoStringsOfEachItem)
{
    CItemTextArray stored = MakeItems({{"間口", "1800"}, {"", "x"}});
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    const std::vector<BYTE> expected = {2, 0, 0, 0, 4, 0x8A, 0xD4, 0x8C, 0xFB, 4, '1', '8', '0', '0', 0, 1, 'x'};
    EXPECT_EQ(bytes, expected);

    file.SeekToBegin();
    CItemTextArray loaded = MakeItems({{"dropped", "1"}});
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(ItemTexts(loaded), ItemTexts(stored));
}

TEST(InfModel, CopyTakesEverythingAndClearKeepsTheProjectState)
{
    CInfModel source;
    source.path = "p";
    source.text2 = "2";
    source.text3 = "3";
    source.text4 = "4";
    source.createdDate = source.savedDate = source.savedDate2 = {1999, 1, 2};
    source.dataLength = 55;
    source.version = 256;
    source.externalModel = 1;
    source.inProject = 1;
    source.projectName = "P9";
    source.items = MakeItems({{"a", "1"}});
    source.extraItems = MakeItems({{"b", "2"}, {"c", "3"}});

    CInfModel copy(source);
    source.items[0].value = "changed";
    EXPECT_EQ(copy.path, "p");
    EXPECT_EQ(copy.text2 + copy.text3 + copy.text4, "234");
    EXPECT_EQ(copy.savedDate2, (CInfDate{1999, 1, 2}));
    EXPECT_EQ(copy.dataLength, 55);
    EXPECT_EQ(copy.version, 256);
    EXPECT_EQ(copy.externalModel, 1);
    EXPECT_EQ(copy.inProject, 1);
    EXPECT_EQ(copy.projectName, "P9");
    EXPECT_EQ(ItemTexts(copy.items), (std::vector<std::string>{"a=1"}));
    EXPECT_EQ(ItemTexts(copy.extraItems), (std::vector<std::string>{"b=2", "c=3"}));

    const CInfDate today = CInfDate::Today();
    copy.Clear();
    EXPECT_EQ(copy.path + copy.text2 + copy.text3 + copy.text4, "");
    EXPECT_EQ(copy.createdDate, today);
    EXPECT_EQ(copy.savedDate, today);
    EXPECT_EQ(copy.savedDate2, today);
    EXPECT_EQ(copy.dataLength, 0);
    EXPECT_EQ(copy.version, 1792);
    EXPECT_TRUE(copy.items.empty());
    EXPECT_TRUE(copy.extraItems.empty());
    EXPECT_EQ(copy.externalModel, 1);
    EXPECT_EQ(copy.inProject, 1);
    EXPECT_EQ(copy.projectName, "P9");
}

TEST(InfModel, StampSaveDatesKeepsTheCreationDate)
{
    CInfModel information;
    information.createdDate = information.savedDate = information.savedDate2 = {2001, 5, 6};
    information.version = 593;
    information.StampSaveDates();
    EXPECT_EQ(information.createdDate, (CInfDate{2001, 5, 6}));
    EXPECT_EQ(information.savedDate, CInfDate::Today());
    EXPECT_EQ(information.savedDate2, CInfDate::Today());
    EXPECT_EQ(information.version, 1792);
}

TEST(InfModel, ItemArraysGrowByAnEighthBetweenFourAndTenTwentyFour)
{
    struct Case {
        int adds;
        std::size_t expectedCapacity;
    } cases[] = {{1, 1}, {2, 5}, {5, 5}, {6, 9}, {33, 33}, {34, 37}, {41, 41}, {42, 46}};
    for (const Case& c : cases) {
        CItemTextArray items;
        for (int i = 0; i < c.adds; ++i)
            items.Add(CItemText("n", "v"));
        EXPECT_EQ(items.capacity(), c.expectedCapacity) << c.adds;
    }
    CItemTextArray large;
    large.reserve(9000);
    large.resize(9000);
    large.Add(CItemText("n", "v"));
    EXPECT_EQ(large.capacity(), 10024u);
}

TEST(InfModel, DocumentMagicNamesTheKind)
{
    struct Case {
        int kind;
        const char* expected;
    } cases[] = {{1, "WJL.VANTREL"}, {2, "QW3.VANTREL"}, {3, "QX3.VANTREL"}, {0, "Q3D.VANTREL"},
                 {7, "Q3D.VANTREL"}, {-1, "Q3D.VANTREL"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(GetDocumentMagic(c.kind), c.expected) << c.kind;
        EXPECT_EQ(GetDocumentMagicLength(c.kind), 11) << c.kind;
    }
    EXPECT_EQ(GetArchiveSubVersion(), 2048);
}

TEST(InfModel, ReadFromModelTakesTheSiteOfFrameOne)
{
    struct Case {
        const char* what;
        const double* frontage;   // null: no "F_S_W" attribute
        const double* depth;      // null: no "F_S_D" attribute
        std::vector<std::pair<const char*, const char*>> items;
        std::vector<std::string> expectedItems;
    };
    const double width = 1800.0, depth = 2400.5;
    const Case cases[] = {
        {"no site keeps the items", nullptr, nullptr, {{"間口", "1"}}, {"間口=1"}},
        {"both appended", &width, &depth, {}, {"間口=1800.000000", "奥行=2400.500000"}},
        {"frontage only", &width, nullptr, {{"奥行", "7"}}, {"奥行=7", "間口=1800.000000"}},
        {"the last item of a name is written", &width, &depth, {{"間口", "1"}, {"奥行", "2"}, {"間口", "3"}},
         {"間口=1", "奥行=2400.500000", "間口=1800.000000"}},
    };
    for (const Case& c : cases) {
        coInit(1);
        if (c.frontage)
            atSet(1, 0, 1, "F_S_W", int(sizeof(double)), c.frontage);
        if (c.depth)
            atSet(1, 0, 1, "F_S_D", int(sizeof(double)), c.depth);
        CInfModel information;
        information.items = MakeItems(c.items);
        information.ReadFromModel();
        coTerm();
        EXPECT_EQ(ItemTexts(information.items), c.expectedItems) << c.what;
    }
}
