#pragma once

#include "model/casing/omega.h"
#include "model/casing/panel_grid.h"

#include <gtest/gtest.h>

inline double AreaOf(const QRectF& rect)
{
    return rect.width() * rect.height();
}

/// The pieces and the 50 mm profiles fill the wall without gap or overlap.
inline void ExpectExactCover(QSizeF size, const std::vector<infoOmega>& profiles, std::vector<QRectF> pieces)
{
    for (const infoOmega& profile : profiles)
        if (!profile.soloDivisione)
            pieces.push_back(casing::FootprintOf(profile, 50));
    double area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        area += AreaOf(pieces[i]);
        EXPECT_TRUE(QRectF({}, size).adjusted(0, 0, 1e-6, 1e-6).contains(pieces[i])) << "at x " << pieces[i].x();
        for (size_t j = 0; j < i; ++j)
            EXPECT_LT(AreaOf(pieces[i] & pieces[j]), 1e-3) << "at x " << pieces[i].x() << ", y " << pieces[i].y();
    }
    EXPECT_NEAR(area, size.width() * size.height(), 1e-3);
}
