/*
 * Draws a side-view symbol for each catalogue section whose type has an entry in kSketches, and
 * the open or closed post. MakeSymbols looks up the sketch, settles the length and then draws the
 * layers, the outline, the end profiles, the inner sketch and the feet. The origin is the lower
 * left corner of the outline with y upwards, so the feet have negative y. MakePost doesn't use the
 * table; it shares the template layers, the profile width and the symbol height, so a post stands
 * as high as a symbol.
 */
#include "sample_drawings.h"

#include <numbers>

// A symbol for each section type: the side view of the section as a strip, its frame profiles at both ends and, inside,
// a sketch of what it holds.

namespace {

// Empty and Joint both leave the inside blank, but Joint also makes MakeSymbols drop the end
// profiles and the feet and use the fixed joint length.
enum class Sketch { Empty, Coil, Heater, Damper, Filter, Bags, Fan, Humidifier, Silencer, Cross, Wheel, Joint };

// Pairs a section's type number with its sketch. The lookup takes the first match, so a second
// entry for the same number would have no effect.
struct TypeSketch {
    int type;
    Sketch sketch;
};

// Section types that are parts of others draw no symbol of their own: 27 and 30 (heat-recovery dampers) and 28.
constexpr TypeSketch kSketches[] = {
    {1, Sketch::Coil},        {2, Sketch::Coil},        {3, Sketch::Coil},        {4, Sketch::Coil},
    {5, Sketch::Heater},      {6, Sketch::Damper},      {7, Sketch::Damper},      {8, Sketch::Damper},
    {9, Sketch::Filter},      {10, Sketch::Filter},     {11, Sketch::Bags},       {12, Sketch::Bags},
    {13, Sketch::Filter},     {14, Sketch::Filter},     {15, Sketch::Damper},     {16, Sketch::Empty},
    {17, Sketch::Humidifier}, {18, Sketch::Humidifier}, {19, Sketch::Humidifier}, {20, Sketch::Silencer},
    {21, Sketch::Fan},        {22, Sketch::Cross},      {23, Sketch::Wheel},      {24, Sketch::Empty},
    {25, Sketch::Joint},      {26, Sketch::Empty},      {29, Sketch::Coil},       {31, Sketch::Damper},
    {32, Sketch::Filter},     {33, Sketch::Filter},     {34, Sketch::Coil},       {35, Sketch::Fan},
    {36, Sketch::Fan},        {37, Sketch::Fan},        {38, Sketch::Fan},        {39, Sketch::Heater},
    {40, Sketch::Fan},        {41, Sketch::Heater},     {42, Sketch::Filter},     {43, Sketch::Empty},
};

/// The length of a type whose catalogue length depends on its size.
constexpr double kLengthBySize = 1200;
/// A junction is a joint between two sections, not a section to overlap.
constexpr double kJointLength = 10;

// Draws between left and right, the inner edges of the two end profiles. Some sketches keep fixed
// distances from these edges: the bags and silencer bars start 30 or 40 in from the left and stop
// 40 short of the right, so they need a section clearly longer than that.
void SketchInside(cad::Drawing& d, Sketch sketch, double left, double right)
{
    // Taken as doubles, so that divisions such as (h - 40) / 5 keep their fractions.
    const double h = kSymbolHeight, mid = (left + right) / 2, inner = right - left;
    const auto on = [](cad::Graphic& g, const char* layer = "Struttura") { g.layer = layer; };
    switch (sketch) {
    case Sketch::Empty:
    case Sketch::Joint: break;
    // One continuous zigzag: even strokes run left to right, odd ones back, each starting where
    // the last ended. Stroke 0 ends at (mid + 20, 65), where stroke 1 begins. The strokes have a
    // fixed height and end at 30 + 6 * 35 = 240, while the frame follows h.
    case Sketch::Coil:
        for (int i = 0; i < 6; ++i)
            on(d.AddLine(mid - 20 + (i % 2) * 40, 30 + i * 35, mid + 20 - (i % 2) * 40, 65 + i * 35));
        on(d.AddRectangle(mid - 30, 20, mid + 30, h - 20));
        break;
    case Sketch::Heater:
        on(d.AddRectangle(mid - 30, 20, mid + 30, h - 20));
        for (int i = 1; i < 5; ++i)
            on(d.AddCircle(mid, 20 + i * (h - 40) / 5, 8));
        break;
    case Sketch::Damper:
        for (int i = 0; i < 5; ++i)
            on(d.AddLine(left + 10, h - 25 - i * 12, left + 60, h - 35 - i * 12));
        break;
    // Each of the four chevrons rises two steps, a quarter of h - 40, so they join into one zigzag
    // from 20 to h - 20.
    case Sketch::Filter:
        for (int i = 0; i < 4; ++i) {
            const double y = 20 + i * (h - 40) / 4, step = (h - 40) / 8;
            on(d.AddLine(mid - 15, y, mid + 15, y + step));
            on(d.AddLine(mid + 15, y + step, mid - 15, y + 2 * step));
        }
        break;
    case Sketch::Bags:
        for (int i = 0; i < 5; ++i) {
            const double y = 25 + i * (h - 50) / 5;
            on(d.AddLine(left + 30, y, right - 40, y + 15));
            on(d.AddLine(right - 40, y + 15, left + 30, y + 30));
        }
        break;
    case Sketch::Fan: {
        // The smaller limit wins, so the circle stays within a short section as well as within the
        // height.
        const double radius = std::min(inner / 4, h / 3);
        on(d.AddCircle(mid, h / 2, radius));
        on(d.AddArc(mid, h / 2, radius * 0.6, 0, std::numbers::pi));
        on(d.AddLine(mid + radius, h / 2, mid + radius, h - 20));
        on(d.AddRectangle(mid - radius * 0.8, 20, mid + radius * 0.8, 45));
        break;
    }
    case Sketch::Humidifier:
        on(d.AddLine(mid, 20, mid, h - 20));
        for (int i = 1; i < 6; ++i)
            on(d.AddCircle(mid + 20, 20 + i * (h - 40) / 6, 5));
        break;
    case Sketch::Silencer:
        for (int i = 0; i < 3; ++i) {
            const double y = 30 + i * (h - 60) / 3;
            // A bar is (h - 60) / 6 high, half the spacing of (h - 60) / 3, so gaps and bars are
            // equal.
            on(d.AddRectangle(left + 40, y, right - 40, y + (h - 60) / 6));
        }
        break;
    case Sketch::Cross:
        on(d.AddLine(left + 10, 10, right - 10, h - 10));
        on(d.AddLine(left + 10, h - 10, right - 10, 10));
        break;
    case Sketch::Wheel:
        on(d.AddRectangle(mid - 40, 10, mid + 40, h - 10));
        on(d.AddLine(mid, 10, mid, h - 10));
        break;
    }
}

/// The base frame's feet under the symbol, on the layer that the symbol without its base leaves out.
void AddBaseFeet(cad::Drawing& d, double length)
{
    // The feet reach down to -30, and the line joining them runs at half that height, -15. Below a
    // length of 120 the two feet would overlap.
    constexpr double kFootHeight = 30, kFootWidth = 60;
    d.AddLayer(kBaseFeetLayer, kBaseFeetColour);
    d.AddRectangle(0, -kFootHeight, kFootWidth, 0).layer = kBaseFeetLayer;
    d.AddRectangle(length - kFootWidth, -kFootHeight, length, 0).layer = kBaseFeetLayer;
    d.AddLine(0, -kFootHeight / 2, length, -kFootHeight / 2).layer = kBaseFeetLayer;
}

} // namespace

// Answers the symbols in the order of sizes.sections. A type without a sketch is skipped silently,
// so the result can be shorter than the catalogue.
std::vector<SymbolFile> MakeSymbols(const CatalogueSizes& sizes)
{
    std::vector<SymbolFile> symbols;
    for (const CatalogueSizes::Section& section : sizes.sections) {
        const auto found = std::ranges::find(kSketches, section.type, &TypeSketch::type);
        if (found == std::end(kSketches))
            continue;
        // This reference, and d below, point into the vector and hold only until the next
        // emplace_back.
        SymbolFile& symbol = symbols.emplace_back();
        symbol.type = section.type;
        symbol.name = QString("SIM%1").arg(section.type);
        const bool joint = found->sketch == Sketch::Joint;
        // A joint is 10 long whatever the catalogue says; otherwise a length of 0 or less means
        // that it depends on the size, and 1200 stands in.
        symbol.length = joint ? kJointLength : section.length > 0 ? section.length : kLengthBySize;
        cad::Drawing& d = symbol.drawing;
        AddTemplateLayers(d);
        const double w = symbol.length;
        d.AddRectangle(0, 0, w, kSymbolHeight).layer = "Struttura";
        if (!joint) {
            d.AddRectangle(0, 0, kSymbolProfile, kSymbolHeight).layer = "PROFILI";
            d.AddRectangle(w - kSymbolProfile, 0, w, kSymbolHeight).layer = "PROFILI";
        }
        // A joint may be too short for these bounds, which does no harm because its sketch draws
        // nothing.
        SketchInside(d, found->sketch, kSymbolProfile, w - kSymbolProfile);
        if (!joint)
            AddBaseFeet(d, w);
    }
    return symbols;
}

cad::Drawing MakePost(bool closed)
{
    // As wide as a frame profile: an open one shows the door's swing, a closed one its panel.
    cad::Drawing post;
    AddTemplateLayers(post);
    post.AddRectangle(0, 0, kSymbolProfile, kSymbolHeight).layer = "PROFILI";
    if (closed) {
        post.AddLine(0, 0, kSymbolProfile, kSymbolHeight).layer = "PROFILI";
        post.AddLine(0, kSymbolHeight, kSymbolProfile, 0).layer = "PROFILI";
    } else {
        // A half circle about the middle of the left edge, from -90 to 90 degrees; its radius is
        // the profile's width, so it just touches the right edge.
        post.AddArc(0, kSymbolHeight / 2, kSymbolProfile, -std::numbers::pi / 2, std::numbers::pi / 2).layer =
            "PROFILI";
    }
    return post;
}
