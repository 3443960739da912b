// Checks of metafile images and records against their sizes (inside the platform library).
#pragma once

#include "gfx/EnhMetaFile.h"

#include <cstddef>
#include <string>

namespace gfx
{
// The name of a record type ("EMR_RECTANGLE"), or "record type N".
std::string EmfRecordName(DWORD type);

// Whether the bytes are a sound image: the header first with the signature and the image's
// size, records of at least 8 bytes in multiples of 4 inside the image, EOF last, and every
// record sound for the header's handle table. Else the reason, naming the record.
bool CheckEmfImage(const BYTE* bytes, size_t size, std::string& error);
// Whether the record (nSize bytes, at most available) keeps its counts, offsets and object
// indexes inside itself and a handle table of that many slots. Else the reason.
bool CheckEmfRecord(const BYTE* record, size_t available, UINT objects, std::string& why);
} // namespace gfx
