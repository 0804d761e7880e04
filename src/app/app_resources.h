#pragma once
// Resource identifiers of the program file, shared by parvane.rc and the code.

#define PARVANE_ICON 1
#define PARVANE_BANNER_JPEG 101
