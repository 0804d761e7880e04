#pragma once
// What screen readers learn about a window's controls beyond what the
// controls tell them themselves: accessible names and the live setting set
// through the platform's accessibility property service (direct annotation),
// and the event that makes a reader speak a live region's new text.

#include <windows.h>
#include <oleacc.h>

#include <vector>

#include "holders/com_holders_win32.h"
#include "text/values.h"

namespace parvane {

// Annotations on controls, taken back when the holder is cleared or goes.
// Where the property service cannot be created (a system without it), the
// holder annotates nothing and says so; the controls work all the same.
class ControlAnnotations {
 public:
  ControlAnnotations() = default;
  ~ControlAnnotations() { Clear(); }
  ControlAnnotations(const ControlAnnotations&) = delete;
  ControlAnnotations& operator=(const ControlAnnotations&) = delete;

  // The name a screen reader gives the control (GBK text).
  bool SetName(HWND control, const Text& name);
  // The control is a polite live region: a reader speaks its new text when
  // the user is idle, without cutting in.
  bool SetPoliteLiveRegion(HWND control);
  // Takes every annotation back; call it before the controls are destroyed.
  void Clear();

 private:
  IAccPropServices* Services();
  void Remember(HWND control, const MSAAPROPID& property);

  ComRef<IAccPropServices> services_;
  bool triedServices_ = false;
  struct Annotation {
    HWND control;
    MSAAPROPID property;
  };
  std::vector<Annotation> set_;
};

// Tells screen readers that the live region's text has changed. Raised
// whether or not the live setting could be annotated.
void RaiseLiveRegionChanged(HWND control);

}  // namespace parvane
