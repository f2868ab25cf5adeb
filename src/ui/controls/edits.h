#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

/// The text field of the forms. Entering it selects its text, so that typing replaces the value.
class CEditH : public QLineEdit {
public:
    static constexpr int kMaxTypedLength = 257;

    explicit CEditH(QWidget* parent = nullptr);

    void SetBkColor(const QColor& colour);
    /// Makes it a field that only displays: no typing, no text cursor, no tab stop.
    void SetArrowCursor();

    QSize minimumSizeHint() const override;

protected:
    /// The character that a key press puts into the text, if it puts any.
    static std::optional<QChar> TypedCharacter(const QKeyEvent& event);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_enteredByMouse = false;
    bool m_displayOnly = false;
};

/// A field that takes digits, the minus sign and, when decimals are allowed, the decimal point. A comma is typed as
/// a point, so the numeric keypad works with any keyboard layout.
class CEditHNum : public CEditH {
public:
    explicit CEditHNum(int decimals = 0, QWidget* parent = nullptr);

    /// The decimals shown. With none, the field refuses the decimal point.
    void SetDecimals(int decimals) { m_decimals = decimals; }
    /// Shows 0 as an empty field: for a filter, in which 0 stands for any.
    void SetZeroAsEmpty(bool empty) { m_zeroAsEmpty = empty; }
    bool ShowsZeroAsEmpty() const { return m_zeroAsEmpty; }
    QString TextOf(double value) const;
    void SetValue(double value) { setText(TextOf(value)); }
    /// An empty field reads 0; a text such as "1.2.3" has no value.
    std::optional<double> Value() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_decimals;
    bool m_zeroAsEmpty = false;
};

/// A field with a fixed pattern that is typed over: '_' in the literal is a digit position, any other character
/// stays where it is. Nothing is ever deleted; Backspace puts back the character that the program last set.
class CMaskEdit : public CEditH {
public:
    explicit CMaskEdit(QString literal, QWidget* parent = nullptr);

    void SetMaskedText(const QString& text);

protected:
    /// Whether a digit may stand at a position of the given text.
    virtual bool CheckChar(QChar digit, int position, const QString& value) const;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void TypeOver(QChar character);
    void StepBack();
    void Replace(int position, QChar character);
    int NextInputPosition(int position) const;
    QString PaddedText() const;

    QString m_literal;
    QString m_restoreText;
};

/// A date as day/month/year, in every language.
class CDateEdit : public CMaskEdit {
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    static QString TextOf(QDate date);
    /// An invalid date empties the field.
    void SetDate(QDate date);
    /// Invalid when the field is empty or holds a day that does not exist.
    QDate GetDate() const;

protected:
    bool CheckChar(QChar digit, int position, const QString& value) const override;
};
