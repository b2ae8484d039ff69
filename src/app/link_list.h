#pragma once

#include <QString>

#include <optional>

// The forty entries of the navigation pane's link list. The text holds, for entry i,
// "Caption" i "=" name ... "Left" and "url" i "=" address ... "link"; everything else is ignored.
namespace LinkList {

constexpr int Count = 40;

// The caption of entry i, or nothing when its piece is missing or holds no "Left".
std::optional<QString> caption(const QString &text, int i);

// The address of entry i, or nothing when its piece is missing or holds no "link".
std::optional<QString> address(const QString &text, int i);

} // namespace LinkList
