/*
 * Builds the JSON request texts for the fan selection library and judges one kind of reply;
 * nothing here calls the library itself. The search, warm-up and chart requests go through one
 * writer, which escapes the values and keeps the pairs in the order given, while a selection is a
 * text with spacing of its own. A caller sends a search first, then selects one of its fans by
 * index or article, and can ask for a chart by article.
 */
#include "makers/fans/fanselect.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"

namespace fanselect {
namespace {

using Members = std::initializer_list<std::pair<const char*, QString>>;

QString Escaped(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character == '"' || character == '\\')
            escaped += '\\';
        escaped += character < QChar(' ') ? Format("\\u%04x", int{character.unicode()}) : QString(character);
    }
    return escaped;
}

/// The library wants every value as a string, and exactly this spacing.
QString Object(Members members)
{
    // A list of pairs keeps the order written at the call, where a QJsonObject would sort the
    // keys. Only the values are escaped, so a key has to be a plain literal.
    QStringList texts;
    for (const auto& [key, value] : members)
        texts << Format(R"("%s" : "%s")", key, Escaped(value));
    return '{' + texts.join(',') + '}';
}

// Rounds rather than cuts: 249.6 is sent as "250".
QString Whole(double value)
{
    return Format("%.0f", value);
}

} // namespace

Account ConfiguredAccount()
{
    return {GetConfigString("ZIEHL_USERNAME"), GetConfigString("ZIEHL_PASSWORD")};
}

QString SearchRequest(const Search& search, const Account& account)
{
    // An unused filter is still sent, with an empty value. Density alone keeps three decimals,
    // since Whole() would turn 1.204 into 1.
    return Object({{"cmd", "search"},
                   {"cmd_param", "0"},
                   {"language", "DE"},
                   {"current_phase", search.phases},
                   {"voltage", search.voltage},
                   {"nominal_frequency", "50"},
                   {"username", account.user},
                   {"password", account.password},
                   {"spec_products", "PF_00"},
                   {"product_range", search.productRange},
                   {"article_no", search.article},
                   {"qv", Whole(search.airFlow)},
                   {"psf", Whole(search.staticPressure)},
                   {"search_tolerance", "0.00"},
                   {"air_density", Format("%.3f", search.density)},
                   {"ambient_temperature", Whole(search.temperature)},
                   {"motor_safety_margin", Whole(search.motorMargin)},
                   {"motor_technology", search.motorTechnology},
                   {"product_design", search.productDesign},
                   {"installation_height_mm", Whole(search.height)},
                   {"installation_width_mm", Whole(search.width)},
                   {"fan_type", search.fanType}});
}

QString WarmUpRequest(const Account& account)
{
    return Object({{"cmd", "search"},
                   {"cmd_param", "0"},
                   {"language", "DE"},
                   {"current_phase", "3"},
                   {"voltage", "400"},
                   {"nominal_frequency", "50"},
                   {"username", account.user},
                   {"password", account.password},
                   {"product_range", "BR_01"},
                   {"qv", "250"},
                   {"psf", "50"},
                   {"search_tolerance", "10"},
                   {"air_density", "1.2"},
                   {"ambient_temperature", "20"},
                   {"motor_safety_margin", "10"},
                   {"motor_technology", "EC"},
                   {"product_design", "ER"},
                   {"installation_height_mm", "800"},
                   {"installation_width_mm", "1000"}});
}

QString SelectRequest(int index, const QString& article)
{
    // A given article wins and the index is then ignored. The tabs are mere white space to a JSON
    // parser.
    if (article.isEmpty())
        return Format("{\"cmd\" : \"select\",\t\t\t\t\t \"cmd_param\" : \"%d\"}", index);
    return Format("{\"cmd\" : \"select\",\t\t\t\t \"article_no\" : \"%s\"}", Escaped(article));
}

bool IsValidSelectReply(const QString& reply)
{
    // The error text is matched as a part, so "ERROR_JSONG" counts too, and IS_VALID is then not
    // read.
    return !reply.contains("ERROR_JSON") && LeadingNumber(GetJsonValue(reply, "IS_VALID")) >= 1;
}

QString ChartRequest(const QString& article, double staticPressure, double airFlow, double density, double temperature)
{
    // The replacements work on a copy and change each occurrence in the article. Pressure comes
    // before flow in the parameters, and both are doubles, so swapped arguments would compile
    // unnoticed.
    return Object({{"cmd", "get_chart"},
                   {"cmd_param", "air_performance"},
                   {"chart_format", "emf"},
                   {"chart_height", "700"},
                   {"chart_width", "550"},
                   {"article_no", QString(article).replace("2F", "2Z").replace("0F", "0Z")},
                   {"psf", Whole(staticPressure)},
                   {"qv", Whole(airFlow)},
                   {"air_density", Format("%.3f", density)},
                   {"ambient_temperature", Whole(temperature)}});
}

} // namespace fanselect
