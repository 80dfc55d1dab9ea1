// A value whose copies share it until one of them changes it: the copy that changes takes a copy of its own.
#pragma once

#include <memory>

namespace kit {

template <class T>
class SharedValue {
public:
    SharedValue() : value_(std::make_shared<T>()) {}

    const T& get() const { return *value_; }

    T& edit()
    {
        if (value_.use_count() > 1)
            value_ = std::make_shared<T>(*value_);
        return *value_;
    }

    void set(T value) { edit() = std::move(value); }

    // True when both share one value, so they are equal without comparing it.
    bool sharedWith(const SharedValue& other) const { return value_ == other.value_; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace kit
