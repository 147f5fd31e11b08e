#pragma once

#include <cstddef>
#include <cstdint>

// The numbers of the CSV files, written straight into a buffer that has
// room for kLargeurNombreMax characters; each returns the end of what it
// wrote.
inline constexpr size_t kLargeurNombreMax = 32;

// A Single as std::to_chars writes it with the general format and 9
// significant digits (printf's "%.9g": trailing zeros dropped, the exponent
// form below 1e-4 and from 1e9 on, "-0", "inf", "nan"), so that it reads
// back as the same Single; the common case without the general conversion.
char* EcritSingle(char* p, float v);

// A Double in the fewest digits that read back as the same Double.
char* EcritDouble(char* p, double v);

char* EcritEntier(char* p, int64_t v);
