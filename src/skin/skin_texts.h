#pragma once
// The skin installation's texts: the two file names, each beginning with a
// backslash, and the library and entry that attach the skin.

namespace parvane::texts {

inline constexpr char kSkinFileName[] = "\\skinh.she";
inline constexpr char kSkinLibraryFileName[] = "\\SkinH_EL.dll";
inline constexpr char kSkinLibrary[] = "SkinH_EL.dll";
inline constexpr char kSkinAttachEntry[] = "SkinH_AttachEx";

}  // namespace parvane::texts
