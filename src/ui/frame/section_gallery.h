#pragma once

#include "model/offer/document.h"
#include "ui/controls/binder.h"

#include <QDockWidget>

/// The palette: the gallery of the sections that can be added, grouped, above the buttons for the unit's results and
/// for the start dialog. A type is shown when the section factory can make it, and is disabled in a series that
/// excludes it. Its button is named "addSection" and the type's code.
class CSelSectionView : public QWidget, public DocumentView {
    Q_OBJECT

public:
    explicit CSelSectionView(CZELDoc& document, QWidget* parent = nullptr);
    ~CSelSectionView() override;

    void OnUpdate(const HintMessage& message) override;
    void OnUnitChanged() override { CheckSeries(); }

signals:
    void SectionRequested(SectionType type);
    void SummaryRequested();
    void StartRequested();

private:
    QWidget* MakeGallery();
    QWidget* MakeSectionButton(SectionType type, const QString& icon);
    void CheckSeries();
    /// A compact unit is its catalogue model: the user is told so, and nothing is added.
    bool RefusesSection() const;
    void OnAccessori();
    void OnAltriRisultati();

    CZELDoc& m_document;
    Binder m_binder;
    std::optional<int> m_nSerie;
    std::vector<SectionType> m_excluded;
    QString m_resultsPage;
};

/// The side pane that holds the palette.
class CWorkspaceBar1 : public QDockWidget {
public:
    explicit CWorkspaceBar1(CZELDoc& document, QWidget* parent = nullptr);

    CSelSectionView& Palette() const { return *static_cast<CSelSectionView*>(widget()); }
};
