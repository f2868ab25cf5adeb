/*
 * Drives a window as a user would, finding widgets by object name and sending them keys, clicks
 * and choices. Most actions refuse a hidden or disabled target, and a failed lookup throws, which
 * ends the test's step. A modal dialog blocks the code that opens it, so WhenDialogOpens works
 * from a timer inside the dialog's event loop and turns exceptions into test failures there.
 */
#include "support/ui/driver.h"

#include "support/sample_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace ui {

namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Visibility is asked relative to the widget's window, so a window not yet shown does not count
// against it.
template <class Widget>
Widget& Usable(QWidget& root, const QString& name)
{
    auto& widget = Find<Widget>(root, name);
    if (!widget.isVisibleTo(widget.window()) || !widget.isEnabled())
        Fail(name + " is hidden or disabled");
    return widget;
}

void ChooseIndex(QComboBox& combo, int index)
{
    if (index < 0)
        Fail(combo.objectName() + " has no such entry");
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so it is emitted
    // by hand for the handlers that listen to it.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

} // namespace

QWidget& FindWidget(const QWidget& root, const QString& name)
{
    const QList<QWidget*> found = root.findChildren<QWidget*>(name);
    if (found.isEmpty())
        Fail("no widget is named " + name);
    // Several widgets may bear the name: the first visible one wins, and the first of all if none
    // is visible.
    const auto visible = std::ranges::find_if(found, [&](const QWidget* widget) { return widget->isVisibleTo(&root); });
    return visible == found.end() ? *found.first() : **visible;
}

void Open(QWidget& window, QSize size)
{
    if (size.isValid())
        window.resize(size);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window, so typing must not start earlier.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Type(QWidget& root, const QString& name, const QString& text)
{
    auto& field = Usable<QWidget>(root, name);
    field.setFocus();
    // Selects the old text, so that the first character typed replaces it; an empty text types
    // nothing and needs the Delete key.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    // QTest::keyClicks() knows no accented letters.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(character.toUpper().unicode()), QString(character), {});
}

void Enter(QWidget& root, const QString& name, const QString& text)
{
    Type(root, name, text);
    QTest::keyClick(&Find(root, name), Qt::Key_Return);
}

void Click(QWidget& root, const QString& name)
{
    Usable<QAbstractButton>(root, name).click();
}

void Choose(QWidget& root, const QString& name, int id)
{
    auto& combo = Usable<QComboBox>(root, name);
    ChooseIndex(combo, combo.findData(id));
}

void Choose(QWidget& root, const QString& name, const QString& text)
{
    auto& combo = Usable<QComboBox>(root, name);
    const int exact = combo.findText(text);
    // An exact match goes first: "Fan" in a list of "Plug Fan" and "Fan" must give the second,
    // where a search by part would stop at the first.
    ChooseIndex(combo, exact >= 0 ? exact : combo.findText(text, Qt::MatchContains));
}

void ClickRow(QWidget& root, const QString& name, int row, int column)
{
    auto& table = Usable<QTableView>(root, name);
    const QModelIndex cell = table.model()->index(row, column);
    if (!cell.isValid())
        Fail(name + " has no such cell");
    // Scrolling comes before visualRect(), whose result depends on the scroll position and is in
    // the viewport's coordinates, hence the click on the viewport.
    table.scrollTo(cell);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
}

void ClickTab(QWidget& root, const QString& name, int index)
{
    QTabBar* bar = Usable<QTabWidget>(root, name).tabBar();
    if (index < 0 || index >= bar->count() || !bar->isTabEnabled(index))
        Fail(name + " has no such tab");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void Trigger(QWidget& root, const QString& name)
{
    auto* action = root.findChild<QAction*>(name);
    // A disabled action would ignore trigger() silently, so it is reported instead.
    if (!action || !action->isEnabled() || !action->isVisible())
        Fail("the command " + name + " is missing or disabled");
    action->trigger();
}

QString TextOf(const QWidget& root, const QString& name)
{
    const QWidget* widget = &Find(root, name);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // Labels, line edits and buttons have a "text" property; a widget without one gives an empty
    // string.
    return widget->property("text").toString();
}

double NumberIn(const QWidget& root, const QString& name)
{
    // Takes a decimal comma as well: "1,5" gives 1.5. Text that is no number gives 0.
    return TextOf(root, name).replace(',', '.').toDouble();
}

bool IsShown(const QWidget& root, const QString& name)
{
    for (const QWidget* widget = &Find(root, name); !widget->isWindow(); widget = widget->parentWidget()) {
        // Only an explicit hide counts, on the widget or a parent below the window. A stack hides
        // its pages that are not current, so a field on another tab still counts as shown.
        const bool hidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (hidden && !qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            return false;
    }
    return true;
}

bool IsEnabled(const QWidget& root, const QString& name)
{
    return Find(root, name).isEnabled();
}

void SettleLayouts()
{
    // A nested layout asks its parent's again only when it has run itself; and the events that come after, such as a
    // list filled when an offer opens, ask again, which the window's own loop answers before the user sees it.
    constexpr int kNestingDepth = 8;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        for (int level = 0; level < kNestingDepth; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

void Screenshot(QWidget& window, const QString& name)
{
    SettleLayouts();
    EXPECT_TRUE(window.grab().save(ArtifactPath(name + ".png")));
}

// Must be created before the call that opens the dialog, since that call returns only when the
// dialog closes. An empty name takes any modal dialog.
WhenDialogOpens::WhenDialogOpens(QString name, std::function<void(QWidget&)> act)
    : m_name(std::move(name)), m_act(std::move(act))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(2);
}

WhenDialogOpens::~WhenDialogOpens()
{
    // The timer stops only once a matching dialog was found.
    EXPECT_FALSE(m_timer.isActive()) << "the dialog " << m_name << " never opened";
}

void WhenDialogOpens::Poll()
{
    // A guarded pointer, because the action may close and delete the dialog.
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || (!m_name.isEmpty() && dialog->objectName() != m_name))
        return;
    // Stopped before acting: Open() and the action can run event loops, in which a live timer
    // would call Poll() again.
    m_timer.stop();
    // An exception must not pass through the dialog's event loop.
    try {
        Open(*dialog);
        m_act(*dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Closes a dialog that the action left open or failed in, so that the test's blocked call
    // returns.
    if (dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected);
}

} // namespace ui
