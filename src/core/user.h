#pragma once

#include <QString>

// Who is using the program, what they may do and what they prefer.

/// The rows of [OPZIONI PER LIVELLO UTENTE].
enum class UserOption {
    Prices = 1,
    Templates = 2,
    PrintType = 4,
    WizardRules = 5,
    WizardExtraRules = 6,
    AllAgencies = 7,
    MarginWithoutFixedProfit = 10,
};

/// Options/UserName; empty until the user has given one.
QString UserName();
/// Options/SYSTABLE, the level that options are granted to.
int UserLevel();
/// The profile value named by the setting USOINTERNO: up to 10 an ordinary user, from 11 the manufacturer's own staff.
int InternalUseLevel();
/// From this internal-use level a user sees the offers' job orders.
inline constexpr int kJobOrderLevel = 10;
bool IsInternalUser();
/// The lists of candidates have a column of prices.
bool ArePricesShown();
/// Options/AGENZIA.
QString AgencyCode();

/// True when the option is listed and the level is at least the one that it asks for.
bool IsOptionEnabled(int level, UserOption option);
/// The same for the current user.
bool IsOptionEnabled(UserOption option);

/// A dealer's installation: the setting DEALER is 1.
bool IsDealerMode();
/// What a dealer has entered in the options: the cost of an hour of assembly, and list price over cost.
double DealerHourlyRate();
double DealerListPriceFactor();
void SetDealerRates(double hourlyRate, double listPriceFactor);

/// Options/IDUM: the unit of measure in which new units show their air flow.
int DefaultAirFlowUnit();

enum class DecimalsOf { Temperature = 0, Humidity = 1, Power = 2, Efficiency = 3 };

/// The decimals that the user chose for a kind of value (Options/DECIMALS0 to 3), else `fallback`.
int GetDecimals(int fallback, DecimalsOf kind);

/// Gives the profile every Options and Settings value that it lacks.
void WriteProfileDefaults();
