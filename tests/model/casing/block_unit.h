#pragma once

#include "model/casing/casing_state.h"
#include "model/sections/section_layout.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <functional>
#include <ostream>

/// A calculated section of any type that has the length and builds the walls that the test gives it.
class Block : public CBaseSect {
public:
    static constexpr double kWeight = 100;

    Block(COffer& offer, SectionType type, int length)
        : CBaseSect(offer, type), weight(type == SectionType::Junction ? 0 : kWeight)
    {
        m_length = length;
        m_initialised = true;
    }

    int GetLength() override { return m_length; }
    int GetHeight() override { return height > 0 ? height : int(Offer().GetAltEsterna(GetPosition())); }
    double GetWeight() override { return weight; }
    double GetSplitLengthFirst() override { return firstPart; }
    Monoblocco GetMonoblocco() override { return parts > 1 ? Monoblocco::Split : Monoblocco::OneBlock; }
    ModuleJoin GetModuleJoin(SectionEnd) override { return ModuleJoin::None; }
    double GetPosXBac() override { return 0; }

    void BuildWalls(infoPannelliSezione& module) override
    {
        module.inUso = module.tipoModulo < parts;
        if (module.tipoModulo == 0)
            Layout().start = module.lunghezza;
        if (module.inUso && build)
            build(module);
    }
    void SetDoorPanels(infoPannelliSezione&) override { doorSides.push_back(Offer().unit.latoispezione); }

    double weight;
    int height = 0;
    int parts = 1;
    double firstPart = 0;
    std::function<void(infoPannelliSezione&)> build;
    std::vector<int> doorSides; ///< the inspection side at each request to mark the doors
};

/// What most tests ask of a module.
struct Shape {
    double start = 0;
    double length = 0;
    bool upper = false;
    std::vector<int> positions;

    bool operator==(const Shape&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shape& shape)
    {
        return out << shape.length << " mm from " << shape.start << (shape.upper ? " above " : " below ")
                   << testing::PrintToString(shape.positions);
    }
};

/// A unit of `Block`s in a casing with 50 mm profiles, so that a module is 100 mm longer than its sections.
class BlockUnitTest : public SampleTest {
protected:
    static constexpr bool kAbove = true;
    static constexpr bool kBelow = false;

    BlockUnitTest()
    {
        offer.build.maxModuleLength = 4000;
        offer.build.ALTMONOBLOCCO = offer.build.ALTMONOBLOCCO3SERRANDE = 5000;
        offer.build.TIPODIVISIONE3SERR = 0;
        SetConfigValue("TIPO3SERRORIZ", 0);
        SetConfigValue("TIPODIVISONEREC", 0);
    }

    Block& Add(SectionType type, int length, bool onTop = kBelow)
    {
        auto block = std::make_unique<Block>(offer, type, length);
        Block& added = *block;
        added.SetOnTop(onTop);
        offer.InsertSection(std::move(block));
        offer.UpdateGiunzioniIspezioni();
        return added;
    }
    Block& AddPlain(int length, bool onTop = kBelow) { return Add(SectionType::Silencer, length, onTop); }
    Block& AddJunction(bool onTop = kBelow) { return Add(SectionType::Junction, 100, onTop); }

    void Clear()
    {
        while (offer.GetSectionCount() > 0)
            offer.RemoveSectionAt(0);
    }

    std::vector<Shape> Shapes() const
    {
        std::vector<Shape> shapes;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
            Shape& shape = shapes.emplace_back(Shape{module.posX, module.lunghezza, module.superiore});
            for (const CBaseSect* section : module.sezioni)
                shape.positions.push_back(section->GetPosition());
            std::ranges::sort(shape.positions);
        }
        return shapes;
    }

    std::vector<Shape> Split()
    {
        offer.CalcolaLunghezzaMacchina();
        offer.CalcolaAltezzaMacchina();
        EXPECT_TRUE(offer.CalcolaProfili());
        return Shapes();
    }

    infoPannelliSezione& Module(int index) { return offer.Casing().m_moduli.at(index); }

    TestUnit unit;
    COffer& offer = unit.offer;
};
