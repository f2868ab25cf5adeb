/*
 * Connects a section's view to three sources of change: the selection's subscription, the
 * document's notifications and the user's edits through the binder. The first two refresh the
 * binder only while the view is visible, and showEvent makes up for what was missed. Detach cuts
 * all three connections, either when the section is removed or when the view is destroyed.
 * IsAttached tells whether that has happened, and is asked before the selection is used on
 * entering, leaving or retitling.
 */
#include "ui/controls/base_view.h"

#include "model/sections/base_sect.h"
#include "ui/controls/form.h"
#include "ui/controls/form_dialog.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace {

constexpr TextId kCalculate{10450};

bool IsOrHolds(CBaseSect& whole, const CBaseSect& section)
{
    // Searches the parts recursively, because removing a section also takes away those nested in
    // it; empty places among the parts are skipped.
    return &whole == &section ||
           std::ranges::any_of(whole.SubSections(), [&](CBaseSect* part) { return part && IsOrHolds(*part, section); });
}

} // namespace

CBaseView::CBaseView(CBaseSect& section, QWidget* parent)
    : QWidget(parent), m_section(section), m_document(section.Offer().Document()),
      m_subscription(section.Selection().Subscribe([this] { RefreshIfInSight(); })), m_message(new CLabel({}, this))
{
    m_message->setObjectName("message");
    m_message->setWordWrap(true);
    m_message->setContentsMargins(look::kMargin, look::kRowSpacing, look::kMargin, look::kRowSpacing);
    m_message->SetTextColor(look::kMessage).hide();

    m_binder.OnAnyChange([this] { m_section.Offer().MarkEdited(); });
    // The title is bound to the view itself, so each refresh renews it for as long as a pane is
    // set.
    m_binder.Show(this, [this] {
        if (m_captionPane)
            m_captionPane->setWindowTitle(Selection().Caption());
    });
    if (m_document)
        m_document->AddView(*this);
}

CBaseView::~CBaseView()
{
    // After a removal Detach has already run; m_document is null by then, so RemoveView is not
    // called twice.
    Detach();
}

SectionSelection& CBaseView::Selection() const
{
    return m_section.Selection();
}

void CBaseView::OnEnter()
{
    if (!IsAttached())
        return;
    // The selection is told first, so that the refresh shows whatever it prepares.
    Selection().OnShown();
    m_binder.Refresh();
}

void CBaseView::OnLeave()
{
    // A value still being typed is stored before the selection is told that it is hidden. Storing
    // runs handlers that may remove the section, hence the test for attachment comes after it.
    m_binder.Commit();
    if (IsAttached())
        Selection().OnHidden();
}

void CBaseView::UpdateCaption(QWidget* pane)
{
    m_captionPane = pane;
    if (pane && IsAttached())
        pane->setWindowTitle(Selection().Caption());
}

void CBaseView::OnUpdate(const HintMessage&)
{
    RefreshIfInSight();
}

void CBaseView::OnUnitChanged()
{
    RefreshIfInSight();
}

void CBaseView::OnSectionRemoving(CBaseSect& section)
{
    if (!IsOrHolds(section, m_section))
        return;
    Detach();
    // The widget may live on for a while, but must not take input for a section that is gone.
    setEnabled(false);
}

void CBaseView::SetContent(QLayout* content)
{
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(MakePage(content));

    QBoxLayout* layout = VBox({{scroller, 1}, m_message});
    layout->setContentsMargins({});
    layout->setSpacing(0);
    setLayout(layout);
    m_binder.Show(m_message, [this] { UpdateMessage(); });
}

QPushButton* CBaseView::MakeCalculateButton()
{
    QPushButton* button = MakeMainButton("calculate", kCalculate, "calculate");
    m_binder.Command(button, [this] {
        COffer& offer = m_section.Offer();
        offer.MarkEdited();
        // The flag is set only while the calculation runs, and gets its earlier value back however
        // that ends.
        const QScopedValueRollback byUser(offer.session.usersCommand, true);
        Selection().OnCalcola();
    });
    return button;
}

void CBaseView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_binder.Refresh();
}

void CBaseView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // True only when the view itself was hidden; when just its window or a parent is hidden, the
    // pane is kept and goes on being titled.
    if (isHidden())
        m_captionPane = nullptr;
}

void CBaseView::keyPressEvent(QKeyEvent* event)
{
    // Enter clicks the focused button, or else moves on to the next control, which also ends the
    // edit in the field being left.
    if (!IsEnter(*event))
        QWidget::keyPressEvent(event);
    else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        focusNextChild();
}

void CBaseView::RefreshIfInSight()
{
    if (isVisible())
        m_binder.Refresh();
}

void CBaseView::UpdateMessage()
{
    HighlightMessage(Selection().IsMessageHighlighted());
    m_message->setText(Selection().MessageText());
    m_message->setVisible(!m_message->text().trimmed().isEmpty());
}

void CBaseView::HighlightMessage(bool on)
{
    // The label is restyled only when the state really changes, not at every refresh.
    if (std::exchange(m_highlighted, on) != on)
        m_message->SetTextColor(on ? look::kAlert : look::kMessage).SetFontBold(on);
}

void CBaseView::Detach()
{
    m_binder.Detach();
    m_subscription.reset();
    // The pointer is cleared before the call, so a repeated Detach finds no document to leave.
    if (m_document)
        std::exchange(m_document, nullptr)->RemoveView(*this);
}
