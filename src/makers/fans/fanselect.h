#pragma once

#include <QString>

/// Ziehl-Abegg's selection library: one call, with a JSON request and a JSON reply. Any thread may call it.
class FanselectLibrary {
public:
    virtual ~FanselectLibrary() = default;

    /// Empty when the library answers nothing.
    virtual QString Request(const QString& request) = 0;
};

FanselectLibrary& Fanselect();

/// Puts another library behind Fanselect(); null brings the built-in one back.
void SetFanselectLibrary(FanselectLibrary* library);

// The texts of the requests.
namespace fanselect {

struct Account {
    QString user;
    QString password;
};

/// From the settings ZIEHL_USERNAME and ZIEHL_PASSWORD.
Account ConfiguredAccount();

/// An empty filter lets every fan through.
struct Search {
    QString phases;
    QString voltage;
    QString productRange; ///< Several are joined by '|'.
    QString productDesign;
    QString motorTechnology;
    QString fanType;
    QString article;
    double airFlow = 0;        ///< Of one fan, m³/h.
    double staticPressure = 0; ///< Pa
    double density = 0;        ///< kg/m³
    double temperature = 0;    ///< °C
    double motorMargin = 0;    ///< %
    double height = 0;         ///< The room for the fan, mm.
    double width = 0;
};

QString SearchRequest(const Search& search, const Account& account);
/// A search whose only purpose is to have the library loaded before the first selection.
QString WarmUpRequest(const Account& account);
/// For a fan of the last search: by its article when one is given, else by its "INDEX".
QString SelectRequest(int index, const QString& article = {});
bool IsValidSelectReply(const QString& reply);
/// The reply names the picture under "CHART_FILE". The article may be in the form of the price list.
QString ChartRequest(const QString& article, double staticPressure, double airFlow, double density, double temperature);

} // namespace fanselect
