/*
 * Keeps a process-wide registry of string tables and other resources, grouped into named sets.
 * Registration objects add their entries when constructed and remove them when destroyed,
 * recognised by the owner pointer. Lookups by id go through the current set, then the program's
 * set, then all sets in registration order; AfxSetResourceHandle or an AfxResourceSetScope changes
 * the current one. One mutex guards the registry. It is not recursive, so code that holds it must
 * not call a function that locks it again.
 */
#include "Resources.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace {

// Holds copies of the texts, so the entries passed in need not outlive the registration.
struct StringTable {
    const AfxStringTableRegistration* owner;
    CString setName;
    std::map<UINT, CString> strings;
    std::vector<UINT> repeated;   // ids the table's entries name twice
};

enum class RecordType { menu, accelerator, cursor, bitmap, dialog, toolBar };

// Points to the registered resource without copying it, so the resource must live as long as its
// registration.
struct Record {
    const AfxResourceRegistration* owner;
    CString setName;
    RecordType type;
    UINT id;
    const void* record;
};

struct ResourceRegistry {
    std::mutex mutex;
    std::vector<StringTable> tables;   // in registration order
    std::vector<Record> records;       // in registration order
    // One value for the whole process, not one per thread.
    CString current = kProgramResourceSet;
};

// Built on first use: tables register during static initialisation of several libraries.
ResourceRegistry& Registry()
{
    // Its construction finishes inside the constructor of the first registration, so it is
    // destroyed after the static registrations, whose destructors still need it.
    static ResourceRegistry s_registry;
    return s_registry;
}

template <typename Entries>
void Register(const AfxStringTableRegistration* owner, const char* setName, const Entries& entries)
{
    StringTable table{owner, CString(setName), {}};
    // The first text of an id stays and a repeat is only noted: entries {5, "a"}, {5, "b"} keep
    // "a" and put 5 into repeated.
    for (const AfxStringEntry& entry : entries)
        if (!table.strings.emplace(entry.id, CString(entry.text)).second) table.repeated.push_back(entry.id);
    ResourceRegistry& registry = Registry();
    // The table is built before the lock is taken, which then covers just the insertion.
    std::lock_guard lock(registry.mutex);
    registry.tables.push_back(std::move(table));
}

// The caller must hold the mutex, also while it uses the result, which points into a table that an
// unregistration could remove. Of several tables of the same set the earliest registered one with
// the id wins.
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
    // Without this the texts of an unloaded library would still be found.
    std::erase_if(registry.tables, [this](const StringTable& table) { return table.owner == this; });
}

// Null selects the program's set. The name is not checked: with an unknown one the lookups go on
// to the program's set and then to the others.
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

// The previous set is saved in the initialiser, before the body replaces it. Nested scopes must
// end in reverse order for the right set to come back.
AfxResourceSetScope::AfxResourceSetScope(const char* setName) : m_previous(AfxGetResourceHandle())
{
    AfxSetResourceHandle(setName);
}

AfxResourceSetScope::~AfxResourceSetScope()
{
    AfxSetResourceHandle(m_previous.c_str());
}

BOOL AfxLoadString(UINT id, CString& text)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const CString* found = FindIn(registry, registry.current, id);
    if (!found) found = FindIn(registry, kProgramResourceSet, id);
    // Last resort: the first table of any set that has the id.
    for (auto table = registry.tables.begin(); !found && table != registry.tables.end(); ++table) {
        auto entry = table->strings.find(id);
        if (entry != table->strings.end()) found = &entry->second;
    }
    if (!found) {
        text.Empty();
        return FALSE;
    }
    // Copied while the lock is held, so the caller's text does not depend on the table.
    text = *found;
    return TRUE;
}

CString AfxLoadStringLine(UINT id, int line)
{
    CString text;
    if (!AfxLoadString(id, text)) return CString();
    std::size_t start = 0;
    for (int skip = 0; skip < line; ++skip) {
        const std::size_t br = text.find('\n', start);
        if (br == CString::npos) return CString();
        start = br + 1;
    }
    const std::size_t end = text.find('\n', start);
    return CString(text.substr(start, end == CString::npos ? CString::npos : end - start));
}

namespace {

// The type tag is all that remembers what record points to, so it must match the type the finders
// below cast back to.
void RegisterRecord(const AfxResourceRegistration* owner, const char* setName, RecordType type, UINT id,
                    const void* record)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.records.push_back(Record{owner, CString(setName), type, id, record});
}

// The current set first, then the program's, then every set in registration order.
const void* FindRecord(RecordType type, UINT id)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // A null setName matches every set. The lambda relies on the lock taken above.
    auto inSet = [&](const CString* setName) -> const void* {
        for (const Record& record : registry.records)
            if (record.type == type && record.id == id && (!setName || record.setName == *setName))
                return record.record;
        return nullptr;
    };
    const CString program = kProgramResourceSet;
    if (const void* found = inSet(&registry.current)) return found;
    if (const void* found = inSet(&program)) return found;
    // The pointer is used after the lock is released, so it is good only while the resource and
    // its registration exist.
    return inSet(nullptr);
}

}  // namespace

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxMenuResource& menu)
{
    RegisterRecord(this, setName, RecordType::menu, menu.id, &menu);
}

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxAcceleratorResource& table)
{
    RegisterRecord(this, setName, RecordType::accelerator, table.id, &table);
}

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxCursorResource& cursor)
{
    RegisterRecord(this, setName, RecordType::cursor, cursor.id, &cursor);
}

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxBitmapResource& bitmap)
{
    RegisterRecord(this, setName, RecordType::bitmap, bitmap.id, &bitmap);
}

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxDialogTemplate& dialog)
{
    RegisterRecord(this, setName, RecordType::dialog, dialog.id, &dialog);
}

AfxResourceRegistration::AfxResourceRegistration(const char* setName, const AfxToolBarResource& toolBar)
{
    RegisterRecord(this, setName, RecordType::toolBar, toolBar.id, &toolBar);
}

// Must run before the resource goes away, for instance when its library is unloaded, or lookups
// would return a dangling pointer.
AfxResourceRegistration::~AfxResourceRegistration()
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.records, [this](const Record& record) { return record.owner == this; });
}

const AfxMenuResource* AfxFindMenuResource(UINT id)
{
    return static_cast<const AfxMenuResource*>(FindRecord(RecordType::menu, id));
}

// Unlike AfxFindMenuResource this searches the named set alone, with no fallback to the current or
// the program's set.
const AfxMenuResource* AfxFindMenuResourceIn(const char* setName, UINT id)
{
    if (!setName) return nullptr;
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    for (const Record& record : registry.records)
        if (record.type == RecordType::menu && record.id == id && record.setName == setName)
            return static_cast<const AfxMenuResource*>(record.record);
    return nullptr;
}

const AfxAcceleratorResource* AfxFindAcceleratorResource(UINT id)
{
    return static_cast<const AfxAcceleratorResource*>(FindRecord(RecordType::accelerator, id));
}

const AfxCursorResource* AfxFindCursorResource(UINT id)
{
    return static_cast<const AfxCursorResource*>(FindRecord(RecordType::cursor, id));
}

const AfxBitmapResource* AfxFindBitmapResource(UINT id)
{
    return static_cast<const AfxBitmapResource*>(FindRecord(RecordType::bitmap, id));
}

const AfxDialogTemplate* AfxFindDialogTemplate(UINT id)
{
    return static_cast<const AfxDialogTemplate*>(FindRecord(RecordType::dialog, id));
}

const AfxToolBarResource* AfxFindToolBarResource(UINT id)
{
    return static_cast<const AfxToolBarResource*>(FindRecord(RecordType::toolBar, id));
}

// A set exists as long as at least one table or record is registered under its name; a table
// without entries counts too.
BOOL AfxHasResourceSet(const char* setName)
{
    if (!setName) return FALSE;
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const CString name = setName;
    for (const StringTable& table : registry.tables)
        if (table.setName == name) return TRUE;
    for (const Record& record : registry.records)
        if (record.setName == name) return TRUE;
    return FALSE;
}

// Ids are compared within their kind: a menu 100 and a dialog 100 in one set are no repeat, two
// menus 100 are. The result is in ascending order, each id once.
std::vector<UINT> AfxResourceIdsRegisteredTwice(const char* setName)
{
    ResourceRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const CString name = setName;
    std::set<UINT> seen;
    std::set<UINT> twice;
    for (const StringTable& table : registry.tables) {
        if (table.setName != name) continue;
        // Repeats inside one table have vanished from its map, so they come from repeated; the
        // loop below finds those between tables.
        twice.insert(table.repeated.begin(), table.repeated.end());
        for (const auto& entry : table.strings)
            if (!seen.insert(entry.first).second) twice.insert(entry.first);
    }
    std::set<std::pair<RecordType, UINT>> seenRecords;
    for (const Record& record : registry.records)
        if (record.setName == name && !seenRecords.insert({record.type, record.id}).second) twice.insert(record.id);
    return {twice.begin(), twice.end()};
}
