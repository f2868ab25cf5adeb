#include "sections/coils/coil_materials.h"

#include "core/format.h"
#include "core/texts.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/tps_coil.h"

namespace coil_text {

namespace {

using namespace coil_maker;
using coil_geometry::P3012;
using Texts = std::vector<int>;

constexpr TextId kFins{106040};
constexpr int kSeparatorLine = 102400;

/// 0 outside the list.
int At(const Texts& texts, int index)
{
    return index >= 0 && index < std::ssize(texts) ? texts[index] : 0;
}

QString Text(const CLanguage& language, int number)
{
    return number > 0 ? language.GetText(TextId{number}) : QString();
}

/// The place of the tube in the general list of the wider geometries, from 0; -1 when the geometry lacks it.
int WideTubeIndex(const CBatteriaSect& coil)
{
    if (coil.TipoBatt == coil_geometry::P30 && coil.TipoTubo > 3)
        return -1;
    // Evaporators are not made in steel, so their list lacks that entry.
    return coil.IsEvaporator() && coil.TipoTubo >= 4 ? coil.TipoTubo : coil.TipoTubo - 1;
}

int GeneralTube(const CBatteriaSect& coil, Wording wording)
{
    if (wording == Wording::Value) {
        return coil.TipoBatt == P3012
                   ? At({167840, 167850, 167860, 167545, 167555, 167561}, coil.TipoTubo - 1)
                   : At({167780, 167790, 167800, 167810, 167820, 167830, 167495, 167505, 167515}, WideTubeIndex(coil));
    }
    if (!IsOneOf(coil.TipoBatt, P3012, 3))
        return At({167480, 167490, 167500, 167510, 167520, 167530, 167495, 167505, 167515}, WideTubeIndex(coil));
    if (coil.COSTRUTTORE == RoenEst && coil.TipoTubo <= 3)
        return At({47664, 47660, 47663}, coil.TipoTubo - 1);
    return At({167540, 167550, 167560, 167545, 167555, 167561}, coil.TipoTubo - 1);
}

Texts MakerTubes(int maker, bool narrow)
{
    switch (maker) {
    case Hidria: return narrow ? Texts{48120, 48121, 48122} : Texts{48140, 48141, 48142, 48143};
    case Tps: return narrow ? Texts{48318, 48319, 48320} : Texts{48316, 48317};
    case Faco: return narrow ? Texts{48450, 48460} : Texts{48470, 48480, 48490, 48500, 48510, 48520, 48525};
    default: return {};
    }
}

/// In the order of the maker's fin list for the geometry.
Texts Fins(int maker, int geometry)
{
    const bool narrow = geometry == P3012;
    Texts general{47170, 47180, 47190, 47200, 167360, 167370, 167380, 167390};
    switch (maker) {
    case Dbm:
        if (geometry != coil_geometry::P40)
            std::erase(general, 167370);
        return general;
    case ThreeS: return {narrow ? 47172 : 47170, 47190, 47200, 47180};
    case RoenEst: return {47174, 47173, 47176, 47200, 167360, 167370, 167380, 167390};
    case Hidria: return {narrow ? 48160 : 48190, 48170, 48180, 48200, 48210};
    case Tps: return {48321, 48322, 48340, 48339, 48323};
    case Faco:
        return narrow ? Texts{48530, 48540, 48550, 48560, 48580, 48610, 48620, 48630, 48640}
                      : Texts{48540, 48550, 48560, 48570, 48580, 48590, 48600, 48610, 48620, 48630, 48640};
    case Kfl: {
        Texts fins;
        for (int text = 48880; text <= 49080; text += 10)
            fins.push_back(text);
        return fins;
    }
    case HcCoils: return {48400, 48410, 48445, 105420};
    default: return general;
    }
}

int TpsFrame(int frame)
{
    constexpr std::pair<int, int> lastOfMaterial[] = {{3, 48313}, {8, 48314}, {12, 48315}, {16, 48336}, {20, 48337}};
    for (const auto& [last, text] : lastOfMaterial)
        if (frame <= last)
            return text;
    return 48338;
}

} // namespace

QString Frame(const CBatteriaSect& coil, const CLanguage& language, Wording wording)
{
    const Texts materials = coil.COSTRUTTORE == Hidria  ? Texts{48111, 48114, 48113, 48112}
                            : wording == Wording::Value ? Texts{167870, 167890, 167900, 167880}
                                                        : Texts{167440, 167460, 167470, 167450};
    int text = materials[IsOneOf(coil.TELAIO, 0, 1, 2) ? coil.TELAIO : 3];
    QString thickness = Format("%.1f", coil.frameThickness);
    // TPS and FACO word their frames as their quotes do, for the customer: in the print language wherever shown.
    const CLanguage* wordedIn = &language;
    if (coil.COSTRUTTORE == Tps) {
        text = TpsFrame(coil.TELAIO);
        wordedIn = &PrintLanguage();
        thickness = Format("%.2f", coil.frameThickness);
    } else if (coil.COSTRUTTORE == Faco) {
        if (const int own = At({48680, 48690, 48700, 48710, 48720}, coil.TELAIO)) {
            text = own;
            wordedIn = &PrintLanguage();
        }
        thickness = coil.frameThickness > 0 ? Format("%.2f mm", coil.frameThickness) : QString();
    }
    return Text(*wordedIn, text).replace("(V1)", thickness);
}

QString Tube(const CBatteriaSect& coil, const CLanguage& language, Wording wording)
{
    // For refrigerants and steam TPS leaves the thinner tubes out of its list.
    const bool shortList = coil.COSTRUTTORE == Tps && (coil.IsEvaporator() || coil.Is(SectionType::CondenserCoil));
    const int place = shortList ? TpsConstruction(coil.TipoBatt).tubes.IndexOf(coil.SELTUBO) : coil.TipoTubo - 1;
    const int own = At(MakerTubes(coil.COSTRUTTORE, coil.TipoBatt == P3012), place);
    return Text(language, own != 0 ? own : GeneralTube(coil, wording));
}

QString Fin(const CBatteriaSect& coil, const CLanguage& language, Wording wording)
{
    // FACO's fins too, as its frames.
    const CLanguage& wordedIn = coil.COSTRUTTORE == Faco ? PrintLanguage() : language;
    const QString fin = Text(wordedIn, At(Fins(coil.COSTRUTTORE, coil.TipoBatt), coil.TipoAletta));
    return wording == Wording::Value ? fin : language.GetText(kFins) + ' ' + fin;
}

QString TubeNote(const CBatteriaSect& coil, const CLanguage& language)
{
    const int steel = coil.TipoBatt == P3012 ? 0 : At({0, 0, 0, 167920, 167930, 167940}, WideTubeIndex(coil));
    return Text(language, steel != 0 ? steel : 167910);
}

QString Geometry(int geometry, int maker)
{
    if (maker == Tps)
        return geometry == coil_geometry::P60 ? "6030V" : "3329S";
    switch (geometry) {
    case coil_geometry::P60: return "P60";
    case P3012: return maker == RoenEst ? "P22" : "P3012";
    case 3: return maker == RoenEst ? "P3012" : "";
    case coil_geometry::P30: return "P30";
    case coil_geometry::P40: return "P40";
    default: return {};
    }
}

QString Filled(int text, const QString& value)
{
    return PrintText(TextId{text}).replace("(V1)", value);
}

QString SeparatorLine(const CBatteriaSect& coil)
{
    const int material = At({0, 98180, 98150, 0, 98170, 98160, 98155}, coil.Separatore);
    return Filled(kSeparatorLine, Text(PrintLanguage(), material));
}

} // namespace coil_text
