// SPDX-License-Identifier: MIT
// vector_units: which of the wider vector instruction sets this processor
// and its operating system run, for the loops of sine_series.
#ifndef LUNARI_EPHEMERIS_SERIES_VECTOR_UNITS_HPP
#define LUNARI_EPHEMERIS_SERIES_VECTOR_UNITS_HPP

namespace lunari {

struct VectorUnits {
    bool avx2;
    bool avx512;  // AVX-512F
};

// Read from the C library's record of the processor, made at start-up
// (glibc 2.33 and later); elsewhere from the processor itself.
VectorUnits vector_units();

}  // namespace lunari

#endif
