#pragma once

#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"

#include <functional>
#include <optional>
#include <vector>

/// Something that shows the document: the frame, the strip, a section's view.
class DocumentView {
public:
    /// After the selections have had the hint.
    virtual void OnUpdate(const HintMessage&) {}
    /// The section is in the unit. While a unit is loading, it has its stored values already.
    virtual void OnSectionAdded(CBaseSect&) {}
    /// The section is about to be destroyed: whatever points to it lets go now.
    virtual void OnSectionRemoving(CBaseSect&) {}
    /// The unit's sections, sizes, weight or price may differ from what is shown. Not sent while a unit is loading.
    virtual void OnUnitChanged() {}
    virtual void OnModifiedChanged(bool /*modified*/) {}

protected:
    ~DocumentView() = default;
};

/// The program's one document: the open offer, the editor that works on it, and the way from both to whoever shows
/// them. It needs no window.
class CZELDoc {
public:
    CZELDoc();
    ~CZELDoc();

    COffer& Offer() { return m_offer; }
    const COffer& Offer() const { return m_offer; }
    UnitEditor& Editor() { return m_editor; }

    /// A view removes itself before it is destroyed. Both may be called from within a notification.
    void AddView(DocumentView& view);
    void RemoveView(DocumentView& view);

    /// Sends a hint to the selections, in section order, and then to the views.
    void UpdateAllViews(const HintMessage& hint);
    void UpdateVentViews(int position);
    /// While one lives, the fans hear of changed air when it ends, once for each line, rather than at every change: a
    /// change that brings others with it (a coil and the humidifiers after it, an accessory and those it chooses in
    /// turn) has each fan choose once, on the air as all of them left it. Null documents hold nothing.
    class AirChangesTogether {
    public:
        explicit AirChangesTogether(CZELDoc* document);
        ~AirChangesTogether();
        AirChangesTogether(const AirChangesTogether&) = delete;
        AirChangesTogether& operator=(const AirChangesTogether&) = delete;

    private:
        CZELDoc* m_document;
        bool m_outermost = false;
    };
    /// Nothing while recalculation is off, or for the return line of a unit without one.
    void UpdateVentViewsPerLinea(AirLine line, bool verifyUnit = true);
    void NotifySectionAdded(CBaseSect& section);
    void NotifySectionRemoving(CBaseSect& section);
    void NotifyUnitChanged();

    /// Puts a bare section at an index (-1: last); UnitEditor::OnAddSection does all that the user expects besides.
    /// Null, with a message, for a type that cannot be made.
    CBaseSect* AddSection(SectionType type, int index = -1);

    /// Every edit by the user sets the mark. Only a save, a load or a new unit clears it.
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    /// Lets the user fill in the offer's header and choose where the unit is saved; nothing when cancelled.
    /// Without one, the unit is saved to the default target.
    using SavePrompt = std::function<std::optional<SaveTarget>()>;
    void SetSavePrompt(SavePrompt prompt) { m_savePrompt = std::move(prompt); }

    /// Offers to save a modified unit. False when the user cancels or the save fails: the caller must not go on.
    bool QuerySaveOffer();
    /// Prompts, then saves.
    bool SaveOffer();
    bool SaveOffer(SaveTarget target);

private:
    void ForEachView(const std::function<void(DocumentView&)>& notify);

    std::vector<DocumentView*> m_views;
    /// While air changes are held together: each line told, and whether recalculation was on when it was.
    std::optional<std::vector<std::pair<AirLine, bool>>> m_heldAirChanges;
    SavePrompt m_savePrompt;
    bool m_modified = false;
    COffer m_offer;
    UnitEditor m_editor;
};
