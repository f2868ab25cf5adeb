#pragma once

#include "core/file_walk.h"

#include <QStringList>

#include <optional>
#include <vector>

class QCryptographicHash;

/// A text file of the supplied data.
struct SourceFile {
    QString name; ///< from the data folder
    QString text;

    /// "data/texts/core.tsv:12"
    QString Place(int line) const { return "data/" + name + ':' + QString::number(line); }
};

/// The files of one kind ("*.tsv") under a folder of the supplied data, at any depth, in path order.
std::vector<SourceFile> ReadSourceFiles(const QString& folder, const QString& pattern);

/// Adds the names and the bytes of the files that ReadSourceFiles would read to a hash, without decoding their text.
void HashSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern);
/// Adds their names, sizes and times of change. False where one of them is not settled.
bool StampSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern);

/// Has the files stamped on the read-ahead thread, where one runs, for StampSourceFiles() to take the stamp from it.
void StampSourceFilesAhead(const QString& folder, const QString& pattern);

/// While one lasts, each folder's files are stamped once, as the supplied data does not change under a start: its
/// databases share folders of the schema, which the installer stamps for one database and again for another. A scope
/// inside another leaves the work to the outer one.
class SourceStampScope {
public:
    SourceStampScope();
    ~SourceStampScope();
    SourceStampScope(const SourceStampScope&) = delete;
    SourceStampScope& operator=(const SourceStampScope&) = delete;

    struct Known;

private:
    Known* m_known = nullptr;
};

/// Tab-separated rows under a line of column names. '#' lines and empty lines are skipped.
struct TsvTable {
    struct Line {
        int number = 0;
        /// An empty cell has no value; "" is the empty text; \n, \t and \\ are escapes.
        std::vector<std::optional<QString>> cells;
    };

    QStringList header;
    std::vector<Line> lines;

    static TsvTable Parse(const QString& text);
};

struct SqlStatement {
    int line = 0;
    QString sql;
};

/// Splits a script at the semicolons outside quotes and drops its "--" comments.
std::vector<SqlStatement> SplitSqlScript(const QString& script);
