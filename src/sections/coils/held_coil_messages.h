#pragma once

#include <QString>

class CBaseSect;

/// A coil form's message: shown, or in a quiet run held for the run's end, with the unit and the section it is about.
void ShowOrHold(const CBaseSect& section, const QString& text, const QString& caption = {});
