// Keeps freed large blocks for the next allocation of the same size.
//
// A converter run allocates a few buffers of a megabyte (line reader, output files). Under
// AddressSanitizer every such block is fresh memory from the system, and faulting its pages in
// costs more than the run itself; reusing them makes the converter targets many times faster.
// What is lost: a use after free of such a block is not seen. Only targets whose inputs are too
// short to make those buffers grow link this file.

#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kLargeBlock = 256 * 1024;
constexpr int kKept = 16;

struct Cache {
    std::mutex mutex;
    void* blocks[kKept] = {};
    std::size_t sizes[kKept] = {};
};

Cache& TheCache() {
    static Cache* cache = new (std::malloc(sizeof(Cache))) Cache;  // never destroyed: used until exit
    return *cache;
}

void* TakeCached(std::size_t size) {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int i = 0; i < kKept; ++i) {
        if (c.blocks[i] != nullptr && c.sizes[i] == size) {
            void* p = c.blocks[i];
            c.blocks[i] = nullptr;
            return p;
        }
    }
    return nullptr;
}

bool Keep(void* p, std::size_t size) {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int i = 0; i < kKept; ++i) {
        if (c.blocks[i] == nullptr) {
            c.blocks[i] = p;
            c.sizes[i] = size;
            return true;
        }
    }
    return false;
}

}  // namespace

void* operator new(std::size_t size) {
    if (size >= kLargeBlock)
        if (void* p = TakeCached(size)) return p;
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    // The sanitizer's allocator reports the size that was asked for.
    const std::size_t size = malloc_usable_size(p);
    if (size >= kLargeBlock && Keep(p, size)) return;
    std::free(p);
}

void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
