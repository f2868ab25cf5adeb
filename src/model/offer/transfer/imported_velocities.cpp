/*
 * Judges the units of one stored offer in the order of their positions, computing each face
 * velocity from series, size and air flow. The units that fail the wizard's own test are gathered
 * into a single warning; when there are none, nothing is shown.
 */
#include "model/offer/transfer/imported_velocities.h"

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/wizard/size_proposal.h"

namespace {

constexpr TextId kOddImportedVelocity{920022};

} // namespace

void WarnOfOddVelocities(CDBCmdBase& archive, int offerId)
{
    QStringList odd;
    for (const Row& unit :
         archive.OpenQuery("SELECT RIFERIMENTO, sigla, SERIEMAC, NumeroMacchina, Portata FROM OFFERTE_RIGHE "
                           "WHERE IDOFFER = ? ORDER BY POSMACCHINA",
                           {offerId})) {
        const catalogue::Series* series = catalogue::FindSeries(unit.Int("SERIEMAC"));
        const catalogue::Machine* machine = catalogue::FindMachine(unit.Int("NumeroMacchina"));
        // Without its series and size in the catalogue a unit has no velocity to judge, so it is
        // passed over silently.
        if (!series || !machine)
            continue;
        const double velocity = FaceVelocity(*series, *machine, unit.Int("Portata"));
        if (!IsSensibleVelocity(velocity))
            odd << Format(UiText(kOddImportedVelocity), unit.Text("RIFERIMENTO"), unit.Text("sigla"),
                          GroupedNumber(unit.Int("Portata")), velocity, kSlowestSensibleVelocity,
                          kFastestSensibleVelocity);
    }
    if (!odd.isEmpty())
        ShowWarning(odd.join("\n\n"));
}
