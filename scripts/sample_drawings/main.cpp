#include "core/section_type.h"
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

/// The symbols whose table rows are blocks of their own: types whose rows read alike (the same name, and both with or
/// without a pressure drop) share the first one's block.
std::map<int, const SymbolFile*> TableBlockOwners(const std::vector<SymbolFile>& symbols, const CatalogueSizes& sizes)
{
    const auto section = [&](int type) {
        return *std::ranges::find(sizes.sections, type, &CatalogueSizes::Section::type);
    };
    std::map<int, const SymbolFile*> owners;
    for (const SymbolFile& symbol : symbols) {
        const CatalogueSizes::Section& own = section(symbol.type);
        const auto alike = std::ranges::find_if(owners, [&](const auto& entry) {
            const CatalogueSizes::Section& other = section(entry.second->type);
            const auto isJunction = [](int type) { return type == static_cast<int>(SectionType::Junction); };
            return other.description == own.description && isJunction(other.type) == isJunction(own.type);
        });
        owners[symbol.type] = alike == owners.end() ? &symbol : alike->second;
    }
    return owners;
}

/// The unit's parts that name each section type's table block (family 12000): TESTO2 the type, DESCRIZIONE the block.
void WriteTableBlockParts(const std::map<int, const SymbolFile*>& owners, const QString& folder)
{
    QString parts = QString(kHeading) + "IDSEZIONE\tTIPO\tCODICE\tORDER\tDESCRIZIONE\tTESTO2\n";
    int order = 0;
    for (const auto& [type, owner] : owners)
        parts += QString("12000\t1\tTABELLA\t%1\t%2\t%3\n").arg(++order).arg(owner->name).arg(type);
    WriteText(folder + "lamierati.table_blocks.tsv", parts);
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
        const std::map<int, const SymbolFile*> owners = TableBlockOwners(symbols, sizes);
        const auto addTableBlocks = [&](cad::Drawing& library) {
            for (const SymbolFile& symbol : symbols)
                if (owners.at(symbol.type) == &symbol)
                    AddTableBlock(library, symbol, section(symbol.type));
        };
        cad::Drawing structure;
        AddTemplateLayers(structure);
        AddStructureBlocks(structure, sizes);
        addTableBlocks(structure);
        for (const SymbolFile& symbol : symbols)
            Write(symbol.drawing, folder + symbol.name + ".dxf");
        Write(structure, folder + "BlocchiStruttura.dxf");
        for (const auto& [name, closed] : {std::pair{"apreSM", false}, {"chiudevuotosm", true}})
            Write(MakePost(closed), folder + name + ".dxf");

        // The tables' library of every size, and the common one; a brand may draw a size's own rows.
        cad::Drawing tables;
        AddTemplateLayers(tables);
        AddTableArrow(tables);
        AddSectionBlocks(tables, sizes);
        AddDamperBlocks(tables);
        addTableBlocks(tables);
        Write(tables, folder + "BlocchiEsecutivo89.dxf");
        for (const int machine : sizes.machines)
            Write(tables, folder + QString("BlocchiEsecutivo%1.dxf").arg(machine));

        // The sheet-metal parts' ready-made details.
        Write(MakeSheetDetails(), folder + "DettagliLamiere.dxf");

        WriteSymbolTables(symbols, data + "/catalogue/cad/");
        WriteTableBlockParts(owners, data + "/catalogue/cad/");
        std::printf("%zu symbols, %zu sizes\n", symbols.size(), sizes.machines.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return 0;
}
