#include "model/sections/multi_section.h"

#include "core/database.h"
#include "model/casing/module.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

#include <algorithm>

namespace {

/// Hands everything on to the selections of the sub-sections.
class MultiSelection : public SectionSelection {
public:
    using SectionSelection::SectionSelection;

    void OnInitialUpdate() override
    {
        SectionSelection::OnInitialUpdate();
        for (CBaseSect* part : Section().SubSections())
            part->Selection().OnInitialUpdate();
    }

    void OnUpdate(const HintMessage& message) override
    {
        for (CBaseSect* part : Section().SubSections())
            part->Selection().OnUpdate(message);
        SectionSelection::OnUpdate(message);
    }

    bool OnCalcola() override
    {
        bool calculated = true;
        for (CBaseSect* part : Section().SubSections())
            calculated &= part->Selection().OnCalcola();
        return calculated;
    }
};

} // namespace

CMultiSezione::CMultiSezione(COffer& offer, SectionType type) : CBaseSect(offer, type)
{
    SetSelection(std::make_unique<MultiSelection>(*this));
}

/// Negative as soon as a sub-section has no answer, so that a part is never taken for the whole.
template <class Result, class Getter>
Result CMultiSezione::Sum(Getter getter)
{
    Result total{};
    for (const auto& section : m_sections) {
        const Result value = std::invoke(getter, *section);
        if (value < Result{})
            return value;
        total += value;
    }
    return total;
}

std::vector<SectionType> CMultiSezione::Composition(SectionType type)
{
    std::vector<SectionType> types;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT IDSOTTOSEZIONE FROM MULTISEZIONI WHERE IDSEZIONE = ? ORDER BY [ORDER]", {type}))
        types.push_back(static_cast<SectionType>(row.Int("IDSOTTOSEZIONE")));
    return types;
}

void CMultiSezione::AddSubSection(std::unique_ptr<CBaseSect> section)
{
    section->m_owner = this;
    section->SetPosition(GetPosition());
    m_sections.push_back(std::move(section));
}

CBaseSect* CMultiSezione::GetFanSection() const
{
    const auto fan = std::ranges::find(m_sections, SectionType::Fan, &CBaseSect::GetSectType);
    return fan == m_sections.end() ? nullptr : fan->get();
}

std::vector<CBaseSect*> CMultiSezione::SubSections()
{
    std::vector<CBaseSect*> sections;
    for (const auto& section : m_sections)
        sections.push_back(section.get());
    return sections;
}

void CMultiSezione::InitMachine(int machineId)
{
    CBaseSect::InitMachine(machineId);
    for (const auto& section : m_sections)
        section->InitMachine(machineId);
}

bool CMultiSezione::IsInitialized()
{
    return m_initialised && std::ranges::all_of(m_sections, &CBaseSect::IsInitialized);
}

bool CMultiSezione::HasError()
{
    return CBaseSect::HasError() || std::ranges::any_of(m_sections, &CBaseSect::HasError);
}

bool CMultiSezione::Recalculate(bool skipDamper)
{
    bool calculated = true;
    for (const auto& section : m_sections)
        calculated &= section->Recalculate(skipDamper);
    return calculated;
}

bool CMultiSezione::Load(CDBCmdBase& db, int sectionId)
{
    // A sub-section may have stored sub-sections of its own in between, so its row is found by its type.
    const Rows rows = db.OpenQuery("SELECT IDSezOfferta, IDSezione, Crea, LENCUSTOM FROM OFFERTA_SEZIONI "
                                   "WHERE IDSezOfferta > ? AND IDOfferRighe = "
                                   "(SELECT IDOfferRighe FROM OFFERTA_SEZIONI WHERE IDSezOfferta = ?) "
                                   "ORDER BY IDSezOfferta",
                                   {sectionId, sectionId});
    if (!rows.Ok() || !CBaseSect::Load(db, sectionId))
        return false;

    auto next = m_sections.begin();
    for (const Row& row : rows) {
        if (next == m_sections.end() || !row.Bool("Crea"))
            break;
        CBaseSect& section = **next;
        if (row.Int("IDSezione") != Code(section.GetSectType()))
            continue;
        section.LENCUSTOM = row.Int("LENCUSTOM", -1);
        if (!section.Load(db, row.Int("IDSezOfferta")))
            return false;
        ++next;
    }
    return true;
}

bool CMultiSezione::Save(const SaveContext& context)
{
    return CBaseSect::Save(context) &&
           std::ranges::all_of(m_sections, [&](const auto& section) { return SaveSubSection(*section, context); });
}

void CMultiSezione::SetVisibleNumber(int number)
{
    CBaseSect::SetVisibleNumber(number);
    for (const auto& section : m_sections)
        section->SetVisibleNumber(number);
}

int CMultiSezione::GetLength()
{
    if (!m_initialised)
        return -1;
    m_length = Sum<int>(&CBaseSect::GetLength);
    return m_length;
}

int CMultiSezione::GetLowerClearance()
{
    int clearance = CBaseSect::GetLowerClearance();
    for (const auto& section : m_sections)
        clearance = std::max(clearance, section->GetLowerClearance());
    return clearance;
}

int CMultiSezione::GetUpperClearance()
{
    int clearance = CBaseSect::GetUpperClearance();
    for (const auto& section : m_sections)
        clearance = std::max(clearance, section->GetUpperClearance());
    return clearance;
}

ModuleJoin CMultiSezione::GetModuleJoin(SectionEnd end)
{
    if (m_sections.empty())
        return ModuleJoin::None;
    return (end == SectionEnd::Start ? m_sections.front() : m_sections.back())->GetModuleJoin(end);
}

void CMultiSezione::WalkModule(infoPannelliSezione& module, void (CBaseSect::*step)(infoPannelliSezione&))
{
    const double start = module.lunghezza;
    double offset = 0;
    for (const auto& section : m_sections) {
        module.lunghezza = start + offset;
        (*section.*step)(module);
        offset += std::max(section->GetLength(), 0);
    }
    module.lunghezza = start;
}

void CMultiSezione::BuildWalls(infoPannelliSezione& module)
{
    Layout().start = module.lunghezza;
    WalkModule(module, &CBaseSect::BuildWalls);
}

void CMultiSezione::AddOmegaProfile(infoPannelliSezione& module)
{
    WalkModule(module, &CBaseSect::AddOmegaProfile);
}

void CMultiSezione::DrawProduction(infoPannelliSezione& module)
{
    WalkModule(module, &CBaseSect::DrawProduction);
}

void CMultiSezione::SetDoorPanels(infoPannelliSezione& module)
{
    for (const auto& section : m_sections)
        section->SetDoorPanels(module);
}

bool CMultiSezione::HasInspectionDoor(bool forCasing)
{
    return std::ranges::any_of(m_sections, [&](const auto& section) { return section->HasInspectionDoor(forCasing); });
}

double CMultiSezione::GetPressureDrop(AirLine line)
{
    return Sum<double>([&](CBaseSect& section) { return section.GetPressureDrop(line); });
}

void CMultiSezione::PropagateAirConditions()
{
    for (const auto& section : m_sections)
        section->PropagateAirConditions();
}

void CMultiSezione::CalcSoundAttenuation(double, bool add)
{
    if (!add)
        m_attenuation = {};
    for (const auto& section : m_sections) {
        section->CalcSoundAttenuation(Code(section->GetSectType()));
        std::ranges::transform(m_attenuation, section->m_attenuation, m_attenuation.begin(), std::plus());
    }
}

Money CMultiSezione::GetPrice()
{
    Prices().total = Sum<Money>(&CBaseSect::GetPrice);
    Prices().sheetMetal = Sum<Money>([](CBaseSect& section) { return section.Prices().sheetMetal; });
    return Prices().total;
}

priceInfo CMultiSezione::GetListPrice(int material, bool addBomLines)
{
    return priceInfo(Sum<Money>([&](CBaseSect& section) { return section.GetListPrice(material, addBomLines).price; }));
}

void CMultiSezione::AddBomItems(std::vector<elemdistbase>& unitLines)
{
    for (const auto& section : m_sections)
        section->AddBomItems(unitLines);
}

double CMultiSezione::GetWeight()
{
    return Sum<double>(&CBaseSect::GetWeight);
}

double CMultiSezione::ComputeProductionTime()
{
    Prices().productionTime = Sum<double>(&CBaseSect::ComputeProductionTime);
    return Prices().productionTime;
}

void CMultiSezione::WritePriceDetail(OfferLines& lines, bool brief)
{
    for (const auto& section : m_sections) {
        lines.AddHeading(section->GetSectionName());
        section->WriteOfferLines(lines);
        section->WritePriceDetail(lines, brief);
    }
    CBaseSect::WritePriceDetail(lines, true);
}

QStringList CMultiSezione::GetDescriptionLines()
{
    QStringList lines;
    for (const auto& section : m_sections)
        lines += section->GetDescriptionLines();
    return lines;
}

bool CMultiSezione::SelectReportTemplate()
{
    return std::ranges::any_of(m_sections, &CBaseSect::SelectReportTemplate);
}

void CMultiSezione::PrintReportGrid(ReportPrinter& printer)
{
    for (const auto& section : m_sections) {
        if (section->SelectReportTemplate())
            section->PrintReportGrid(printer);
    }
}

double CMultiSezione::DrawSymbol(const SymbolCell& cell)
{
    SymbolCell next = cell;
    std::vector<CBaseSect*> parts = SubSections();
    if (cell.foldedBack)
        std::ranges::reverse(parts);
    for (CBaseSect* section : parts)
        next.left += section->DrawSymbol(next);
    Symbol().box = QRectF(cell.left, cell.top, next.left - cell.left, cell.Height());
    return Symbol().box.width();
}

bool CMultiSezione::GetSymbolFlip(bool flipped)
{
    return std::ranges::any_of(m_sections, [&](const auto& section) { return section->GetSymbolFlip(flipped); });
}
