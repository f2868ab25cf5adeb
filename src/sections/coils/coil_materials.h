#pragma once

#include <QString>

class CBatteriaSect;
class CLanguage;

/// What a coil is made of, in words. A choice that the maker's list does not have gives an empty text.
namespace coil_text {

/// `Sentence` names the part too ("Copper tubes ..."); `Value` stands beside a caption.
enum class Wording { Sentence, Value };

QString Frame(const CBatteriaSect& coil, const CLanguage& language, Wording wording);
QString Tube(const CBatteriaSect& coil, const CLanguage& language, Wording wording);
QString Fin(const CBatteriaSect& coil, const CLanguage& language, Wording wording);
QString TubeNote(const CBatteriaSect& coil, const CLanguage& language);
/// "P60" and the like.
QString Geometry(int geometry, int maker);
/// A text of the print language with "(V1)" replaced.
QString Filled(int text, const QString& value);
/// The line that describes a coil's droplet separator in the offer.
QString SeparatorLine(const CBatteriaSect& coil);

} // namespace coil_text
