#pragma once

#include <QString>

// The rules for the name a download is saved under, whatever the server or the link suggests.
namespace DownloadName {

// The suggested name as one plain file name: no path separator, no control character and no
// character that some file system refuses; no dots or spaces at either end, so that "../" and a
// hidden name are gone. A name with nothing left becomes "下载".
QString cleaned(const QString &suggested);

// folder + "/" + fileName, or, while a file of that name is there, the first free "name (n).ext".
QString unusedPath(const QString &folder, const QString &fileName);

// Whether opening the file would run it: a program, an installer, a script or a desktop entry by
// its name, or any file with the run bit.
bool isProgram(const QString &path);

} // namespace DownloadName
