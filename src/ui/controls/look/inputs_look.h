#pragma once

class QColor;
class QWidget;

/// Gives a line edit or a combo box a background of its own, in every state.
void SetFieldBackground(QWidget& field, const QColor& colour);
