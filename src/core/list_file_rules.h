#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The favourites file and the reminder file each hold a count and that many entries after it. These
// rules tell, the same way for both, a file that a save of the program wrote from one it did not:
// loading nothing from such a file and saving over it later would lose what it holds, so it is left
// as it is for the rest of the run.

// The most entries a list holds: its count is a 16-bit signed integer.
inline constexpr int ListCapacity = 32767;

// The count as the program writes it: decimal digits alone, from 0 to 32767, the lists' capacity.
// Anything else (a sign, a fraction, an exponent, letters, nothing at all) was not written by the
// program, and is not read by a guess.
std::optional<int> storedCount(QStringView text);

// The number of the entry a section is for, when it is one of entries 1 to count: written as the
// program writes it, in decimal without leading zeros.
std::optional<int> entryNumber(QByteArrayView text, int count);

// Whether a file read whole is damaged: it holds a NUL byte (text saved as UTF-16, or what a power
// cut leaves between lines), or it holds more than blanks and line breaks and yet gave no count
// (see storedCount), or a count above 0 and no entry.
bool isDamagedListFile(QByteArrayView bytes, std::optional<int> count, qsizetype entries);
