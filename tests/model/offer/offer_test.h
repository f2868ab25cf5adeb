/*
 * Turns a line of words into a unit and a unit back into the same words, so that a test can state
 * an order of sections as one string. Build and Chain read one name table in opposite directions,
 * which is why its names must be unique. The constructor sets the module limits and the division
 * settings before a test body runs, and a test that needs others sets them itself.
 */
#pragma once

#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

using enum SectionType;

/// Stand-in sections are 500 mm long; profiles and panels are 50 mm.
class OfferTest : public SampleTest {
protected:
    OfferTest()
    {
        for (const char* name : {"MAXLENMODULO1", "MAXLENMODULO2"})
            SetConfigValue(name, 3000);
        SetConfigValue("TIPOCOSTRUZIONE", 0);
        SetConfigValue("TIPODIVISONEREC", 1);
        SetConfigValue("TIPO3SERRORIZ", 0);
    }

    // The cast is to a reference, so a section of another class raises std::bad_cast instead of
    // giving a null.
    static StandInSection& StandIn(const TestUnit& unit, int index)
    {
        return dynamic_cast<StandInSection&>(unit.At(index));
    }

    /// Builds a chain such as "^filter ^fan plate coil | fan", where ^ stands for on top.
    static void Build(TestUnit& unit, const QString& chain)
    {
        // key() searches by value, and a word that is not in kNames silently yields the zero
        // SectionType, so a chain must use the table's exact words, parted by single spaces.
        for (const QString& word : chain.split(' '))
            unit.Add(kNames.key(QString(word).remove('^')), word.startsWith('^'));
    }

    /// The unit in the same words.
    static QString Chain(const TestUnit& unit)
    {
        QStringList words;
        for (const CBaseSect* section : unit.offer.Sections())
            words << (section->IsOnTop() ? "^" : "") + kNames.value(section->GetSectType());
        return words.join(' ');
    }

    static inline const QMap<SectionType, QString> kNames{{CellFilter, "filter"},
                                                          {HotWaterCoil, "coil"},
                                                          {Fan, "fan"},
                                                          {Plenum, "plenum"},
                                                          {Junction, "|"},
                                                          {Inspection, "door"},
                                                          {EmptySection, "gap"},
                                                          {Silencer, "silencer"},
                                                          {PlateExchanger, "plate"},
                                                          {RotaryExchanger, "wheel"},
                                                          {ThreeWayMixingBox, "box"},
                                                          {Multizone, "zones"}};

    StandInSections standIns;
};
