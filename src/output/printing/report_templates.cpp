/*
 * Picks the layout file for a unit by probing the layouts folder from the most specific name to
 * the plain one, then adding the variant.
 */
#include "output/printing/report_templates.h"

#include "core/format.h"
#include "core/paths.h"
#include "model/offer/offer.h"
#include "output/printing/print_settings.h"

namespace {

bool Exists(const QString& name)
{
    return !FindFile(Folder::Reports, name).isEmpty();
}

/// "ABC" of the unit code "ABC-12".
QString UnitFamily(const UnitRow& unit)
{
    // A code without a hyphen has no family, which gives an empty string.
    const QString& code = unit.PosRipresa > kWholeUnit ? unit.siglaRip : unit.sigla;
    return code.contains('-') ? code.section('-', 0, 0) : QString();
}

QString WithVariant(QString name, int variant)
{
    return variant > 0 ? name.replace(".ogl", Format("_%d.ogl", variant)) : name;
}

} // namespace

QString GetReportTemplate(COffer& offer, const QString& name, bool mustExist)
{
    const QString extra = "EXTRARPT/";
    const int variant = offer.OfferState<PrintSettings>().variant;
    if (name.contains('.')) {
        // For "SEZIONE.ogl" and the unit code "ABC-12" this is "EXTRARPT/SEZIONE_ABC.ogl"; with
        // variant 2 the answer becomes "EXTRARPT/SEZIONE_ABC_2.ogl".
        const QString ofFamily = extra + name.section('.', 0, 0) + '_' + UnitFamily(offer.unit) + ".ogl";
        if (Exists(ofFamily))
            return WithVariant(ofFamily, variant);
    }
    const QString result = WithVariant(Exists(extra + name) ? extra + name : name, variant);
    return mustExist && !Exists(result) ? QString() : result;
}
