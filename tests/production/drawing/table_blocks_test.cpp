#include "core/database.h"
#include "drawing_fixture.h"
#include "model/casing/sheet_part.h"
#include "model/sections/section_selection.h"
#include "production/drawing/unit_symbols.h"
#include "sections/coils/coil_section.h"
#include "support/outside_dxf_reader.h"

#include <QTemporaryDir>

// The rows of the title block's table: each section's block is named by the unit's table-block parts.

namespace {

using namespace cad;

class TableBlocks : public DrawingTest {
protected:
    /// A table-block part that serves a section type.
    static CQuotaLamiera Part(const QString& type, const QString& description, bool active = true)
    {
        CQuotaLamiera part;
        part.idSezione = part_family::TableBlocks;
        part.testo2 = description;
        part.testi[1] = type;
        part.attivo = active;
        return part;
    }

    /// The texts of the title table's rows in the drawing, as an outside reader finds them.
    QStringList TableTexts(COffer& offer)
    {
        drawing.Redraw(offer);
        QTemporaryDir folder;
        const QString path = folder.filePath("table.dxf");
        EXPECT_TRUE(cad::WriteDxf(*drawing.Current(), path));
        QStringList texts;
        for (const QJsonObject& text : EntitiesOfType(ReadWithOutsideReader(path)["entities"].toArray(), "TEXT"))
            if (text["layer"].toString() == "TABELLA")
                texts << text["text"].toString();
        return texts;
    }
};

TEST_F(TableBlocks, AreNamedByTheFirstActivePartOfTheSectionsType)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::BagFilter, SectionType::Fan, SectionType::Silencer});
    const std::vector<CQuotaLamiera> parts{Part("21", "OLD", false), Part("21 ventilatore", "VENT"),
                                           Part("10", "FILTRI"), Part("11", "FILTRI"), Part("21", "LATER")};
    const struct {
        int section;
        const char* block;
    } cases[] = {{0, "FILTRI_CAR"}, {1, "FILTRI_CAR"}, {2, "VENT_CAR"}, {3, ""}};
    for (const auto& [section, block] : cases) {
        SCOPED_TRACE(section);
        EXPECT_EQ(drawing::GetCarBlockName(unit.At(section), parts), block);
    }
    EXPECT_EQ(drawing::GetCarBlockName(unit.At(2), {}), "");
}

TEST_F(TableBlocks, FollowTheCatalogueIntoTheDrawing)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan, SectionType::Silencer});
    // The sample gives every type its own row.
    QStringList texts = TableTexts(unit.offer);
    EXPECT_EQ(texts.count("Filtro a celle"), 1);
    EXPECT_EQ(texts.count("Ventilatore"), 1);
    EXPECT_EQ(texts.count("Silenziatore"), 1);

    // The fan's part names the filter's block, and the silencer's part holds only for units without panels.
    Edit(CDBMacchine(), "UPDATE LAMIERATI SET DESCRIZIONE = 'SIM10' WHERE IDSEZIONE = 12000 AND TESTO2 = '21'");
    Edit(CDBMacchine(), "UPDATE LAMIERATI SET COND = '@PANN@<0' WHERE IDSEZIONE = 12000 AND TESTO2 = '20'");
    texts = TableTexts(unit.offer);
    EXPECT_EQ(texts.count("Filtro a celle"), 2);
    EXPECT_EQ(texts.count("Ventilatore"), 0);
    EXPECT_EQ(texts.count("Silenziatore"), 0);
}

TEST_F(TableBlocks, ACoolingCoilsDrainTrayHasARowOfItsOwnUnderTheCoils)
{
    TestUnit unit(6, 0, {SectionType::ColdWaterCoil, SectionType::Fan});
    auto& coil = dynamic_cast<CBatteriaSect&>(unit.At(0));
    ASSERT_TRUE(coil.Selection().OnCalcola());
    ASSERT_NE(coil.Separatore, 0) << "the sample's cooling coil has a droplet separator, and so a tray";
    // Three texts a row: the number, the name and the pressure drop, which the tray has not.
    const QStringList texts = TableTexts(unit.offer);
    const qsizetype row = texts.indexOf("Batteria di raffreddamento");
    ASSERT_GE(row, 1) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts.count("Batteria di raffreddamento"), 1);
    EXPECT_EQ(texts.mid(row - 1, 6), QStringList({"1", "Batteria di raffreddamento", texts[row + 1], "1",
                                                  "Bacinella di raccolta condensa", " "}));
    EXPECT_TRUE(texts[row + 1].endsWith(" Pa"));
}

} // namespace
