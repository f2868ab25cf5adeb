/*
 * Answers questions about the current user from two sources: the profile, with the user's own
 * values, and the configuration, with those of the installation. Two separate levels are in use:
 * UserLevel() decides which options are granted, while InternalUseLevel() decides who is internal
 * and helps decide whether prices are shown.
 */
#include "core/user.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/units.h"

namespace {

// Level 10 itself is still ordinary but already sees prices: IsInternalUser() asks for more than
// 10, ArePricesShown() for 10 or more.
constexpr int kHighestOrdinaryLevel = 10;

QHash<int, int> LoadOptionLevels()
{
    QHash<int, int> levels;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT IDOPZIONE, LIVELLO FROM [OPZIONI PER LIVELLO UTENTE]"))
        levels.insert(row.Int("IDOPZIONE"), row.Int("LIVELLO"));
    return levels;
}

} // namespace

QString UserName()
{
    return GetProfileString("Options", "UserName");
}

int UserLevel()
{
    return GetProfileInt("Options", "SYSTABLE");
}

int InternalUseLevel()
{
    // The setting holds the name of the profile value, not the level. Without a name the level is
    // 0, an ordinary user.
    const QString name = GetConfigString("USOINTERNO");
    return name.isEmpty() ? 0 : GetProfileInt("Options", name);
}

bool IsInternalUser()
{
    return InternalUseLevel() > kHighestOrdinaryLevel;
}

bool ArePricesShown()
{
    return InternalUseLevel() >= kHighestOrdinaryLevel || GetConfigInt("VISUALIZZAPREZZI") == 1;
}

QString AgencyCode()
{
    return GetProfileString("Options", "AGENZIA", "0000");
}

bool IsOptionEnabled(int level, UserOption option)
{
    static Cached<QHash<int, int>> levels(LoadOptionLevels);
    const auto required = levels.Get().constFind(static_cast<int>(option));
    // An option without a row is refused at any level. With a required level of 5, level 5 is
    // granted and 4 is not.
    return required != levels.Get().constEnd() && level >= *required;
}

bool IsOptionEnabled(UserOption option)
{
    return IsOptionEnabled(UserLevel(), option);
}

bool IsDealerMode()
{
    return GetConfigInt("DEALER") == 1;
}

double DealerHourlyRate()
{
    return GetProfileDouble("Options", "DealerHourlyRate");
}

double DealerListPriceFactor()
{
    return GetProfileDouble("Options", "DealerListFactor", 1);
}

int DefaultAirFlowUnit()
{
    return GetProfileInt("Options", "IDUM", kCubicMetresPerHour);
}

int GetDecimals(int fallback, DecimalsOf kind)
{
    // The enum's number is part of the stored name, so Power reads DECIMALS2 and renumbering would
    // mix up the users' choices. -1 marks no choice, as 0 decimals is a valid one.
    const int chosen = GetProfileInt("Options", "DECIMALS" + QString::number(static_cast<int>(kind)), -1);
    return chosen < 0 ? fallback : chosen;
}

void SetDealerRates(double hourlyRate, double listPriceFactor)
{
    WriteProfileDouble("Options", "DealerHourlyRate", hourlyRate);
    WriteProfileDouble("Options", "DealerListFactor", listPriceFactor);
}

void WriteProfileDefaults()
{
    const std::pair<QString, QString> defaults[] = {
        {"Language", kItalian},
        {"StampaLang", kItalian},
        {"IDUM", QString::number(kCubicMetresPerHour)},
        {"GUIDA", "1"},
        {"KEYLOGFILE", "0"},
        {"AGENZIA", GetConfigString("AGENZIA")},
        {"SYSTABLE", GetConfigString("DEFAULT_USER_LEVEL")},
        {GetConfigString("USOINTERNO"), GetConfigString("DEFAULT_INTERNAL_LEVEL")},
    };
    for (const auto& [name, value] : defaults) {
        // A value already in the profile is kept. The name can be empty too, where USOINTERNO is
        // not set.
        if (!name.isEmpty() && !value.isEmpty() && !HasProfileValue("Options", name))
            WriteProfileString("Options", name, value);
    }
    // Unlike the defaults above, the version is written on each call, over any earlier one.
    WriteProfileString("Options", "RELEASE", ProgramVersion());
    WriteProfileString("Settings", "Version", ProgramVersion());
}
