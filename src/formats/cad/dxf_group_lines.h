#pragma once

#include <QStringView>

#include <string>
#include <string_view>

class DL_WriterA;

// The groups of a DXF file as its lines: each a code, then its value, on lines of their own.
namespace cad::dxf {

/// Appends the text in the drawing's code page, Windows' Western one: what it shares with Latin-1 goes as such, and
/// anything else beyond ASCII as \U+XXXX, as DXF 2000 reads it.
void AppendCodePage(std::string& out, QStringView text);
std::string CodePage(QStringView text);

/// Groups composed in memory and handed to dxflib in one piece, as the same lines that its calls write one by one:
/// each of those passes through its stream, and a real also flushes the file, where an entity's extended data holds
/// dozens of groups and a drawing thousands of reals.
class GroupLines {
public:
    void Text(int code, std::string_view value);
    /// In the drawing's code page, after `prefix` (a tag of ours).
    void Text(int code, QStringView value, std::string_view prefix = {});
    void Integer(int code, int value);
    /// As dxflib writes a real in a DXF 2000 file: 16 decimals, less the zeros after the first decimal.
    void Real(int code, double value);
    bool Empty() const { return m_firstCode < 0; }
    /// Writes the groups, and starts again empty.
    void WriteTo(DL_WriterA& out);

private:
    void Code(int code);

    int m_firstCode = -1;
    /// The first group's value and every group after it. dxflib writes a group's code and value, each ended by a line
    /// end: the first group's value carries the rest, less its last line end.
    std::string m_lines;
};

} // namespace cad::dxf
