#pragma once

/// A margin of the printed offer, in points: its name in the profile's section "Options", and its default.
struct PageMargin {
    static constexpr int kWidest = 150;

    const char* name;
    int standard;
};

inline constexpr PageMargin kTopMargin{"TopMargin", 20};
inline constexpr PageMargin kBottomMargin{"BottomMargin", 40};
inline constexpr PageMargin kLeftMargin{"LeftMargin", 20};
inline constexpr PageMargin kRightMargin{"RightMargin", 0};
