#pragma once

#include <QString>

#include <functional>
#include <optional>

class COffer;

/// The command file of the profile punching machine for the current unit: profile by profile, the punchings that
/// the walls of its transport modules need, each as a machine macro with its axis and coordinate.
namespace profile_punching {

/// What the machine calls a punching: its macro, and the axis along which its coordinate is given.
struct Macro {
    QString name;
    QString axis;
    int selector = 0; ///< 0 the Y axis, any other value the X axis
};

/// The macro of a punching kind on a face of a profile of that series.
using MacroLookup = std::function<std::optional<Macro>(int kind, int face, int series)>;
std::optional<Macro> NoMacros(int kind, int face, int series);
/// The machine's macros of the catalogue, [MACRO FORAPROFILI]: the row of the series, else the one for every series.
std::optional<Macro> GetMacroForaprofili(int kind, int face, int series);
/// Reads the macros again at their next use, after the table was edited.
void ReloadMacros();

struct Options {
    QString sheetMetalId;   ///< names the file and follows the job-order number in each group
    bool overwrite = false; ///< replace a file of that name; otherwise leave it
    QString folder;         ///< empty: the profile's PATH/PROGFTXPATH, else the installation's FTX
    MacroLookup macros = NoMacros;
};

/// The records of the file, CR LF. Punchings whose macro is missing are reported, group by group, in a warning.
QByteArray Records(const COffer& offer, const Options& options);

/// "<folder>/2024-0123/0123-L1-5-1.fpftxt", creating the two folders.
QString FilePath(const COffer& offer, const Options& options);

/// Some wall of the unit's modules asks for a punching in its profiles.
bool HasPunchings(const COffer& offer);

/// Writes the file; false when it was left as it was or could not be written.
bool CreaFileProfili(const COffer& offer, const Options& options = {});

} // namespace profile_punching
