#pragma once

// The numbered fields of the fan's data sheet, by topic. Each function answers nothing for a number that is not its
// own. The numbers of the texts are shared with the brand's layouts; data/texts/fan_report.tsv has their wording.

#include <QString>

#include <optional>

class CVentMandata;

namespace fan_fields {

using Answer = std::optional<QString>;

Answer DutyField(CVentMandata& fan, int field);
Answer DesignationField(CVentMandata& fan, int field);
Answer MotorField(CVentMandata& fan, int field);
Answer SoundField(CVentMandata& fan, int field);
Answer DriveField(CVentMandata& fan, int field);
Answer FittingField(CVentMandata& fan, int field);

/// "4", "4/6"
QString PoleText(const CVentMandata& fan);
/// With "2x" in front for two fans side by side.
QString Doubled(const CVentMandata& fan, const QString& value);
/// Rounded to a whole number.
QString Whole(double value);

} // namespace fan_fields
