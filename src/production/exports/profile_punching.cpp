/*
 * Turns the punchings on an offer's profiles into a text file of records and keeps the table of
 * macros that the records name. CreaFileProfili settles the path, then has Records build the whole
 * text through Writer, which gathers the punchings of each wall by profile and asks options.macros
 * for the macro of each. GetMacroForaprofili is a lookup of that shape, answered from a cached
 * table that is read again after ReloadMacros or when the cache generation changes.
 */
#include "production/exports/profile_punching.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace profile_punching {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kMacroCaption[] = "MACRO - Foraprofili";

/// Kinds 3 and 4 are punched on profiles that the machine knows by their own number, without the module's.
bool WithoutModule(int kind)
{
    return kind == 3 || kind == 4;
}

/// One macro of a group, with the records of its uses along each axis.
struct MacroEntry {
    QString name;
    // Both blocks hold lines parted by a plain line feed; xBlock may instead hold kNoAxis.
    QString yBlock;
    QString xBlock;
};

// Marks a macro that is used without a coordinate; Group then writes its bare M line.
constexpr char kNoAxis[] = "NO";

/// A row of [MACRO FORAPROFILI].
struct MacroRow {
    int kind = 0;
    int face = 0;
    int series = 0; ///< 0 every series
    Macro macro;
};
constexpr int kEverySeries = 0;

/// The macros as last read, and the installation they were read from.
struct LoadedMacros {
    // Empty means not read yet. A table without rows leaves an empty list here, which is not
    // queried again.
    std::optional<std::vector<MacroRow>> rows;
    int generation = 0;
};
LoadedMacros& Loaded()
{
    static LoadedMacros loaded;
    return loaded;
}

const std::vector<MacroRow>& Macros()
{
    LoadedMacros& loaded = Loaded();
    std::optional<std::vector<MacroRow>>& rows = loaded.rows;
    // Reading again replaces the list, so a reference from an earlier call must not be kept across
    // a reload.
    if (!rows || loaded.generation != CacheGeneration()) {
        loaded.generation = CacheGeneration();
        rows.emplace();
        // The order by ID decides which row GetMacroForaprofili meets first when several fit.
        for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [MACRO FORAPROFILI] ORDER BY ID"))
            rows->push_back({row.Int("TIPOLAVORAZIONE"),
                             row.Int("FACCIA"),
                             row.Int("SERIEPROF", kEverySeries),
                             {row.Text("MACRO"), row.Text("ASSE"), row.Int("SELETTORE", 0)}});
    }
    return *rows;
}

QString Coordinate(const char* axisLetter, const QString& axis, double value)
{
    // Letter Y, axis A and 12.34 give "Y;A;12.3"; asprintf writes a decimal point whatever the
    // locale.
    return QString::asprintf("%s;%s;%.1f", axisLetter, axis.toLatin1().constData(), value);
}

/// Adds a use of the macro to the group's entries.
void AddUse(std::vector<MacroEntry>& entries, const Macro& macro, const infoLavProfili& punching)
{
    // Names that differ only in case are one macro. Two uses of F1 on axis A at y 100 and 250
    // become one entry with the lines M;F1, Y;A;100.0, M;F1, Y;A;250.0.
    const auto same = [&](const MacroEntry& entry) { return entry.name.compare(macro.name, Qt::CaseInsensitive) == 0; };
    const auto existing = std::ranges::find_if(entries, same);
    // Selector 0 takes the punching's y and -1 takes no coordinate; any other value takes x.
    const bool onY = macro.selector == 0;
    const QString record =
        macro.axis.isEmpty() ? QString() : Coordinate(onY ? "Y" : "X", macro.axis, onY ? punching.y : punching.x);
    if (existing != entries.end()) {
        // A macro without a coordinate is written once, however often it is used.
        if (macro.selector == -1)
            return;
        (onY ? existing->yBlock : existing->xBlock) += "\nM;" + macro.name + '\n' + record;
        return;
    }
    MacroEntry entry{macro.name, {}, {}};
    if (macro.selector == -1)
        entry.xBlock = kNoAxis;
    else
        (onY ? entry.yBlock : entry.xBlock) = "M;" + macro.name + '\n' + record;
    entries.push_back(entry);
}

class Writer {
public:
    Writer(const COffer& offer, const Options& options) : m_offer(offer), m_options(options) {}

    QByteArray Records()
    {
        const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
        for (int module = 0; module < static_cast<int>(modules.size()); ++module) {
            const infoPannelliSezione& record = modules[module];
            // A module's own division width and profile series come first; the offer's values fill
            // in for a width of 0 or less and a series of -1.
            const double omega = record.larghezzaDivisione > 0 ? record.larghezzaDivisione : m_offer.GetOmega();
            const int series = record.serieProfilo != -1 ? record.serieProfilo : m_offer.unit.Serie;
            for (const infoPareteSezione& wall : record.pareti) {
                // Kept for each wall: a punching that an earlier group took along does not open a
                // group of its own.
                std::vector<bool> handled(wall.lavProfili.size(), false);
                for (size_t first = 0; first < wall.lavProfili.size(); ++first)
                    if (!handled[first])
                        Group(wall.lavProfili, first, handled, module, series, static_cast<int>(omega));
            }
        }
        return m_text.toLatin1();
    }

private:
    void Line(const QString& text) { m_text += text + kLineEnd; }
    /// A block's own line ends are those of the file.
    void Block(const QString& text) { Line(QString(text).replace("\n", kLineEnd)); }

    void Group(const std::vector<infoLavProfili>& punchings, size_t first, std::vector<bool>& handled, int module,
               int series, int omega)
    {
        const bool ownNumber = WithoutModule(punchings[first].tipoLavorazione);
        Line(QString::asprintf("C;%04d", m_offer.header.NCOMMESSA) + m_options.sheetMetalId);
        bool started = false;
        std::vector<MacroEntry> entries;
        QStringList missing;
        for (size_t k = first; k < punchings.size(); ++k) {
            const infoLavProfili& punching = punchings[k];
            // A group is one profile number within the wall, with kinds 3 and 4 kept apart from
            // the others because their P record names the profile differently.
            if (punching.idProfilo != punchings[first].idProfilo ||
                WithoutModule(punching.tipoLavorazione) != ownNumber)
                continue;
            if (!started) {
                Line("S;RORIR;");
                const QString length = FormatNumber(punching.lunghezza, 1);
                // Profile 3 of the first module is written as 01-03, while kinds 3 and 4 write
                // just 3. The length is that of the group's first punching.
                Line(ownNumber
                         ? QString("P;%1;1;%2;90;90").arg(punching.idProfilo).arg(length)
                         : QString::asprintf("P;%02d-%02d;1;", module + 1, punching.idProfilo) + length + ";90;90");
                started = true;
            }
            const std::optional<Macro> macro = m_options.macros(punching.tipoLavorazione, punching.faccia, series);
            if (!macro || macro->name.isEmpty()) {
                missing << QString::asprintf("Macro not found for tipolavorazione=%d; faccia=%d; profilo=%d; omega=%d",
                                             punching.tipoLavorazione, punching.faccia, series, omega);
                continue;
            }
            handled[k] = true;
            AddUse(entries, *macro, punching);
        }
        // Written only after all punchings are gathered, so that the uses of one macro stand
        // together, Y before X, in the order in which the macros first appeared.
        for (const MacroEntry& entry : entries) {
            if (!entry.yBlock.isEmpty())
                Block(entry.yBlock);
            if (entry.xBlock == kNoAxis)
                Line("M;" + entry.name);
            else if (!entry.xBlock.isEmpty())
                Block(entry.xBlock);
        }
        // One message for the whole group, shown while the records are still being built.
        if (!missing.isEmpty())
            ShowWarning(missing.join('\n'), kMacroCaption);
    }

    // Both are references, so the offer and the options must outlive the Writer.
    const COffer& m_offer;
    const Options& m_options;
    QString m_text;
};

QString BaseFolder(const Options& options)
{
    // The folder in the options wins, then the configured one; the FTX folder of the installation
    // is the last resort.
    if (!options.folder.isEmpty())
        return options.folder;
    const QString configured = GetProfileString("PATH", "PROGFTXPATH");
    return configured.isEmpty() ? QDir(InstallationFolder()).filePath("FTX") : configured;
}

} // namespace

// Finds nothing for any punching, so Group reports each one as missing.
std::optional<Macro> NoMacros(int, int, int)
{
    return std::nullopt;
}

QByteArray Records(const COffer& offer, const Options& options)
{
    return Writer(offer, options).Records();
}

QString FilePath(const COffer& offer, const Options& options)
{
    const OfferHeader& header = offer.header;
    // The year is at least 2000, so year 0 and job 42 give the folder 2000-0042.
    const QString folder = QDir(BaseFolder(options))
                               .filePath(QString::asprintf("%04d-%04d", std::max(header.ANNO, 2000), header.NCOMMESSA));
    // Asking for the path already creates the folder. If that fails, opening the file fails later
    // and CreaFileProfili returns false.
    QDir().mkpath(folder);
    const QString name = JoinNameFields({QString::asprintf("%04d", header.NCOMMESSA), options.sheetMetalId,
                                         QString::number(header.PROGR), QString::number(offer.unit.POSMACCHINA)}) +
                         ".fpftxt";
    return QDir(folder).filePath(CleanFileName(name));
}

std::optional<Macro> GetMacroForaprofili(int kind, int face, int series)
{
    const MacroRow* general = nullptr;
    for (const MacroRow& row : Macros()) {
        if (row.kind != kind || row.face != face)
            continue;
        // An exact series wins at once, even over a general row met earlier. With a general row
        // first and one for series 5 second, series 5 gets the second and series 3 the first.
        if (row.series == series)
            return row.macro;
        if (row.series == kEverySeries && !general)
            general = &row;
    }
    if (general)
        return general->macro;
    return std::nullopt;
}

void ReloadMacros()
{
    // Only drops the rows; the next lookup reads the table.
    Loaded().rows.reset();
}

bool HasPunchings(const COffer& offer)
{
    return std::ranges::any_of(offer.Casing().m_moduli, [](const infoPannelliSezione& module) {
        return std::ranges::any_of(module.pareti,
                                   [](const infoPareteSezione& wall) { return !wall.lavProfili.empty(); });
    });
}

bool CreaFileProfili(const COffer& offer, const Options& options)
{
    const QString path = FilePath(offer, options);
    // An existing file gives the same false as a failed write, so the caller cannot tell them
    // apart by the result.
    if (!options.overwrite && QFileInfo::exists(path))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short or
    // failed write leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray records = Records(offer, options);
    return file.write(records) == records.size() && file.commit();
}

} // namespace profile_punching
