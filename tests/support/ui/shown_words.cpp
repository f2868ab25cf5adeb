/*
 * Gathers the texts that a window shows and picks out those with words of a given set, such as the
 * words of another language. WordsOnlyOf builds that set from the language database, and
 * TextsWithWords looks it up in what ShownTexts collects. Both sides cut words with the same
 * pattern and lower their case, without which they would not compare equal.
 */
#include "support/ui/shown_words.h"

#include "core/database.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

namespace ui {

namespace {

// "Air flow" yields only "flow". The pattern matches ASCII letters, so an accented letter ends a
// word, in the database's texts and the window's alike.
const QRegularExpression kWord(R"(\b[[:alpha:]]{4,}\b)");

void AddHeadings(const QHeaderView* header, const QAbstractItemModel* model, Qt::Orientation side, QStringList& texts)
{
    if (!header || !header->isVisible())
        return;
    const int count = side == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < count; ++section)
        texts << model->headerData(section, side).toString();
}

void AddItemViews(const QWidget& window, QStringList& texts)
{
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        if (!table->isVisible())
            continue;
        AddHeadings(table->horizontalHeader(), table->model(), Qt::Horizontal, texts);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* cell = table->item(row, column))
                    texts << cell->text();
    }
    for (const QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        // The iterator wants a tree that is not const, though it is only read here. It also visits
        // items under a collapsed parent.
        for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(tree)); *item; ++item)
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << (*item)->text(column);
    }
}

} // namespace

QSet<QString> WordsOnlyOf(const char* language, const char* other)
{
    const auto words = [](const char* name) {
        QSet<QString> found;
        const QString query = "SELECT TESTO FROM TESTI JOIN LINGUAGGI ON ID = IDLINGUA WHERE LINGUA = ?";
        for (const Row& row : CDBLanguage().OpenQuery(query, {QString(name)}))
            for (const auto& match : kWord.globalMatch(row.Text("TESTO")))
                found << match.captured().toLower();
        return found;
    };
    // A set difference: {flow, filter} less {filtro, filter} leaves {flow}, as a word that both
    // languages use tells nothing.
    return words(language) - words(other);
}

// A widget counts as visible only while all its parents are shown, so the window must be open, and
// pages behind the current tab add nothing. Repeated texts are kept.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text() << button->toolTip();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        if (group->isVisible())
            texts << group->title();
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->isVisible())
            texts << dock->windowTitle();
    // All the tabs' titles count, including those whose pages are hidden.
    for (const QTabBar* tabs : window.findChildren<QTabBar*>())
        if (tabs->isVisible())
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab);
    for (const QComboBox* choice : window.findChildren<QComboBox*>())
        if (choice->isVisible())
            texts << choice->currentText() << choice->placeholderText();
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisible())
            texts << edit->text() << edit->placeholderText();
    AddItemViews(window, texts);
    texts.removeAll(QString());
    return texts;
}

// The words must be in lower case, since only the window's side is lowered here.
QStringList TextsWithWords(const QWidget& window, const QSet<QString>& words)
{
    QStringList found;
    for (const QString& text : ShownTexts(window))
        for (const auto& match : kWord.globalMatch(text))
            if (words.contains(match.captured().toLower())) {
                // One matching word is enough, so the text is added once, with line breaks and
                // runs of spaces reduced to single spaces.
                found << text.simplified();
                break;
            }
    found.removeDuplicates();
    return found;
}

} // namespace ui
