#include "formats/cad/dxf_file.h"
#include "sample_drawings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

// Makes the sample drawings of data/cad again, and the catalogue's symbol tables in data/catalogue/cad, from the
// sample's sizes: run it when the profiles, omegas, panels or section types change.
//
//     cmake --build --preset default --target sample_drawings

namespace {

const char kHeading[] = "# Written by scripts/sample_drawings\n";

void Write(const cad::Drawing& drawing, const QString& path)
{
    QString error;
    if (!cad::WriteDxf(drawing, path, &error))
        throw std::runtime_error(error.toStdString());
}

void WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// The symbol parts, and the points of their rows of dimensions: row 0 the symbol's pitch (its length less the
/// profile that the next one overlaps), row 1 its inner length between the profiles.
void WriteSymbolTables(const std::vector<SymbolFile>& symbols, const QString& folder)
{
    QString parts = QString(kHeading) + "IDSIMBOLO\tIDSEZIONE\tLUNGHEZZA\tNOME\n";
    QString points = QString(kHeading) + "ID\tNOME\tPOSX\tPOS\tLEN\tSERIE\n";
    int id = 0, point = 0;
    for (const SymbolFile& symbol : symbols) {
        parts += QString("%1\t%2\t0\t%3\n").arg(++id).arg(symbol.type).arg(symbol.name);
        if (symbol.length < 2 * kSymbolProfile)
            continue;
        const double pitch = symbol.length - kSymbolProfile;
        const auto add = [&](double x, int position, int row) {
            points += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                          .arg(++point)
                          .arg(symbol.name)
                          .arg(x)
                          .arg(position)
                          .arg(pitch)
                          .arg(row);
        };
        add(0, 0, 0);
        add(pitch, 1, 0);
        add(kSymbolProfile, 0, 1);
        add(symbol.length - 2 * kSymbolProfile, 1, 1);
    }
    WriteText(folder + "simbolicad.tsv", parts);
    WriteText(folder + "posquote.tsv", points);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    try {
        const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
        const CatalogueSizes sizes = ReadCatalogueSizes(data);
        const QString folder = data + "/cad/";
        QDir().mkpath(folder);

        cad::Drawing layout;
        AddTemplateLayers(layout);
        // The layer of the feet under the sections' symbols, which their blocks without base leave out.
        layout.AddLayer(kBaseFeetLayer, kBaseFeetColour);
        AddTitleBlock(layout);
        Write(layout, folder + "Esecutivo.dxf");

        const std::vector<SymbolFile> symbols = MakeSymbols(sizes);
        const auto section = [&](int type) {
            return *std::ranges::find(sizes.sections, type, &CatalogueSizes::Section::type);
        };
        cad::Drawing structure;
        AddTemplateLayers(structure);
        AddStructureBlocks(structure, sizes);
        for (const SymbolFile& symbol : symbols) {
            AddTableBlock(structure, symbol, section(symbol.type));
            Write(symbol.drawing, folder + symbol.name + ".dxf");
        }
        Write(structure, folder + "BlocchiStruttura.dxf");
        for (const auto& [name, closed] : {std::pair{"apreSM", false}, {"chiudevuotosm", true}})
            Write(MakePost(closed), folder + name + ".dxf");

        // The tables' library of every size, and the common one; a brand may draw a size's own rows.
        cad::Drawing tables;
        AddTemplateLayers(tables);
        AddTableArrow(tables);
        AddSectionBlocks(tables, sizes);
        AddDamperBlocks(tables);
        for (const SymbolFile& symbol : symbols)
            AddTableBlock(tables, symbol, section(symbol.type));
        Write(tables, folder + "BlocchiEsecutivo89.dxf");
        for (const int machine : sizes.machines)
            Write(tables, folder + QString("BlocchiEsecutivo%1.dxf").arg(machine));

        // The sheet-metal parts' ready-made details.
        Write(MakeSheetDetails(), folder + "DettagliLamiere.dxf");

        WriteSymbolTables(symbols, data + "/catalogue/cad/");
        std::printf("%zu symbols, %zu sizes\n", symbols.size(), sizes.machines.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return 0;
}
