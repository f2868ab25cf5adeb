#pragma once

#include "formats/cad/drawing.h"

namespace cad {

/// The drawings open at one time, found again by their file names (any letter case, either slash). A library drawing
/// is opened once and stays open, so that later look-ups find it; one whose file has changed since is read again in
/// its place, so that an edited library serves the next drawing.
class OpenDrawings {
public:
    /// The open drawing of that file, else null.
    Drawing* Find(const QString& path) const;
    /// The open drawing of that file, else the file read; null with `error` when it cannot be read.
    Drawing* Open(const QString& path, QString* error = nullptr);
    /// The same, but an open drawing is kept as it is whatever its file holds now.
    Drawing* OpenOnce(const QString& path, QString* error = nullptr);
    /// A new empty drawing, to be saved under `path`.
    Drawing& Create(const QString& path);
    void Close(const Drawing* drawing);
    int Count() const { return static_cast<int>(m_drawings.size()); }

private:
    struct Entry {
        std::unique_ptr<Drawing> drawing;
        QString stamp; ///< the file's size and time of change when it was read
    };
    Entry* FindOpen(const QString& path);
    std::vector<Entry> m_drawings;
};

} // namespace cad
