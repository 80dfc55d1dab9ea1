#include "ProjectSearch.h"

#include "AppState.h"
#include "FileAttributes.h"
#include "FileRoutines.h"
#include "FolderEntries.h"
#include "NarrowText.h"

#include <cmath>

namespace {

std::string WithoutYen(std::string text)
{
    for (size_t at = text.find("円"); at != std::string::npos; at = text.find("円")) text.erase(at, 3);
    return text;
}

// The calendar year of "<text>/1/1": digits only, two digits or fewer completed as 2000-2029 or 1930-1999.
std::optional<int> DateYear(const std::string& text)
{
    if (text.empty() || text.size() > 4) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int value = std::stoi(text);
    if (text.size() <= 2) return value < 30 ? 2000 + value : 1900 + value;
    if (value < 100) return std::nullopt;
    return value;
}

}  // namespace

float UnitFactor(int unitIndex)
{
    static const float kFactors[] = {303.0f, 30.3f, 3.03f, 1000.0f, 10.0f, 1.0f};
    return unitIndex >= 0 && unitIndex < 6 ? kFactors[unitIndex] : 1.0f;
}

void CollectProjectFolders(int level, const CString& folder, const CString& root, std::vector<CString>& list)
{
    if (level > 3) return;
    for (const FolderEntry& entry : ListSubfolders(folder.c_str())) {
        const CString path = folder + entry.name;
        if (!IsWritablePath(path.c_str())) continue;
        const CString relative = path.substr(root.size());
        list.push_back(relative);
        CollectProjectFolders(level + 1, root + relative + "/", root, list);
    }
}

bool MatchRange(const ProjectRow& row, const char* column, const CString& low, const CString& high, float factor)
{
    const auto found = row.find(column);
    const std::optional<float> value =
        found == row.end() ? std::nullopt : ParseAmount(WithoutYen(found->second));
    const std::string lowText = TrimBlanks(WithoutYen(low));
    const std::string highText = TrimBlanks(WithoutYen(high));
    if (!value) return lowText.empty() && highText.empty();
    if (!lowText.empty()) {
        const std::optional<float> bound = ParseAmount(lowText);
        if (!bound || factor * *bound > *value) return false;
    }
    if (highText.empty()) return true;
    const std::optional<float> bound = ParseAmount(highText);
    return bound && factor * *bound >= *value;
}

bool MatchText(const CString& criterion, const std::string& value)
{
    const std::string a = TrimBlanks(criterion);
    if (a.empty()) return true;
    const std::string b = TrimBlanks(value);
    return !b.empty() && b.find(a) != std::string::npos;
}

bool MatchYear(const CString& criterion, const std::string& value)
{
    const std::string a = TrimBlanks(NarrowText(TrimBlanks(criterion)));
    const std::string b = TrimBlanks(NarrowText(TrimBlanks(value)));
    if (a == b || a.empty()) return true;
    const std::optional<int> yearA = DateYear(a);
    const std::optional<int> yearB = DateYear(b);
    return yearA && yearB && *yearA == *yearB;
}

bool MatchNumber(const CString& criterion, const std::string& value)
{
    const std::string a = TrimBlanks(NarrowText(TrimBlanks(criterion)));
    const std::string b = TrimBlanks(NarrowText(TrimBlanks(value)));
    if (a == b || a.empty()) return true;
    if (b.empty()) return false;
    const std::optional<double> numberA = ParseNumeric(a);
    const std::optional<double> numberB = ParseNumeric(b);
    return numberA && numberB && std::nearbyint(*numberA) == std::nearbyint(*numberB);
}

bool MatchProjectRecord(const SearchCriteria& c, const ProjectRow& row)
{
    const float factor = UnitFactor(c.unitIndex);
    return MatchRange(row, "width", c.widthFrom, c.widthTo, factor) &&
           MatchRange(row, "height", c.heightFrom, c.heightTo, factor) &&
           MatchText(c.donor, TrimOrEmpty(row, "donor")) && MatchText(c.cemetery, TrimOrEmpty(row, "cemetery")) &&
           MatchText(c.address, TrimOrEmpty(row, "address")) && MatchText(c.type, TrimOrEmpty(row, "type")) &&
           MatchText(c.material, TrimOrEmpty(row, "material")) &&
           MatchRange(row, "cost", c.costFrom, c.costTo, 1.0f) && MatchYear(c.created[0], TrimOrEmpty(row, "c_year")) &&
           MatchNumber(c.created[1], TrimOrEmpty(row, "c_month")) &&
           MatchNumber(c.created[2], TrimOrEmpty(row, "c_day")) && MatchYear(c.updated[0], TrimOrEmpty(row, "u_year")) &&
           MatchNumber(c.updated[1], TrimOrEmpty(row, "u_month")) &&
           MatchNumber(c.updated[2], TrimOrEmpty(row, "u_day"));
}

std::vector<ProjectHit> SearchProjectFolders(const SearchCriteria& criteria)
{
    const CString root = AppState().SearchRoot;
    std::vector<CString> folders;
    CollectProjectFolders(1, root, root, folders);
    std::vector<ProjectHit> hits;
    const CProjectSchema schema;
    for (size_t i = 0; i < folders.size(); ++i) {
        const std::optional<ProjectRow> row = schema.Query(folders[i]);
        if (row && MatchProjectRecord(criteria, *row)) hits.push_back({int(i), folders[i]});
    }
    return hits;
}
