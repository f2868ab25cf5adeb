#pragma once

#define XXH_INLINE_ALL
#include <xxhash.h>

// The databases' checksum in the 256-bit vectors of AVX2, which a start uses where the processor has them: the sum is
// the same in any vectors, and these take half the instructions of the 128-bit ones that every x86-64 has.
namespace checksum {

/// XXH3_128bits_update in AVX2, for a processor that has them.
void UpdateInAvx2(XXH3_state_t* state, const void* bytes, size_t size);

} // namespace checksum
