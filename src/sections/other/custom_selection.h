#pragma once

#include "model/sections/section_selection.h"

class CCustomSect;

/// The commands of the user-defined section's form. What is typed counts only once it is applied.
class CustomSelection : public SectionSelection {
public:
    explicit CustomSelection(CCustomSect& section);

    void OnEdited();
    /// False, after a message, when the section is longer than a transport module.
    bool OnApply();
    void OnReset();

    /// The lines for the offer as one text, for the clipboard.
    QString CopyLines() const;
    void PasteLines(const QString& text);
    QString CurrencySymbol() const;

private:
    CCustomSect& m_custom;
};
