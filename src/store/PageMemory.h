#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <vector>

// Gives large arrays whole pages of their own, straight from the system, so that their memory
// goes back to it the moment they are freed. From malloc, the arrays that a large file's lists
// grow through, or need for a while, would leave the process holding the freed pieces. Small
// arrays come from malloc as usual.
template <class T> class PageAllocator {
public:
    using value_type = T;

    PageAllocator() = default;
    template <class U> PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < FromPages)
            return static_cast<T*>(::operator new(bytes));
        void* pages =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }

    void deallocate(T* data, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < FromPages)
            ::operator delete(data);
        else
            ::munmap(data, bytes);
    }

    template <class U> bool operator==(const PageAllocator<U>&) const noexcept { return true; }

private:
    // Below this, a few wasted bytes of a page matter more than what malloc may keep.
    static constexpr std::size_t FromPages = 256 << 10;
};

template <class T> using PageVector = std::vector<T, PageAllocator<T>>;
