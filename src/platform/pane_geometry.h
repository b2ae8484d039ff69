#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window puts its panes, written once for every pane of every folder.
namespace PaneGeometry {

inline constexpr int ClientWidth = 719;  // 10785 twips
inline constexpr int ClientHeight = 599; // 8985 twips
// Every pane stands here, under the category bar; its own left 8 pixels lie outside the window.
inline constexpr QPoint PanePlace(-8, 112);
inline constexpr QSize PaneSize(729, 457);
// A web view that fills the visible part of a pane.
inline constexpr QRect WholePane(8, 0, ClientWidth, PaneSize.height());
// Controls the window keeps out of sight lie right of its width.
inline constexpr int HiddenLeft = 800;

// Places on the panes are designed in twips, 15 to the pixel at 96 dpi.
inline constexpr int twips(int value)
{
    return value / 15;
}

inline constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace PaneGeometry
