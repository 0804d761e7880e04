#pragma once
// Entries of platform libraries bound by library file name and entry name on
// their first call, then kept for the life of the process. The type of each
// entry comes from the SDK prototype, so a wrong signature does not compile:
//
//   static const auto pInternetOpenA = PARVANE_BIND("wininet.dll", InternetOpenA);
//   HINTERNET h = pInternetOpenA(agent, 1, "", "", 0);
//
// An entry that cannot be bound ends the program with the fatal runtime error
// (code 0, "无法找到指定DLL库文件“<library>”中的输出命令“<entry>”").
// The binding lives with the holders because the COM, GDI+ and WinInet
// holders release through entries bound this way.

#include <windows.h>
#ifdef FindText
#undef FindText  // a commdlg.h macro; the value layer has its own FindText
#endif

#include <atomic>
#include <type_traits>
#include <utility>

namespace parvane {

// Whether a function pointer type uses the platform's calling convention.
// In the 32-bit program a cdecl prototype for a WINAPI entry compiles and
// links, then unbalances the stack at every call; the 64-bit program has one
// calling convention, so there every function type passes.
template <typename Fn>
struct IsWinapiEntry : std::false_type {};
template <typename Result, typename... Args>
struct IsWinapiEntry<Result(WINAPI*)(Args...)> : std::true_type {};
template <typename Fn>
inline constexpr bool kIsWinapiEntry = IsWinapiEntry<Fn>::value;

// Loads the library (once; it stays loaded) and looks the entry up by name.
// Returns nullptr when either fails.
FARPROC FindLibraryEntry(const char* library, const char* entry);
// Ends the program with the fatal runtime error above. The error box and its
// texts sit above this folder, with the fatal error: the definition is in
// text/bind_error_win32.cpp, the one call that leaves this folder.
[[noreturn]] void RaiseBindError(const char* library, const char* entry);

template <typename Fn>
class BoundEntry {
  static_assert(kIsWinapiEntry<Fn>, "an entry bound by name must be declared WINAPI");

 public:
  constexpr BoundEntry(const char* library, const char* entry) : library_(library), entry_(entry) {}
  BoundEntry(const BoundEntry&) = delete;
  BoundEntry& operator=(const BoundEntry&) = delete;

  Fn get() const {
    Fn fn = fn_.load(std::memory_order_acquire);
    if (!fn) {
      FARPROC found = FindLibraryEntry(library_, entry_);
      if (!found) RaiseBindError(library_, entry_);
      fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(found));
      fn_.store(fn, std::memory_order_release);
    }
    return fn;
  }
  template <typename... Args>
  auto operator()(Args&&... args) const {
    return get()(std::forward<Args>(args)...);
  }

 private:
  const char* library_;
  const char* entry_;
  mutable std::atomic<Fn> fn_{nullptr};
};

// An entry that only newer systems have: nullptr where the library lacks it,
// and the caller does without. Fn is the entry's pointer type, spelt out by
// the caller when the SDK headers for the program's oldest system lack it.
template <typename Fn>
Fn FindOptionalEntry(const char* library, const char* entry) {
  static_assert(kIsWinapiEntry<Fn>, "an entry bound by name must be declared WINAPI");
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(FindLibraryEntry(library, entry)));
}

}  // namespace parvane

#define PARVANE_BIND(library, name) ::parvane::BoundEntry<decltype(&::name)>(library, #name)
