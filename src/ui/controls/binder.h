#pragma once

#include "ui/controls/caption.h"
#include "ui/controls/field.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class CDAOCombo;
class CDateEdit;
class CEditH;
class CEditHNum;
class ChoiceList;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// One control tied to its value, with the rules that go with it. The setters can be chained; every condition is
/// asked again at each refresh.
class Binding {
public:
    /// Runs after the user's value has been stored, never after a refresh.
    Binding& OnChange(std::function<void()> handler);
    Binding& EnabledIf(std::function<bool()> condition);
    /// The caption and the unit come and go with the control.
    Binding& VisibleIf(std::function<bool()> condition);
    /// A number outside the limits is refused with a message.
    Binding& Range(double minimum, double maximum);
    /// Limits that depend on what the number is, such as a humidity given in one of several ways.
    Binding& Range(std::function<std::pair<double, double>()> limits);
    /// A longer text is refused as it is typed, and the edit says so there.
    Binding& MaxLength(int characters);
    /// What the control is called in messages about it, such as its form's caption.
    Binding& Called(Caption caption);
    /// Stores the value at every keystroke, not only when the edit ends.
    Binding& Live();
    /// Adds a widget, such as a caption, that is enabled and shown with the control.
    Binding& With(QWidget* companion);

    template <class Control = QWidget>
    Control* Widget() const
    {
        return static_cast<Control*>(m_control.data());
    }

private:
    friend class Binder;
    enum class Outcome { Unchanged, Stored, Refused };

    std::pair<double, double> Limits() const;

    QPointer<QWidget> m_control;
    std::vector<QPointer<QWidget>> m_companions;
    std::function<void()> m_show;
    std::function<bool()> m_isPending;          ///< Whether the user has typed something that is not stored yet.
    std::function<Outcome(bool ended)> m_store; ///< Stores what was typed; complains only once the edit has ended.
    std::vector<std::function<void()>> m_handlers;
    std::function<bool()> m_enabled;
    std::function<bool()> m_visible;
    Caption m_caption;
    std::function<std::pair<double, double>()> m_limits;
    bool m_live = false;
};

/// Ties the controls of one window to the values they edit, in both directions.
///
/// A value is stored when its edit ends, and only when the user changed it: rounded display text is never written
/// back. After each change the handlers run and the whole window is refreshed, so a view needs no code of its own to
/// show results. A refresh fires no handler and leaves alone what the user is typing.
class Binder : public QObject {
public:
    Binder();
    ~Binder() override;

    Binding& Bind(CEditHNum* edit, Field<double> field);
    Binding& Bind(CEditH* edit, Field<QString> field);
    Binding& Bind(CDateEdit* edit, Field<QDate> field);
    Binding& Bind(QPlainTextEdit* edit, Field<QString> field, int maxLength);
    Binding& Bind(QAbstractButton* checkBox, Field<bool> field);
    /// The value is the id of the checked button.
    Binding& Bind(QWidget* box, QButtonGroup* buttons, Field<int> field);
    /// The choice is the list's own selection.
    Binding& Bind(CDAOCombo* combo, ChoiceList& list);
    /// The choice is a stored id, which the list's selection follows when the user chooses.
    Binding& Bind(CDAOCombo* combo, ChoiceList& list, Field<int> id);
    Binding& Bind(QLabel* label, Caption text);
    /// A command. It runs only when the pending edits could be stored, and is followed by a refresh.
    Binding& Command(QAbstractButton* button, std::function<void()> command);
    /// Any other widget: `show` runs at each refresh.
    Binding& Show(QWidget* widget, std::function<void()> show = {});

    /// Runs after each change by the user, once the control's own handlers have run.
    void OnAnyChange(std::function<void()> handler) { m_anyChange.push_back(std::move(handler)); }
    /// Makes a change for a control that has no binding: pending edits first, then `change`, the OnAnyChange()
    /// handlers and a refresh. Does nothing during a refresh.
    void UserChange(const std::function<void()>& change);

    void Refresh();
    /// Stores the edit in progress. False when it was refused; the user has been told.
    bool Commit();
    /// Lets go of the values for good, when they are destroyed before the window is.
    void Detach() { m_attached.reset(); }

private:
    static QString RangeMessage(const Binding& binding, const CEditHNum& edit);
    using Outcome = Binding::Outcome;

    void TrackTyping(Binding& binding, QLineEdit* edit, std::function<QString()> text,
                     std::function<Outcome(bool ended)> store);
    bool IsDeaf() const { return m_refreshing || !m_attached; }
    bool EndEdit(Binding& binding);
    void Choose(const Binding& binding, const std::function<void()>& store);
    void Notify(const Binding& binding);

    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::vector<std::function<void()>> m_anyChange;
    bool m_refreshing = false;
    std::shared_ptr<bool> m_attached = std::make_shared<bool>(); ///< Watched by calls that may outlive the window.
};

/// Stores the edit in progress in any window. Menus, tool buttons and shortcuts do not take the focus from a field,
/// so every command starts with this, and stops when it answers false.
bool CommitPendingEdits();
