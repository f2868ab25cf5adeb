/*
 * Ties controls to the values behind them in both directions. Refresh writes the values into the
 * controls and applies the rules for enabling and showing; user input comes back through EndEdit
 * for line edits and through Choose for the other controls. A line edit stays pending until its
 * edit ends, and Choose and Command first commit what is pending in all living binders. Notify
 * then runs the handlers and refreshes. A handler may destroy the binder, so code that continues
 * after one watches m_attached through a weak pointer.
 */
#include "ui/controls/binder.h"

#include "core/format.h"
#include "core/messages.h"
#include "model/choice_list.h"
#include "ui/controls/combo.h"
#include "ui/controls/edits.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QToolTip>

namespace {

constexpr TextId kNotANumber{904004};
constexpr TextId kOutOfRange{904005};
constexpr TextId kFieldOutOfRange{932040};
constexpr TextId kAtMostCharacters{932041};
constexpr TextId kNotADate{904006};

// Lists the binders of all open windows, so that a choice in one can commit an edit left pending
// in another.
QList<QPointer<Binder>>& LivingBinders()
{
    static QList<QPointer<Binder>> binders;
    return binders;
}

} // namespace

/// Names the field, where its form gives it a caption, and the limits that it applies.
QString Binder::RangeMessage(const Binding& binding, const CEditHNum& edit)
{
    const auto [minimum, maximum] = binding.Limits();
    const QString low = edit.TextOf(minimum), high = edit.TextOf(maximum);
    QString name = binding.m_caption.Text().trimmed();
    // A caption such as "Width:" is quoted in the message as "Width".
    if (name.endsWith(':'))
        name.chop(1);
    return name.isEmpty() ? Format(UiText(kOutOfRange), low, high) : Format(UiText(kFieldOutOfRange), name, low, high);
}

namespace {

void SetShown(QWidget* widget, bool shown)
{
    // Showing a widget that has no parent yet would open it as a window.
    if (!shown || widget->parentWidget())
        widget->setVisible(shown);
}

} // namespace

Binding& Binding::OnChange(std::function<void()> handler)
{
    // Handlers add up and run in this order, ahead of those for any change; the conditions and
    // limits below are replaced by a later call instead.
    m_handlers.push_back(std::move(handler));
    return *this;
}

Binding& Binding::EnabledIf(std::function<bool()> condition)
{
    m_enabled = std::move(condition);
    return *this;
}

Binding& Binding::VisibleIf(std::function<bool()> condition)
{
    m_visible = std::move(condition);
    return *this;
}

Binding& Binding::Range(double minimum, double maximum)
{
    // Fixed limits are wrapped in a function, so that Limits() has a single case to deal with.
    return Range([minimum, maximum] { return std::pair(minimum, maximum); });
}

Binding& Binding::Range(std::function<std::pair<double, double>()> limits)
{
    m_limits = std::move(limits);
    return *this;
}

std::pair<double, double> Binding::Limits() const
{
    // Without limits every finite number passes. The lower end is lowest(), since min() would be
    // the smallest positive double.
    return m_limits ? m_limits() : std::pair(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

Binding& Binding::MaxLength(int characters)
{
    auto* edit = qobject_cast<QLineEdit*>(m_control);
    if (!edit)
        return *this;
    edit->setMaxLength(characters);
    // Where the text is typed, as the edit takes no more: else a long name was cut without a word.
    const QString note = Format(UiText(kAtMostCharacters), characters);
    edit->setToolTip(note);
    // textEdited comes only from the user's typing, so a refresh never pops up the note.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, note] {
        if (edit->text().size() >= edit->maxLength())
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), note, edit);
    });
    return *this;
}

Binding& Binding::Called(Caption caption)
{
    m_caption = std::move(caption);
    return *this;
}

Binding& Binding::Live()
{
    m_live = true;
    return *this;
}

Binding& Binding::With(QWidget* companion)
{
    // A companion, such as a caption beside the control, follows the same rules for enabling and
    // showing.
    m_companions.emplace_back(companion);
    return *this;
}

Binder::Binder()
{
    LivingBinders().append(this);
}

Binder::~Binder()
{
    LivingBinders().removeOne(this);
}

Binding& Binder::Show(QWidget* widget, std::function<void()> show)
{
    // Each binding has its own allocation, so the references captured by the signal handlers stay
    // valid while the vector grows.
    Binding& binding = *m_bindings.emplace_back(std::make_unique<Binding>());
    binding.m_control = widget;
    binding.m_show = std::move(show);
    return binding;
}

Binding& Binder::Bind(CEditHNum* edit, Field<double> field)
{
    Binding& binding = Show(edit);
    // Called with ended false at each keystroke of a live field and with true at the end of the
    // edit. Only the latter may warn or put text back, or the user could not pass through
    // unfinished input.
    const auto store = [edit, field, &binding](bool ended) {
        // An emptied field keeps its value: 0 is seldom meant, and would start a new selection.
        if (edit->text().trimmed().isEmpty() && !edit->ShowsZeroAsEmpty()) {
            if (ended)
                edit->setText(edit->TextOf(field.get()));
            return Outcome::Unchanged;
        }
        const std::optional<double> value = edit->Value();
        // The limits are asked for at each store, so Range() may be called after Bind() and may
        // depend on other fields.
        const auto [minimum, maximum] = binding.Limits();
        if (value && *value >= minimum && *value <= maximum) {
            // Another spelling of the number already held is no change, so no handler runs.
            if (*value == field.get())
                return Outcome::Unchanged;
            field.set(*value);
            return Outcome::Stored;
        }
        if (ended) {
            // With limits of 1 to 10, a typed 20 is warned about here and refused; the refresh in
            // EndEdit then puts the stored value back.
            ShowWarning(value ? RangeMessage(binding, *edit) : Format(UiText(kNotANumber), edit->text()));
        }
        return Outcome::Refused;
    };
    TrackTyping(
        binding, edit, [edit, field] { return edit->TextOf(field.get()); }, store);
    return binding;
}

Binding& Binder::Bind(CEditH* edit, Field<QString> field)
{
    Binding& binding = Show(edit);
    TrackTyping(binding, edit, field.get, [edit, field](bool) {
        if (edit->text() == field.get())
            return Outcome::Unchanged;
        field.set(edit->text());
        return Outcome::Stored;
    });
    return binding;
}

Binding& Binder::Bind(CDateEdit* edit, Field<QDate> field)
{
    Binding& binding = Show(edit);
    const auto store = [edit, field](bool ended) {
        const QDate date = edit->GetDate();
        if (date.isValid()) {
            field.set(date);
            return Outcome::Stored;
        }
        if (ended)
            ShowWarning(Format(UiText(kNotADate), edit->text()));
        return Outcome::Refused;
    };
    TrackTyping(
        binding, edit, [field] { return CDateEdit::TextOf(field.get()); }, store);
    // Replaces the function that TrackTyping has just set, so it must come after it: the date is
    // handed over as a date rather than as text.
    binding.m_show = [edit, field] {
        if (!edit->isModified())
            edit->SetDate(field.get());
    };
    return binding;
}

// A line edit is "modified" from the user's first keystroke to the end of the edit.
void Binder::TrackTyping(Binding& binding, QLineEdit* edit, std::function<QString()> text,
                         std::function<Outcome(bool)> store)
{
    // Text that the user is typing is never overwritten by a refresh.
    binding.m_show = [edit, text] {
        if (const QString shown = text(); !edit->isModified() && edit->text() != shown) {
            edit->setText(shown);
            // setText leaves the cursor at the end, where a long text would show only its tail.
            edit->setCursorPosition(0);
        }
    };
    binding.m_isPending = [edit] { return edit->isModified(); };
    // The modified mark is cleared before storing, so a second editingFinished, for example when a
    // warning takes the focus, finds nothing pending.
    binding.m_store = [edit, text, store](bool ended) {
        if (ended)
            edit->setModified(false);
        // Typing a digit and taking it back must not replace the exact value with its rounded text.
        return edit->text() == text() ? Outcome::Unchanged : store(ended);
    };
    connect(edit, &QLineEdit::editingFinished, this, [this, &binding] { EndEdit(binding); });
    // Only a stored value is announced; text refused halfway stays in the edit as typed.
    connect(edit, &QLineEdit::textEdited, this, [this, &binding] {
        if (binding.m_live && binding.m_store(false) == Outcome::Stored)
            Notify(binding);
    });
}

Binding& Binder::Bind(QPlainTextEdit* edit, Field<QString> field, int maxLength)
{
    Binding& binding = Show(edit, [edit, field] {
        if (edit->toPlainText() != field.get())
            edit->setPlainText(field.get());
    });
    connect(edit, &QPlainTextEdit::textChanged, this, [=, this, &binding] {
        // textChanged also fires when a refresh sets the text, which must not count as the user's
        // change.
        if (IsDeaf())
            return;
        if (const int excess = static_cast<int>(edit->toPlainText().size()) - maxLength; excess > 0) {
            const QScopedValueRollback notAnotherChange(m_refreshing, true);
            // With a limit of 100 and a text of 105, the five characters before the cursor go.
            // That removes what was just typed or pasted, even in the middle, and not the end of
            // the text.
            QTextCursor justTyped = edit->textCursor();
            justTyped.setPosition(std::max(justTyped.position() - excess, 0), QTextCursor::KeepAnchor);
            justTyped.removeSelectedText();
        }
        // The text is copied before Choose runs, because committing another edit may refresh this
        // control back to the stored text.
        Choose(binding, [field, text = edit->toPlainText()] { field.set(text); });
    });
    return binding;
}

Binding& Binder::Bind(QAbstractButton* checkBox, Field<bool> field)
{
    Binding& binding = Show(checkBox, [checkBox, field] { checkBox->setChecked(field.get()); });
    // clicked is not emitted by setChecked, so a refresh stores nothing.
    connect(checkBox, &QAbstractButton::clicked, this,
            [this, field, &binding](bool checked) { Choose(binding, [&] { field.set(checked); }); });
    return binding;
}

Binding& Binder::Bind(QWidget* box, QButtonGroup* buttons, Field<int> field)
{
    Binding& binding = Show(box, [buttons, field] {
        buttons->setExclusive(false); // or the last checked button could not be cleared
        for (QAbstractButton* button : buttons->buttons())
            button->setChecked(buttons->id(button) == field.get());
        buttons->setExclusive(true);
    });
    connect(buttons, &QButtonGroup::idClicked, this, [this, field, &binding](int id) {
        // Clicking the button that is already checked also emits idClicked, and is ignored.
        if (id != field.get())
            Choose(binding, [&] { field.set(id); });
    });
    return binding;
}

Binding& Binder::Bind(CDAOCombo* combo, ChoiceList& list)
{
    Binding& binding = Show(combo, [combo, &list] { combo->ShowChoices(list); });
    connect(combo, &QComboBox::activated, this, [this, combo, &list, &binding](int index) {
        if (index == list.SelectedIndex())
            return;
        // Storing a pending edit may refill the list, so the choice is found again by id and text.
        const int id = combo->GetSelectedID();
        const QString text = combo->GetSelectedText();
        Choose(binding, [&] {
            // The position is tried first, as ids may repeat within a list. If the row has moved,
            // the id alone decides, and if that is gone too the selection stays as it is.
            if (index < list.Count() && list[index].id == id && CDAOCombo::ShownText(list, index) == text)
                list.SelectIndex(index);
            else if (list.IndexOf(id) >= 0)
                list.SelectID(id);
        });
    });
    return binding;
}

Binding& Binder::Bind(CDAOCombo* combo, ChoiceList& list, Field<int> id)
{
    // The field decides what is selected, whatever the list itself had selected before.
    Binding& binding = Show(combo, [combo, &list, id] {
        combo->ShowChoices(list);
        combo->SelectID(id.get());
    });
    connect(combo, &QComboBox::activated, this, [this, combo, &list, id, &binding] {
        if (const int chosen = combo->GetSelectedID(); chosen != id.get()) {
            Choose(binding, [&] {
                list.SelectID(chosen);
                id.set(chosen);
            });
        }
    });
    return binding;
}

Binding& Binder::Bind(QLabel* label, Caption text)
{
    // Set at once, so that the label has its text before the first refresh.
    label->setText(text.Text());
    return Show(label, [label, text] { label->setText(text.Text()); });
}

Binding& Binder::Command(QAbstractButton* button, std::function<void()> command)
{
    connect(button, &QAbstractButton::clicked, this, [this, command] {
        const std::weak_ptr<bool> attached = m_attached;
        // A refused edit keeps the command from running, so it never works with a value the user
        // has not settled.
        if (CommitPendingEdits() && !attached.expired())
            command();
        if (!attached.expired())
            Refresh();
    });
    return Show(button);
}

void Binder::UserChange(const std::function<void()>& change)
{
    // The temporary binding has no handlers of its own, so only those for any change run.
    Choose(Binding(), change);
}

void Binder::Refresh()
{
    if (IsDeaf())
        return;
    // Marks the changes made below as the binder's own, so that the signals they cause are not
    // taken for input.
    const QScopedValueRollback refreshing(m_refreshing, true);
    // Counting by index stays valid if a show function adds bindings, and reaches those as well.
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding& binding = *m_bindings[i];
        if (!binding.m_control)
            continue;
        if (binding.m_show)
            binding.m_show();
        // The rules are asked after the value is shown, and apply alike to the control and its
        // companions.
        const auto applyRules = [&](QWidget* widget) {
            if (widget && binding.m_enabled)
                widget->setEnabled(binding.m_enabled());
            if (widget && binding.m_visible)
                SetShown(widget, binding.m_visible());
        };
        applyRules(binding.m_control);
        std::ranges::for_each(binding.m_companions, applyRules);
    }
}

bool Binder::Commit()
{
    // Takes one pending edit at a time and searches afresh after each, because storing runs
    // handlers that may change the bindings. EndEdit clears the modified mark, so the recursion
    // ends.
    const auto pending = std::ranges::find_if(m_bindings, [](const std::unique_ptr<Binding>& binding) {
        return binding->m_control && binding->m_isPending && binding->m_isPending();
    });
    if (pending == m_bindings.end() || IsDeaf())
        return true;
    const std::weak_ptr<bool> attached = m_attached;
    // A refusal stops the rest. If the handlers have detached the binder, nothing is left to
    // commit and the result is true.
    return EndEdit(**pending) && (attached.expired() || Commit());
}

bool Binder::EndEdit(Binding& binding)
{
    if (IsDeaf() || !binding.m_isPending())
        return true;
    const Outcome outcome = binding.m_store(true);
    // Notify refreshes by itself; the other outcomes need a refresh here to bring back the stored
    // text.
    if (outcome == Outcome::Stored)
        Notify(binding);
    else
        Refresh();
    return outcome != Outcome::Refused;
}

void Binder::Choose(const Binding& binding, const std::function<void()>& store)
{
    if (IsDeaf())
        return;
    const std::weak_ptr<bool> attached = m_attached;
    // The result is not used: unlike a command, a choice is stored even when a pending edit was
    // refused.
    CommitPendingEdits();
    if (!attached.expired())
        store();
    if (!attached.expired())
        Notify(binding);
}

// A handler may recompose the unit and so destroy this very window.
void Binder::Notify(const Binding& binding)
{
    const std::weak_ptr<bool> attached = m_attached;
    // The handlers are copied, because one of them may destroy the binding and the binder while
    // the loop is running.
    std::vector<std::function<void()>> handlers = binding.m_handlers;
    handlers.insert(handlers.end(), m_anyChange.begin(), m_anyChange.end());
    for (const auto& handler : handlers)
        if (!attached.expired())
            handler();
    if (!attached.expired())
        Refresh();
}

bool CommitPendingEdits()
{
    // Works on a copy, since a commit can open or close windows and so change the list; binders
    // destroyed meanwhile show up as null and are passed over. The first refusal ends the search
    // and leaves the later binders uncommitted.
    const QList<QPointer<Binder>> binders = LivingBinders();
    return std::ranges::all_of(binders, [](const QPointer<Binder>& binder) { return !binder || binder->Commit(); });
}
