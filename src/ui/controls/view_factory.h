#pragma once

class CBaseSect;
class CBaseView;
class CTabFormView;
class QWidget;

/// The view that the frame shows for a section of the unit; the parent owns it. Null for the types that exist only as
/// parts of other sections.
CTabFormView* CreateSectionView(CBaseSect& section, QWidget* parent);

/// The single form of a section, for a tab of its own view or of a multi-section's.
CBaseView* CreateSectionForm(CBaseSect& section);
