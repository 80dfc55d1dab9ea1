#include "Resources.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

struct StringTable {
    const AfxStringTableRegistration* owner;
    CString setName;
    std::map<UINT, CString> strings;
};

struct ResourceRegistry {
    std::mutex mutex;
    std::vector<StringTable> tables;   // in registration order
    CString current = kProgramResourceSet;
};

// Built on first use: tables register during static initialisation of several libraries.
ResourceRegistry& Registry()
{
    static ResourceRegistry s_registry;
    return s_registry;
}

template <typename Entries>
void Register(const AfxStringTableRegistration* owner, const char* setName, const Entries& entries)
{
    StringTable table{owner, CString(setName), {}};
    for (const AfxStringEntry& entry : entries) table.strings.emplace(entry.id, CString(entry.text));
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.tables.push_back(std::move(table));
}

const CString* FindIn(const ResourceRegistry& registry, const CString& setName, UINT id)
{
    for (const StringTable& table : registry.tables) {
        if (table.setName != setName) continue;
        auto found = table.strings.find(id);
        if (found != table.strings.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace

AfxStringTableRegistration::AfxStringTableRegistration(const char* setName,
                                                       std::span<const AfxStringEntry> entries)
{
    Register(this, setName, entries);
}

AfxStringTableRegistration::AfxStringTableRegistration(const char* setName,
                                                       std::initializer_list<AfxStringEntry> entries)
{
    Register(this, setName, entries);
}

AfxStringTableRegistration::~AfxStringTableRegistration()
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.tables, [this](const StringTable& table) { return table.owner == this; });
}

void AfxSetResourceHandle(const char* setName)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.current = setName ? setName : kProgramResourceSet;
}

CString AfxGetResourceHandle()
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    return registry.current;
}

BOOL AfxLoadString(UINT id, CString& text)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const CString* found = FindIn(registry, registry.current, id);
    if (!found) found = FindIn(registry, kProgramResourceSet, id);
    for (auto table = registry.tables.begin(); !found && table != registry.tables.end(); ++table) {
        auto entry = table->strings.find(id);
        if (entry != table->strings.end()) found = &entry->second;
    }
    if (!found) {
        text.Empty();
        return FALSE;
    }
    text = *found;
    return TRUE;
}
