/*
 * Holds the open offer with its editor and passes changes on, first to the selections of the
 * sections and then to the registered views. Air changes can be held back by an AirChangesTogether
 * object and are then sent once for each air line when the outermost one ends. Saving goes through
 * a prompt or a default target, and clears the modified mark only after success. Listeners may
 * change the lists of sections and views while being told, so membership is checked before each
 * call.
 */
#include "model/offer/document.h"

#include "core/messages.h"
#include "core/program_state.h"
#include "formats/pictures/emf.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

constexpr TextId kSaveQuestion{902007};

template <typename T>
bool Contains(const std::vector<T>& items, T item)
{
    return std::ranges::find(items, item) != items.end();
}

} // namespace

CZELDoc::CZELDoc() : m_offer(this), m_editor(*this)
{
    // The lambda refers to this document's unit and reads it at each call, so it follows later
    // changes. The destructor has to take it out again, or it would outlive the unit.
    CEMF::SetModelCodeSource(
        [&unit = m_offer.unit] { return unit.PosRipresa > kWholeUnit ? unit.siglaRip : unit.sigla; });
}

CZELDoc::~CZELDoc()
{
    CEMF::SetModelCodeSource({});
}

void CZELDoc::AddView(DocumentView& view)
{
    if (!Contains(m_views, &view))
        m_views.push_back(&view);
}

void CZELDoc::RemoveView(DocumentView& view)
{
    std::erase(m_views, &view);
}

void CZELDoc::ForEachView(const std::function<void(DocumentView&)>& notify)
{
    // Walks a copy, so that a view may add or remove views while it is told. One removed meanwhile
    // is skipped, and one added meanwhile is not told in this round.
    for (DocumentView* view : std::vector(m_views))
        if (Contains(m_views, view))
            notify(*view);
}

void CZELDoc::UpdateAllViews(const HintMessage& hint)
{
    // A selection may answer by having the modules recomposed, which destroys sections.
    for (CBaseSect* section : m_offer.Sections())
        if (Contains(m_offer.Sections(), section))
            section->Selection().OnUpdate(hint);
    ForEachView([&](DocumentView& view) { view.OnUpdate(hint); });
}

void CZELDoc::UpdateVentViews(int position)
{
    const AirLine line = m_offer.LineAt(position);
    if (!m_heldAirChanges) {
        UpdateAllViews({Hint::AirDataChanged, CVentHint{line, true}});
        return;
    }
    // While changes are held, each line has one entry. Its flag ends up true if recalculation was
    // on for at least one of the changes: told once with it off and once with it on, the line is
    // sent once, with it on.
    const auto held = std::ranges::find(*m_heldAirChanges, line, &std::pair<AirLine, bool>::first);
    if (held == m_heldAirChanges->end())
        m_heldAirChanges->emplace_back(line, g_bRecalcEnabled);
    else
        held->second = held->second || g_bRecalcEnabled;
}

// Only the outermost object starts the holding and ends it; one nested inside does nothing. A null
// document is allowed and makes the object idle.
CZELDoc::AirChangesTogether::AirChangesTogether(CZELDoc* document)
    : m_document(document), m_outermost(document && !document->m_heldAirChanges)
{
    if (m_outermost)
        m_document->m_heldAirChanges.emplace();
}

CZELDoc::AirChangesTogether::~AirChangesTogether()
{
    if (!m_outermost)
        return;
    // The list is taken out before anything is sent. A change that a listener tells in answer then
    // goes out at once instead of growing the list being walked.
    const auto lines = *std::exchange(m_document->m_heldAirChanges, std::nullopt);
    for (const auto& [line, recalculating] : lines) {
        // A change told while recalculation was on has the fans choose, as it would have when it was told.
        const QScopedValueRollback asTold(g_bRecalcEnabled, recalculating);
        m_document->UpdateAllViews({Hint::AirDataChanged, CVentHint{line, true}});
    }
}

void CZELDoc::UpdateVentViewsPerLinea(AirLine line, bool verifyUnit)
{
    // Unlike UpdateVentViews, this drops the notice when recalculation is off, and sends it at
    // once even while air changes are held.
    if (!g_bRecalcEnabled)
        return;
    if (!m_offer.HasReturnLine()) {
        // Without a return line, a notice for it is ignored, unless INVERTIMANDATA is set; the
        // remaining cases are sent for the unit's one line.
        if (line == AirLine::Return && !m_offer.unit.INVERTIMANDATA)
            return;
        // The one line of an extract unit is its return line.
        line = m_offer.LineAt(kWholeUnit);
    }
    UpdateAllViews({Hint::AirDataChanged, CVentHint{line, verifyUnit}});
}

void CZELDoc::NotifySectionAdded(CBaseSect& section)
{
    ForEachView([&](DocumentView& view) { view.OnSectionAdded(section); });
}

void CZELDoc::NotifySectionRemoving(CBaseSect& section)
{
    ForEachView([&](DocumentView& view) { view.OnSectionRemoving(section); });
}

void CZELDoc::NotifyUnitChanged()
{
    // A notice suppressed here is not kept for later, so code that sets one of these flags has to
    // call this again after clearing it.
    if (!m_offer.modes.m_bLoading && !m_offer.modes.rebuilding && !m_offer.session.m_bNoRefresh)
        ForEachView([](DocumentView& view) { view.OnUnitChanged(); });
}

CBaseSect* CZELDoc::AddSection(SectionType type, int index)
{
    CBaseSect* section = m_offer.CreaSezione(type, index);
    if (!section) {
        ShowError("Impossibile aggiungere nuova sezione");
        return nullptr;
    }
    // The loader does the rest when every section has its place.
    if (!m_offer.modes.m_bLoading) {
        // The new section's selection is initialised first, before the views and the other
        // selections hear of the section.
        section->Selection().OnInitialUpdate();
        NotifySectionAdded(*section);
        UpdateAllViews(Hint::SectionAdded);
    }
    return section;
}

void CZELDoc::SetModifiedFlag(bool modified)
{
    // The new value is stored before the views are told, and setting the same value again tells
    // nobody.
    if (std::exchange(m_modified, modified) != modified)
        ForEachView([&](DocumentView& view) { view.OnModifiedChanged(modified); });
}

bool CZELDoc::QuerySaveOffer()
{
    if (!m_modified || m_offer.session.unattended)
        return true;
    // A unit never saved that has no section yet holds nothing that the user would lose: a size is chosen again.
    if (m_offer.unit.IDOfferRighe == kNotSaved && m_offer.Sections().empty())
        return true;
    // After No the mark stays until the unit is really left: the caller may yet be cancelled.
    const Answer answer = AskYesNoCancel(UiText(kSaveQuestion));
    // True lets the caller go on. Cancel, or a Yes whose save is called off or fails, returns
    // false.
    return answer == Answer::No || (answer == Answer::Yes && SaveOffer());
}

bool CZELDoc::SaveOffer()
{
    // An empty target means that there is nowhere to save to, for instance because the prompt gave
    // none; nothing is written and the result is false.
    const std::optional<SaveTarget> target = m_savePrompt ? m_savePrompt() : m_offer.DefaultSaveTarget();
    return target && SaveOffer(*target);
}

bool CZELDoc::SaveOffer(SaveTarget target)
{
    // Sent before the offer is written, so that what listeners change in answer is saved as well.
    // After a failed save the modified mark stays as it was.
    UpdateAllViews(Hint::BeforeRecalculation);
    if (!m_offer.SaveOfferta(target))
        return false;
    SetModifiedFlag(false);
    NotifyUnitChanged();
    return true;
}
