#pragma once

#include <QComboBox>

#include <optional>

class ChoiceList;

/// The combo box of the forms. Each item carries a record id, by which it is chosen and read back. The mouse wheel
/// changes it only while it has the focus, so that scrolling a form cannot alter a choice on the way.
class CFlatComboBox : public QComboBox {
public:
    explicit CFlatComboBox(QWidget* parent = nullptr);

    void SetBackgroundColor(const QColor& colour);
    /// With no such item, nothing is chosen.
    void SelectID(int id) { setCurrentIndex(findData(id)); }
    /// -1 when nothing is chosen.
    int GetSelectedID() const { return currentIndex() < 0 ? -1 : currentData().toInt(); }
    QString GetSelectedText() const { return currentText(); }

    /// Gives the choice the width of its longest entry, as a label has: one that stands as a field's caption, where a
    /// crowded form would cut other choices down, or one whose entries are told apart only by their whole text.
    void KeepWhole() { m_whole = true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    /// The width that shows the text whole as the box's choice, with its frame and arrow.
    int WidthToShow(const QString& text) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The size that shows the longest entry whole, measured again when the entries, the font or the style change.
    QSize FittedSize() const;
    QSize MeasureFittedSize() const;
    void EntriesChanged();

    bool m_whole = false;
    mutable std::optional<QSize> m_fitted;
};

/// A combo box that shows a ChoiceList, usually rows of the catalogue.
class CDAOCombo : public CFlatComboBox {
public:
    using CFlatComboBox::CFlatComboBox;

    /// Takes over the list's entries and its choice, without a signal.
    void ShowChoices(const ChoiceList& list);
    /// An entry as the box shows it: its numbers in the window's language. The list keeps the text it was made with,
    /// from which codes and prices are built.
    static QString ShownText(const ChoiceList& list, int index);

private:
    bool Shows(const ChoiceList& list) const;
};
