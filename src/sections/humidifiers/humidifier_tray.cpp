// The drain tray under a humidifier and the droplet separator after it.

#include "sections/humidifiers/humidifier.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/price_lines.h"
#include "model/sections/tray_and_separator.h"
#include "model/sections/variable_table.h"

namespace {

// In mm. It caps the length that WalkwayArea counts.
constexpr int kLongestWalkway = 650;

/// The profile and the sheet of a separator that is built in the factory.
std::optional<FactorySeparator> FactorySeparatorOf(const CUmidificatore& section)
{
    constexpr int kGalvanised = 1;
    constexpr int kStainless = 3;
    constexpr int kOtherSheet = 0;
    const bool steam = section.Is(SectionType::SteamHumidifier);
    // A value that its table lacks, such as 215 or 217 for steam, counts as no factory separator:
    // GetSepModules then answers 0 and SheetsOf a default SeparatorSheets.
    static const QHash<int, FactorySeparator> ofPacks{{918, {2, kGalvanised}}, {919, {2, kOtherSheet}},
                                                      {920, {2, kStainless}},  {604, {3, kGalvanised}},
                                                      {185, {3, kOtherSheet}}, {186, {3, kStainless}}};
    static const QHash<int, FactorySeparator> ofSteam{{921, {2, kGalvanised}},
                                                      {923, {2, kOtherSheet}},
                                                      {922, {2, kStainless}},
                                                      {214, {3, kGalvanised}},
                                                      {216, {3, kStainless}}};
    const auto& table = steam ? ofSteam : ofPacks;
    // The table and the accessory must be switched together, since the codes of one are unknown to
    // the other.
    const auto found = table.constFind(section.GetValAccessorio(steam ? acc::SteamSeparator : acc::PackSeparator));
    return found == table.constEnd() ? std::nullopt : std::optional(*found);
}

SeparatorSheets SheetsOf(const CUmidificatore& section)
{
    const auto separator = FactorySeparatorOf(section);
    return separator ? separator->Sheets(section.Offer()) : SeparatorSheets{};
}

double WalkwayArea(CUmidificatore& section)
{
    // From mm² to m². A length of 900 under a unit 2000 wide counts as 650, which gives 1.3.
    return std::min(section.GetLength(), kLongestWalkway) * section.Offer().GetBase(kWholeUnit) / 1e6;
}

} // namespace

bool CUmidificatore::HasSeparator() const
{
    // Either accessory at its "no separator" value is enough for the answer to be no. Other values
    // count as a separator, also those in neither table above.
    return GetValAccessorio(acc::SteamSeparator) != val::NoSteamSeparator &&
           GetValAccessorio(acc::PackSeparator) != val::NoPackSeparator;
}

CBaseSect* CUmidificatore::GetDrainTraySection(bool second)
{
    // The member keeps the answer of the latest call, so asking for the second tray sets it to
    // false.
    VascaSeparatore = !second && !Is(SectionType::SprayHumidifier) && HasSeparator();
    return VascaSeparatore ? this : nullptr;
}

double CUmidificatore::GetLenBac()
{
    // With the other values of the setting the tray has no length of its own here.
    return IsOneOf(GetConfigInt("VASCAUNICA"), 0, 2) ? GetLength() : 0;
}

double CUmidificatore::GetSepHeight()
{
    return Offer().GetAlt1(GetPosition());
}

int CUmidificatore::GetSepModules(SepModule what) const
{
    const auto separator = FactorySeparatorOf(*this);
    if (!separator)
        return 0;
    const SeparatorModules modules = separator->Modules(Offer());
    switch (what) {
    case SepModule::Across: return modules.across.count;
    case SepModule::Width: return modules.across.size;
    case SepModule::Up: return modules.up.count;
    case SepModule::Height: return modules.up.size;
    }
    return 0;
}

double CUmidificatore::GetVariable(const QString& name)
{
    using S = CUmidificatore&;
    // Built once and shared by all sections, so an entry must take its section as the argument and
    // hold nothing of it. MOLT turns from 0.8 to 0.9 when IDMacchina goes from 8 to 9.
    static const VariableTable<CUmidificatore> variables{
        {"QTAGUIDEVASCA", TrayGuides},
        {"QTAESTRUSOGUIDE", TrayGuides},
        {"NFORIVASCA", &CUmidificatore::GetNForiVasca},
        {"QTAPZBACINELLA", TrayPieces},
        {"MOLT", [](S s) { return s.Offer().unit.IDMacchina > 8 ? 0.9 : 0.8; }},
        {"MQPEDONABILE", WalkwayArea},
        {"ALETTESEPROSSO", [](S s) { return SheetsOf(s).blades; }},
        {"TELAIOSEPROSSO", [](S s) { return SheetsOf(s).frame; }},
    };
    // Names of this table win over the base class, which gets those not found here.
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CBaseSect::GetVariable(name);
}

bool CUmidificatore::PricesSeparator() const
{
    return HasSeparator() && GetConfigInt("PREZZOSEPGOCCEBATT") == 0;
}

double CUmidificatore::SeparatorWeight(int separatorType)
{
    // The same conditions as in SeparatorLine, so a separator adds weight just when it has a price
    // line. The price lookup is not reached with a type of 0 or -1.
    return PricesSeparator() && separatorType > 0 ? GetSeparatorPrice(separatorType, 0, 0).weight : 0;
}

std::optional<priceInfo> CUmidificatore::SeparatorLine(int separatorType)
{
    if (!PricesSeparator() || separatorType <= 0)
        return std::nullopt;
    return GetSeparatorPrice(separatorType, 0, 0).line;
}

double CUmidificatore::SeparatorBladeLength(int pitch) const
{
    // Only whole blades count, and the pitch must not be 0. At pitch 33 a width of 1000 gives 30
    // blades; with a height of 1000 that makes 30 m.
    const int blades = Offer().GetBase1(kWholeUnit) / pitch;
    return blades * Offer().GetAlt1(GetPosition()) / 1000.0;
}

double CUmidificatore::SeparatorSheetArea() const
{
    constexpr int kPitch = 40;
    constexpr double kBladeGirth = 210;
    // Taken from this section's own width, while SeparatorBladeLength uses the whole unit's. A
    // width of 1210 gives 30 blades; at a height of 1000 they make 1000 * 210 * 30 / 1e6 = 6.3 m².
    const int blades = Offer().GetBase1(GetPosition()) / kPitch;
    return Offer().GetAlt1(GetPosition()) * kBladeGirth * blades / 1e6;
}
