/*
 * Turns the coil makers' numeric error codes into the text shown to the user. The built-in maker's
 * codes are looked up in two tables, by the whole code for condensers and by the kind of failure
 * for evaporators, with a general text for codes not listed. For HIDRIA and TPS the number of the
 * text is computed from the code instead, so their texts have to keep consecutive numbers. Nothing
 * is kept between calls.
 */
#include "sections/coils/refrigerant_errors.h"

#include "core/texts.h"

#include <span>

namespace {

constexpr TextId kNoCoil{47410};
constexpr TextId kVelocityOutOfRange{47440};
constexpr TextId kNoMessage{};

struct Error {
    int code;
    TextId text;
};

constexpr Error kCondenserErrors[] = {{-99, TextId{1140000}}, {5, TextId{47420}},      {101, TextId{47400}},
                                      {200, kNoMessage},      {11400, TextId{155360}}, {19000, TextId{47570}}};
// By the thousands of the code.
constexpr Error kEvaporatorErrors[] = {{2, TextId{47430}},  {3, kVelocityOutOfRange}, {4, TextId{47450}},
                                       {5, TextId{47420}},  {6, TextId{47460}},       {8, kNoMessage},
                                       {15, TextId{47590}}, {19, TextId{47580}}};

// A listed code without a message gives an empty string, an unlisted one the general text: for a
// condenser, 200 is silent but 201 is not.
QString MessageOf(std::span<const Error> errors, int code)
{
    for (const Error& error : errors)
        if (error.code == code)
            return error.text == kNoMessage ? QString() : UiText(error.text);
    return UiText(kNoCoil);
}

} // namespace

QString DbmCondenserError(int code)
{
    // These codes carry their text's number: 10100 gives text 1010000. Code 11400 lies outside the
    // range and is found in the table.
    const bool hasOwnText = code >= 10100 && code <= 11300;
    return hasOwnText ? UiText(TextId{code * 100}) : MessageOf(kCondenserErrors, code);
}

QString DbmEvaporatorError(int code)
{
    if (code == 0)
        return {};
    // The division drops the remainder, so 4200 is kind 4; 150 would become 0 and is therefore
    // mapped by hand.
    return EvaporatorErrorOfKind(code == 150 ? 15 : code / 1000);
}

QString EvaporatorErrorOfKind(int kind)
{
    constexpr int kFluidVelocity = 7;
    if (kind == kFluidVelocity)
        return UiText(kVelocityOutOfRange) + ". \n MIN=0.2 m/s MAX=3.0 m/s";
    return MessageOf(kEvaporatorErrors, kind);
}

QString HidriaErrorText(int code)
{
    constexpr int kFirstText = 1140593;
    constexpr int kLibraryRefuses = 20;
    // Codes 2 to 13 take texts 1140593 to 1140604, and 20 takes the one after them.
    if (code >= 2 && code <= 13)
        return UiText(TextId{kFirstText + code - 2});
    return UiText(TextId{code == kLibraryRefuses ? kFirstText + 12 : 1044000});
}

QString KflErrorText()
{
    return UiText(TextId{1140753});
}

QString TpsErrorText(int code)
{
    // The texts follow one another in the order of these runs of codes; the next is for any other code.
    constexpr std::pair<int, int> kRuns[] = {{1, 1},       {4, 39},      {100, 103},   {1050, 1057}, {1060, 1062},
                                             {1064, 1067}, {1080, 1080}, {2001, 2018}, {2020, 2023}, {2025, 2030},
                                             {2035, 2036}, {2040, 2042}, {2049, 2049}, {2117, 2119}, {2123, 2123},
                                             {2125, 2128}, {9000, 9015}};
    // Moves past the texts of each run that does not match. Code 5 skips the single text of the
    // first run, reaching 1140639, and is second in its own run: 1140640.
    int text = 1140638;
    for (const auto& [first, last] : kRuns) {
        if (code >= first && code <= last)
            return UiText(TextId{text + code - first});
        text += last - first + 1;
    }
    return UiText(TextId{text});
}
