#pragma once

#include "core/money.h"

#include <QStringList>

#include <optional>
#include <vector>

class COffer;

enum class BillKind { Components, ReducedCost };

/// The offer's transport as an article of the stores, and its category.
inline constexpr char kTransportCode[] = "TRASPORTO";
inline constexpr char kTransportCategory[] = "TRP";

/// One priced component of the unit, in the currency of the price list.
struct BillRow {
    static constexpr int kStructureGroup = 33;
    static constexpr int kPanelGroup = 34;

    /// What the row lists: a part of the unit or a module, the offer's transport, a component of a module's structure
    /// or a line of a section.
    enum class Source { Part, Transport, Structure, Section };

    QString module; ///< the labels that the rows are grouped by
    QString group;
    int moduleNumber = 1;
    QStringList description; ///< three parts for an article that is made to measure, else one
    QString unit;
    double quantity = 0;
    Money unitPrice;
    Money total;
    QString articleCode;
    int groupNumber = kStructureGroup;
    Money cost; ///< the total times the component's cost factor
    int exclusion = 0;

    Source source = Source::Part;
    /// The article in the stores, the same in every language: its code of the stores, else its price code, else the
    /// designation of a line that has neither.
    QString orderCode;
    QString category; ///< of the stores' register: "BA0", "PA0"
    int stock = 0;

    bool IsMadeToMeasure() const { return description.size() > 1; }
    bool NeedsCode() const { return IsMadeToMeasure() && articleCode == u"*"; }
};

/// The columns of the bill as the report shows it.
enum BillColumn {
    kDescription,
    kSecondPart,
    kThirdPart,
    kUnit,
    kQuantity,
    kUnitPrice,
    kTotal,
    kCode,
    kMadeToMeasurePrice,
    kNeedsCode,
    kMadeToMeasure,
    kCost,
    kSupplier,
    kGroupNumber,
    kModuleNumber,
    kDealerFlag,
};
QStringList BillHeadings();

/// What the last price run has charged for materials, module by module. Rows that cost nothing are left out.
std::vector<BillRow> MakeBillOfMaterials(COffer& offer);

/// "Module A", "Module B 1/2" for the first part of one that is shipped in two, "Module C VTEC" for a compartment.
QStringList ModuleLabels(const COffer& offer);

/// The reduced-cost summary as it is shown: a heading with the total, and lines of a text and perhaps an amount.
struct CostSummary {
    struct Line {
        QString text;
        std::optional<Money> amount;
    };
    QString heading;
    std::vector<Line> lines;
};

CostSummary MakeCostSummary(COffer& offer);
