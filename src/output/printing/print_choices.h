#pragma once

#include "model/choice_list.h"

struct OfferHeader;

// What the dialogs that start a print offer to the user.

/// The languages by name, with the user's usual print language chosen.
ChoiceList PrintLanguageChoices();

/// The print types, with the standard one chosen. Empty when this edition or this user has no such choice.
ChoiceList PrintTypeChoices();

bool MaySaveCadFile();
/// The installation has a layout for the sheet with the production drawing.
bool HasCadSheet();
bool MayPrintDiagram();

enum class OwnWording { Replace, Keep };

/// Gives the offer the standard commercial terms of a language. A term counts as the user's own wording when it is
/// the standard one of no language.
void ApplyStandardTerms(OfferHeader& header, const QString& language, OwnWording own = OwnWording::Replace);
