#pragma once

#include "sections/filters/filter_section.h"
#include "sections/filters/value_table.h"

#include <QStringList>

/// The pieces from which the filters put their report fields together, in the print language.
namespace filter_fields {

/// A field with nothing to say.
inline const QString kBlank = QStringLiteral(" ");

inline constexpr TextId kPrefilter{100000};
inline constexpr TextId kFrames{100880};
inline constexpr TextId kFramesShort{100885};
inline constexpr TextId kFrameMaterial{99530};
inline constexpr TextId kWithoutCells{100890};
inline constexpr TextId kNameAndClass{90869};

/// The text with the values in its placeholders (V1), (V2) and so on.
QString Fill(TextId text, const QStringList& values = {});
/// `text` when the condition holds, else blank.
QString If(bool condition, const QString& text);
QString OrBlank(const QString& text);

/// Each of these is blank for a group without cells.
QString CountOf(const GruppoCelle& cells);
QString FrameSizeOf(const GruppoCelle& cells);
/// "4  592 x 592 x 535"
QString CellsRow(TextId text, const QString& filterClass, const GruppoCelle& cells);
QString PrefilterRow(const QString& prefilterClass, const GruppoCelle& cells);
QString FrameRow(TextId text, const QString& material, const GruppoCelle& cells);
/// "N. 4 cells 592 x 592 x 535 mm"
QString CountAndSize(TextId text, const GruppoCelle& cells);

/// The frames' text without the place of their count and size.
QString FramesOf(TextId text, const QString& material);
/// The name of the panel filter with the pre-filter's class.
QString PrefilterName(const QString& prefilterClass);
/// The classes of filter and pre-filter as certified units state them; empty for the other units.
QString CertifiedClass(const CFiltri& section, const QString& filterClass, const QString& prefilterClass = {});
/// The light that the section has; blank without one.
QString LightText(const CFiltri& section);
/// "F7", 7 from the name of the class alone.
FilterClassText ClassNamed(const QString& name);

} // namespace filter_fields
