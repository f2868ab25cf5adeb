#pragma once

#include <QByteArray>

#include <functional>

/// Calls `visit` with the path and the name of every file under a folder, at any depth, in the order the system lists
/// them (names as the system spells them, not decoded). A link counts as the file it leads to; a link to a folder is
/// not followed. A start walks the supplied data and the installation this way: the system's own listing tells each
/// entry's type, where QDirIterator or the standard library's iterator asked the system about each entry again.
void VisitFiles(const QByteArray& folder, bool withHidden,
                const std::function<void(const QByteArray& path, const char* name)>& visit);
