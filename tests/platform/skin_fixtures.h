#pragma once

#include <QByteArray>

// Skin files as the program reads them.
namespace SkinFixtures {

// Two palette roles, a colour of the style sheet's own and a line that names no colour.
inline const QByteArray SkinBytes = "; \xC6\xA4\xB7\xF4\r\n" // "; 皮肤"
                                    "[Colors]\r\n"
                                    "Window=#3070C0\r\n"
                                    "Button=#808080\r\n"
                                    "Accent=#C03030\r\n"
                                    "NotAColour=zzz\r\n"
                                    "[Style]\r\n"
                                    "QPushButton { background: {Accent}; border: none; }\r\n";

} // namespace SkinFixtures
