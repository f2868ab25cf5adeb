/*
 * Implements the forms' text, number and mask edits on QLineEdit. TypedCharacter() separates typed
 * characters from shortcuts and navigation keys, and each class then decides what a typed
 * character may do. CEditHNum filters single keys and leaves the finished text for Value() to
 * judge. CMaskEdit overwrites one position at a time in a text padded to the literal's length, and
 * asks the virtual CheckChar() first, through which CDateEdit limits day and month.
 */
#include "ui/controls/edits.h"

#include "ui/controls/caption.h"
#include "ui/controls/look/inputs_look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

const char* const kDateFormat = "dd/MM/yyyy";

bool IsDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

} // namespace

CEditH::CEditH(QWidget* parent) : QLineEdit(parent) {}

void CEditH::SetBkColor(const QColor& colour)
{
    SetFieldBackground(*this, colour);
}

void CEditH::SetArrowCursor()
{
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::ClickFocus);
    m_displayOnly = true;
    // The minimum width now depends on the text, so the layout must ask again at each change.
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

// A result cannot be scrolled by the user, so the form keeps room for the whole of it.
QSize CEditH::minimumSizeHint() const
{
    const QSize least = QLineEdit::minimumSizeHint();
    if (!m_displayOnly || text().isEmpty())
        return least;
    // What the style takes of a field for its frame and padding, measured on a wide one.
    constexpr int kMeasuredWidth = 1000;
    constexpr int kTextMargin = 2; // what the edit leaves between its contents and its text, a side
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style's share is what is missing from the 1000: if 990 remain, a text 60 wide without
    // margins needs 60 + 4 + 10 = 74.
    option.rect.setWidth(kMeasuredWidth);
    const int contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const QMargins margins = textMargins();
    const int whole = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * kTextMargin +
                      kMeasuredWidth - contents;
    return {std::max(least.width(), whole), least.height()};
}

std::optional<QChar> CEditH::TypedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    // Windows reports AltGr as Ctrl+Alt, so Ctrl with Alt still types a character.
    const bool shortcut =
        event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    if (text.isEmpty() || !text[0].isPrint() || shortcut)
        return std::nullopt;
    return text[0];
}

void CEditH::keyPressEvent(QKeyEvent* event)
{
    // Selected text is about to be replaced, so it does not count towards the limit.
    if (TypedCharacter(*event) && text().size() - selectionLength() >= kMaxTypedLength)
        return;
    QLineEdit::keyPressEvent(event);
}

void CEditH::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or another window resumes the typing where it was.
    if (event->reason() == Qt::PopupFocusReason || (event->reason() == Qt::ActiveWindowFocusReason && isModified()))
        return;
    selectAll();
    m_enteredByMouse = event->reason() == Qt::MouseFocusReason;
}

void CEditH::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The press that brought the focus has just dropped the selection made in focusInEvent(). The
    // flag is cleared here, so the next click can place the cursor.
    if (std::exchange(m_enteredByMouse, false))
        selectAll();
}

CEditHNum::CEditHNum(int decimals, QWidget* parent) : CEditH(parent), m_decimals(decimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString CEditHNum::TextOf(double value) const
{
    return m_zeroAsEmpty && value == 0 ? QString() : DisplayNumber(value, m_decimals);
}

std::optional<double> CEditHNum::Value() const
{
    // Pasted text has not passed the key filter.
    const QString number = text().trimmed().replace(',', '.');
    // An empty edit reads as 0, matching TextOf(), which can show zero as empty.
    if (number.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || (m_decimals == 0 && value != std::trunc(value)))
        return std::nullopt;
    return value;
}

QSize CEditHNum::sizeHint() const
{
    return {fontMetrics().horizontalAdvance("000000000.00"), CEditH::sizeHint().height()};
}

QSize CEditHNum::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance("000000.00"), CEditH::minimumSizeHint().height()};
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (!typed || IsDigit(*typed) || *typed == '-')
        QLineEdit::keyPressEvent(event);
    else if ((*typed == '.' || *typed == ',') && m_decimals > 0 && !isReadOnly())
        insert(QLocale().decimalPoint()); // either key gives the sign of the window's language, as it shows numbers
}

CMaskEdit::CMaskEdit(QString literal, QWidget* parent) : CEditH(parent), m_literal(std::move(literal))
{
    setPlaceholderText(m_literal);
    // The menu's Cut, Paste and Delete would shift characters out of their places, like the keys
    // that keyPressEvent() swallows.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CMaskEdit::SetMaskedText(const QString& text)
{
    m_restoreText = text;
    setText(text);
    setCursorPosition(0);
}

bool CMaskEdit::CheckChar(QChar, int, const QString&) const
{
    return true;
}

void CMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly())
        CEditH::keyPressEvent(event);
    else if (const std::optional<QChar> typed = TypedCharacter(*event))
        TypeOver(*typed);
    else if (event->key() == Qt::Key_Backspace)
        StepBack();
    else if (event->key() != Qt::Key_Insert && event->key() != Qt::Key_Delete && !event->matches(QKeySequence::Cut) &&
             !event->matches(QKeySequence::Paste))
        CEditH::keyPressEvent(event);
}

// Typing 3 and then 1 into an empty date gives "3_/__/____" and "31/__/____", with the cursor
// moved past the slash to position 3. A digit that CheckChar() refuses leaves the text alone,
// without a beep.
void CMaskEdit::TypeOver(QChar character)
{
    const int position = NextInputPosition(hasSelectedText() ? selectionStart() : cursorPosition());
    setCursorPosition(position);
    if (position >= m_literal.size() || !IsDigit(character)) {
        QApplication::beep();
    } else if (CheckChar(character, position, PaddedText())) {
        Replace(position, character);
        setCursorPosition(NextInputPosition(position + 1));
    }
}

void CMaskEdit::StepBack()
{
    if (hasSelectedText() || cursorPosition() == 0) {
        QApplication::beep();
        return;
    }
    // Puts back the character that SetMaskedText() loaded instead of deleting, so later characters
    // keep their positions.
    const int position = cursorPosition() - 1;
    if (position < m_restoreText.size())
        Replace(position, m_restoreText[position]);
    setCursorPosition(position);
}

void CMaskEdit::Replace(int position, QChar character)
{
    const QString value = PaddedText().replace(position, 1, character);
    // Inserting leaves the cursor at the end, so both callers set it afterwards.
    selectAll();
    insert(value); // unlike setText(), this counts as the user's edit
}

int CMaskEdit::NextInputPosition(int position) const
{
    while (position < m_literal.size() && m_literal[position] != '_')
        ++position;
    return position;
}

QString CMaskEdit::PaddedText() const
{
    return text() + m_literal.mid(text().size());
}

CDateEdit::CDateEdit(QWidget* parent) : CMaskEdit("__/__/____", parent) {}

QString CDateEdit::TextOf(QDate date)
{
    return date.toString(kDateFormat);
}

void CDateEdit::SetDate(QDate date)
{
    SetMaskedText(TextOf(date));
}

QDate CDateEdit::GetDate() const
{
    // Invalid while places are unfilled or when the day does not exist: "31/02/2024" passes
    // CheckChar() digit by digit but gives no valid date here.
    return QDate::fromString(text(), kDateFormat);
}

bool CDateEdit::CheckChar(QChar digit, int position, const QString& value) const
{
    // A second digit is judged by the first: after a 3 the day takes only 0 or 1, after a 1 the
    // month only 0 to 2. The padding makes value[0] and value[3] exist even in an empty edit.
    switch (position) {
    case 0: return digit <= '3';
    case 1: return value[0] != '3' || digit <= '1';
    case 3: return digit <= '1';
    case 4: return value[3] != '1' || digit <= '2';
    default: return true;
    }
}
