#pragma once

#include <QSet>
#include <QStringList>

class QWidget;

namespace ui {

/// The words of four letters or more of one language's texts that the other's never use: a window or a page in the
/// other language shows none of them.
QSet<QString> WordsOnlyOf(const char* language, const char* other);

/// Every text that the window shows in sight: its labels, buttons, group and dock titles, tabs, the choices that its
/// combo boxes show, its fields and the headings and cells of its tables and trees.
QStringList ShownTexts(const QWidget& window);

/// The shown texts that hold one of the words.
QStringList TextsWithWords(const QWidget& window, const QSet<QString>& words);

} // namespace ui
