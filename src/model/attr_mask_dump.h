// The "DUMPVECS" debug dump of a merge's four masks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/attr_mask.h"

namespace model {

inline constexpr const char* kDumpVecsVariable = "DUMPVECS";
inline constexpr const char* kDumpVecsPrompt = "Dump to: ";
// The longest name the prompt takes.
inline constexpr size_t kDumpVecsNameLength = 99;

// 1 when the name may prefix the dump files: not empty, no folder separator, not "." or "..",
// so the files stay in the current folder.
int16_t AttrDumpNameIsSafe(const char* name);
// "<name><suffix>" into the buffer; 0 (and the empty text) when the name is not safe or the
// result does not fit.
int16_t AttrDumpFileName(const char* name, const char* suffix, char* buffer, size_t size);

// When "DUMPVECS" is set to a non-zero number, asks for a name and writes the source's mask to
// "<name>.frm", the target's to "<name>.to", the transfer mask to "<name>.vec" and the net mask
// to "<name>.net". A refused name writes nothing; a file that cannot be written is skipped.
void AttrDumpMergeMasks(const AttrMask& source, const AttrMask& target, const AttrMask& transfer,
                        const AttrMask& net);

}  // namespace model
