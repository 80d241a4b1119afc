#pragma once

// Working memory that one evaluation after another fills and clears. std::vector would do the
// same, but its push_back carries the reallocation inline and the compiler then keeps it out of
// line, a call per atom; here the rare growth is a call of its own and an append is a compare and
// a store. Only for trivially copyable values: growing copies the bytes, clearing forgets them.

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace tessaro::basTestChem::detail {

template <typename T> class ScratchArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    void Clear() noexcept { size_ = 0; }

    void Append(const T& value) {
        if (size_ == capacity_) [[unlikely]]
            Grow();
        data_[size_++] = value;
    }

    void PopBack() noexcept { --size_; }

    bool Empty() const noexcept { return size_ == 0; }
    std::size_t Size() const noexcept { return size_; }

    T& operator[](std::size_t i) noexcept { return data_[i]; }
    const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    T& Back() noexcept { return data_[size_ - 1]; }
    const T& Front() const noexcept { return data_[0]; }

    T* begin() noexcept { return data_.get(); }
    T* end() noexcept { return data_.get() + size_; }
    const T* begin() const noexcept { return data_.get(); }
    const T* end() const noexcept { return data_.get() + size_; }

    std::span<T> Span() noexcept { return {data_.get(), size_}; }
    std::span<const T> Span() const noexcept { return {data_.get(), size_}; }

private:
    [[gnu::noinline]] void Grow() {
        const std::size_t capacity = capacity_ == 0 ? 64 : capacity_ * 2;
        auto grown = std::make_unique_for_overwrite<T[]>(capacity);
        if (size_ != 0)
            std::memcpy(grown.get(), data_.get(), size_ * sizeof(T));
        data_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<T[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace tessaro::basTestChem::detail
