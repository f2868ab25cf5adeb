#pragma once

class COffer;
struct infoOmega;

namespace panel {

class PanelModel;

/// Moves a profile of a module wall and the profiles that meet it, in the offer's omega lists; the rows of the
/// model follow. Positions are millimetres in the plane of each wall.
class OmegaMover {
public:
    OmegaMover(COffer& offer, PanelModel& model) : m_offer(offer), m_model(model) {}

    /// Applies an edited row: the new place or length of the profile at `index` of that wall. False when there is
    /// no such profile. Answers through `changed` whether anything moved.
    bool EditProfile(int module, int face, int index, double x, double y, double length, bool divisionOnly,
                     bool* changed = nullptr);

    /// The profiles of the same wall that end at or start beyond `profile` follow a move; with `chain` the profile
    /// at the far end of a length edit takes the move, and it moves itself.
    void MoveOnFace(infoOmega& profile, int module, int face, double dx, double dy, bool chain);

    /// The profiles of the other faces of the module that continue `profile` around the module take its move.
    void MoveOnAdjacentFaces(const infoOmega& profile, int module, int face, double dx, double dy);

    /// A profile across the middle of a developed panel of the wall, along or across it. False when there is no
    /// such panel.
    bool AddThroughPanel(int module, int face, int panel, bool horizontal, bool divisionOnly);
    /// Removes the profile of a row of the model. False when there is no such row.
    bool DeleteRow(int row);
    /// Puts a vertical profile halfway between the panels on either side of it. False when it has not two, or stands
    /// on the side wall that the unit is inspected from.
    bool CentreRow(int row);

    /// A vertical profile that moves by `dx` takes the doors of its panels along: the door before it widens, the one
    /// after it narrows and starts later. Their sections' doors become manual; the model keeps them as they were, for
    /// the standard omegas. True when the section of the panel before the profile changed.
    bool AdjustDoorPanels(const infoOmega& profile, int module, int face, double dx);

    /// After a change of the rows: with automatic recalculation the panels of the module are developed again.
    void SortAndRefresh(int module, int face);

private:
    double OmegaSize(int module) const;
    void MoveBaseFrame(int module, const infoOmega& profile, double dx);
    void Propagate(const infoOmega& profile, int module, int face, double move, bool visited[]);

    COffer& m_offer;
    PanelModel& m_model;
    bool m_baseFrameMoved = false;
};

} // namespace panel
