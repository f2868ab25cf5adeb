/*
 * Lays out a form for each group of options and binds every check box to its option in
 * UnitAccessories. That object holds the state and the rules: the page asks it whether an option
 * is ticked, visible or enabled, and keeps no copy. It must therefore outlive the page.
 */
#include "ui/unit/accessories_page.h"

#include "core/product.h"
#include "core/profile.h"
#include "model/wizard/unit_accessories.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QCheckBox>
#include <QMessageBox>

namespace {

constexpr TextId kAntifrostNotice{3000931};
constexpr TextId kDoNotShowAgain{905212};
constexpr const char* kNoticeSilenced = "{d9108ba3-9a61-4398-bfbc-b02102c77e8a}";

} // namespace

CSelAccessori::CSelAccessori(Binder& binder, UnitAccessories& accessories, OptionClicked clicked, int columns)
{
    if (!clicked)
        clicked = [this](int option, bool) {
            if (option == unit_option::kAntifrostHeater)
                ShowAntifrostNotice(this);
        };
    const std::vector<UnitAccessories::Group> groups = accessories.Groups();
    // Zero columns give each group a stack of its own. There are never more stacks than groups: 3
    // columns for 2 groups make 2.
    const size_t stacks = columns > 0 ? std::min<size_t>(columns, groups.size()) : groups.size();
    std::vector<QBoxLayout*> stacked;
    for (size_t column = 0; column < stacks; ++column)
        stacked.push_back(VBox({}));
    // Groups are dealt by index modulo the number of stacks. With 5 groups in 2 stacks, the first
    // takes 0, 2 and 4 and the second 1 and 3; groups 3 and 4 end their columns and get the
    // stretch.
    for (size_t index = 0; index < groups.size(); ++index) {
        const UnitAccessories::Group& group = groups[index];
        auto* form = new Form(binder, group.title);
        for (const int option : group.options) {
            const Field<bool> flag([&accessories, option] { return accessories.IsChecked(option); },
                                   [&accessories, option](bool checked) { accessories.SetChecked(option, checked); });
            Binding& box = form->Check(QString("option%1").arg(option), UnitAccessories::Caption(option), flag)
                               .VisibleIf([&accessories, option] { return accessories.IsVisible(option); })
                               .EnabledIf([&accessories, option] { return accessories.IsEnabled(option); });
            box.OnChange([&accessories, clicked, option] { clicked(option, accessories.IsChecked(option)); });
        }
        // A frame disappears when none of its options is visible. The options are copied because
        // the list of groups ends with the constructor.
        binder.Show(form).VisibleIf([&accessories, options = group.options] {
            return std::ranges::any_of(options, [&](int option) { return accessories.IsVisible(option); });
        });
        // The last group of a column reaches down to the others' end.
        stacked[index % stacks]->addWidget(form, index + stacks >= groups.size() ? 1 : 0);
    }
    QBoxLayout* row = HBox({});
    for (QBoxLayout* column : stacked)
        row->addLayout(column, 1);
    setLayout(VBox({row, kStretch}));
    layout()->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
}

void ShowAntifrostNotice(QWidget* parent)
{
    if (GetProfileInt("Options", kNoticeSilenced) != 0)
        return;
    QMessageBox box(QMessageBox::Information, ProductTitle(), UiText(kAntifrostNotice), QMessageBox::Ok, parent);
    box.setObjectName("antifrostNotice");
    // The message box takes ownership of the check box.
    box.setCheckBox(new QCheckBox(UiText(kDoNotShowAgain)));
    box.exec();
    // The answer is stored however the box was closed.
    if (box.checkBox()->isChecked())
        WriteProfileInt("Options", kNoticeSilenced, 1);
}
