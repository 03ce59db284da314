/*
 * Clears the upper vector halves with vzeroupper, but only on x86-64 GCC or Clang builds running
 * on a processor that reports AVX.
 */
#include "platform/VectorRegisters.h"

namespace nodalux {

void clearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The processor is asked once, on the first call.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        asm volatile("vzeroupper" ::
                         : "memory", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                           "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
    }
#endif
}

} // namespace nodalux
