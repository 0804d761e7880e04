#pragma once
// The skin's own subclassing of top-level windows. A dressed window's
// procedure is replaced by ours, and the one it replaced is kept in a table
// inside the process, so passing a message on is a look-up in a short array.
// (comctl32's SetWindowSubclass keeps its chain in a window property that it
// reads twice for every message; under Wine each read is a call to the
// server, and a list view filling up sends its parent several notices a row.)
//
// The table belongs to the thread that owns the look; only it calls these.

#include <windows.h>

namespace skinh {

// Puts proc in front of the window's procedure, in the window's own
// character set. A window still in the table (left passing messages on by
// an earlier UnchainWindow) is dressed again. False when the window's
// procedure could not be replaced.
bool ChainWindow(HWND hwnd, WNDPROC proc);
// Takes our procedure off again. Where another procedure has been put in front of it
// since, it cannot come off without cutting that one off too: it stays, and
// only passes messages on from then.
void UnchainWindow(HWND hwnd);
// Whether the window is dressed: chained, and not only passing messages on.
bool IsDressed(HWND hwnd);
// The procedure behind ours, called in the window's character set; for a
// window no longer in the table, DefWindowProc.
LRESULT CallNext(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// For WM_NCDESTROY: forgets the window, then passes the message on.
LRESULT ForgetWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the dressed window's frame shows as active. It can change while a
// message is being handled (a click on the caption activates the window
// inside CallNext), so it is read when the frame is painted.
bool FrameActive(HWND hwnd);
void SetFrameActive(HWND hwnd, bool active);

}  // namespace skinh
