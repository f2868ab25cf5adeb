#pragma once

#include "model/sections/damper.h"

class CBaseSect;
struct infoPannelliSezione;

// The omega profiles that frame a sized and placed opening, and divide the rest of its wall. `section` is the one whose
// casing is cut and `holder` the one that keeps the damper; the holder's record notes whether the opening was `split`.

/// On any `wall::Index`. `offset` is the opening's distance from the section's start, or on an end wall its height.
void DividiPannelliSerranda(CBaseSect& section, infoPannelliSezione& module, infoSerranda damper, int wall,
                            CBaseSect& holder, double offset, int extraHeight = 0);

/// In the roof of a stretch of casing. `simple` lays only the profile at the far edge of the opening.
void DividiPannelliSerrandaSuperiore(CBaseSect& section, infoPannelliSezione& module, CBaseSect& owner,
                                     infoSerranda damper, int offset, CBaseSect& holder, bool simple);

/// On the inspection side, over its whole height.
void DividiPannelliSerrandaFianco(CBaseSect& section, infoPannelliSezione& module, CBaseSect& holder,
                                  infoSerranda damper, int offset);

/// In one half, `side` 1 or 3, of an end wall that two air lines share. That half begins `level` above the floor.
void DividiPannelliSerrandaLaterale(CBaseSect& section, infoPannelliSezione& module, int side, infoSerranda damper,
                                    int level, CBaseSect& holder);
