#include "model/casing/module.h"

#include <algorithm>

infoPannelliSezione::infoPannelliSezione() : strutturaVal(component::ModuleCount)
{
    for (int number = 1; number <= wall::Count; ++number)
        pareti.emplace_back(number);
}

void infoPannelliSezione::Reset()
{
    *this = infoPannelliSezione();
}

bool infoPannelliSezione::Holds(const CBaseSect* section) const
{
    return std::ranges::find(sezioni, section) != sezioni.end();
}

bool infoPannelliSezione::IsTechnicalCompartment() const
{
    return sigla == QLatin1String(kCompartmentName);
}

QString infoPannelliSezione::GasketCode() const
{
    return testi[series_code::Gasket].isEmpty() ? QStringLiteral("GUARN") : testi[series_code::Gasket];
}
