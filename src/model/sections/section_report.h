#pragma once

#include <QString>
#include <QStringList>

class CBaseSect;

/// The pages that a section adds to the printed offer.
struct SectionReport {
    static constexpr int kLastInOrder = 49;

    QString technical;  ///< Layout of the data sheet, "Plenum.ogl"; empty for none.
    QString commercial; ///< Layout of the commercial offer; empty to use the technical one.
    QStringList pages;  ///< What `SelectReportTemplate` chose. An override appends its further layouts.
    int printOrder = kLastInOrder;
};

/// Where sections send their pages; the printing provides it.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    /// Finds the layout, fills its tags from `section` and appends it. With `keepTogether` it starts a new page
    /// when it does not fit, counting `extraLines` more than it has.
    virtual void PrintReport(CBaseSect& section, const QString& layout, bool keepTogether, int extraLines) = 0;
};
