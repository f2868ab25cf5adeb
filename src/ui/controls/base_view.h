#pragma once

#include "model/offer/document.h"
#include "model/sections/section_selection.h"
#include "ui/controls/binder.h"

#include <QWidget>

class CLabel;
class QPushButton;

/// The base of every section view. A view lays out, binds and forwards; what it shows is decided by the section's
/// selection.
///
/// While it is in sight it is refreshed whenever the selection or the document reports a change, and always when it
/// comes into sight. Every change made through its binder marks the offer as edited. The view lets go of its section
/// when that is removed from the unit, so it may be deleted later.
class CBaseView : public QWidget, public DocumentView {
public:
    explicit CBaseView(CBaseSect& section, QWidget* parent = nullptr);
    ~CBaseView() override;

    CBaseSect& Section() const { return m_section; }
    SectionSelection& Selection() const;

    /// The pane or the tab that holds the view has begun to show it, or is about to show another one.
    virtual void OnEnter();
    virtual void OnLeave();

    /// Titles the pane after the section, and keeps the title up to date until the view goes out of sight.
    void UpdateCaption(QWidget* pane);

    void OnUpdate(const HintMessage& message) override;
    void OnUnitChanged() override;
    void OnSectionRemoving(CBaseSect& section) override;

protected:
    /// Fills the view with a form, which scrolls when the pane is too small, above the section's message.
    void SetContent(QLayout* content);
    /// The "Calcola" button, named "calculate", which runs the selection's OnCalcola().
    QPushButton* MakeCalculateButton();
    CLabel& MessageLabel() const { return *m_message; }
    bool IsAttached() const { return m_subscription != nullptr; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Binder m_binder;

private:
    void RefreshIfInSight();
    void UpdateMessage();
    void HighlightMessage(bool on);
    void Detach();

    CBaseSect& m_section;
    CZELDoc* m_document;
    SectionSelection::Subscription m_subscription;
    CLabel* m_message;
    bool m_highlighted = false;
    QPointer<QWidget> m_captionPane;
};
