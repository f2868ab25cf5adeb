/*
 * Turns a part into lines of a keyword and its values, and back. `SolidPartText` is the one writer
 * and `ParseSolidPart` the one parser; the public functions differ only in where the text comes
 * from or goes to. The parser refuses a keyword it does not know, so one added to the writer must
 * be added there too. Fields at their empty state are mostly left out of the text, since a new
 * `SolidPart` starts with them empty.
 */
#include "formats/solids/solid_part.h"
#include "formats/solids/solid_numbers.h"
#include "formats/solids/working_file.h"

#include <QTextStream>

namespace {

constexpr const char* kHeader = "# zelnor part";

std::optional<SolidCut> ReadCut(const QStringList& words)
{
    // cut round|rect X Y A B [DEPTH] [FACE]
    if (words.size() < 6)
        return std::nullopt;
    SolidCut cut;
    if (words[1] == "round")
        cut.shape = SolidCut::Shape::Round;
    else if (words[1] == "rect")
        cut.shape = SolidCut::Shape::Rectangle;
    else
        return std::nullopt;
    if (!ReadSolidFileNumber(words[2], cut.x) || !ReadSolidFileNumber(words[3], cut.y) ||
        !ReadSolidFileNumber(words[4], cut.a) || !ReadSolidFileNumber(words[5], cut.b))
        return std::nullopt;
    // The words count by position, so a face can be given only after a depth. Without the seventh
    // word the depth stays 0.
    if (words.size() > 6 && !ReadSolidFileNumber(words[6], cut.depth))
        return std::nullopt;
    if (words.size() > 7)
        cut.face = words[7];
    return cut;
}

} // namespace

double SolidPart::Parameter(const QString& name, double fallback) const
{
    // The parser stores names in capitals, so the name asked for is raised to match.
    // `HasParameter` compares its argument as given and needs capitals from the caller.
    const auto found = parameters.find(name.toUpper());
    return found == parameters.end() ? fallback : found->second;
}

QStringList SolidGenerators()
{
    // The diamond is a plate pack standing on an edge, the framed a droplet separator's pack in the place of its
    // frame.
    return {"panel", "door", "profile", "corner", "omega", "box", "cylinder", "sheet", "diamond", "framed"};
}

namespace {

// The part that a file's text holds; `path` names it in the error.
std::optional<SolidPart> ParseSolidPart(QTextStream& in, const QString& path, QString* error)
{
    // Lets a failing path set the message and return in one expression; a null `error` drops the
    // message.
    auto fail = [&](const QString& why) -> std::optional<SolidPart> {
        if (error)
            *error = QString("%1: %2").arg(path, why);
        return std::nullopt;
    };
    SolidPart part;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        // The header line that the writer puts first passes here as a comment, so a file without
        // it reads just as well.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const QString& key = words[0];
        // Unlike `words`, this keeps the spaces inside a value, so a code or a feature name of
        // several words survives.
        const QString rest = line.mid(key.size()).trimmed();
        double value = 0;
        // In the branches below, `&&` stores a value only once its number has been read, and the
        // `, true` after the assignment makes a value of 0 count as understood. A repeated
        // parameter overwrites the earlier one, while `suppress` and `cut` lines add up.
        bool ok = true;
        if (key == "generator")
            part.generator = rest;
        else if (key == "parameter")
            ok = words.size() == 3 && ReadSolidFileNumber(words[2], value) &&
                 (part.parameters[words[1].toUpper()] = value, true);
        else if (key == "envelope")
            part.envelope = rest.split(' ', Qt::SkipEmptyParts);
        else if (key == "suppress")
            part.suppressed << rest;
        else if (key == "cut") {
            const auto cut = ReadCut(words);
            ok = cut.has_value();
            if (ok)
                part.cuts.push_back(*cut);
        } else if (key == "code")
            part.code = rest;
        else if (key == "mass")
            ok = ReadSolidFileNumber(rest, value) && (part.mass = value, true);
        else if (key == "density")
            ok = ReadSolidFileNumber(rest, part.density);
        else if (key == "colour")
            ok = (part.colour = QColor::fromString(rest)).isValid();
        else
            ok = false;
        if (!ok)
            return fail(QString("line %1 is not understood").arg(lineNumber));
    }
    // Also catches a file with no generator line, whose generator is still empty.
    if (!SolidGenerators().contains(part.generator))
        return fail(QString("unknown generator \"%1\"").arg(part.generator));
    return part;
}

} // namespace

QByteArray SolidPartText(const SolidPart& part)
{
    QString text;
    QTextStream out(&text);
    out << kHeader << "\n";
    out << "generator " << part.generator << "\n";
    // The map is sorted by name, so the order in which parameters were set does not show in the
    // text.
    for (const auto& [name, value] : part.parameters)
        out << "parameter " << name << " " << SolidFileNumber(value) << "\n";
    if (!part.envelope.isEmpty())
        out << "envelope " << part.envelope.join(' ') << "\n";
    for (const QString& feature : part.suppressed)
        out << "suppress " << feature << "\n";
    for (const SolidCut& cut : part.cuts) {
        // The depth is written even when it is 0, because `ReadCut` takes the seventh word for the
        // depth and the eighth for the face.
        out << "cut " << (cut.shape == SolidCut::Shape::Round ? "round" : "rect") << " " << SolidFileNumber(cut.x)
            << " " << SolidFileNumber(cut.y) << " " << SolidFileNumber(cut.a) << " " << SolidFileNumber(cut.b) << " "
            << SolidFileNumber(cut.depth);
        if (!cut.face.isEmpty())
            out << " " << cut.face;
        out << "\n";
    }
    if (!part.code.isEmpty())
        out << "code " << part.code << "\n";
    // Without this line the mass reads back as unset, which is different from a mass of 0.
    if (part.mass)
        out << "mass " << SolidFileNumber(*part.mass) << "\n";
    out << "density " << SolidFileNumber(part.density) << "\n";
    // The name has the form "#rrggbb": the default of 200, 200, 200 gives "#c8c8c8". Any
    // transparency is not kept.
    out << "colour " << part.colour.name() << "\n";
    out.flush();
    return text.toUtf8();
}

std::optional<SolidPart> ReadSolidPart(const QString& path, QString* error)
{
    // `error` is filled here when the file cannot be read, and by the parser when its text is
    // malformed.
    std::optional<QByteArray> text = ReadWorkingFile(path, error);
    if (!text)
        return std::nullopt;
    return ReadSolidPartText(std::move(*text), path, error);
}

std::optional<SolidPart> ReadSolidPartText(QByteArray text, const QString& path, QString* error)
{
    QTextStream in(&text, QIODevice::ReadOnly | QIODevice::Text);
    return ParseSolidPart(in, path, error);
}

bool WriteSolidPart(const SolidPart& part, const QString& path)
{
    return ReplaceWorkingFile(path, SolidPartText(part));
}

std::optional<SolidPart> WriteSolidPartAsRead(const SolidPart& part, const QString& path)
{
    QByteArray text = SolidPartText(part);
    if (!ReplaceWorkingFile(path, text))
        return std::nullopt;
    // The parser gets the very bytes that were written. The file is already replaced by now, so a
    // text that does not parse gives nothing but leaves the new file in place.
    QTextStream in(&text, QIODevice::ReadOnly | QIODevice::Text);
    return ParseSolidPart(in, path, nullptr);
}
