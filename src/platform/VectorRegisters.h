#pragma once

namespace nodalux {

// Qt's drawing code uses 256-bit vector instructions and can leave the upper halves of
// the vector registers in use. On many x86 processors every ordinary floating-point
// instruction and maths-library call that follows then runs several times slower, until
// the halves are cleared; a repaint of many curves measured 25 ms instead of 11 ms. Call
// this after handing work to the painter. It does nothing where there is nothing to clear.
void clearUpperVectorHalves();

} // namespace nodalux
