// Numbered entity tables: one slot per number ever used, dead slots kept so numbers are never reused.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CountedPtr.h"
#include "PersistentVector.h"

namespace kit {

// Change (access) codes reported to the model mirror.
enum Access : int {
    kUnchanged = 0,
    kNew = 1,
    kDeleted = 2,
    kAttributes = 3,
    kChanged = 4,
    kReset = 5,
};

// Combines a pending code with a later change: a later change never lowers a code, "deleted" and "new" win.
int mergeAccess(int current, int incoming);

// Attributes of one holder: the at* and atF* name spaces, face markers and the colour name.
struct Attributes {
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> flags;
    std::map<int, int> markers;
    std::string colour;

    bool operator==(const Attributes&) const = default;
};

// An entity's or frame's attributes, held apart and shared by its versions until one of them changes them: most
// holders have none and keep a null pointer, and a version copied for a change of its shape copies none of them.
// The pointer is one word, counted in the block it points to: every entry of every table version holds one.
class SharedAttributes {
public:
    SharedAttributes() = default;
    SharedAttributes(Attributes value) { set(std::move(value)); }

    const Attributes& get() const;
    Attributes& edit();
    void set(Attributes value);

    friend bool operator==(const SharedAttributes& a, const SharedAttributes& b)
    {
        return a.held_ == b.held_ || a.get() == b.get();
    }

private:
    struct Held {
        explicit Held(Attributes held = {}) : value(std::move(held)) {}
        std::atomic<std::uint32_t> refs{1};
        Attributes value;
    };

    CountedPtr<Held> held_;
};

struct EntityState {
    bool live = false;
    SharedAttributes attrs;
};

// A dead entry holds nothing but its place, so a table keeps nothing for it.
struct DeadEntry {
    bool operator()(const EntityState& entry) const { return !entry.live; }
};

template <class Entry>
class EntityTable {
public:
    // Highest number in use, dead ones included.
    int highest() const { return static_cast<int>(entries_.size()); }

    bool isLive(int number) const { return number >= 1 && number <= highest() && entries_[number - 1].live; }

    // The non-const forms give the entry for changing (copied first while an older version of the table holds it).
    Entry* find(int number) { return isLive(number) ? &entries_.edit(number - 1) : nullptr; }
    const Entry* find(int number) const { return isLive(number) ? &entries_[number - 1] : nullptr; }

    Entry& at(int number) { return entries_.edit(number - 1); }
    const Entry& at(int number) const { return entries_[number - 1]; }

    // Stores a live entry under the next number and returns that number.
    int append(Entry entry)
    {
        entry.live = true;
        entries_.push_back(std::move(entry));
        return highest();
    }

    // Stores an entry as it is, live or dead, under the next number.
    void appendAsIs(Entry entry) { entries_.push_back(std::move(entry)); }

    // Marks the entry dead; its number stays taken.
    void kill(int number) { entries_.reset(number - 1); }

    const PersistentVector<Entry, DeadEntry>& entries() const { return entries_; }
    bool sameVersion(const EntityTable& other) const { return entries_.sameVersion(other.entries_); }
    // Calls change(entry) for every entry, live or dead, in number order.
    template <class Change>
    void editAll(Change change)
    {
        entries_.editAll(change);
    }

private:
    PersistentVector<Entry, DeadEntry> entries_;
};

}  // namespace kit
