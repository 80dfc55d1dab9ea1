// A fresh installation as the program meets it: the user data folder gets what the build installed beside
// the program (files the user has are kept), and the attribute drop-downs offer the installed lists.
#include "korven/InstalledPresets.h"
#include "shell/SettingsNeighbours.h"
#include "stone/PartsList.h"
#include "StoneRoad.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool Holds(const std::vector<CString>& list, const char* value)
{
    return std::find(list.begin(), list.end(), CString(value)) != list.end();
}

TEST(InstalledPresets, MissingFilesAreCopiedAndTheUsersOwnAreKept)
{
    char pattern[] = "/tmp/kiravel-presets-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path installed = root / "installed";
    const fs::path user = root / "user";
    WriteText(installed / "TEMPLATE" / "白紙.STR", "installed");
    WriteText(installed / "Catalog" / "光源" / "標準" / "太陽.mat", "installed");
    WriteText(installed / "墓石部品" / "標準付属品" / "水鉢.wjp", "installed");
    WriteText(user / "Catalog" / "光源" / "標準" / "太陽.mat", "changed by the user");

    InstallPresetsIn((installed.string() + "/").c_str(), (user.string() + "/").c_str());

    const struct {
        fs::path file;
        const char* text;
    } expected[] = {
        {user / "TEMPLATE" / "白紙.STR", "installed"},
        {user / "Catalog" / "光源" / "標準" / "太陽.mat", "changed by the user"},
        {user / "墓石部品" / "標準付属品" / "水鉢.wjp", "installed"},
    };
    for (const auto& [file, text] : expected) EXPECT_EQ(FileText(file), text) << file;
    fs::remove_all(root);
}

class FreshInstallRoad : public StoneRoad {};

TEST_F(FreshInstallRoad, TheAttributeListsOfferWhatWasInstalled)
{
    // The user has no attribute format file of their own; the lists come from the program folder.
    EXPECT_FALSE(fs::exists(g_settingsNeighbours.StoneAttribute.c_str()));
    const CAttributeFormat& lists = g_cPartsList.m_attrFormat;
    for (const char* name : {"竿石", "上台", "中台", "台石", "芝台", "花立", "水鉢", "香炉", "塔婆立", "墓誌", "灯籠", "外柵"})
        EXPECT_TRUE(Holds(lists.m_partNames, name)) << name;
    for (const char* material : {"庵治石", "大島石", "稲田石", "万成石", "本小松石", "浮金石", "G603", "G623", "G654",
                                 "インド黒"})
        EXPECT_TRUE(Holds(lists.m_materials, material)) << material;
    for (const char* finish : {"本磨き", "水磨き", "小叩き", "ビシャン", "ジェットバーナー", "割肌"})
        EXPECT_TRUE(Holds(lists.m_finishes, finish)) << finish;
    EXPECT_FALSE(lists.m_bodyNames.empty());
    EXPECT_TRUE(m_messages.Texts().empty());
}

}  // namespace
