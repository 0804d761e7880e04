#pragma once
// Writing whole files and setting file attributes, as the skin installation
// does with its two files. Paths go to the wide file functions.

#include <initializer_list>
#include <string_view>

#include "text/platform_text_win32.h"
#include "text/values.h"

namespace parvane {

// Creates the file, or empties it when it exists (create-always, normal
// attributes, no sharing), writes the byte strings one after another and
// closes it. False, writing nothing, when the path is empty or the file
// cannot be created; false when a write fails.
bool WriteFileBytes(const FilePath& path, std::initializer_list<std::string_view> data);

// Sets the file's attributes to attributes & 0x27 (read-only 1, hidden 2,
// system 4, archive 0x20); true on success.
bool SetAttributes(const FilePath& path, int attributes);

// The path of an existing file as GBK text, for an entry that takes texts:
// the path itself when GBK holds every character of it, else its short form
// (8.3 names, plain ASCII) where the file system keeps one; failing both, the
// GBK form with '?' for what GBK lacks.
Text GbkPathOf(const FilePath& path);

}  // namespace parvane
