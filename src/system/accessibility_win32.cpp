// Direct annotation of controls through the accessibility property service
// (oleacc's CAccPropServices), and the live-region event.
#include "system/accessibility_win32.h"

#include <string>

#include "holders/bound_entry_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// Neither value is in the headers of the oldest system the program is built
// for: the live-region event came with Windows 8, the live-setting property
// with its UI Automation. Both are the documented values.
constexpr DWORD kEventLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
// LiveSetting_Property_GUID {c12bcd8e-2a8e-4950-8ae7-3625111d58eb}
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLiveSettingPolite = 1;  // LiveSetting: Off 0, Polite 1, Assertive 2

}  // namespace

IAccPropServices* ControlAnnotations::Services() {
  if (!triedServices_) {
    triedServices_ = true;
    static const auto pCoCreateInstance = PARVANE_BIND("ole32.dll", CoCreateInstance);
    pCoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(services_.Receive()));
  }
  return services_.get();
}

bool ControlAnnotations::SetName(HWND control, const Text& name) {
  IAccPropServices* const services = Services();
  if (!services) return false;
  const std::wstring wide = WideText(name);
  if (FAILED(services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                      wide.c_str()))) {
    return false;
  }
  Remember(control, PROPID_ACC_NAME);
  return true;
}

bool ControlAnnotations::SetPoliteLiveRegion(HWND control) {
  IAccPropServices* const services = Services();
  if (!services) return false;
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = kLiveSettingPolite;
  if (FAILED(services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty,
                                   polite))) {
    return false;
  }
  Remember(control, kLiveSettingProperty);
  return true;
}

void ControlAnnotations::Remember(HWND control, const MSAAPROPID& property) {
  // A name set again (a text that follows the window's state) is one
  // annotation still.
  for (const Annotation& annotation : set_) {
    if (annotation.control == control && IsEqualGUID(annotation.property, property)) return;
  }
  set_.push_back({control, property});
}

void ControlAnnotations::Clear() {
  if (IAccPropServices* const services = services_.get()) {
    for (const Annotation& annotation : set_) {
      services->ClearHwndProps(annotation.control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &annotation.property,
                               1);
    }
  }
  set_.clear();
}

void RaiseLiveRegionChanged(HWND control) {
  NotifyWinEvent(kEventLiveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace parvane
