#pragma once

#include "core/texts.h"

#include <QString>

#include <optional>
#include <vector>

/// The unit series of the catalogue and their sizes. Each table is read once; a `Find...` answers null for an unknown
/// id.
namespace catalogue {

/// In a series, size or panel column: the row serves all of them.
inline constexpr int kAny = -1;

constexpr bool Serves(int column, int id)
{
    return column == kAny || column == id;
}

inline constexpr int kModularSeries = 1;
inline constexpr int kCompactSeries = 8;
inline constexpr int kDuctedSeries = 9;

/// A catalogue row's EUROVENT column as stored, when it limits the units a row is listed for: a row without a value
/// serves every unit, one with a value only the units of that kind.
using EuroventColumn = std::optional<bool>;

constexpr bool ServesEurovent(EuroventColumn column, bool euroventUnit)
{
    return !column || *column == euroventUnit;
}

/// The values of TEMPLATE in [SERIE MACCHINE], besides 0: a series whose units are copies of a template, and one whose
/// units are all copies of templates, each kept in its template's mode.
inline constexpr int kTemplateUnits = 1;
inline constexpr int kTemplateCopiesOnly = 2;

/// A row of [SERIE MACCHINE].
struct Series {
    int id = -1;
    QString name;
    TextId descriptionText{};
    int templateKind = 0;  ///< kTemplateUnits or kTemplateCopiesOnly: the units are copies of a template
    QString picture;       ///< BMPSTAMPA
    QString prefix;        ///< written before a size's code
    QString suffix;        ///< written after it
    bool guided = false;   ///< the wizard leads through all its pages and hides the casing choices
    bool eurovent = false; ///< the series can be certified
    EuroventColumn euroventColumn;
    bool fixedDimensions = false;

    bool IsTemplate() const { return templateKind == kTemplateUnits || templateKind == kTemplateCopiesOnly; }
};

/// A row of MACCHINE: one size of a series. Mind the crossed names: a unit keeps `NumeroMacchina` of this row as its
/// `IDMacchina`, and `IDMacchina` of this row as its `NumeroMacchina`.
struct Machine {
    int IDMacchina = -1;     ///< key of the row
    int NumeroMacchina = -1; ///< rank in the series
    QString Sigla;
    int HMacchina = 0; ///< inner height, mm
    int BMacchina = 0; ///< inner width, mm
    int IDTelaio = 0;  ///< template series: side of the square that the air passes, mm
    int IDVentilatore = 0;
    int H1 = 0; ///< air-passage height, mm; template series: lowest air flow, m³/h
    int B1 = 0; ///< air-passage width, mm; template series: highest air flow, m³/h
    int Profbase = 0;
    double moltmin1 = 0;
    double percmin1 = 0;
    double moltmin2 = 0;
    double percmin2 = 0;
    int NFILTRIMEZZI = 0;
    int NFILTRIINTERI = 0;
    double TEMPOIMBALLO = 0; ///< packing time, minutes
    int IDSERIE = kAny;
    int HPIANO = 0; ///< a casing of two decks: the inner height of each, mm; 0 for a casing of one

    /// Inner height of the row that a section stands in, mm: one deck's, or the whole casing's.
    int RowHeight() const { return HPIANO > 0 ? HPIANO : HMacchina; }
    /// What the other deck takes of the casing's inner height, mm: 0 for a casing of one.
    int OtherDeckHeight() const { return HMacchina - RowHeight(); }
};

/// A row of [SEZIONI PER SERIE]: a section type that the series does not allow.
struct ExcludedSection {
    int sectionType = 0;
    int series = kAny;
    int menuCommand = 0;
};

/// A row of [APPLICAZIONI UTA]: what the unit is for, and whether the Ecodesign regulation covers that use.
struct Application {
    int id = 0;
    TextId nameText{};
    TextId printText{};
    bool ecodesign = false;
};

const std::vector<Series>& AllSeries();
const Series* FindSeries(int id);

/// The sizes of a series and those common to all series, smallest first.
std::vector<Machine> MachinesOfSeries(int series);
const std::vector<Machine>& AllMachines();
/// By the key of the row, which is the unit's `NumeroMacchina`.
const Machine* FindMachine(int id);

std::vector<ExcludedSection> ExcludedSections(int series);

const std::vector<Application>& Applications();
const Application* FindApplication(int id);

} // namespace catalogue
