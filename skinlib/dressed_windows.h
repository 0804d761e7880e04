#pragma once
// Giving a thread's windows the skin's look: subclassing its top-level
// windows and watching it create new ones.

#include "skin_file.h"

namespace skinh {

// Dresses the calling thread's top-level windows and, through a thread-local
// CBT hook, every top-level window it creates later. Attaching again on the
// same thread swaps the colours. False when the look already belongs to
// another thread (a window can only be subclassed from its own thread).
bool AttachSkin(const Skin& skin);
// Undresses the attaching thread's windows and stops watching for new ones;
// false when no skin is attached or when called from another thread.
bool DetachSkin();

}  // namespace skinh
