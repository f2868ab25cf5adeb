#include "ui/controls/combo.h"

#include "model/choice_list.h"
#include "ui/controls/caption.h"
#include "ui/controls/look/inputs_look.h"
#include "ui/controls/wheel_focus.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace {

// In characters. One long entry must not widen a whole form; the open list shows it in full.
constexpr int kLongestWidth = 34;
constexpr int kShortestWidth = 18;

QSize AtMost(QSize size, int characters, const QFontMetrics& font)
{
    return {std::min(size.width(), characters * font.horizontalAdvance('x')), size.height()};
}

} // namespace

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    WheelOnlyWithFocus(*this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The box asks its layout for the width of its entries (FittedSize()) each time they change. A box left to fit
    // itself to them would also resize itself to that width a moment after each change, behind its layout's back,
    // and show it until the layout next ran: narrower than its column, or not, by the timing of that moment.
    setSizeAdjustPolicy(AdjustToContentsOnFirstShow);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { updateGeometry(); });
    QAbstractItemModel* entries = model();
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(entries, changed, this, &CFlatComboBox::EntriesChanged);
    connect(entries, &QAbstractItemModel::dataChanged, this, &CFlatComboBox::EntriesChanged);
    connect(entries, &QAbstractItemModel::modelReset, this, &CFlatComboBox::EntriesChanged);
}

void CFlatComboBox::EntriesChanged()
{
    m_fitted.reset();
    updateGeometry();
}

void CFlatComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_fitted.reset();
    QComboBox::changeEvent(event);
}

void CFlatComboBox::SetBackgroundColor(const QColor& colour)
{
    SetFieldBackground(*this, colour);
}

// The longest entry's text with its icon, or room for a few characters in an empty box, in the style's frame.
QSize CFlatComboBox::FittedSize() const
{
    if (!m_fitted)
        m_fitted = MeasureFittedSize();
    return *m_fitted;
}

QSize CFlatComboBox::MeasureFittedSize() const
{
    constexpr int kEmptyWidth = 7;
    constexpr int kIconSpacing = 4;
    constexpr int kLeastTextHeight = 14;
    const QFontMetrics& font = fontMetrics();
    int widest = count() == 0 ? kEmptyWidth * font.horizontalAdvance('x') : 0;
    bool icons = false;
    for (int index = 0; index < count(); ++index) {
        const int text = font.boundingRect(itemText(index)).width();
        const bool icon = !itemIcon(index).isNull();
        icons = icons || icon;
        widest = std::max(widest, icon ? text + iconSize().width() + kIconSpacing : text);
    }
    if (!placeholderText().isEmpty())
        widest = std::max(widest, font.boundingRect(placeholderText()).width());
    int high = std::max(qCeil(QFontMetricsF(font).height()), kLeastTextHeight) + 2;
    if (icons)
        high = std::max(high, iconSize().height() + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, high), this);
}

QSize CFlatComboBox::sizeHint() const
{
    return m_whole ? FittedSize() : AtMost(FittedSize(), kLongestWidth, fontMetrics());
}

// However crowded the form, the choice that the box shows stays whole, up to the longest width it asks for.
QSize CFlatComboBox::minimumSizeHint() const
{
    if (m_whole)
        return FittedSize();
    const QSize shortest = AtMost(FittedSize(), kShortestWidth, fontMetrics());
    const int shown = std::min(WidthToShow(currentText()), sizeHint().width());
    return {std::max(shortest.width(), shown), shortest.height()};
}

int CFlatComboBox::WidthToShow(const QString& text) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(fontMetrics().horizontalAdvance(text), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}

void CFlatComboBox::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

// A list's text is written as the catalogue holds it. Only a plain figure with a decimal point, "0.4 mm", is put into
// the window's number format; a text that holds a figure with a comma ("1,250") or one that might be grouped by a
// point ("1.250") is shown as it stands, since a sign that cannot be told apart would be turned the wrong way.
QString CDAOCombo::ShownText(const ChoiceList& list, int index)
{
    static const QRegularExpression kUnclearFigure(R"(\d,\d|(?<![\w.,])[1-9]\d{0,2}\.\d{3}(?![\w.,]))");
    const QString text = list.TextOf(index);
    return text.contains(kUnclearFigure) ? text : DisplayText(text);
}

void CDAOCombo::ShowChoices(const ChoiceList& list)
{
    const QSignalBlocker byTheProgram(this);
    if (!Shows(list)) {
        clear();
        for (int index = 0; index < list.Count(); ++index)
            addItem(ShownText(list, index), list[index].id);
    }
    setCurrentIndex(list.SelectedIndex());
}

bool CDAOCombo::Shows(const ChoiceList& list) const
{
    if (count() != list.Count())
        return false;
    for (int i = 0; i < count(); ++i)
        if (itemText(i) != ShownText(list, i) || itemData(i).toInt() != list[i].id)
            return false;
    return true;
}
