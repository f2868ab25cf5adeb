#pragma once

#include "core/paths.h"
#include "formats/cad/dxf_file.h"
#include "production/drawing/production_drawing.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

/// A test with its own CAD connection, started on the sample's template.
class DrawingTest : public SampleTest {
protected:
    DrawingTest() { EXPECT_TRUE(drawing.OnStartCadEngine()); }

    /// Writes a drawing into the installation's drawings folder, where it comes before the supplied one.
    static QString WriteLibrary(const cad::Drawing& library, const QString& name)
    {
        const QString path = FolderPath(Folder::Cad) + name;
        CreateFolderIfMissing(QFileInfo(path).path());
        EXPECT_TRUE(cad::WriteDxf(library, path));
        return path;
    }

    /// The graphics of the current drawing of one kind.
    std::vector<cad::Graphic*> OfKind(cad::Kind kind) const
    {
        std::vector<cad::Graphic*> found;
        for (const auto& graphic : drawing.Current()->Graphics())
            if (graphic->kind == kind)
                found.push_back(graphic.get());
        return found;
    }

    ProductionDrawing drawing;
};
