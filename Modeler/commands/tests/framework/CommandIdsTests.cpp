// The header of named command ids against the tables the commands run from: an id has its row in the
// command table (a drawing document's id one in the table's 2D block), a context-menu item its place in
// the context-menu table, and no id has two names.
#include "CommandIds.h"
#include "framework/CommandTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirst2dId = 37501;
constexpr int kLast2dId = 37660;

bool HasCommandRow(int id)
{
    return id != 0 && FindCommandInfo(id).nID == id;
}

bool InContextMenuTable(int id)
{
    for (int row = 0; row < kContextMenuRowCount; ++row) {
        const int* entries = nullptr;
        if (!GetContextMenuTable(row, &entries)) continue;
        for (int i = 0; i < GetContextMenuRowLength(); ++i)
            if (entries[i] == id) return true;
    }
    return false;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// What is wrong with the header's text, one line a fault: a declaration that is not one named id, an id
// named twice, an id the tables do not hold, a drawing document's id outside the 2D block or a 3D id
// inside it.
std::vector<std::string> HeaderFaults(const std::string& text)
{
    static const std::regex declaration(R"(^constexpr unsigned (ID_[A-Z0-9_]+) = ([0-9]+);( +//.*)?$)");
    std::vector<std::string> faults;
    std::set<int> seen;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("constexpr") == std::string::npos) continue;
        std::smatch match;
        if (!std::regex_match(line, match, declaration)) {
            faults.push_back("unread: " + line);
            continue;
        }
        const std::string name = match[1];
        const int id = std::stoi(match[2]);
        if (!seen.insert(id).second) faults.push_back("named twice: " + name);
        const bool in2dBlock = id >= kFirst2dId && id <= kLast2dId;
        if (StartsWith(name, "ID_CONTEXT_")) {
            if (!InContextMenuTable(id)) faults.push_back("not in the context menus: " + name);
        } else if (!HasCommandRow(id)) {
            faults.push_back("no row: " + name);
        } else if (StartsWith(name, "ID_2D_") != in2dBlock) {
            faults.push_back("wrong block: " + name);
        }
    }
    return faults;
}

std::string ReadFile(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CommandIds, EveryNameHasItsCommandAndEveryIdOneName)
{
    const std::string text = ReadFile(KIRAVEL_COMMAND_IDS_HEADER);
    // The text read is the header compiled in.
    ASSERT_NE(text.find("ID_BOOLEAN_UNION = " + std::to_string(ID_BOOLEAN_UNION) + ";"), std::string::npos)
        << KIRAVEL_COMMAND_IDS_HEADER;
    for (const std::string& fault : HeaderFaults(text)) ADD_FAILURE() << fault;
}

TEST(CommandIds, TheCheckFindsEachFault)
{
    struct Case {
        const char* header;
        const char* fault;   // empty: none
    };
    const Case cases[] = {
        {"constexpr unsigned ID_BOOLEAN_UNION = 32600;\nconstexpr unsigned ID_UNION = 32600;\n",
         "named twice: ID_UNION"},
        {"constexpr unsigned ID_UNKNOWN = 32605;\n", "no row: ID_UNKNOWN"},
        {"constexpr unsigned ID_LINE = 37561;\n", "wrong block: ID_LINE"},
        {"constexpr unsigned ID_2D_UNION = 32600;\n", "wrong block: ID_2D_UNION"},
        {"constexpr unsigned ID_CONTEXT_UNION = 32600;\n", "not in the context menus: ID_CONTEXT_UNION"},
        {"constexpr unsigned ID_CONFIRM = 39300;\n", "no row: ID_CONFIRM"},
        {"constexpr UINT ID_BOOLEAN_UNION = 32600;\n", "unread: constexpr UINT ID_BOOLEAN_UNION = 32600;"},
        {"constexpr unsigned ID_A = 32600, ID_B = 32601;\n", "unread: constexpr unsigned ID_A = 32600, ID_B = 32601;"},
        {"// 32600: booleans.\nconstexpr unsigned ID_BOOLEAN_UNION = 32600;\nconstexpr unsigned ID_2D_LINE = 37561;\n"
         "constexpr unsigned ID_CONTEXT_CONFIRM = 39300;\n",
         ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = HeaderFaults(c.header);
        if (*c.fault) {
            ASSERT_EQ(faults.size(), 1u) << c.header;
            EXPECT_EQ(faults[0], c.fault);
        } else {
            EXPECT_TRUE(faults.empty()) << c.header;
        }
    }
}

}  // namespace
