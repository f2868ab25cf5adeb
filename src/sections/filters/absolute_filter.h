#pragma once

#include "sections/filters/filter_section.h"

/// HEPA cells, H10 to H14, in ordinary frames or in a sealed wall that can be leak-tested.
class CFiltriAssoluti : public CFiltri {
public:
    explicit CFiltriAssoluti(COffer& offer);

    double GetWeight() override;
    QStringList GetDescriptionLines() override;
    FilterClassText GetFilterClassText() const override;
    /// "H13=99.99%"; "NN" for a value that is no class.
    static QString GetClassTextOfValue(int value);

protected:
    QString SymbolPicture() const override { return QStringLiteral("assoluto.emf"); }
    QString ReportBlock() const override { return QStringLiteral("FILTROASSOLUTO"); }
    std::optional<QString> ClassReportField(int field) override;
    QString KindText() const override;
    QString PrintPicture() const override { return QStringLiteral("absolute"); }
};
