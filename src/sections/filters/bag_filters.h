#pragma once

#include "sections/filters/filter_section.h"
#include "sections/filters/value_table.h"

/// The wordings of one kind of bag filter, by the values of its accessories.
struct BagWordings {
    TextId cellsRow{};
    TextId summary{};
    TextId kind{};
    TextId described{};
    TextId describedWithoutCells{};
    Wordings efficiencies; ///< Each starts with the name of its class.
    Wordings describedClasses;
    TextNumbers summaryClasses;
    TextNumbers certifiedClasses;
    Wordings prefilterNames;
    Wordings describedPrefilters;
    TextNumbers shortPrefilters;
    TextNumbers longPrefilters;
    TextNumbers certifiedPrefilters;
    TextNumbers shortFrames;
    TextNumbers longFrames;
};

/// What soft and rigid bags share: frames or a side door, an optional pre-filter, and the form of their pages.
class BagFilter : public CFiltri {
public:
    void CalcSoundAttenuation(double key, bool add = false) override;
    QStringList GetDescriptionLines() override;
    FilterClassText GetFilterClassText() const override;

protected:
    BagFilter(COffer& offer, SectionType type, const FilterAccessories& roles, const BagWordings& wordings);

    QString PrefilterClassName() const override;
    std::optional<QString> ClassReportField(int field) override;
    QString KindText() const override;

private:
    QString Summary() const;

    const BagWordings& m_wordings;
};

/// Soft bags, G3 to F9, in several depths.
class CFiltriATasca : public BagFilter {
public:
    explicit CFiltriATasca(COffer& offer);

    void ComputeInitialDrops() override;

protected:
    QString SymbolPicture() const override { return IsPrefiltro ? "tascaPre.emf" : "tasca.emf"; }
    QString OfferLineText() const override;
    QString ReportBlock() const override { return QStringLiteral("FILTROTASCA"); }
    QString PrintPicture() const override { return QStringLiteral("softbag"); }
};

/// Rigid bags, G3 to H14.
class CFiltriACellaTasca : public BagFilter {
public:
    explicit CFiltriACellaTasca(COffer& offer);

    int GetLength() override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    double GetVariable(const QString& name) override;
    QString ResolvePriceCode(const QString& placeholder) override;

protected:
    QString SymbolPicture() const override { return IsPrefiltro ? "rigidaPre.emf" : "rigida.emf"; }
    void ComputeDrops() override;
    QString ReportBlock() const override { return QStringLiteral("FILTROCELLATASCA"); }
    QString PrintPicture() const override { return QStringLiteral("rigidbag"); }
};
