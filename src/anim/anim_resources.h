#pragma once
// Resource identifiers of the loading window's artwork, shared by
// loading_artwork.rc and the code.

#define PARVANE_LOADING_ANIMATION 201
