#pragma once

#include <QString>

#include <optional>

// Why the add and modify dialogs refuse an entry, in the order the checks run.
enum class FavoriteFault
{
    Incomplete,    // the address or the name is empty
    LineBreak,     // the address holds a line break, which no line of the file can hold
    UnknownEnding, // the address holds none of the known domain endings
    NoWebScheme,   // the address holds neither "http://" nor "https://"
};

// The first fault of the entry as typed, or nothing when it may be stored. Every comparison is
// case-sensitive and finds its text anywhere in the address.
std::optional<FavoriteFault> findFavoriteFault(const QString &address, const QString &name);
