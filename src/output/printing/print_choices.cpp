/*
 * Decides what the print dialogs can offer, from the configuration, the user's profile and rights,
 * and the layouts on disk. It also writes the standard commercial terms of a language into an
 * offer header, where the user's own wording can be kept.
 */
#include "output/printing/print_choices.h"

#include "core/config.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/offer/offer_header.h"

namespace {

constexpr int kStandardPrintType = 0;

// The values of the setting STAMPACAD.
constexpr int kCadForEveryone = 1;
constexpr int kCadForInternalUsers = 2;

constexpr std::pair<QString OfferHeader::*, TextId> kStandardTerms[] = {
    {&OfferHeader::Validita, TextId{25060}},  {&OfferHeader::Garanzia, TextId{25070}},
    {&OfferHeader::Trasporto, TextId{25080}}, {&OfferHeader::Consegna, TextId{25090}},
    {&OfferHeader::Imballo, TextId{25091}},   {&OfferHeader::Pagamento, TextId{25100}},
};

} // namespace

ChoiceList PrintLanguageChoices()
{
    ChoiceList languages;
    for (const QString& name : LanguageNames())
        languages.Add(languages.Count(), name);
    // A stored language that is no longer in the list falls back to the first one.
    if (!languages.SelectText(GetProfileString("Options", "StampaLang", kItalian)))
        languages.SelectIndex(0);
    return languages;
}

ChoiceList PrintTypeChoices()
{
    ChoiceList types;
    if (GetConfigInt("ABILITA_TIPOSTAMPA") == 1 && IsOptionEnabled(UserOption::PrintType)) {
        types.FillList(CDBMacchine().OpenOptionalQuery("SELECT * FROM TIPOSTAMPA ORDER BY IDTIPOSTAMPA"),
                       ChoiceList::Translated("IDDESCR"));
        types.SelectID(kStandardPrintType);
    }
    return types;
}

bool HasCadSheet()
{
    // Either place is enough: the reports folder itself or its EXTRARPT subfolder.
    return !FindFile(Folder::Reports, "DWG.ogl").isEmpty() || !FindFile(Folder::Reports, "EXTRARPT/DWG.ogl").isEmpty();
}

bool MaySaveCadFile()
{
    const int setting = GetConfigInt("STAMPACAD");
    // Any value other than these two allows nobody.
    return setting == kCadForEveryone || (setting == kCadForInternalUsers && IsInternalUser());
}

bool MayPrintDiagram()
{
    return GetConfigInt("ABILITA_STAMPADIAMPSICO") == 1;
}

void ApplyStandardTerms(OfferHeader& header, const QString& language, OwnWording own)
{
    // Stays empty for Replace, which overwrites each term without comparing.
    std::vector<CLanguage> known;
    if (own == OwnWording::Keep)
        for (const QString& name : LanguageNames())
            known.emplace_back(name);

    const CLanguage texts(language);
    for (const auto& standard : kStandardTerms) {
        QString& term = header.*standard.first;
        const auto isItsWording = [&](const CLanguage& other) { return other.GetText(standard.second) == term; };
        // With Keep, a term that matches the standard text of any known language is still
        // replaced: an untouched Italian term becomes English when the offer turns English, while
        // a typed "30 days" that matches none stays.
        if (own == OwnWording::Replace || term.isEmpty() || std::ranges::any_of(known, isItsWording))
            term = texts.GetText(standard.second);
    }
}
