#pragma once

#include <QLabel>
#include <QMargins>
#include <QToolButton>

#include <optional>

/// A static text whose colours and font the program changes while it runs. The setters can be chained.
/// The text is always plain: a customer's name is never read as markup.
class CLabel : public QLabel {
public:
    explicit CLabel(const QString& text = {}, QWidget* parent = nullptr);

    CLabel& SetText(const QString& text);
    CLabel& SetTextColor(const QColor& colour);
    CLabel& SetBkColor(const QColor& colour);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontItalic(bool italic);
    CLabel& SetFontName(const QString& family);
    CLabel& SetFontSize(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    /// What a line's size depends on: while none of it changes, the size measured stands.
    struct LineInputs {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        QMargins contents;
        QSize minimum;
        bool operator==(const LineInputs&) const = default;
    };

    bool IsSingleMeasure() const;
    QSize LineSize() const;

    template <class Change>
    CLabel& ChangeFont(Change change);
    CLabel& SetColour(QPalette::ColorRole role, const QColor& colour);

    mutable std::optional<LineInputs> m_measured;
    mutable QSize m_lineSize;
};

/// A flat button with a picture, which rises under the mouse.
class CTrackLookButton : public QToolButton {
public:
    enum class ImagePosition { Right, Left, Above };

    explicit CTrackLookButton(const QString& text = {}, QWidget* parent = nullptr);

    /// Takes icon names; the hover and disabled pictures are optional. False when one is missing.
    bool LoadBitmaps(const QString& normal, const QString& hover = {}, const QString& disabled = {});
    void SetImagePosition(ImagePosition position);
};
