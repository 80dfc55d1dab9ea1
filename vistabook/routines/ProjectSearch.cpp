#include "ProjectSearch.h"

#include "AppState.h"
#include "FileRoutines.h"
#include "FolderEntries.h"
#include "NarrowText.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <linux/magic.h>
#include <mutex>
#include <system_error>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <thread>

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

// Runs work(0) to work(count - 1) on a few threads and returns when all are done; the first exception thrown
// stops the rest and is thrown again here. The folders of a search are independent of each other, and their time
// goes to system calls, which overlap on several threads.
void OnWorkers(size_t count, const std::function<void(size_t)>& work)
{
    const size_t threads = std::min<size_t>({count, 4, std::max(1u, std::thread::hardware_concurrency())});
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            for (size_t i; (i = next++) < count;) work(i);
        } catch (...) {
            next = count;
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::jthread> workers;
    try {
        for (size_t t = 1; t < threads; ++t) workers.emplace_back(run);
    } catch (const std::system_error&) {
        // The threads started, this one among them, do the work.
    }
    run();
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

// Whether folders on the search root's device count their sub-folders in their links ("." and each sub-folder's
// ".."): then one with two links holds none and is not listed. File systems not known to keep the count (btrfs,
// overlays, network shares) have every folder listed.
struct LinkCount {
    dev_t device = 0;
    bool kept = false;
};

LinkCount LinkCountOf(const CString& folder)
{
    struct stat info {};
    struct statfs system {};
    if (::stat(folder.c_str(), &info) != 0 || ::statfs(folder.c_str(), &system) != 0) return {};
    const auto type = static_cast<unsigned long>(system.f_type);
    return {info.st_dev, type == EXT4_SUPER_MAGIC || type == XFS_SUPER_MAGIC || type == TMPFS_MAGIC};
}

struct Subfolder {
    CString path;
    bool holdsFolders = true;   // false when its link count shows it has no sub-folders
};

// The visible, writable (as IsWritablePath) sub-folders of the folder (ending in "/").
std::vector<Subfolder> WritableSubfolders(const CString& folder, const LinkCount& count)
{
    std::vector<Subfolder> found;
    for (const FolderEntry& entry : ListSubfolders(folder.c_str())) {
        CString path = folder + entry.name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) continue;
        const bool leaf = count.kept && info.st_dev == count.device && info.st_nlink == 2;
        found.push_back({std::move(path), !leaf});
    }
    return found;
}

}  // namespace

float UnitFactor(int unitIndex)
{
    static const float kFactors[] = {303.0f, 30.3f, 3.03f, 1000.0f, 10.0f, 1.0f};
    return unitIndex >= 0 && unitIndex < 6 ? kFactors[unitIndex] : 1.0f;
}

void CollectProjectFolders(int level, const CString& folder, const CString& root, std::vector<CString>& list)
{
    // The folders of one level are listed together on the workers; the tree is then laid out in pre-order.
    struct Node {
        CString path;   // the first node's is the folder given, the others' end in no "/"
        std::vector<size_t> children;
    };
    const LinkCount count = LinkCountOf(folder);
    std::vector<Node> tree{{folder, {}}};
    std::vector<size_t> current{0};
    for (; level <= 3 && !current.empty(); ++level) {
        std::vector<std::vector<Subfolder>> found(current.size());
        OnWorkers(current.size(), [&](size_t i) {
            const size_t at = current[i];
            found[i] = WritableSubfolders(at == 0 ? folder : CString(tree[at].path + "/"), count);
        });
        std::vector<size_t> next;
        for (size_t i = 0; i < current.size(); ++i)
            for (Subfolder& subfolder : found[i]) {
                tree[current[i]].children.push_back(tree.size());
                if (subfolder.holdsFolders) next.push_back(tree.size());
                tree.push_back({std::move(subfolder.path), {}});
            }
        current = std::move(next);
    }
    std::vector<size_t> pending(tree[0].children.rbegin(), tree[0].children.rend());
    while (!pending.empty()) {
        const Node& node = tree[pending.back()];
        pending.pop_back();
        list.push_back(node.path.substr(root.size()));
        pending.insert(pending.end(), node.children.rbegin(), node.children.rend());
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
    const CProjectSchema schema;
    std::vector<char> matched(folders.size());
    OnWorkers(folders.size(), [&](size_t i) {
        const std::optional<ProjectRow> row = schema.Query(folders[i]);
        matched[i] = row && MatchProjectRecord(criteria, *row);
    });
    std::vector<ProjectHit> hits;
    for (size_t i = 0; i < folders.size(); ++i)
        if (matched[i]) hits.push_back({int(i), folders[i]});
    return hits;
}
