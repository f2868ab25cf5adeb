/*
 * Draws the open unit's sections and turns mouse and keys into choices, moves and deck changes. A
 * Picture joins the drawing to the transform that fits it into the widget; painting makes a new
 * one, while hit tests and SectionRect go through Shown(), which replaces a stale one. A press or
 * an arrow key does not select by itself: it emits SectionChosen, and the selection changes when
 * Select() is called. The selected and hovered sections belong to the offer, so OnSectionRemoving
 * must run before a section is destroyed, to let go of them.
 */
#include "ui/frame/strip_view.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/unit_drawing.h"
#include "model/sections/base_sect.h"
#include "ui/controls/binder.h"
#include "ui/controls/look.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr TextId kStartAnOffer{907030};
constexpr TextId kAddSections{907031};
constexpr TextId kChooseOrAddUnit{907035};
constexpr TextId kUnitMenu{12580};
constexpr TextId kNewUnitCommand{12505};
constexpr TextId kDelete{907032};
constexpr TextId kDeleteQuestion{904041};
constexpr TextId kToUpperDeck{907033};
constexpr TextId kToLowerDeck{907034};

constexpr double kHighestDeck = 130;
/// Pixels: the dimensions of a long two-deck unit drawn small are still read.
constexpr double kLeastFigureHeight = 11;
/// Room for the dimension lines that figures of that size push apart: one row above the unit and two below.
constexpr int kFigureRoom = look::kSpacing + 2 * static_cast<int>(kLeastFigureHeight);
/// Pixels: the unit between its figures is still seen, whatever height the header above takes.
constexpr int kLeastHeight = 3 * kFigureRoom + 36;
constexpr int kSelectedAlpha = 45;
constexpr int kHoveredAlpha = 22;

// Positions count from 1, while GetSection and the editor take indexes from 0: position 3 is index
// 2.
int IndexOf(const CBaseSect& section)
{
    return section.GetPosition() - 1;
}

QRect Inset(const QRect& rect, int margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

QColor Tint(int alpha)
{
    QColor colour = look::kAccent;
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

/// The drawing as it fits the widget now.
struct CZELView::Picture {
    // The room for figures is taken off once above the unit and twice below it, as kFigureRoom is
    // meant to be used.
    explicit Picture(const CZELView& view)
        : drawing(view.m_document.Offer(), {.marks = true, .leastFigureHeight = kLeastFigureHeight}),
          toWidget(drawing.FitInto(view.rect().adjusted(look::kSpacing, kFigureRoom, -look::kSpacing, -2 * kFigureRoom),
                                   kHighestDeck))
    {
    }

    // In widget coordinates; empty for a section that the drawing does not hold, so a caller
    // paints nothing visible of it instead of failing.
    QRectF RectOf(const CBaseSect& section) const
    {
        const auto place = std::ranges::find(drawing.Places(), &section, &UnitDrawing::Place::section);
        return place == drawing.Places().end() ? QRectF() : toWidget.mapRect(place->Span());
    }

    /// Whether it draws the offer's sections as the list has them now. A section inserted, moved or gone without a
    /// repaint makes it stale, and its places may point at sections that are no more.
    bool DrawsSectionsOf(const COffer& offer) const
    {
        const std::vector<UnitDrawing::Place>& places = drawing.Places();
        // Equal counts come first, so that the loop asks the offer only for indexes it has. The
        // pointers are compared and not followed, which makes the check possible even when a
        // section is gone.
        if (std::ssize(places) != offer.GetSectionCount())
            return false;
        for (int index = 0; index < std::ssize(places); ++index)
            if (places[index].section != offer.GetSection(index))
                return false;
        return true;
    }

    // Declared before toWidget, whose initialiser calls it; members are built in this order.
    UnitDrawing drawing;
    QTransform toWidget;
};

CZELView::CZELView(CZELDoc& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName("strip");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(kLeastHeight);
    m_document.AddView(*this);
}

CZELView::~CZELView()
{
    m_document.RemoveView(*this);
}

// Emits nothing, so a listener of SectionChosen can call it without starting a loop. The
// subscription goes with the selection: a new one takes the place of the old, and no section means
// none.
void CZELView::Select(CBaseSect* section)
{
    m_selected = section;
    // The state mark beside the section may change, and with it the drawing's bounds.
    m_selectedChanges = section ? section->Selection().Subscribe([this] { Redraw(); }) : nullptr;
    update();
}

QRectF CZELView::SectionRect(const CBaseSect& section) const
{
    return Shown().RectOf(section);
}

// Notices only a changed list of sections. A change inside a section, such as its size or state,
// has to come through Redraw() or a repaint to reach the hit tests.
const CZELView::Picture& CZELView::Shown() const
{
    if (!m_shown || !m_shown->DrawsSectionsOf(m_document.Offer()))
        m_shown = std::make_unique<Picture>(*this);
    return *m_shown;
}

// Drops the picture at once and not at the coming paint, as a hit test may be asked for in
// between.
void CZELView::Redraw()
{
    m_shown.reset();
    update();
}

CBaseSect* CZELView::SectionAt(QPointF point) const
{
    // The sections are not complete while loading, so no point hits one.
    if (m_document.Offer().modes.m_bLoading)
        return nullptr;
    const Picture& picture = Shown();
    // The drawing knows its own coordinates only, so the point is taken back through the transform
    // that painting applies.
    return picture.drawing.SectionAt(picture.toWidget.inverted().map(point));
}

// Recorded afresh from the offer, so the file does not depend on the widget's size. Year field 24,
// number 15 and unit position 2 give "DIS24-15-2.bmp"; an empty string tells that saving failed.
QString CZELView::SaveUnitBitmap() const
{
    COffer& offer = m_document.Offer();
    const QString file = OutputPath(Folder::PrintPictures, Format("DIS%d-%d-%d.bmp", offer.header.ANNO,
                                                                  offer.header.PROGR, offer.unit.POSMACCHINA));
    return CPictureImage::SaveBitmapFile(RecordUnitDrawing(offer).CreateBitmap(), file) ? file : QString();
}

void CZELView::OnSectionRemoving(CBaseSect& section)
{
    if (m_hovered == &section)
        m_hovered = nullptr;
    // The drag ends before the selection goes, because the highlights and the mouse release follow
    // m_selected while m_dragging is set.
    if (m_selected == &section) {
        EndDrag();
        Select(nullptr);
    }
    Redraw();
}

void CZELView::paintEvent(QPaintEvent*)
{
    const COffer& offer = m_document.Offer();
    // A progress bar lets the window repaint while the sections are half built.
    if (offer.modes.m_bLoading || offer.modes.rebuilding)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (offer.GetSectionCount() == 0) {
        // Without sections there is nothing to hit, and the old picture would still point at the
        // former ones.
        m_shown.reset();
        return PaintInvitation(painter);
    }

    // Laid out anew at every paint, so that a repaint shows the unit as it is now, whatever changed in it.
    m_shown = std::make_unique<Picture>(*this);
    const Picture& picture = *m_shown;
    // The transform applies to the unit alone. The highlights come after the restore, since RectOf
    // already gives widget coordinates and their line widths are meant in pixels.
    painter.save();
    painter.setTransform(picture.toWidget, true);
    picture.drawing.DrawUnit(painter);
    painter.restore();
    PaintHighlights(painter, picture);
}

void CZELView::resizeEvent(QResizeEvent* event)
{
    // The transform was fitted to the old size, so hit tests would miss.
    m_shown.reset();
    QWidget::resizeEvent(event);
}

void CZELView::PaintInvitation(QPainter& painter) const
{
    const QRect frame = Inset(rect(), 2 * look::kMargin);
    painter.setPen(QPen(look::kBorder, 1.5, Qt::DashLine));
    painter.drawRoundedRect(frame, look::kSpacing, look::kSpacing);
    painter.setPen(look::kMutedText);
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, Invitation());
}

QString CZELView::Invitation() const
{
    const COffer& offer = m_document.Offer();
    if (offer.unit.IDMacchina > 0)
        return UiText(kAddSections);
    // A unit deleted, or a new one whose size was not chosen, leaves the offer open with its other units.
    if (offer.units.empty())
        return UiText(kStartAnOffer);
    // Menu texts carry a mark for the shortcut letter: "&Unit" is shown here as "Unit".
    const auto command = [](TextId id) { return UiText(id).remove('&'); };
    return Format(UiText(kChooseOrAddUnit), command(kUnitMenu) + " › " + command(kNewUnitCommand));
}

void CZELView::PaintHighlights(QPainter& painter, const Picture& picture) const
{
    if (m_selected) {
        painter.setPen(QPen(look::kAccent, 2, m_dragging ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(Tint(kSelectedAlpha));
        painter.drawRect(picture.RectOf(*m_selected));
    }
    // The selected section gets no second tint, nor a drop line when it is dragged over itself.
    if (!m_hovered || m_hovered == m_selected)
        return;

    const QRectF target = picture.RectOf(*m_hovered);
    painter.fillRect(target, Tint(kHoveredAlpha));
    if (m_dragging) {
        // The section lands beyond the one that it is dropped on.
        const bool rightwards = picture.RectOf(*m_selected).center().x() < target.center().x();
        // Dragged from a centre at 100 onto a section from 300 to 400, it comes from the left of
        // 350, so the line stands at 400; from the other side it would stand at 300.
        const double x = rightwards ? target.right() : target.left();
        painter.setPen(QPen(look::kAccent, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(x, target.top() - look::kRowSpacing, x, target.bottom() + look::kRowSpacing));
    }
}

bool CZELView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    CBaseSect* section = SectionAt(help->pos());
    // An empty text hides a tip still showing from another section.
    QToolTip::showText(help->globalPos(), section ? section->GetSectionName() : QString(), this);
    return true;
}

void CZELView::mousePressEvent(QMouseEvent* event)
{
    EndDrag();
    // Edits that cannot be committed keep the present selection, and the press is dropped.
    if (!CommitPendingEdits())
        return;
    // Sent before m_selected is read below, so that a Select() made in answer counts for this
    // press. Other buttons choose too, which gives the context menu its section; only the left one
    // can start a drag.
    emit SectionChosen(SectionAt(event->position()));
    if (m_selected && event->button() == Qt::LeftButton)
        m_pressedAt = event->position();
}

void CZELView::mouseMoveEvent(QMouseEvent* event)
{
    // Below the system's drag distance the press stays a click. Once passed, the drag lasts until
    // EndDrag, even if the mouse returns to where it started.
    if (m_pressedAt && (event->position() - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    // The exchange stands first in the condition, so m_hovered is kept up to date during a drag as
    // well.
    if (CBaseSect* section = SectionAt(event->position()); std::exchange(m_hovered, section) != section || m_dragging)
        update();
}

void CZELView::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before EndDrag, which clears m_dragging. A release outside the sections gives no
    // target, and nothing moves.
    const CBaseSect* target = m_dragging ? SectionAt(event->position()) : nullptr;
    EndDrag();
    // The target comes first, then the section being moved: dragging the first section onto the
    // fourth calls OnMoveSection(3, 0).
    if (target)
        m_document.Editor().OnMoveSection(IndexOf(*target), IndexOf(*m_selected));
}

// Can be called with no drag under way, as each press and the Escape key do.
void CZELView::EndDrag()
{
    m_pressedAt.reset();
    m_dragging = false;
    unsetCursor();
    update();
}

void CZELView::leaveEvent(QEvent*)
{
    m_hovered = nullptr;
    update();
}

void CZELView::keyPressEvent(QKeyEvent* event)
{
    const COffer& offer = m_document.Offer();
    // An arrow moves the choice by one and stops at the ends: with five sections, Right on index 4
    // stays at 4. With none selected, either arrow takes the first. During a press the arrows are
    // passed on, so the section being dragged does not change.
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (event->key() == Qt::Key_Escape)
        EndDrag();
    else if (step == 0 || m_pressedAt || offer.GetSectionCount() == 0)
        QWidget::keyPressEvent(event);
    else
        emit SectionChosen(
            offer.GetSection(m_selected ? std::clamp(IndexOf(*m_selected) + step, 0, offer.GetSectionCount() - 1) : 0));
}

void CZELView::contextMenuEvent(QContextMenuEvent* event)
{
    // FillContextMenu follows m_selected without a check.
    if (!m_selected)
        return;
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillContextMenu(*menu);
    menu->popup(event->globalPos());
}

void CZELView::FillContextMenu(QMenu& menu)
{
    // The index is looked up when the command runs and not when the menu opens, since the section
    // may have moved or gone by then.
    const auto add = [&](const char* name, const char* icon, TextId text, std::function<void(int index)> edit) {
        QAction* action = menu.addAction(Icon(icon), UiText(text), this, [this, edit] {
            if (m_selected)
                edit(IndexOf(*m_selected));
        });
        action->setObjectName(name);
        return action;
    };
    const COffer& offer = m_document.Offer();
    const bool onTop = m_selected->IsOnTop();
    // The direction is fixed when the menu is filled, so the command does what its caption says.
    // The return section cannot change deck; for the others, going down is always offered, but
    // going up is not in a unit with Verticale set.
    add("changeDeck", onTop ? "down" : "up", onTop ? kToLowerDeck : kToUpperDeck, [this, onTop](int index) {
        m_document.Editor().SetSectionOnTop(index, !onTop);
    })->setEnabled(m_selected != offer.GetReturnSection() && (onTop || !offer.unit.Verticale));
    menu.addSeparator();
    // A section holds what the user chose and calculated in its form: it goes only when they say so.
    add("deleteSection", "delete", kDelete, [this](int index) {
        const QString name = m_document.Offer().GetSection(index)->GetSectionName();
        if (AskBeforeDestroying(Format(UiText(kDeleteQuestion), name)))
            m_document.Editor().DeleteSection(index);
    });
}
