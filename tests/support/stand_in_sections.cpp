/*
 * Provides sections whose length and price lines are the test's own figures, and the maker that
 * hands them out while a StandInSections object lives.
 */
#include "support/stand_in_sections.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>

StandInSection::StandInSection(COffer& offer, SectionType type) : CBaseSect(offer, type)
{
    if (type == SectionType::Plenum)
        length = 0;
    hasDoor = type == SectionType::Inspection;
}

void StandInSection::BuildWalls(infoPannelliSezione& module)
{
    module.inUso = module.tipoModulo == 0;
    if (module.inUso)
        CBaseSect::BuildWalls(module);
}

void StandInSection::ComputePrice()
{
    Prices().own = ownLines;
}

int StandInSection::GetLength()
{
    if (!m_initialised)
        return -1;
    if (Is(SectionType::Junction))
        return m_length = 2 * Offer().GetProf();
    // A length imposed in the layout wins: with 700 imposed and `length` at 500, the section is
    // 700 long.
    return m_length = Layout().m_nLunghezzaImposta > 0 ? Layout().m_nLunghezzaImposta : length;
}

StandInSections::StandInSections(std::initializer_list<SectionType> types)
{
    // The types are copied into a vector, for the maker outlives the constructor's argument.
    m_previous = SetSectionMaker([wanted = std::vector(types)](COffer& offer, SectionType type) {
        std::unique_ptr<CBaseSect> section;
        // An empty list stands for every type but the multi-sections; otherwise a type that is not
        // named gets an empty pointer.
        if (wanted.empty() ? IsMultiSection(type) : std::ranges::count(wanted, type) == 0)
            return section;
        if (type == SectionType::Fan)
            section = std::make_unique<StandInFan>(offer);
        else
            section = std::make_unique<StandInSection>(offer, type);
        return section;
    });
}
