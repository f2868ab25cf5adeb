#pragma once

class COffer;
struct ProposedSize;

/// One direction of the casing's cross-section, in mm.
struct CasingSpan {
    int external = 0;
    int passage = 0;    ///< what the air passes through
    int margin = 0;     ///< the difference of the two
    int returnSide = 0; ///< external size of the return part
    int forCoils = 0;   ///< external size of the catalogue's casing, which corrections leave alone
};

/// The cross-section that the wizard shows, and the rules that keep it consistent when one figure has been edited.
/// With the unit's dimensions fixed, the casing stays and the air passage or the margin gives way; otherwise the
/// casing follows.
class CasingDimensions {
public:
    explicit CasingDimensions(COffer& offer);

    CasingSpan base;
    CasingSpan height;

    /// The return air has a row of its own, whose height may differ.
    bool HasReturnRow() const;
    void TakeSize(const ProposedSize& size, bool lyingOnItsSide);

    void OnPassageBase();
    void OnPassageHeight();
    void OnExternalBase();
    void OnExternalHeight();
    void OnMarginBase();
    void OnMarginHeight();
    /// `direction` is +1 or -1. The height moves in whole coil steps from that of the chosen size, if there is one.
    void StepBase(int direction);
    void StepHeight(int direction, const ProposedSize* size);

private:
    void FollowPassage(CasingSpan& span) const;
    void FollowMargin(CasingSpan& span) const;
    void FollowExternal(CasingSpan& span, int overallMargin) const;

    COffer& m_offer;
};
