// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Asks the system to back the memory at data with huge pages where it can: a large array then
// costs a page fault every two megabytes rather than every four kilobytes. Where huge pages are
// given only on request (madvise), nothing else asks. Leaves the bytes as they are. Not for a
// file's block, which another core makes ready: there, gathering huge pages on a machine whose
// memory is in pieces cost more system time than the faults it saved.
inline void AskForHugePages(void* data, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Huge = 2 << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + Huge - 1) / Huge * Huge;
    const std::uintptr_t end = (start + size) / Huge * Huge;
    if (end > begin) // a system without them says so, and nothing is lost
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data, (void)size;
#endif
}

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
        const std::size_t mapped = Mapped(bytes);
        // An array of huge pages starts on one: mapped with room to spare, then trimmed to it.
        const std::size_t spare = mapped >= Huge ? Huge : 0;
        void* pages = ::mmap(nullptr, mapped + spare, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        auto* start = static_cast<char*>(pages);
        if (spare != 0) {
            const auto at = reinterpret_cast<std::uintptr_t>(start);
            const std::size_t head = (at + Huge - 1) / Huge * Huge - at;
            if (head != 0)
                ::munmap(start, head);
            if (head != spare)
                ::munmap(start + head + mapped, spare - head);
            start += head;
        }
        AskForHugePages(start, mapped);
        return reinterpret_cast<T*>(start);
    }

    void deallocate(T* data, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < FromPages)
            ::operator delete(data);
        else
            ::munmap(data, Mapped(bytes));
    }

    template <class U> bool operator==(const PageAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t Huge = 2 << 20;
    // Below this, a few wasted bytes of a page matter more than what malloc may keep.
    static constexpr std::size_t FromPages = 256 << 10;

    // From a megabyte on, an array takes whole huge pages: on a virtual machine a page fault can
    // cost 20 microseconds, and a list read afresh at every opening of a dialog faults every
    // page it has.
    static std::size_t Mapped(std::size_t bytes) {
        return bytes < Huge / 2 ? bytes : (bytes + Huge - 1) / Huge * Huge;
    }
};

template <class T> using PageVector = std::vector<T, PageAllocator<T>>;
