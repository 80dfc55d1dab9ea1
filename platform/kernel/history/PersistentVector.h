// A vector whose copies share their storage: a tree of 32-way nodes, copied only along the path to an entry that
// changes while another copy still holds it. Copying costs one pointer, a change O(log n), so the design history
// can keep every version of a table and each version costs what changed in it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kit {

template <class T>
class PersistentVector {
    static constexpr unsigned kBits = 5;
    static constexpr std::size_t kWidth = std::size_t(1) << kBits;
    static constexpr std::size_t kMask = kWidth - 1;

    // A branch holds children, a leaf values; every node but the last at its level is full.
    struct Node {
        std::vector<std::shared_ptr<Node>> children;
        std::vector<T> values;
    };
    using NodePtr = std::shared_ptr<Node>;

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
            if (!leaf_ || (index_ & ~kMask) != leafBase_) {
                leaf_ = owner_->leafOf(index_);
                leafBase_ = index_ & ~kMask;
            }
            return leaf_->values[index_ & kMask];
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
        const PersistentVector* owner_ = nullptr;
        std::size_t index_ = 0;
        mutable const Node* leaf_ = nullptr;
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

    const T& operator[](std::size_t i) const { return leafOf(i)->values[i & kMask]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size_ - 1]; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    // The entry for changing: the nodes on its path are copied first where another version still holds them.
    T& edit(std::size_t i)
    {
        Node* node = &own(root_);
        for (unsigned shift = shift_; shift > 0; shift -= kBits)
            node = &own(node->children[(i >> shift) & kMask]);
        return node->values[i & kMask];
    }

    void set(std::size_t i, T value) { edit(i) = std::move(value); }

    // Calls change(entry) for every entry, in order, each taken for editing.
    template <class Change>
    void editAll(Change change)
    {
        if (root_)
            editNode(own(root_), shift_, change);
    }

    void push_back(T value)
    {
        if (!root_)
            root_ = std::make_shared<Node>();
        else if (size_ == capacity()) {
            auto grown = std::make_shared<Node>();
            grown->children.push_back(std::move(root_));
            root_ = std::move(grown);
            shift_ += kBits;
        }
        Node* node = &own(root_);
        for (unsigned shift = shift_; shift > 0; shift -= kBits) {
            const std::size_t slot = (size_ >> shift) & kMask;
            if (slot == node->children.size())
                node->children.push_back(std::make_shared<Node>());
            node = &own(node->children[slot]);
        }
        node->values.push_back(std::move(value));
        ++size_;
    }

    // Grows with default entries; shrinking keeps the first n entries.
    void resize(std::size_t n)
    {
        if (n < size_) {
            PersistentVector kept;
            for (std::size_t i = 0; i < n; ++i)
                kept.push_back((*this)[i]);
            *this = std::move(kept);
            return;
        }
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
            // A tree that grew taller holds the shorter one's root range in its first children.
            const Node* x = a.root_.get();
            const Node* y = b.root_.get();
            unsigned shift = a.shift_ < b.shift_ ? a.shift_ : b.shift_;
            for (unsigned s = a.shift_; s > shift; s -= kBits)
                x = x->children.front().get();
            for (unsigned s = b.shift_; s > shift; s -= kBits)
                y = y->children.front().get();
            differences(x, y, shift, 0, common, visit);
        }
        for (std::size_t i = common; i < longest; ++i)
            visit(i);
    }

private:
    std::size_t capacity() const { return std::size_t(1) << (shift_ + kBits); }

    static Node& own(NodePtr& node)
    {
        if (node.use_count() > 1)
            node = std::make_shared<Node>(*node);
        return *node;
    }

    const Node* leafOf(std::size_t i) const
    {
        const Node* node = root_.get();
        for (unsigned shift = shift_; shift > 0; shift -= kBits)
            node = node->children[(i >> shift) & kMask].get();
        return node;
    }

    template <class Change>
    static void editNode(Node& node, unsigned shift, Change& change)
    {
        if (shift == 0) {
            for (T& value : node.values)
                change(value);
            return;
        }
        for (NodePtr& child : node.children)
            editNode(own(child), shift - kBits, change);
    }

    template <class Visit>
    static void differences(const Node* x, const Node* y, unsigned shift, std::size_t base, std::size_t end,
                            Visit& visit)
    {
        if (x == y || base >= end)
            return;
        if (!x || !y || shift == 0) {
            const std::size_t covered = std::size_t(1) << (shift + kBits);
            for (std::size_t i = base; i < base + covered && i < end; ++i)
                visit(i);
            return;
        }
        const std::size_t span = std::size_t(1) << shift;
        for (std::size_t j = 0; j < kWidth && base + j * span < end; ++j) {
            const Node* cx = j < x->children.size() ? x->children[j].get() : nullptr;
            const Node* cy = j < y->children.size() ? y->children[j].get() : nullptr;
            differences(cx, cy, shift - kBits, base + j * span, end, visit);
        }
    }

    NodePtr root_;
    std::size_t size_ = 0;
    unsigned shift_ = 0;
};

}  // namespace kit
