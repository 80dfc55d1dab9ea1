// A vector whose copies share their storage: a tree of 16-way branches over leaves of at most 512 bytes, copied only
// along the path to an entry that changes while another copy still holds it. Copying costs one pointer, a change
// O(log n), so the design history can keep every version of a table and each version costs what changed in it.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "CountedPtr.h"

namespace kit {

// Tells a vector which entries read as T(): those it keeps no copy of. By default every entry is kept.
struct KeepAllEntries {
    template <class T>
    bool operator()(const T&) const
    {
        return false;
    }
};

// The entries of one tree node: one pointer to a block that holds their count and room before them. A node is a
// branch or a leaf, so it keeps one empty array of the two, and an empty array costs a pointer where a std::vector
// costs three. Copies get no spare room; push_back doubles the room, as std::vector does.
template <class U>
class NodeArray {
    struct Header {
        std::uint32_t size;
        std::uint32_t room;
    };
    static_assert(alignof(U) <= alignof(Header) * 2, "entries lie 8 bytes after the block's start");

public:
    NodeArray() = default;
    NodeArray(const NodeArray& other)
    {
        reserve(other.size());
        for (const U& value : other)
            push_back(value);
    }
    NodeArray(NodeArray&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    NodeArray& operator=(NodeArray other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~NodeArray()
    {
        clear();
        ::operator delete(block_);
    }

    std::size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    U* begin() { return data(); }
    U* end() { return data() + size(); }
    const U* begin() const { return data(); }
    const U* end() const { return data() + size(); }
    U& operator[](std::size_t i) { return data()[i]; }
    const U& operator[](std::size_t i) const { return data()[i]; }
    U& front() { return data()[0]; }
    const U& front() const { return data()[0]; }
    U& back() { return data()[size() - 1]; }
    const U& back() const { return data()[size() - 1]; }

    void reserve(std::size_t n)
    {
        if (n > (block_ ? block_->room : 0))
            reallocate(n);
    }
    void push_back(U value)
    {
        const std::size_t n = size();
        if (n == (block_ ? block_->room : 0))
            reallocate(n == 0 ? 1 : 2 * n);
        ::new (static_cast<void*>(data() + n)) U(std::move(value));
        ++block_->size;
    }
    void pop_back()
    {
        back().~U();
        --block_->size;
    }
    // Puts the value before position i.
    void insert(std::size_t i, U value)
    {
        push_back(std::move(value));
        std::rotate(begin() + i, end() - 1, end());
    }
    void assign(std::size_t n, const U& value)
    {
        clear();
        reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            push_back(value);
    }
    void clear()
    {
        while (!empty())
            pop_back();
    }

private:
    U* data() const { return block_ ? reinterpret_cast<U*>(reinterpret_cast<char*>(block_) + 8) : nullptr; }

    void reallocate(std::size_t room)
    {
        auto* block = static_cast<Header*>(::operator new(8 + room * sizeof(U)));
        block->size = 0;
        block->room = static_cast<std::uint32_t>(room);
        U* to = reinterpret_cast<U*>(reinterpret_cast<char*>(block) + 8);
        for (U& value : *this) {
            ::new (static_cast<void*>(to + block->size)) U(std::move(value));
            ++block->size;
        }
        clear();
        ::operator delete(block_);
        block_ = block;
    }

    Header* block_ = nullptr;
};

// Blank(entry) true: the entry reads as T(), and a leaf holds nothing for it, so a table whose entries mostly lie
// blank among a few others copies only those few when one of them changes.
template <class T, class Blank = KeepAllEntries>
class PersistentVector {
    static constexpr unsigned kBits = 4;
    static constexpr std::size_t kWidth = std::size_t(1) << kBits;
    static constexpr std::size_t kMask = kWidth - 1;
    // Leaves hold as many entries as fit in 384 bytes, 2 to 8: a change copies its leaf, and a history that keeps
    // every version keeps that copy. Entries changed one at a time (a body moved with its frame, one or two bodies
    // changed a command) copy few beside them: 8 body references, a second frame; entity entries changed a shell at
    // a time still fill leaves of 4 or 8.
    static constexpr std::size_t kLeafBytes = 384;
    static constexpr unsigned leafBits()
    {
        unsigned bits = 1;
        while (bits < 3 && (std::size_t(2) << bits) * sizeof(T) <= kLeafBytes)
            ++bits;
        return bits;
    }
    static constexpr unsigned kLeafBits = leafBits();
    static constexpr unsigned kMaxLevels = (64 - kLeafBits + kBits - 1) / kBits;  // branch levels of the largest
    static constexpr std::size_t kLeafMask = (std::size_t(1) << kLeafBits) - 1;

    struct Node;

    // A branch holds 128 bytes of children, and every version that copies a path copies its branches.
    using NodePtr = CountedPtr<Node>;

    // A branch holds children, a leaf values; every node but the last at its level is full. A leaf has a value for
    // each slot set in kept, in slot order; the slots set in held read it, the others read T(). A slot cleared in
    // place keeps its value, so the entries beside it stay where they are, until a copy of the leaf drops it.
    struct Node {
        NodeArray<NodePtr> children;
        NodeArray<T> values;
        std::uint32_t held = 0;
        std::uint32_t kept = 0;
        std::atomic<std::uint32_t> refs{1};  // the pointers holding the node

        Node() = default;
        Node(const Node& other) : children(other.children), held(other.held), kept(other.held)
        {
            if (other.held == other.kept) {
                values = other.values;
                return;
            }
            values.reserve(static_cast<std::size_t>(std::popcount(held)));
            std::size_t next = 0;
            for (std::uint32_t slots = other.kept; slots; slots &= slots - 1, ++next)
                if (held & (slots & -slots))
                    values.push_back(other.values[next]);
        }
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const PersistentVector* owner, std::size_t index) : owner_(owner), index_(index) {}

        reference operator*() const
        {
            if (!owner_->root_)
                return blankEntry();
            if (!path_[0] || (index_ & ~kLeafMask) != leafBase_)
                seek();
            return read(*path_[0], index_);
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        // The nodes on the way to the entry: those above the last leaf that also hold this entry stay, so a walk
        // in order goes down one level a leaf on average instead of from the root.
        void seek() const
        {
            const unsigned levels = owner_->levels_;
            unsigned level = levels;
            if (path_[0])
                for (unsigned l = 1; l < levels; ++l)
                    if ((index_ >> (kLeafBits + l * kBits)) == (leafBase_ >> (kLeafBits + l * kBits))) {
                        level = l;
                        break;
                    }
            path_[levels] = owner_->root_.get();
            for (; level > 0; --level)
                path_[level - 1] = path_[level]->children[slot(index_, level)].get();
            leafBase_ = index_ & ~kLeafMask;
        }

        const PersistentVector* owner_ = nullptr;
        std::size_t index_ = 0;
        mutable const Node* path_[kMaxLevels + 1] = {};  // by level, the leaf first
        mutable std::size_t leafBase_ = 0;
    };

    PersistentVector() = default;
    PersistentVector(std::initializer_list<T> values)
    {
        for (const T& value : values)
            push_back(value);
    }
    explicit PersistentVector(std::vector<T> values)
    {
        for (T& value : values)
            push_back(std::move(value));
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // True when both are one version: an entry that changes in either is copied first, so the two stay equal.
    bool sameVersion(const PersistentVector& other) const { return root_ == other.root_ && size_ == other.size_; }

    const T& operator[](std::size_t i) const { return root_ ? read(*leafOf(i), i) : blankEntry(); }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size_ - 1]; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    // The entry for changing: the nodes on its path are copied first where another version still holds them.
    T& edit(std::size_t i)
    {
        if (!root_)
            growBare();
        Node* node = &own(root_);
        for (unsigned level = levels_; level > 0; --level)
            node = &own(node->children[slot(i, level)]);
        held_ += holds(*node, i) ? 0 : 1;
        return hold(*node, i);
    }

    void set(std::size_t i, T value) { edit(i) = std::move(value); }

    // Puts T() at i. Where blanks are not kept, a full node left holding nothing gives way to one node of its level
    // that all such nodes share, so a long run of blank entries costs a pointer a node; a vector left holding
    // nothing keeps no nodes.
    void reset(std::size_t i)
    {
        if constexpr (std::is_same_v<Blank, KeepAllEntries>) {
            edit(i) = T();
        } else {
            if (!root_ || !holds(*leafOf(i), i))
                return;
            if (--held_ == 0) {
                letGoOfNodes();
                return;
            }
            NodePtr* path[kMaxLevels + 1];
            path[levels_] = &root_;
            for (unsigned level = levels_; level > 0; --level)
                path[level - 1] = &own(*path[level]).children[slot(i, level)];
            Node& leaf = own(*path[0]);
            leaf.values[rank(leaf, i)] = T();
            leaf.held &= ~bit(i);
            if (leaf.held != 0 || (i & ~kLeafMask) + span(0) > size_)
                return;
            *path[0] = blankNode(0);
            for (unsigned level = 1; level <= levels_; ++level) {
                const NodeArray<NodePtr>& children = (*path[level])->children;
                if (children.size() != kWidth)
                    return;
                for (const NodePtr& child : children)
                    if (child != blankNode(level - 1))
                        return;
                *path[level] = blankNode(level);
            }
        }
    }

    // Calls visit(entry) for every entry, in order: a walk leaf by leaf, quicker than one through iterators.
    template <class Visit>
    void forEach(Visit visit) const
    {
        if (root_)
            visitNode(*root_, levels_, 0, visit);
        else
            for (std::size_t i = 0; i < size_; ++i)
                visit(blankEntry());
    }

    // Calls change(entry) for every entry, in order, each taken for editing.
    template <class Change>
    void editAll(Change change)
    {
        if (size_ == 0)
            return;
        if (!root_)
            growBare();
        editNode(own(root_), levels_, 0, change);
        if (held_ == 0)
            letGoOfNodes();
    }

    void push_back(T value)
    {
        if (!root_) {
            if (Blank()(value)) {
                ++size_;
                return;
            }
            growBare();
        }
        if (size_ == capacity()) {
            auto grown = NodePtr::make();
            grown->children.push_back(std::move(root_));
            root_ = std::move(grown);
            ++levels_;
        }
        Node* node = &own(root_);
        for (unsigned level = levels_; level > 0; --level) {
            const std::size_t child = slot(size_, level);
            if (child == node->children.size())
                node->children.push_back(NodePtr::make());
            node = &own(node->children[child]);
        }
        // Grown one entry at a time: a leaf a version keeps holds no spare room, and a leaf holds a few entries.
        if (!Blank()(value)) {
            node->values.reserve(node->values.size() + 1);
            node->values.push_back(std::move(value));
            node->held |= bit(size_);
            node->kept |= bit(size_);
            ++held_;
        }
        ++size_;
    }

    // Drops the last entry; the nodes on its path are copied first where another version still holds them.
    void pop_back()
    {
        if (size_ == 1) {
            clear();
            return;
        }
        --size_;
        if (!root_)
            return;
        if (holds(*leafOf(size_), size_) && --held_ == 0) {
            letGoOfNodes();
            return;
        }
        dropLast(root_, levels_, size_);
        // A root whose entries all fit under its first child gives way to that child.
        while (levels_ > 0 && size_ <= span(levels_ - 1)) {
            NodePtr first = root_->children.front();
            root_ = std::move(first);
            --levels_;
        }
    }

    // Grows with default entries; shrinking keeps the first n entries.
    void resize(std::size_t n)
    {
        while (size_ > n)
            pop_back();
        while (size_ < n)
            push_back(T());
    }

    void clear() { *this = PersistentVector(); }

    // Calls visit(i) for every index at which a and b may hold different entries (also where one is longer); parts
    // the two share are skipped, so comparing two versions costs what changed between them.
    template <class Visit>
    static void forEachDifference(const PersistentVector& a, const PersistentVector& b, Visit visit)
    {
        const std::size_t common = a.size_ < b.size_ ? a.size_ : b.size_;
        const std::size_t longest = a.size_ < b.size_ ? b.size_ : a.size_;
        if (common > 0) {
            // A vector without nodes reads as the blank tree of its height; a tree that grew taller holds the
            // shorter one's root range in its first children.
            const unsigned aLevels = a.root_ ? a.levels_ : levelsFor(a.size_);
            const unsigned bLevels = b.root_ ? b.levels_ : levelsFor(b.size_);
            const Node* x = a.root_ ? a.root_.get() : blankNode(aLevels).get();
            const Node* y = b.root_ ? b.root_.get() : blankNode(bLevels).get();
            const unsigned levels = aLevels < bLevels ? aLevels : bLevels;
            for (unsigned l = aLevels; l > levels; --l)
                x = x->children.front().get();
            for (unsigned l = bLevels; l > levels; --l)
                y = y->children.front().get();
            differences(x, y, levels, 0, common, visit);
        }
        for (std::size_t i = common; i < longest; ++i)
            visit(i);
    }

private:
    // Entries under a node at the level (0 for a leaf), and the child of a branch at the level that holds entry i.
    static constexpr std::size_t span(unsigned level) { return std::size_t(1) << (kLeafBits + level * kBits); }
    static std::size_t slot(std::size_t i, unsigned level) { return (i >> (kLeafBits + (level - 1) * kBits)) & kMask; }

    std::size_t capacity() const { return span(levels_); }

    // The branch levels of a tree of n entries.
    static unsigned levelsFor(std::size_t n)
    {
        unsigned levels = 0;
        while (span(levels) < n)
            ++levels;
        return levels;
    }

    static const T& blankEntry()
    {
        static const T blank{};
        return blank;
    }

    // A vector holding no entry keeps only its size; its entries read as T().
    void letGoOfNodes()
    {
        root_ = NodePtr();
        levels_ = 0;
    }

    // The nodes of a vector that kept none: n blank entries in the shared blank nodes, with a path of its own down
    // the last ones.
    void growBare()
    {
        levels_ = levelsFor(size_);
        root_ = size_ == 0 ? NodePtr::make() : blankTree(levels_, size_);
    }

    static NodePtr blankTree(unsigned level, std::size_t n)
    {
        if (n == span(level))
            return blankNode(level);
        NodePtr node = NodePtr::make();
        if (level == 0)
            return node;
        node->children.assign(n / span(level - 1), blankNode(level - 1));
        if (const std::size_t rest = n % span(level - 1))
            node->children.push_back(blankTree(level - 1, rest));
        return node;
    }

    static std::uint32_t bit(std::size_t i) { return std::uint32_t(1) << (i & kLeafMask); }
    static bool holds(const Node& leaf, std::size_t i) { return (leaf.held & bit(i)) != 0; }
    // The place in a leaf's values of the value of slot i, or of the value slot i would keep.
    static std::size_t rank(const Node& leaf, std::size_t i)
    {
        // Mostly every slot before i keeps its value, and the count needs no bits counted.
        const std::uint32_t before = bit(i) - 1;
        if ((leaf.kept & before) == before)
            return i & kLeafMask;
        return static_cast<std::size_t>(std::popcount(leaf.kept & before));
    }

    static const T& read(const Node& leaf, std::size_t i)
    {
        if constexpr (std::is_same_v<Blank, KeepAllEntries>) {
            return leaf.values[i & kLeafMask];
        } else {
            return holds(leaf, i) ? leaf.values[rank(leaf, i)] : blankEntry();
        }
    }

    // The entry of slot i of an owned leaf for changing, made T() first when the leaf held none.
    static T& hold(Node& leaf, std::size_t i)
    {
        if (!(leaf.kept & bit(i))) {
            leaf.values.reserve(leaf.values.size() + 1);   // the leaf stays in the history as it is
            leaf.values.insert(rank(leaf, i), T());
            leaf.kept |= bit(i);
        }
        leaf.held |= bit(i);
        return leaf.values[rank(leaf, i)];
    }

    // The full node of the level holding no entries, shared by every vector of T.
    static const NodePtr& blankNode(unsigned level)
    {
        static const std::vector<NodePtr> nodes = [] {
            std::vector<NodePtr> made;
            made.push_back(NodePtr::make());
            for (unsigned l = 1; l <= kMaxLevels; ++l) {
                auto branch = NodePtr::make();
                branch->children.assign(kWidth, made.back());
                made.push_back(std::move(branch));
            }
            return made;
        }();
        return nodes[level];
    }

    static Node& own(NodePtr& node)
    {
        if (node.shared())
            node = NodePtr::make(*node);
        return *node;
    }

    const Node* leafOf(std::size_t i) const
    {
        const Node* node = root_.get();
        for (unsigned level = levels_; level > 0; --level)
            node = node->children[slot(i, level)].get();
        return node;
    }

    // Entry i, the last, goes from the subtree at the level, and the last child with it when it held only that.
    static void dropLast(NodePtr& node, unsigned level, std::size_t i)
    {
        Node& owned = own(node);
        if (level == 0) {
            if (owned.kept & bit(i)) {
                owned.values.pop_back();
                owned.held &= ~bit(i);
                owned.kept &= ~bit(i);
            }
            return;
        }
        dropLast(owned.children.back(), level - 1, i);
        if ((i & (span(level - 1) - 1)) == 0)
            owned.children.pop_back();
    }

    // A leaf's blank slots are offered too: what change makes of T() is kept unless it is still blank.
    template <class Change>
    void editNode(Node& node, unsigned level, std::size_t base, Change& change)
    {
        if (level > 0) {
            for (std::size_t j = 0; j < node.children.size(); ++j)
                editNode(own(node.children[j]), level - 1, base + j * span(level - 1), change);
            return;
        }
        if constexpr (std::is_same_v<Blank, KeepAllEntries>) {
            for (T& value : node.values)
                change(value);
        } else {
            const std::size_t slots = size_ - base < span(0) ? size_ - base : span(0);
            NodeArray<T> values;
            std::uint32_t held = 0;
            std::size_t next = 0;
            for (std::size_t i = 0; i < slots; ++i) {
                T value = holds(node, i) ? std::move(node.values[next]) : T();
                if (node.kept & bit(i))
                    ++next;
                change(value);
                if (!Blank()(value)) {
                    values.push_back(std::move(value));
                    held |= bit(i);
                }
            }
            node.values = std::move(values);
            held_ += static_cast<std::uint32_t>(std::popcount(held));
            held_ -= static_cast<std::uint32_t>(std::popcount(node.held));
            node.held = node.kept = held;
        }
    }

    template <class Visit>
    void visitNode(const Node& node, unsigned level, std::size_t base, Visit& visit) const
    {
        if (level > 0) {
            for (std::size_t j = 0; j < node.children.size(); ++j)
                visitNode(*node.children[j], level - 1, base + j * span(level - 1), visit);
            return;
        }
        const std::size_t slots = size_ - base < span(0) ? size_ - base : span(0);
        if (std::is_same_v<Blank, KeepAllEntries> || node.held == (std::uint32_t(-1) >> (32 - slots))) {
            for (const T& value : node.values)
                visit(value);
        } else {
            std::size_t next = 0;
            for (std::size_t i = 0; i < slots; ++i) {
                const bool kept = (node.kept & bit(i)) != 0;
                visit(holds(node, i) ? node.values[next] : blankEntry());
                next += kept;
            }
        }
    }

    template <class Visit>
    static void differences(const Node* x, const Node* y, unsigned level, std::size_t base, std::size_t end,
                            Visit& visit)
    {
        if (x == y || base >= end)
            return;
        if (!x || !y || level == 0) {
            for (std::size_t i = base; i < base + span(level) && i < end; ++i)
                visit(i);
            return;
        }
        for (std::size_t j = 0; j < kWidth && base + j * span(level - 1) < end; ++j) {
            const Node* cx = j < x->children.size() ? x->children[j].get() : nullptr;
            const Node* cy = j < y->children.size() ? y->children[j].get() : nullptr;
            differences(cx, cy, level - 1, base + j * span(level - 1), end, visit);
        }
    }

    // 24 bytes: a body holds eight tables, and every version of a body copies them.
    NodePtr root_;  // null when the vector holds no entry
    std::size_t size_ = 0;
    std::uint32_t held_ = 0;  // entries a leaf holds a value for, fewer than 2^32
    unsigned levels_ = 0;     // branch levels above the leaves
};

}  // namespace kit
