/*
 * Gives a new unit its starting values from the configuration, and passes an offer's changes on to
 * its document. InitUnita builds the unit row before the air data, which are partly taken from it.
 * Hints, fan updates and size changes go through m_document and are dropped while it is null, as
 * it is during construction and destruction. The price list currency is read at each request
 * unless a PriceListCurrencyOnce is alive to keep the first answer.
 */
#include "model/offer/offer.h"

#include "core/config.h"
#include "core/currencies.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/sections/base_sect.h"

namespace {

/// The setting, for those that have a sensible value when the brand gives none.
int PositiveSetting(const char* name, int fallback)
{
    // Zero and negative values both count as not given.
    const int value = GetConfigInt(name);
    return value > 0 ? value : fallback;
}

Currency ReadPriceListCurrency()
{
    // When the currency is not found, a default Currency stands in, so callers need not handle a
    // missing one.
    return FindCurrency(PositiveSetting("VALUTAPREZZI", kEuro)).value_or(Currency{});
}

UnitRow DefaultUnit()
{
    UnitRow unit;
    unit.SERIEMAC = catalogue::kModularSeries;
    unit.UMPORTATA = DefaultAirFlowUnit();
    unit.latoispezione = PositiveSetting("LATOISPEZIONE", 0);
    unit.latoattacchi = unit.latoispezione;
    unit.MATSERRANDE = PositiveSetting("MATSERRANDEDEFAULT", unit.MATSERRANDE);
    unit.CRITFILTRI = PositiveSetting("TIPOSELFILTRO", 0);
    unit.FUORITUTTO = GetConfigInt("FUORITUTTOOFFERTA") == 1;
    unit.OTTIMIZZAHRIPRESA = GetConfigInt("OTTIMIZZAHRIPRESA") == 1;
    // The tests on these switches differ: a setting of 2 turns on AUTOGIUNZIONE and AUTOISPEZIONE,
    // but not those compared with 1; -1 turns on AUTOISPEZIONE alone.
    unit.AUTOGIUNZIONE = GetConfigInt("AUTOGIUNZIONE") > 0;
    unit.AUTOISPEZIONE = GetConfigInt("AUTOISPEZIONE") != 0;
    unit.ECODESIGN = GetConfigInt("ECODESIGN") == 1;

    unit.CALCOLATRATTAMENTI = GetConfigInt("CALCOLATRATTAMENTI") == 1;
    unit.TEMPPOST = GetConfigValue("TRATT_TEMPPOST");
    unit.TEMPESTESTERNA = GetConfigValue("TRATT_TEMPESTESTERNA");
    unit.UMESTESTERNA = GetConfigValue("TRATT_UMESTESTERNA");
    unit.TEMPESTRICIR = GetConfigValue("TRATT_TEMPESTRICIRCOLO");
    unit.TEMPINVESTERNA = GetConfigValue("TRATT_TEMPINVESTERNA");
    unit.UMINVESTERNA = GetConfigValue("TRATT_UMINVESTERNA");
    unit.TEMPINVRICIR = GetConfigValue("TRATT_TEMPINVRICIRCOLO");

    const Currency currency = ReadPriceListCurrency();
    unit.IDValuta = currency.id;
    unit.cambio = currency.rate;

    // The brand's margin counts only with CFGBRAND at 1 and a text that is not empty. A text of
    // "0" is therefore a margin of its own and does not fall back to SET_MARGINE_GUADAGNO.
    const QString brandMargin = GetConfigInt("CFGBRAND") == 1 ? GetConfigString("CFGBRAND_PROFIT") : QString();
    const double margin = brandMargin.isEmpty() ? GetConfigValue("SET_MARGINE_GUADAGNO") : LeadingNumber(brandMargin);
    // With the option on, 12 stays 12 and -5 becomes 0; with it off, the margin is 0 whatever the
    // settings say.
    unit.MOLTSELL = IsOptionEnabled(UserOption::MarginWithoutFixedProfit) ? std::max(margin, 0.0) : 0;
    return unit;
}

UnitBuild DefaultBuild()
{
    UnitBuild build;
    build.construction = GetConfigInt("TIPOCOSTRUZIONE") == 1 ? ConstructionType::Monoblock : ConstructionType::Modules;
    // Both limits start from the same setting; ChooseModuleLength sets the longest one later, from
    // the unit's width.
    build.maxModuleLength = build.minModuleLength = GetConfigInt("MAXLENMODULO2");
    build.ALTMONOBLOCCO = GetConfigValue("ALTMONOBLOCCO");
    build.ALTMONOBLOCCO2 = GetConfigValue("ALTMONOBLOCCO2");
    build.ALTMONOBLOCCO3SERRANDE = GetConfigValue("ALTMONOBLOCCO3SERRANDE");
    build.TIPODIVISIONE3SERR = GetConfigInt("TIPODIVISIONE3SERR");
    build.MONOGIUNZIONE = GetConfigInt("MONOGIUNZIONE") == 1;
    build.LENPORTA1 = GetConfigInt("LENPORTA1");
    build.LENPORTA2 = GetConfigInt("LENPORTA2");
    build.CASSASERRANDA = PositiveSetting("CASSASERRANDA", build.CASSASERRANDA);
    build.PANNMINIMO = GetConfigValue("PANNMINIMO");
    build.maxPanelLength = GetConfigValue("LENPANNELLOMAX");
    build.maxPanelHeight = GetConfigValue("HPANNELLOMAX");
    build.STAMPAMQCARPENTERIA = GetConfigInt("STAMPAMQCARPENTERIA") == 1;
    return build;
}

/// The water of a new unit's coils, °C, until the user gives the unit other temperatures: chilled water in summer,
/// the brand's hot water in winter.
constexpr double kChilledWaterIn = 7;
constexpr double kChilledWaterOut = 12;

UnitAir DefaultAir(const UnitRow& unit)
{
    UnitAir air;
    air.heating.temperature = GetConfigValue("TRATT_TEMPRISC");
    air.secondHeating.temperature = GetConfigValue("TRATT_TEMPRISC2");
    air.cooling.temperature = GetConfigValue("TRATT_TEMPRAFF");
    // The air side comes from the unit row, so the row must have its defaults before this is
    // called.
    air.CondizioniBatterie.summer = {{unit.TEMPESTRICIR, unit.UMESTRICIR}, kChilledWaterIn, kChilledWaterOut};
    air.CondizioniBatterie.winter = {{unit.TEMPINVRICIR, unit.UMINVRICIR},
                                     GetConfigValue("STD_IN_LIQTEMP_HEATING"),
                                     GetConfigValue("STD_OUT_LIQTEMP_HEATING")};
    return air;
}

} // namespace

COffer::COffer(CZELDoc* document) : m_document(nullptr)
{
    // The document is still being constructed, and must not hear of this reset.
    InitUnita(ResetScope::WholeOffer);
    // Until the start dialog presets another, new units are of the ducted series.
    session.m_nSeriePreset = catalogue::kDuctedSeries;
    m_document = document;
}

COffer::~COffer()
{
    // The offer is a member of the document and is destroyed after the editor, which is declared
    // behind it. Clearing the pointer first keeps the removal of the sections from reaching
    // either.
    m_document = nullptr;
    RemoveAllSections();
}

void COffer::InitUnita(ResetScope scope)
{
    // The sections go first, while the unit, layout and casing they were set up for still exist.
    RemoveAllSections();
    if (scope == ResetScope::WholeOffer) {
        header = {};
        header.DataOfferta = QDate::currentDate();
        header.ANNO = header.DataOfferta.year();
        units.clear();
        session.standardUnit = false;
        m_offerStates.clear();
    }
    session.termsFollowLanguage = true;
    session.m_idOfferRighePrev = kNotSaved;

    unit = DefaultUnit();
    // With three units in the list the new one gets 4; after a whole-offer reset the list is empty
    // and it gets 1.
    unit.POSMACCHINA = static_cast<int>(units.size()) + 1;
    layout = {};
    build = DefaultBuild();
    air = DefaultAir(unit);
    totals = {};
    modes = {};
    m_accessori = {};
    extraPrices.clear();
    glossary.clear();
    // A new object replaces the old one, so a reference obtained from Casing() does not outlive a
    // reset.
    m_casing = std::make_unique<CasingState>();
    // References from UnitState end here too, whereas those from OfferState survive a reset of the
    // unit alone.
    m_unitStates.clear();
}

void COffer::SendHint(const HintMessage& hint)
{
    if (m_document)
        m_document->UpdateAllViews(hint);
}

void COffer::UpdateVentViews(int position)
{
    if (m_document)
        m_document->UpdateVentViews(position);
}

void COffer::UpdateVentViewsPerLinea(AirLine line, bool verifyUnit)
{
    if (m_document)
        m_document->UpdateVentViewsPerLinea(line, verifyUnit);
}

void COffer::DimensionsChanged()
{
    if (m_document)
        m_document->Editor().RecomputeDimensions();
}

void COffer::MarkEdited()
{
    // The price is dropped even during loading or rebuilding; only the modified mark is held back
    // then, since those changes are not the user's.
    ResetPrice();
    if (m_document && !modes.m_bLoading && !modes.rebuilding)
        m_document->SetModifiedFlag();
}

void COffer::ResetPrice()
{
    // The priced flag must go together with the amounts, because HasPrice accepts a price of zero
    // while it is set.
    totals.m_price = totals.m_priceNet = Money();
    totals.priced = false;
}

QString COffer::GetSiglaValutaPrezzi() const
{
    // A currency without a symbol is shown with that of a default Currency.
    const QString symbol = PriceListCurrency().symbol;
    return symbol.isEmpty() ? Currency{}.symbol : symbol;
}

double COffer::GetCambioListino() const
{
    const Currency currency = PriceListCurrency();
    // The euro is worth 1 by definition, whatever rate is stored for it.
    return currency.id == kEuro ? 1 : currency.rate;
}

Currency COffer::PriceListCurrency() const
{
    if (!m_currencyOnce)
        return ReadPriceListCurrency();
    // Filled at the first request, so a holder that nobody asks costs no reading.
    if (!m_currencyOnce->m_currency)
        m_currencyOnce->m_currency = std::make_unique<const Currency>(ReadPriceListCurrency());
    return *m_currencyOnce->m_currency;
}

// Holders can be nested: the inner one starts empty, reads the currency for itself, and remembers
// the outer one.
PriceListCurrencyOnce::PriceListCurrencyOnce(const COffer& offer) : m_offer(offer), m_previous(offer.m_currencyOnce)
{
    offer.m_currencyOnce = this;
}

PriceListCurrencyOnce::~PriceListCurrencyOnce()
{
    // Puts the outer holder back in force with the answer it already has, or null if there was
    // none. This needs holders to end in the reverse order of their creation, as local variables
    // do, and before the offer does.
    m_offer.m_currencyOnce = m_previous;
}
