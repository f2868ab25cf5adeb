#pragma once

#include "core/money.h"

#include <QString>

#include <optional>
#include <vector>

/// A standard offer text with its price, which a unit can quote. The user keeps the glossary in its own database.
struct GlossaryEntry {
    static constexpr int kLongestDescription = 80;

    int id = -1; ///< -1 until it is saved
    QString description;
    Money price;
    QString text;
};

/// In the order of their descriptions. Nothing when the glossary cannot be read, which the user has been told.
std::optional<std::vector<GlossaryEntry>> LoadGlossary();
/// Adds the entry, which then gets its id, or updates it.
bool SaveGlossaryEntry(GlossaryEntry& entry);
bool DeleteGlossaryEntry(int id);
