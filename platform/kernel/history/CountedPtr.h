// A pointer one word wide to a block that counts its holders itself, in a member
// `std::atomic<std::uint32_t> refs` that starts at 1: half a shared_ptr, for what every kept version holds many of.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace kit {

template <class Block>
class CountedPtr {
public:
    CountedPtr() = default;
    CountedPtr(const CountedPtr& other) : block_(other.block_)
    {
        if (block_)
            block_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    CountedPtr(CountedPtr&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    CountedPtr& operator=(CountedPtr other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~CountedPtr() { reset(); }

    template <class... Args>
    static CountedPtr make(Args&&... args)
    {
        CountedPtr made;
        made.block_ = new Block(std::forward<Args>(args)...);
        return made;
    }

    void reset()
    {
        if (block_ && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete block_;
        block_ = nullptr;
    }

    Block* get() const { return block_; }
    Block& operator*() const { return *block_; }
    Block* operator->() const { return block_; }
    explicit operator bool() const { return block_ != nullptr; }
    // True when another pointer holds the block too.
    bool shared() const { return block_->refs.load(std::memory_order_acquire) > 1; }
    friend bool operator==(const CountedPtr& a, const CountedPtr& b) { return a.block_ == b.block_; }

private:
    Block* block_ = nullptr;
};

}  // namespace kit
