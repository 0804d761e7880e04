// ShowLoadingWhile: the waiter thread, the message-only notice window and the
// loading dialog's place in the scope of one piece of work.
#include "anim/loading_presenter_win32.h"

#include <memory>

#include "anim/loading_animation_win32.h"
#include "anim/loading_dialog_win32.h"
#include "holders/bound_entry_win32.h"
#include "holders/owned_handle_win32.h"
#include "system/window_base_win32.h"

namespace parvane {

namespace {

constexpr wchar_t kNoticeWindowClass[] = L"ParvaneLoadingNotice";
constexpr UINT kDelayPassed = WM_APP + 1;

// The scope's window is its message-only notice window.
class LoadingScope final : public WindowBase {
 public:
  explicit LoadingScope(DWORD delayMs);
  ~LoadingScope() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  static DWORD WINAPI WaitForDelay(void* parameter);
  void OnDelayPassed();

  DWORD delayMs_;
  bool workEnded_ = false;
  KernelHandle done_;
  KernelHandle waiter_;
  std::unique_ptr<LoadingDialog> dialog_;
};

LoadingScope::LoadingScope(DWORD delayMs) : delayMs_(delayMs) {
  static const auto pCreateThread = PARVANE_BIND("kernel32.dll", CreateThread);
  if (!Create({kNoticeWindowClass}, {.left = 0, .top = 0, .parent = HWND_MESSAGE})) return;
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
  if (hwnd_) DestroyWindow(hwnd_);  // a notice still queued for it is dropped
}

// Runs on the waiter thread: it touches only done_, delayMs_ and hwnd_,
// which stay put until the scope has joined it.
DWORD WINAPI LoadingScope::WaitForDelay(void* parameter) {
  const auto& scope = *static_cast<const LoadingScope*>(parameter);
  if (WaitForSingleObject(scope.done_.get(), scope.delayMs_) == WAIT_TIMEOUT) {
    PostMessageA(scope.hwnd_, kDelayPassed, 0, 0);
  }
  return 0;
}

LRESULT LoadingScope::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kDelayPassed) return WindowBase::HandleMessage(message, wParam, lParam);
  OnDelayPassed();
  return 0;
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
