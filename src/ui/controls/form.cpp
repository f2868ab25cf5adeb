/*
 * Builds a form row by row in a grid and ties its controls to their values through the binder. The
 * calls that add a field make a control, name it, have it bound and pass the binding to Place(),
 * which picks the cells, adds the caption and unit labels and returns that same binding;
 * ChoiceAsCaption() alone goes straight to the grid. The position is state carried from call to
 * call in m_row, m_set and m_beside, so the order of the calls decides the layout.
 */
#include "ui/controls/form.h"

#include "core/format.h"

#include "ui/controls/combo.h"
#include "ui/controls/edits.h"
#include "ui/controls/label.h"
#include "ui/controls/look.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

namespace {

// Each set of columns holds a caption, a control and a unit.
constexpr int kCaptionColumn = 0;
constexpr int kControlColumn = 1;
constexpr int kUnitColumn = 2;
constexpr int kColumnsPerSet = 3;

template <class Control>
Control* Named(const QString& name, Control* control)
{
    control->setObjectName(name);
    return control;
}

/// "Outdoor air (Humidity)" for a field without a caption of its own, beside the first of its row.
Caption BesideCaption(const Caption& row, const Caption& heading)
{
    return [row, heading] {
        // The texts are read when the name is asked for, from captions held by value, since the
        // function outlives this call. "Outdoor air:" with the heading "Humidity" gives "Outdoor
        // air (Humidity)"; without a heading it gives "Outdoor air".
        QString name = row.Text().trimmed();
        if (name.endsWith(':'))
            name.chop(1);
        return heading.IsSet() ? Format("%s (%s)", name, heading.Text()) : name;
    };
}

} // namespace

Form::Form(Binder& binder, Caption title, QWidget* parent)
    : QGroupBox(title.Text(), parent), m_binder(binder), m_grid(new QGridLayout)
{
    auto* rowsAtTheTop = new QVBoxLayout(this);
    rowsAtTheTop->addLayout(m_grid);
    // Takes the spare height, so that the rows stay together at the top when the form is higher
    // than they need.
    rowsAtTheTop->addStretch();
    m_grid->setHorizontalSpacing(look::kSpacing);
    m_grid->setVerticalSpacing(look::kRowSpacing);

    if (title.IsSet()) {
        binder.Show(this, [this, title] { setTitle(title.Text()); });
        rowsAtTheTop->setContentsMargins(look::kMargin, look::kRowSpacing, look::kMargin, look::kSpacing);
    } else {
        setFlat(true);
        rowsAtTheTop->setContentsMargins({});
    }
}

QSize Form::minimumSizeHint() const
{
    if (isFlat() || isCheckable() || title().isEmpty())
        return QGroupBox::minimumSizeHint();
    // The box measures its title at each layout, in its own font and then in the style's bold, and the rows' part
    // changes far more often than the title: the title's part is measured again only for a new title, font or style.
    TitleInputs inputs{title(), font(), style()};
    // The remembered style starts as null, which style() never returns, so the first call always
    // measures.
    if (m_titleMeasured != inputs) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        const QSize contents(metrics.horizontalAdvance(inputs.title) + metrics.horizontalAdvance(u' '),
                             metrics.height());
        m_titleSize = inputs.style->sizeFromContents(QStyle::CT_GroupBox, &option, contents, this);
        // The program's style sets the bold title in by a margin, which the group box leaves out of its width.
        QFont bold = inputs.font;
        bold.setBold(true);
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(inputs.title) + 2 * look::kMargin;
        m_titleSize.setWidth(std::max(m_titleSize.width(), titleWidth));
        m_titleMeasured = std::move(inputs);
    }
    // The rows' part is asked for anew each time, and the larger of the two counts in each
    // direction.
    return m_titleSize.expandedTo(QWidget::minimumSizeHint());
}

Form& Form::Beside()
{
    // Place() clears the flag as it reads it, so it holds for one field. Before the first row it
    // has no effect: the field starts that row as usual.
    m_beside = true;
    return *this;
}

void Form::Headings(const std::vector<Caption>& headings)
{
    ++m_row;
    m_set = 0;
    // These replace the earlier headings and stay for all later rows, where Place() looks them up
    // by m_set to name fields without a caption.
    m_headings = headings;
    for (const Caption& heading : headings) {
        AddLabel(heading, kControlColumn)->SetTextColor(look::kMutedText).setAlignment(Qt::AlignCenter);
        ++m_set;
    }
}

Binding& Form::Number(const QString& name, Caption caption, Field<double> field, Caption unit, int decimals)
{
    // The control is made without a parent; adding it to the grid, which is part of the form's
    // layout, makes the form its owner.
    return Place(m_binder.Bind(Named(name, new CEditHNum(decimals)), field), caption, unit, Width::Field);
}

Binding& Form::Text(const QString& name, Caption caption, Field<QString> field)
{
    return Place(m_binder.Bind(Named(name, new CEditH), field), caption, {}, Width::FieldAndUnit);
}

Binding& Form::Memo(const QString& name, Caption caption, Field<QString> field, int maxLength)
{
    auto* edit = Named(name, new QPlainTextEdit);
    // Otherwise Tab would go into the text as a character and not lead on to the next field.
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(5 * fontMetrics().lineSpacing());
    return Place(m_binder.Bind(edit, field, maxLength), caption, {}, Width::FieldAndUnit);
}

Binding& Form::Date(const QString& name, Caption caption, Field<QDate> field)
{
    auto* edit = Named(name, new CDateEdit);
    // The sample is only measured, never shown: a date with a four-digit year has ten characters
    // and this has thirteen, which leaves three digits' width for the frame and margins.
    edit->setMaximumWidth(fontMetrics().horizontalAdvance("00/00/0000000"));
    return Place(m_binder.Bind(edit, field), caption, {}, Width::Field);
}

Binding& Form::Choice(const QString& name, Caption caption, ChoiceList& list, Caption unit)
{
    return Add(m_binder.Bind(Named(name, new CDAOCombo), list), caption, unit);
}

Binding& Form::Choice(const QString& name, Caption caption, ChoiceList& list, Field<int> id, Caption unit)
{
    return Add(m_binder.Bind(Named(name, new CDAOCombo), list, id), caption, unit);
}

Binding& Form::ChoiceAsCaption(const QString& name, ChoiceList& list, Field<int> id)
{
    auto* combo = Named(name, new CDAOCombo);
    combo->KeepWhole();
    // Goes into the first set of the row added last and leaves m_row alone, so it must follow the
    // call that made the row. That row should have no caption of its own, as both would share this
    // cell.
    m_grid->addWidget(combo, m_row, kCaptionColumn);
    return m_binder.Bind(combo, list, id);
}

Binding& Form::Check(const QString& name, Caption caption, Field<bool> field)
{
    auto* box = Named(name, new QCheckBox(caption.Text()));
    m_binder.Show(box, [box, caption] { box->setText(caption.Text()); });
    // The box carries its caption itself, so Add() gets none and lets it take the whole row.
    return Add(m_binder.Bind(box, field));
}

Binding& Form::Radio(Field<int> field, const std::vector<Option>& options, Qt::Orientation direction)
{
    auto* box = new QWidget;
    // One widget holds all the buttons, so that Place() can treat them as a single control.
    auto* layout = new QBoxLayout(direction == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    layout->setContentsMargins({});
    auto* buttons = new QButtonGroup(box);
    for (const Option& option : options) {
        auto* button = Named(option.name, new QRadioButton(option.caption.Text()));
        buttons->addButton(button, option.id);
        layout->addWidget(button);
    }
    layout->addStretch();
    return Add(m_binder.Bind(box, buttons, field));
}

Binding& Form::Result(const QString& name, Caption caption, std::function<double()> value, Caption unit, int decimals)
{
    auto* edit = Named(name, new CEditHNum(decimals));
    edit->SetArrowCursor();
    return Place(m_binder.Show(edit, [edit, value] { edit->SetValue(value()); }), caption, unit, Width::Field);
}

Binding& Form::ResultText(const QString& name, Caption caption, Caption text, Caption unit)
{
    auto* edit = Named(name, new CEditH);
    edit->SetArrowCursor();
    const auto show = [edit, text] {
        edit->setText(text.Text());
        // setText() leaves the cursor at the end, which would scroll a long text to its last part.
        edit->setCursorPosition(0);
    };
    return Add(m_binder.Show(edit, show), caption, unit);
}

Binding& Form::Note(const QString& name, Caption text)
{
    auto* label = Named(name, new CLabel);
    label->setWordWrap(true);
    return Add(m_binder.Bind(label, text));
}

Binding& Form::Button(const QString& name, Caption caption, const QString& icon, std::function<void()> command)
{
    return Add(m_binder.Command(MakeButton(name, caption, icon), std::move(command)));
}

Binding& Form::Add(Binding& binding, Caption caption, Caption unit)
{
    return Place(binding, caption, unit,
                 unit.IsSet()      ? Width::Field
                 : caption.IsSet() ? Width::FieldAndUnit
                                   : Width::Row);
}

Binding& Form::Place(Binding& binding, const Caption& caption, const Caption& unit, Width width)
{
    if (std::exchange(m_beside, false) && m_row >= 0) {
        // The first control may span to the right edge and would lie under this new set. Adding it
        // again moves it to a shorter span: 3 - 1 = 2 columns from the control column, or all 3
        // from the caption column.
        ++m_set;
        // The first control of this row no longer has the row to itself.
        if (m_set == 1 && m_wideControl)
            m_grid->addWidget(m_wideControl, m_row, m_wideColumn, 1, kColumnsPerSet - m_wideColumn);
        // In a further set such a control starts at the control column, in line with the fields
        // above and below.
        if (width == Width::Row)
            width = Width::FieldAndUnit;
    } else {
        ++m_row;
        m_set = 0;
    }

    QWidget* control = binding.Widget();
    const int column = width == Width::Row ? kCaptionColumn : kControlColumn;
    const bool toTheEdge = width != Width::Field && m_set == 0;
    m_wideControl = toTheEdge ? control : nullptr;
    m_wideColumn = column;
    // With three columns to a set, a field in set 1 has its caption in column 3, its control in 4
    // and its unit in 5. A span of -1 reaches to the last column of the grid.
    m_grid->addWidget(control, m_row, m_set * kColumnsPerSet + column, 1,
                      toTheEdge               ? -1
                      : width == Width::Field ? 1
                                              : 2);
    // Only control columns stretch, so captions and units keep the width of their texts.
    if (width != Width::Row)
        m_grid->setColumnStretch(m_set * kColumnsPerSet + kControlColumn, 1);

    if (m_set == 0)
        m_rowCaption = caption;
    // A set beyond the last heading gets an empty one, and the field then goes by the row's
    // caption alone.
    if (!caption.IsSet() && m_set > 0 && m_rowCaption.IsSet())
        binding.Called(BesideCaption(m_rowCaption, m_set < std::ssize(m_headings) ? m_headings[m_set] : Caption()));
    if (caption.IsSet()) {
        binding.Called(caption);
        CLabel* label = AddLabel(caption, kCaptionColumn);
        label->setBuddy(control);
        binding.With(label);
    }
    if (unit.IsSet())
        binding.With(&AddLabel(unit, kUnitColumn)->SetTextColor(look::kMutedText));
    return binding;
}

CLabel* Form::AddLabel(const Caption& text, int column)
{
    auto* label = new CLabel;
    m_binder.Bind(label, text);
    // Reads the present row and set, so both must be settled before a label is added.
    m_grid->addWidget(label, m_row, m_set * kColumnsPerSet + column);
    return label;
}

QPushButton* MakeButton(const QString& name, const Caption& caption, const QString& icon)
{
    // The caption is read once and not bound here, and the button has no parent until the caller
    // places it.
    auto* button = Named(name, new QPushButton(caption.Text()));
    if (!icon.isEmpty())
        button->setIcon(Icon(icon));
    return button;
}

QPushButton* MakeMainButton(const QString& name, const Caption& caption, const QString& icon)
{
    QPushButton* button = MakeButton(name, caption, icon);
    button->setProperty(look::kMainButtonProperty, true);
    return button;
}
