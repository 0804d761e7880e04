// The fatal runtime error of running out of memory: the global operator new
// and new[] of the Windows program, where an allocation that fails raises it
// with the number of bytes asked for, instead of throwing std::bad_alloc that
// nobody catches. The nothrow forms still return nullptr, so library code
// that falls back on a smaller buffer (std::stable_sort) keeps doing so.
#include "text/out_of_memory_win32.h"

#include <cstdlib>
#include <new>

#include "text/fatal_error.h"

namespace parvane {

void LinkOutOfMemoryError() {}

namespace {

void* Allocate(std::size_t size) noexcept { return std::malloc(size ? size : 1); }

void* AllocateOrRaise(std::size_t size) {
  void* block = Allocate(size);
  if (!block) RaiseOutOfMemory(static_cast<long long>(size));
  return block;
}

}  // namespace
}  // namespace parvane

void* operator new(std::size_t size) { return parvane::AllocateOrRaise(size); }
void* operator new[](std::size_t size) { return parvane::AllocateOrRaise(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return parvane::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return parvane::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
