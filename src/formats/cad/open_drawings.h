#pragma once

#include "formats/cad/drawing.h"

namespace cad {

/// The drawings open at one time, found again by their file names (any letter case, either slash). A library drawing
/// is opened once and stays open, so that later look-ups find it.
class OpenDrawings {
public:
    /// The open drawing of that file, else null.
    Drawing* Find(const QString& path) const;
    /// The open drawing of that file, else the file read; null with `error` when it cannot be read.
    Drawing* Open(const QString& path, QString* error = nullptr);
    /// A new empty drawing, to be saved under `path`.
    Drawing& Create(const QString& path);
    void Close(const Drawing* drawing);
    int Count() const { return static_cast<int>(m_drawings.size()); }

private:
    std::vector<std::unique_ptr<Drawing>> m_drawings;
};

} // namespace cad
