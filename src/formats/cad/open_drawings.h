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
    /// A file's size and time of change, ms; unknown for a file that is not there.
    struct Stamp {
        qint64 size = -1;
        qint64 changed = 0;
        bool Known() const { return size >= 0; }
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::unique_ptr<Drawing> drawing;
        Stamp stamp; ///< when it was read
        /// The drawing's path as it was last compared, and its key: a drawing inserts the same few library blocks
        /// hundreds of times, each looked up here.
        QString keyedPath, key;
    };
    Entry* FindOpen(const QString& path);
    static Stamp StampOf(const QString& path);
    std::vector<Entry> m_drawings;
};

} // namespace cad
