#pragma once

#include <QRegularExpression>
#include <QString>

#include <vector>

/// The figures that follow a label on a page, each before its unit: "150+130\tPa" gives 150 and 130.
inline std::vector<double> Figures(const QString& page, const QString& label, const QString& unit)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"([\t ]([-\d.,+]+)[\t ])" +
                                     QRegularExpression::escape(unit) + R"((?=\t|\n|$))");
    std::vector<double> found;
    for (auto match = pattern.globalMatch(page); match.hasNext();)
        for (const QString& figure : match.next().captured(1).split('+'))
            found.push_back(QString(figure).replace(',', '.').toDouble()); // an Italian page
    return found;
}
