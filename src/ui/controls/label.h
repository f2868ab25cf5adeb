#pragma once

#include <QLabel>
#include <QToolButton>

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

private:
    template <class Change>
    CLabel& ChangeFont(Change change);
    CLabel& SetColour(QPalette::ColorRole role, const QColor& colour);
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
