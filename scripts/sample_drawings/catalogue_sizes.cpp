/*
 * Gathers the sizes that the sample drawings need from the catalogue's tab-separated files. Each
 * file becomes a list of rows keyed by column name, from which either the distinct numbers of a
 * column or whole records are taken. Numbers that do not parse become 0, while a column missing
 * from a record's row throws std::out_of_range.
 */
#include "sample_drawings.h"

#include <QFile>
#include <QTextStream>

#include <set>
#include <stdexcept>

namespace {

/// The rows of a TSV file of the sample, by column name.
std::vector<std::map<QString, QString>> ReadTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream in(&file);
    QStringList header;
    std::vector<std::map<QString, QString>> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        // The first line that is neither blank nor a comment names the columns.
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        auto& row = rows.emplace_back();
        // A line shorter than the header yields a row without the last columns; cells beyond the
        // header are dropped.
        for (int i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
    }
    return rows;
}

// The values come back ascending, each once. Empty cells and text convert to 0 and so are left out
// with the zeros and negatives.
std::vector<int> Distinct(const std::vector<std::map<QString, QString>>& rows, const QString& column)
{
    std::set<int> values;
    for (const auto& row : rows)
        if (row.contains(column) && row.at(column).toInt() > 0)
            values.insert(row.at(column).toInt());
    return {values.begin(), values.end()};
}

} // namespace

CatalogueSizes ReadCatalogueSizes(const QString& dataFolder)
{
    const QString catalogue = dataFolder + "/catalogue/";
    CatalogueSizes sizes;
    const auto profiles = ReadTable(catalogue + "unit/profili.tsv");
    sizes.profiles = Distinct(profiles, "DIMENSIONE");
    sizes.omegas = Distinct(profiles, "OMEGA");
    sizes.panels = Distinct(ReadTable(catalogue + "unit/pannelli.tsv"), "SPESSORE");
    sizes.machines = Distinct(ReadTable(catalogue + "unit/macchine.tsv"), "IDMacchina");
    for (const auto& row : ReadTable(catalogue + "sezioni.tsv"))
        sizes.sections.push_back(
            {row.at("IDSEZIONE").toInt(), row.at("DESCRIZIONE"), row.at("LEN").toInt(), row.at("IDDESCR").toInt()});
    for (const auto& row : ReadTable(catalogue + "bruciatori_riello.tsv"))
        sizes.burners.push_back(
            {row.at("TAGLIABRUCIATORE").toInt(), row.at("ALTEZZA").toDouble(), row.at("SPESSPIASTRA").toDouble()});
    // Filters without a block name have nothing to draw.
    for (const auto& row : ReadTable(catalogue + "filters/infofiltri.tsv"))
        if (!row.at("NOMEBLOCCO").isEmpty())
            sizes.filterCells.push_back(
                {row.at("NOMEBLOCCO"), row.at("DIMA").toInt(), row.at("DIMB").toInt(), row.at("DIMC").toInt()});
    // A model found in both files keeps its first place, so the order follows the files.
    for (const QString file : {"fans/motori.tsv", "fans/motori.two_speeds.tsv"})
        for (const auto& row : ReadTable(catalogue + file))
            if (!sizes.motorModels.contains(row.at("MODELLO")))
                sizes.motorModels.push_back(row.at("MODELLO"));
    return sizes;
}
