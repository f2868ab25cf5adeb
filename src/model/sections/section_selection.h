#pragma once

#include "model/sections/hint.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class AccessoryList;
class CBaseSect;
class COffer;

/// Everything that a section's form decides, without the form: choice lists, input checks, the calculation,
/// accessory rules and the reactions to hints. Each family derives its own; this one serves the sections that have
/// only accessories. A view shows it and forwards to it.
class SectionSelection {
public:
    explicit SectionSelection(CBaseSect& section) : m_section(section) {}
    virtual ~SectionSelection() = default;
    SectionSelection(const SectionSelection&) = delete;
    SectionSelection& operator=(const SectionSelection&) = delete;

    CBaseSect& Section() const { return m_section; }
    COffer& Offer() const;
    AccessoryList& Accessories() const;

    /// Called once, when the section has its place in the unit and before its stored rows are read.
    virtual void OnInitialUpdate();
    /// An override handles its hints and leaves the others to this one.
    virtual void OnUpdate(const HintMessage& message);
    /// The "Calcola" command; true when it gave a result.
    virtual bool OnCalcola() { return true; }
    virtual void OnShown() {}
    /// The air that reaches this section has changed: a mixing box before it mixes other flows, or a coil before it
    /// was calculated again.
    virtual void OnUpstreamAirChanged() {}
    virtual void OnHidden() {}

    /// The user chose a value in the accessory grid.
    virtual void ChooseAccessory(int accessory, int value);
    /// What follows a choice. An override adds its accessory rules and calls this one.
    virtual void OnGridChanged(int accessory, int value);

    /// `Both` shows the message text and, below it, the text of the message id: a form that keeps its notes apart
    /// from the section's error.
    enum class MessageSource { TextId, Text, Both };
    /// Shows the section's message id, or its message text, or both, on the form's status line.
    void UpdateMessage(MessageSource source = MessageSource::TextId, bool highlight = false);
    QString MessageText() const;
    bool IsMessageHighlighted() const { return m_highlighted; }
    /// The caption of the pane that holds the form, with the limits that apply to the section.
    QString Caption() const;

    /// `listener` runs after each `NotifyChanged`, for as long as the returned token is kept.
    using Subscription = std::shared_ptr<std::function<void()>>;
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener);
    /// Tells the views to show the values again.
    void NotifyChanged();

protected:
    /// Lists the accessories again, keeping the values that are still offered.
    void ReloadAccessories();
    /// What a family adds to the caption before the temperature limits.
    virtual QStringList CaptionNotes() const { return {}; }

private:
    CBaseSect& m_section;
    MessageSource m_messageSource = MessageSource::TextId;
    bool m_highlighted = false;
    std::vector<Subscription::weak_type> m_listeners;
};
