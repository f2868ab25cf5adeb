#pragma once

#include <QStringList>

class QCryptographicHash;

#include <optional>
#include <vector>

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
/// Adds their names, sizes and times of change. False where one of them changed so lately that a further edit could
/// keep its time, as the clock of a file system is coarse.
bool StampSourceFiles(QCryptographicHash& hash, const QString& folder, const QString& pattern);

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
