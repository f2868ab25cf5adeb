#pragma once

#include <QWidget>

class Binder;
class COffer;
class DesignConditions;

/// The wizard's second page: the air and the water that the unit is designed for, in summer and in winter.
class CSelAHUDlgPageTrat : public QWidget {
public:
    CSelAHUDlgPageTrat(Binder& binder, const DesignConditions& conditions, COffer& offer);
};
