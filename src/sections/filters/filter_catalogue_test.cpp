// The filter catalogue's test run: in place of its own cells, a filter section lays out the two blocks of every
// active cell of the catalogue, so that a missing block shows, and lists the price codes that the price list lacks.

#include "sections/filters/filter_section.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/prices.h"
#include "core/texts.h"
#include "model/casing/module.h"

#include <QFile>

namespace {

constexpr TextId kMissingCodesFile{945001};
const QString kMissingCodesName = QStringLiteral("Missing price list");
/// The grid of the test drawing, mm: a cell a step along, a row up after the last that fits.
constexpr double kStepX = 700;
constexpr double kStepY = 650;
constexpr double kRowLength = 20000;

void WriteMissingCodes(const QStringList& codes)
{
    const std::optional<QString> name = CurrentMessages().AskFileToSave({.caption = UiText(kMissingCodesFile),
                                                                         .folder = FolderPath(Folder::Work),
                                                                         .proposedName = kMissingCodesName,
                                                                         .filters = kTextFileFilters,
                                                                         .suffix = "txt"});
    if (!name || name->trimmed().isEmpty())
        return;
    QByteArray content;
    for (const QString& code : codes)
        content += code.toUtf8() + '\n';
    QString error;
    if (!WriteFileAtomically(ChosenSavePath(*name, Folder::Work), content, &error))
        ShowError(error);
}

} // namespace

void CFiltri::DrawCatalogueTest(infoPannelliSezione& module)
{
    QFile::remove(OutputPath(Folder::Work, "testfiltri.log"));
    QStringList missing;
    double x = 0, y = 0;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT IDFILTRO, NOMEBLOCCO, ATTIVO, CODICEPREZZO FROM INFOFILTRI "
                                                  "WHERE ATTIVO <> 0 ORDER BY IDFILTRO")) {
        if (const QString block = row.Text("NOMEBLOCCO").trimmed(); !block.isEmpty()) {
            for (const auto& [suffix, view] : {std::pair{"_L", cad_view::Side}, {"_P", cad_view::Plan}}) {
                infoDwg record;
                record.nome = block + suffix;
                record.posizione = view;
                record.x = x;
                record.y = y;
                record.sezione = GetPosition();
                module.disegno.push_back(record);
            }
            x += kStepX;
            if (x > kRowLength) {
                x = 0;
                y += kStepY;
            }
        }
        if (const QString code = row.Text("CODICEPREZZO").trimmed(); !CPrezzi::Find(code) && !missing.contains(code))
            missing.push_back(code);
    }
    if (!missing.isEmpty())
        WriteMissingCodes(missing);
}
