#pragma once

#include "ui/controls/binder.h"

#include <QFont>
#include <QGroupBox>

class CLabel;
class QGridLayout;
class QPushButton;

/// A group of fields in aligned columns of caption, control and unit. Each call adds one row, binds it, and answers
/// the binding for its rules:
///
///     Form& air = *new Form(binder, txt::Air);
///     air.Number("airFlow", txt::AirFlow, selection.portata, "m³/h").Range(1, 200000);
///     air.Choice("rows", txt::Rows, selection.rows).OnChange([&] { selection.OnRowsChanged(); });
///
/// `name` is the control's object name. The tab order is the order of the calls. A form with a title has a frame.
class Form : public QGroupBox {
public:
    struct Option {
        int id;
        QString name;
        Caption caption;
    };

    explicit Form(Binder& binder, Caption title = {}, QWidget* parent = nullptr);

    /// Wide enough for the whole title.
    QSize minimumSizeHint() const override;

    /// Puts the next field on the same row, in the next set of columns: `form.Beside().Number("rh", {}, rh, "%")`.
    /// Messages call such a field by its row's caption and its column's heading: "Outdoor air (Humidity)".
    Form& Beside();
    /// A row of headings over the fields of the first, second ... set of columns.
    void Headings(const std::vector<Caption>& headings);

    Binding& Number(const QString& name, Caption caption, Field<double> field, Caption unit = {}, int decimals = 0);
    Binding& Text(const QString& name, Caption caption, Field<QString> field);
    Binding& Memo(const QString& name, Caption caption, Field<QString> field, int maxLength);
    Binding& Date(const QString& name, Caption caption, Field<QDate> field);
    Binding& Choice(const QString& name, Caption caption, ChoiceList& list, Caption unit = {});
    Binding& Choice(const QString& name, Caption caption, ChoiceList& list, Field<int> id, Caption unit = {});
    /// A choice in place of the caption of the last row, which says what that row's number means.
    Binding& ChoiceAsCaption(const QString& name, ChoiceList& list, Field<int> id);
    Binding& Check(const QString& name, Caption caption, Field<bool> field);
    /// Radio buttons. For a rule on one of them: `binder.Show(form.findChild<QWidget*>(name)).EnabledIf(...)`.
    Binding& Radio(Field<int> field, const std::vector<Option>& options, Qt::Orientation direction = Qt::Vertical);
    /// A number that the user only reads.
    Binding& Result(const QString& name, Caption caption, std::function<double()> value, Caption unit = {},
                    int decimals = 0);
    Binding& ResultText(const QString& name, Caption caption, Caption text, Caption unit = {});
    /// A line of text across the row; its widget is a CLabel.
    Binding& Note(const QString& name, Caption text);
    Binding& Button(const QString& name, Caption caption, const QString& icon, std::function<void()> command);
    /// A widget that the caller has made and bound, with a caption and a unit, or across the row without either.
    Binding& Add(Binding& binding, Caption caption = {}, Caption unit = {});

private:
    enum class Width { Field, FieldAndUnit, Row };

    Binding& Place(Binding& binding, const Caption& caption, const Caption& unit, Width width);
    CLabel* AddLabel(const Caption& text, int column);

    /// What the title's part of the least size depends on.
    struct TitleInputs {
        QString title;
        QFont font;
        const QStyle* style = nullptr;
        bool operator==(const TitleInputs&) const = default;
    };

    Binder& m_binder;
    QGridLayout* m_grid;
    int m_row = -1;
    int m_set = 0;
    bool m_beside = false;
    QWidget* m_wideControl = nullptr; ///< The last control, when it reaches to the right edge.
    int m_wideColumn = 0;
    std::vector<Caption> m_headings; ///< Over the sets of columns of the rows that follow.
    Caption m_rowCaption;            ///< Of the first control of the present row.
    mutable TitleInputs m_titleMeasured;
    mutable QSize m_titleSize;
};

/// A push button with an icon (or none, for an empty name).
QPushButton* MakeButton(const QString& name, const Caption& caption, const QString& icon = {});
/// The same, in the accent colour: the one main action of a form, such as its calculation.
QPushButton* MakeMainButton(const QString& name, const Caption& caption, const QString& icon = {});
