// Built for AVX2 alone (src/CMakeLists.txt): it includes nothing but xxHash's header, whose functions are all its own
// here, so that no instruction of AVX2 reaches a function that the rest of the program shares.

#include "core/installation/checksum_avx2.h"

namespace checksum {

void UpdateInAvx2(XXH3_state_t* state, const void* bytes, size_t size)
{
    XXH3_128bits_update(state, bytes, size);
}

} // namespace checksum
