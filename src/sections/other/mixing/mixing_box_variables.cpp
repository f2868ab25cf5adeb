// The formula variables of a mixing box.

#include "sections/other/mixing/mixing_box.h"

#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/variable_table.h"

namespace {

double HeightOf(const CCamereMiscela* holder)
{
    return holder ? holder->Damper().height : 0;
}

const VariableTable<CCamereMiscela>& Variables()
{
    using Box = CCamereMiscela;
    static const VariableTable<Box> table{
        {"HSERR1", [](Box& box) { return HeightOf(box.m_pCamera3.get()); }},
        {"HSERRRIC", [](Box& box) { return HeightOf(box.m_pCamera2.get()); }},
    };
    return table;
}

} // namespace

double CCamereMiscela::GetVariable(const QString& name)
{
    // "ACE41" is the value of accessory 41 of the damper through which outdoor air enters.
    if (name.startsWith("ACE", Qt::CaseInsensitive)) {
        const CCamereMiscela* holder = Is(SectionType::TwoWayMixingBox) ? m_pCamera2.get() : m_pCamera3.get();
        return holder ? holder->GetValAccessorio(name.mid(3).toInt()) : kNoAccessory;
    }
    if (const auto value = Variables().Find(*this, name))
        return *value;
    return CBaseSect::GetVariable(name);
}
