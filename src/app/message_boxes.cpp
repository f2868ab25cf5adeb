/*
 * Shows the engine's messages and questions as modal Qt dialogs and translates between the
 * engine's answers and Qt's buttons. A message's button set becomes a list of answers, each answer
 * a button of the box, and the pressed button is looked up in the same list on the way back. The
 * dialogs take their parent from Owner(); messages and the file dialog first hide a splash that
 * could cover them.
 */
#include "app/message_boxes.h"

#include "core/log.h"
#include "core/product.h"
#include "ui/controls/caption.h"
#include "ui/frame/offer_number_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Needs an entry for each answer that AnswersOf() can give: ButtonOf() uses what it finds without
// checking for the end.
constexpr std::pair<Answer, QMessageBox::StandardButton> kButtons[] = {
    {Answer::Ok, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No}, {Answer::Retry, QMessageBox::Retry},
};

// The order counts: the first answer is the default button when the message names none, so
// RetryCancel then defaults to Retry.
std::vector<Answer> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case MessageButtons::YesNo: return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case MessageButtons::Ok: break;
    }
    return {Answer::Ok};
}

QMessageBox::StandardButton ButtonOf(Answer answer)
{
    return std::ranges::find(kButtons, answer, [](const auto& pair) { return pair.first; })->second;
}

// Warning leaves the switch for the return below, which also serves a value outside the listed
// ones.
QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: break;
    }
    return QMessageBox::Warning;
}

// An open modal dialog comes before the active window, so that a message raised from within it
// appears over it. Null when the program has neither, and the dialog then has no parent.
QWidget* Owner()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

/// Some window managers keep a splash above every dialog.
void HideSplash()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::SplashScreen)
            window->hide();
    }
}

} // namespace

Answer MessageBoxes::Show(const Message& message)
{
    // Logged before the box blocks, and in the engine's own figures rather than the displayed
    // ones.
    WriteLog(message.text);
    HideSplash();
    // The engine writes its figures in the C locale; the box shows them in the window's language.
    QMessageBox box(IconOf(message.icon), message.caption.isEmpty() ? ProductTitle() : message.caption,
                    DisplayText(message.text), QMessageBox::NoButton, Owner());
    box.setObjectName("message");
    // Messages quote what users typed, which must not be taken for mark-up.
    box.setTextFormat(Qt::PlainText);
    const std::vector<Answer> answers = AnswersOf(message.buttons);
    for (const Answer answer : answers)
        box.addButton(ButtonOf(answer));
    box.setDefaultButton(ButtonOf(message.defaultAnswer.value_or(answers.front())));

    // exec() returns a Qt button, so each offered answer is compared through ButtonOf(). A result
    // that matches none of them counts as declining.
    const auto pressed = std::ranges::find(answers, box.exec(), ButtonOf);
    return pressed == answers.end() ? DecliningAnswer(message.buttons) : *pressed;
}

// A proposal that is not a whole number reaches the dialog as 0; a cancelled dialog gives nothing,
// which differs from any number.
std::optional<QString> MessageBoxes::AskText(const QString& prompt, const QString& proposal)
{
    // The offer number is the one text that the engine asks for.
    CDlgNumeroOfferta dialog(prompt, proposal.toInt(), Owner());
    return dialog.exec() == QDialog::Accepted ? std::optional(QString::number(dialog.Number())) : std::nullopt;
}

std::optional<QString> MessageBoxes::AskFileToSave(const FileToSave& request)
{
    HideSplash();
    QFileDialog dialog(Owner(), request.caption.isEmpty() ? ProductTitle() : request.caption,
                       request.folder + '/' + request.proposedName, request.filters.join(";;"));
    dialog.setObjectName("saveFile");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this only to a name typed without a suffix.
    dialog.setDefaultSuffix(request.suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}
