#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    QString caption; ///< empty: the product's name
    MessageIcon icon = MessageIcon::Warning;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<Answer> defaultAnswer; ///< the button that Enter presses, when not the first
};

/// A file that the user is asked to name before the program writes it.
struct FileToSave {
    QString caption;
    QString folder;       ///< where the dialog starts
    QString proposedName; ///< without its folder
    QStringList filters;  ///< such as "Text File (*.txt)"; the first is chosen
    QString suffix;       ///< given to a name typed without one
};

/// The filters of a dialog that saves a plain text file.
inline const QStringList kTextFileFilters{QStringLiteral("Text File (*.txt)"), QStringLiteral("All Files (*.*)")};

/// How any layer talks to the user. The window shows boxes; tests record; with neither, messages go to the standard
/// error stream and every question is declined.
class Messages {
public:
    virtual ~Messages() = default;

    virtual Answer Show(const Message& message) = 0;
    /// Asks for one line of text, such as an offer number. Nothing when the user cancels.
    virtual std::optional<QString> AskText(const QString& prompt, const QString& proposal) = 0;
    /// The path chosen for the file, the user having agreed to replace one already there. Nothing when the user
    /// cancels, and nothing without a user.
    virtual std::optional<QString> AskFileToSave(const FileToSave&) { return std::nullopt; }
};

Messages& CurrentMessages();
/// Returns the previous one. Null goes back to the unattended default.
Messages* SetMessages(Messages* messages);

/// The answer that changes nothing: Cancel, else No, else Ok.
Answer DecliningAnswer(MessageButtons buttons);

void ShowInformation(const QString& text, const QString& caption = {});
void ShowWarning(const QString& text, const QString& caption = {});
void ShowError(const QString& text, const QString& caption = {});
bool AskYesNo(const QString& text, const QString& caption = {});
/// A question whose Yes destroys work, such as deleting an offer: No is its default, so that Enter keeps the work.
bool AskBeforeDestroying(const QString& text, const QString& caption = {});
bool AskOkCancel(const QString& text, const QString& caption = {});
Answer AskYesNoCancel(const QString& text, const QString& caption = {});
