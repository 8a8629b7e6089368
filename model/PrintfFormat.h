// Lets the compiler check printf-style arguments against their format: fmtIndex and firstArg are
// the 1-based positions of the format and of its first value (a member's `this` counts as 1).
#pragma once

#if defined(__GNUC__)
#define ZX_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define ZX_PRINTF(fmtIndex, firstArg)
#endif
