#pragma once
// An IStream that forwards every call to an inner stream and runs a callback
// on its last Release, before it lets the inner stream go. Tests hand it to
// GDI+ to see the moment an image finally releases its source stream.

#include <windows.h>
#include <objidl.h>

#include <functional>
#include <utility>

namespace parvane::test {

class ReleaseWatchingStream final : public IStream {
 public:
  // Takes over the caller's reference to inner; starts with one reference.
  ReleaseWatchingStream(IStream* inner, std::function<void()> onLastRelease)
      : inner_(inner), onLastRelease_(std::move(onLastRelease)) {}
  ReleaseWatchingStream(const ReleaseWatchingStream&) = delete;
  ReleaseWatchingStream& operator=(const ReleaseWatchingStream&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_ISequentialStream || iid == IID_IStream) {
      *out = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      onLastRelease_();
      inner_->Release();
      delete this;
    }
    return left;
  }
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG bytes, ULONG* read) override {
    return inner_->Read(buffer, bytes, read);
  }
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG bytes, ULONG* written) override {
    return inner_->Write(buffer, bytes, written);
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    return inner_->Seek(move, origin, position);
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override { return inner_->SetSize(size); }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER bytes, ULARGE_INTEGER* read,
                                   ULARGE_INTEGER* written) override {
    return inner_->CopyTo(target, bytes, read, written);
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override { return inner_->Commit(flags); }
  HRESULT STDMETHODCALLTYPE Revert() override { return inner_->Revert(); }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD type) override {
    return inner_->LockRegion(offset, bytes, type);
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD type) override {
    return inner_->UnlockRegion(offset, bytes, type);
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD flags) override { return inner_->Stat(stat, flags); }
  HRESULT STDMETHODCALLTYPE Clone(IStream** clone) override { return inner_->Clone(clone); }

 private:
  ~ReleaseWatchingStream() = default;

  ULONG references_ = 1;
  IStream* inner_;
  std::function<void()> onLastRelease_;
};

}  // namespace parvane::test
