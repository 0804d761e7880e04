// ShowLoadingWhile: the waiter thread, the message-only notice window and the
// loading dialog's place in the scope of one piece of work.
#include "anim/loading_presenter_win32.h"

#include <memory>

#include "anim/loading_animation_win32.h"
#include "anim/loading_dialog_win32.h"
#include "holders/bound_entry_win32.h"
#include "holders/owned_handle_win32.h"

namespace parvane {

namespace {

constexpr char kNoticeWindowClass[] = "ParvaneLoadingNotice";
constexpr UINT kDelayPassed = WM_APP + 1;

class LoadingScope {
 public:
  explicit LoadingScope(DWORD delayMs);
  ~LoadingScope();
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  static bool RegisterNoticeClass();
  static LRESULT CALLBACK NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static DWORD WINAPI WaitForDelay(void* parameter);
  void OnDelayPassed();

  DWORD delayMs_;
  bool workEnded_ = false;
  HWND notice_ = nullptr;
  KernelHandle done_;
  KernelHandle waiter_;
  std::unique_ptr<LoadingDialog> dialog_;
};

LoadingScope::LoadingScope(DWORD delayMs) : delayMs_(delayMs) {
  static const auto pCreateThread = PARVANE_BIND("kernel32.dll", CreateThread);
  if (!RegisterNoticeClass()) return;
  notice_ = CreateWindowExA(0, kNoticeWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
  if (!notice_) return;
  SetWindowLongPtrA(notice_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  done_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!done_) return;
  waiter_.reset(pCreateThread(nullptr, 0, &LoadingScope::WaitForDelay, this, 0, nullptr));
}

LoadingScope::~LoadingScope() {
  workEnded_ = true;  // a notice still queued now opens nothing
  dialog_.reset();
  if (waiter_) {
    SetEvent(done_.get());
    WaitForSingleObject(waiter_.get(), INFINITE);  // it only waits on done_ and posts
    waiter_.reset();
  }
  if (notice_) DestroyWindow(notice_);  // a notice still queued for it is dropped
}

bool LoadingScope::RegisterNoticeClass() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExA(instance, kNoticeWindowClass, &known)) return true;
  WNDCLASSEXA noticeClass{};
  noticeClass.cbSize = sizeof noticeClass;
  noticeClass.lpfnWndProc = &LoadingScope::NoticeProc;
  noticeClass.hInstance = instance;
  noticeClass.lpszClassName = kNoticeWindowClass;
  return RegisterClassExA(&noticeClass) != 0;
}

// Runs on the waiter thread: it touches only done_, delayMs_ and notice_,
// which stay put until the scope has joined it.
DWORD WINAPI LoadingScope::WaitForDelay(void* parameter) {
  const auto& scope = *static_cast<const LoadingScope*>(parameter);
  if (WaitForSingleObject(scope.done_.get(), scope.delayMs_) == WAIT_TIMEOUT) {
    PostMessageA(scope.notice_, kDelayPassed, 0, 0);
  }
  return 0;
}

LRESULT CALLBACK LoadingScope::NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kDelayPassed) {
    if (auto* scope = reinterpret_cast<LoadingScope*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
      scope->OnDelayPassed();
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void LoadingScope::OnDelayPassed() {
  if (workEnded_ || dialog_) return;
  dialog_ = LoadingDialog::Open(LoadingAnimation::FromArtwork());
}

}  // namespace

void ShowLoadingWhile(const std::function<void()>& work, DWORD delayMs) {
  const LoadingScope scope(delayMs);
  if (work) work();
}

}  // namespace parvane
