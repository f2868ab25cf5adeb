#pragma once

#include "model/offer/unit_state.h"

#include <QRectF>
#include <QStringList>

class QPainter;

/// The psychrometric chart of a unit's air treatment: dry-bulb temperature across and humidity ratio upwards, with
/// the unit's air states joined in red for winter and in blue for summer. It keeps what it shows, so it can be drawn
/// after the unit has changed.
class CGXMollierControl {
public:
    /// The legend takes the print language as it is now.
    explicit CGXMollierControl(std::vector<infoPuntoAria> states);

    void Draw(QPainter& painter, const QRectF& cell) const;

    /// The pairs of states that a process line joins, as indexes. The return air "R" is no step of the process: it
    /// is joined to each mixed state "M" of its season.
    std::vector<std::pair<size_t, size_t>> ProcessLines() const;

private:
    std::vector<infoPuntoAria> m_States;
    QStringList m_legend;
};
