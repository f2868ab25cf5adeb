#pragma once

#include "model/offer/document.h"
#include "model/sections/section_selection.h"

#include <QWidget>

#include <memory>

class QMenu;

/// The strip: the side view of the current unit, fitted to the window, with each section's state mark. A click or the
/// arrow keys select a section, dragging moves it to the place of another, and its context menu deletes it or changes
/// its deck.
class CZELView : public QWidget, public DocumentView {
    Q_OBJECT

public:
    explicit CZELView(CZELDoc& document, QWidget* parent = nullptr);
    ~CZELView() override;

    CBaseSect* Selected() const { return m_selected; }
    /// Sends no signal. Null for none.
    void Select(CBaseSect* section);
    /// Where a section is drawn in this widget.
    QRectF SectionRect(const CBaseSect& section) const;

    /// What an empty unit invites the user to do next.
    QString Invitation() const;

    /// Writes the drawing as a bitmap among the print pictures. Answers the file, or nothing after a message.
    QString SaveUnitBitmap() const;

    void OnUpdate(const HintMessage&) override { Redraw(); }
    void OnUnitChanged() override { Redraw(); }
    void OnSectionRemoving(CBaseSect& section) override;

signals:
    /// The user has selected a section, or with null none.
    void SectionChosen(CBaseSect* section);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Picture;

    /// What was painted last, which is what the user sees and points at; laid out now when nothing of this unit is
    /// painted yet.
    const Picture& Shown() const;
    /// Lets go of the picture shown and paints the unit anew.
    void Redraw();
    CBaseSect* SectionAt(QPointF point) const;
    void PaintInvitation(QPainter& painter) const;
    void PaintHighlights(QPainter& painter, const Picture& picture) const;
    void EndDrag();
    void FillContextMenu(QMenu& menu);

    CZELDoc& m_document;
    CBaseSect* m_selected = nullptr;
    CBaseSect* m_hovered = nullptr;
    SectionSelection::Subscription m_selectedChanges; ///< Keeps the state mark up to date.
    std::optional<QPointF> m_pressedAt;
    bool m_dragging = false;
    /// Laying the unit out costs far more than a hit test: the pointer's moves and the tool tips ask this one.
    mutable std::unique_ptr<Picture> m_shown;
};
