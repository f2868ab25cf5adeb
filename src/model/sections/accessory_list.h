#pragma once

#include "core/texts.h"

#include <QString>

#include <map>
#include <vector>

class CBaseSect;
struct CatalogueAccessory;

/// One accessory of one section.
struct CAccessorioInfo {
    int value = -1; ///< The chosen one.
    int defaultValue = -2;
    bool printAlways = false; ///< Printed in the offer whatever its value.
    bool available = true;    ///< Offered for this section.
    // Of the chosen value
    QString priceCode;
    double minutes = 0;
    double VAL1 = 0;

    bool operator==(const CAccessorioInfo&) const = default;
};

/// One value of an accessory.
struct CValAccessorioInfo {
    int id = -1;
    int accessory = -1;
    TextId description{};
    std::vector<int> enables; ///< The accessories that choosing it enables and disables.
    std::vector<int> disables;
    QString priceCode;
    int kind = 0;
    bool check = false; ///< The value of a ticked check box.
    double minutes = 0;
    double VAL1 = 0;
    double VAL2 = 0;
    double VAL3 = 0;
    bool active = true; ///< Offered by this installation.
};

/// One line of the accessory grid.
struct AccessoryRow {
    static constexpr int kCheckBoxKind = 1;

    bool IsCheckBox() const { return kind == kCheckBoxKind; }
    bool IsDefault() const { return info.value == info.defaultValue; }
    /// An offer mentions what differs from the standard unit, and what the catalogue always wants printed.
    bool IsMentioned() const { return info.available && (info.printAlways || !IsDefault()); }

    int id = -1;
    int kind = 0;
    bool disabled = false;
    CAccessorioInfo info;
    std::vector<int> choices; ///< The active values, in catalogue order.
    // Of a check box
    TextId label{};
    int checkedValue = -1;
    int uncheckedValue = -1;
};

/// The accessories of a section: what the catalogue offers for its type, what is chosen, and which choices enable
/// or disable others. The accessory grid only shows it.
class AccessoryList {
public:
    explicit AccessoryList(CBaseSect& section) : m_section(section) {}

    /// Lists the catalogue's accessories at their defaults, or with `keep` at their present values where those are
    /// still offered.
    void LoadAccessori(bool keep);
    /// Loads and applies the defaults, the first time only. `CBaseSect::Accessories` does it.
    void EnsureLoaded();
    /// Forgets everything, for a section that changes its type.
    void Clear();

    const std::vector<AccessoryRow>& Rows() const { return m_rows; }
    const AccessoryRow* Find(int accessory) const;
    const CValAccessorioInfo* FindValue(int value) const;
    /// The record of the chosen value; an empty record when there is none.
    const CValAccessorioInfo& Chosen(int accessory) const;

    /// The user's choice: stores it and applies its lists, and tells the section before and after.
    void Choose(int accessory, int value);
    /// The same without telling the section. Nothing happens for an accessory that is not listed.
    void SetAccessorioValue(int accessory, int value);
    void SelectValAccessorio(int value);
    /// Only stores the value. An accessory that is not listed is added, hidden.
    void Store(int accessory, int value);
    void ApplyAllRows();

    void EnableAccessorio(int accessory);
    /// Also puts the accessory back to its default.
    void DisableAccessorio(int accessory);
    void SetEnabled(int accessory, bool enabled);
    bool IsAccessorioEnabled(int accessory) const;

private:
    AccessoryRow* FindRow(int accessory);
    AccessoryRow ListAccessory(const CatalogueAccessory& entry);
    void TakeValue(AccessoryRow& row, int value) const;
    /// What a row holds of its value is an input of the unit's price, which a change of it takes away.
    void KeepPriceIfSame(const CAccessorioInfo& before, const CAccessorioInfo& after) const;
    const CValAccessorioInfo& ValueOrEmpty(int value) const;

    CBaseSect& m_section;
    std::vector<AccessoryRow> m_rows;
    std::map<int, CValAccessorioInfo> m_values;
    std::vector<int> m_applying; ///< Guards against accessories whose defaults disable each other.
    bool m_loaded = false;
};
