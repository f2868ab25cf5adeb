/*
 * Lays out the form of a user-defined section in three columns: figures, offer lines and fittings.
 * The inputs are bound directly to the section's fields, and an edit is reported to the selection
 * through OnEdited. The buttons hand their work to the selection too, so the form itself holds no
 * rules; it only carries text between the clipboard and the selection.
 */
#include "sections/other/ui/custom_view.h"

#include "sections/other/custom_section.h"
#include "sections/other/custom_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/section_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {

constexpr TextId kTitle{10441};
constexpr TextId kCopy{10700};
constexpr TextId kPaste{10701};
constexpr TextId kReset{10702};
constexpr TextId kLength{10703};
constexpr TextId kWeight{10704};
constexpr TextId kLines{10705};
constexpr TextId kPressureDrop{14630};
constexpr TextId kDescription{17100};
constexpr TextId kApply{43190};
constexpr TextId kPrice{181000};

// Upper limit of the price, pressure drop, length and weight alike.
constexpr double kLargestFigure = 9'999'999;

} // namespace

// The cast to a reference throws std::bad_cast if the section has another kind of selection. Both
// references are set before the body runs, as the Make methods and the button callbacks use them.
CCustomView::CCustomView(CCustomSect& section)
    : CBaseView(section), m_custom(section), m_selection(dynamic_cast<CustomSelection&>(section.Selection()))
{
    Form* figures = MakeFigures();
    auto* apply = MakeCommand(MakeMainButton("apply", kApply), [this] { m_selection.OnApply(); });
    auto* reset = MakeCommand(MakeButton("reset", kReset, "reset"), [this] { m_selection.OnReset(); });
    Form* lines = MakeLines();
    auto* copy = MakeCommand(MakeButton("copy", kCopy, "copy"),
                             [this] { QGuiApplication::clipboard()->setText(m_selection.CopyLines()); });
    auto* paste = MakeCommand(MakeButton("paste", kPaste, "paste"),
                              [this] { m_selection.PasteLines(QGuiApplication::clipboard()->text()); });
    auto* fittings = new CSectionGrid(m_binder, section);
    fittings->SetTitle(UiText(kTitle));

    SetContent(HBox({{VBox({figures, HBox({apply, reset, kStretch}), kStretch}), 2},
                     {VBox({lines, HBox({copy, paste, kStretch}), kStretch}), 3},
                     fittings}));
}

Form* CCustomView::MakeFigures()
{
    auto* form = new Form(m_binder, kTitle);
    const auto edited = [this] { m_selection.OnEdited(); };
    form->Text("description", kDescription, m_custom.m_name).MaxLength(CCustomSect::kLongestText).OnChange(edited);
    // The loop gives the four number fields the same range and handler, so a new figure added to
    // this list gets both. Negative input is outside the range.
    for (Binding* figure : {&form->Number("price", kPrice, m_custom.m_prezzo, m_selection.CurrencySymbol(), 2),
                            &form->Number("pressureDrop", kPressureDrop, m_custom.m_dp, "Pa"),
                            &form->Number("length", kLength, m_custom.m_length, "mm"),
                            &form->Number("weight", kWeight, m_custom.m_peso, "kg", 1)})
        figure->Range(0, kLargestFigure).OnChange(edited);
    return form;
}

Form* CCustomView::MakeLines()
{
    auto* form = new Form(m_binder, kLines);
    for (int i = 0; i < CCustomSect::kLineCount; ++i) {
        const QString number = QString::number(i + 1);
        (i % 2 == 0 ? *form : form->Beside())
            .Text("line" + number, number, m_custom.m_acc[i])
            .MaxLength(CCustomSect::kLongestText)
            .OnChange([this] { m_selection.OnEdited(); });
    }
    return form;
}

// Returns the button it was given, so that it can be made, wired and placed in the layout in one
// expression.
QPushButton* CCustomView::MakeCommand(QPushButton* button, std::function<void()> command)
{
    m_binder.Command(button, std::move(command));
    return button;
}
