#pragma once

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

// Drives windows as a user would, finding widgets by object name. Acting on a widget that is missing, hidden or
// disabled fails the test.
namespace ui {

/// The widget of that name under `root`; of several, a visible one. Throws when there is none.
QWidget& FindWidget(const QWidget& root, const QString& name);

template <class Widget = QWidget>
Widget& Find(const QWidget& root, const QString& name)
{
    return dynamic_cast<Widget&>(FindWidget(root, name));
}

/// Shows a window and makes it the active one, so that focus and shortcuts work.
void Open(QWidget& window, QSize size = {});

/// The number that a field shows, in the decimal sign of the window's language.
double NumberIn(const QWidget& root, const QString& name);
/// Types over a field's text and leaves the edit unfinished.
void Type(QWidget& root, const QString& name, const QString& text);
/// Types over a field's text and presses Enter.
void Enter(QWidget& root, const QString& name, const QString& text);
/// Clicks a button, a check box or a radio button.
void Click(QWidget& root, const QString& name);
/// Picks the entry of a combo box that has this id, or whose text contains this one.
void Choose(QWidget& root, const QString& name, int id);
void Choose(QWidget& root, const QString& name, const QString& text);
/// Clicks a cell of a table.
void ClickRow(QWidget& root, const QString& name, int row, int column = 0);
/// Clicks a tab of a tab widget.
void ClickTab(QWidget& root, const QString& name, int index);
/// Triggers the action of that name, as its menu entry would.
void Trigger(QWidget& root, const QString& name);

/// What a field, a label, a button or a combo box shows.
QString TextOf(const QWidget& root, const QString& name);
/// Whether the widget would be seen with its window open, on whichever tab it is.
bool IsShown(const QWidget& root, const QString& name);
bool IsEnabled(const QWidget& root, const QString& name);

/// Lays out whatever a change of contents has left to lay out, a group's layout and then its parent's, as the
/// window's own event loop does before it paints.
void SettleLayouts();
/// Saves "<name>.png" among the artifacts, once the layouts are settled.
void Screenshot(QWidget& window, const QString& name);

/// Acts as the user in the modal dialog of that object name (empty: any) when it opens. Make it before the call that
/// opens the dialog. A dialog that `act` leaves open is cancelled; one that never opens fails the test.
class WhenDialogOpens {
public:
    WhenDialogOpens(QString name, std::function<void(QWidget& dialog)> act);
    ~WhenDialogOpens();

private:
    void Poll();

    QString m_name;
    std::function<void(QWidget&)> m_act;
    QTimer m_timer;
};

} // namespace ui
