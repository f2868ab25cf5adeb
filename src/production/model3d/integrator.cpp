#include "production/model3d/integrator.h"

#include "formats/solids/working_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// The adapters of the damper to the separator give their builders the module's number, the others its index.

int C3DIntegrator::BuildDamperAt(int module, const C3DComponent& damper, int face, double x, double y)
{
    MyModule& record = modules.at(module);
    return BuildDamper(module + 1, record, record.info, damper, face, x, y);
}

int C3DIntegrator::Adapt(int module, int number, ComponentBuilder builder, const C3DComponent& component)
{
    MyModule& record = modules.at(module);
    return (this->*builder)(number, record, record.info, component);
}

int C3DIntegrator::BuildSilencerAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildSilencer, c);
}

int C3DIntegrator::BuildCoilAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildCoil, c);
}

int C3DIntegrator::BuildElectricHeaterAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildElectricHeater, c);
}

int C3DIntegrator::BuildHumidifierAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildHumidifier, c);
}

int C3DIntegrator::BuildFilterAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildFilter, c);
}

int C3DIntegrator::BuildSeparatorAt(int module, const C3DComponent& c)
{
    return Adapt(module, module + 1, &C3DIntegrator::BuildSeparator, c);
}

int C3DIntegrator::BuildPlateRecuperatorAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildPlateRecuperator, c);
}

int C3DIntegrator::BuildRotaryRecuperatorAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildRotaryRecuperator, c);
}

int C3DIntegrator::BuildFanAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildFan, c);
}

int C3DIntegrator::BuildMotorAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildMotor, c);
}

int C3DIntegrator::BuildFanLengthPartAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildFanLengthPart, c);
}

int C3DIntegrator::BuildSlideAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildSlide, c);
}

int C3DIntegrator::BuildFanOutletAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildFanOutlet, c);
}

int C3DIntegrator::BuildJointAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildJoint, c);
}

int C3DIntegrator::BuildBurnerAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildBurner, c);
}

int C3DIntegrator::BuildFlueAt(int module, const C3DComponent& c)
{
    return Adapt(module, module, &C3DIntegrator::BuildFlue, c);
}

int C3DIntegrator::PrepareSession(bool, bool)
{
    return 0;
}

namespace {

// Without overwrite an existing part is kept and reused. A destination that cannot be written for another reason
// than its absence fails with 18, and so does one whose folder is not there, so that no caller fills in a copy that
// was never made. `Copied` where the file may be made, any old one taken away. A part is asked for once: whether it is
// there, and with overwrite its removal, is one call; its folder is asked for only where the file is not there.
int ClearDestination(const QString& source, const QString& destination, bool overwrite)
{
    if (source.isEmpty() || destination.isEmpty())
        return copy_code::NoName;
    const QByteArray name = QFile::encodeName(destination);
    if (overwrite) {
        if (::unlink(name.constData()) == 0)
            return copy_code::Copied;
    } else {
        struct stat status;
        if (::stat(name.constData(), &status) == 0)
            return S_ISREG(status.st_mode) && ::access(name.constData(), W_OK) == 0 ? copy_code::Existing
                                                                                    : copy_code::Failed;
    }
    if (errno != ENOENT)
        return copy_code::Failed;
    return QFileInfo(destination).dir().exists() ? copy_code::Copied : copy_code::Failed;
}

} // namespace

const std::optional<QByteArray>& C3DIntegrator::LibraryFile(const QString& path)
{
    auto known = m_libraryFiles.find(path);
    if (known == m_libraryFiles.end())
        known = m_libraryFiles.emplace(path, ReadWorkingFile(path, nullptr)).first;
    return known->second;
}

const std::optional<SolidPart>& C3DIntegrator::LibraryPartFile(const QString& path)
{
    auto known = m_libraryParts.find(path);
    if (known == m_libraryParts.end()) {
        const std::optional<QByteArray>& text = LibraryFile(path);
        known = m_libraryParts.emplace(path, text ? ReadSolidPartText(*text, path) : std::nullopt).first;
    }
    return known->second;
}

// A part kept once is kept for the rest of the export: the units' panels and components ask for the same files again
// and again, which nothing but a later overwrite takes away.
int C3DIntegrator::Clear(const QString& source, const QString& destination, bool overwrite)
{
    if (!overwrite && m_kept.contains(destination))
        return copy_code::Existing;
    const int code = ClearDestination(source, destination, overwrite);
    if (code == copy_code::Existing)
        m_kept.insert(destination);
    else
        m_kept.erase(destination);
    return code;
}

int C3DIntegrator::CopyPartFile(const QString& source, const QString& destination, bool overwrite, QByteArray* copied)
{
    if (const int code = Clear(source, destination, overwrite); code != copy_code::Copied)
        return code;
    const std::optional<QByteArray>& text = LibraryFile(source);
    if (!text || !ReplaceWorkingFile(destination, *text))
        return copy_code::Failed;
    if (copied)
        *copied = *text;
    return copy_code::Copied;
}

// Each part of the library is filled in with its sizes before its file is written: read from the library, it is
// written once, where a copy was written, read back and written again.
C3DIntegrator::LibraryPart C3DIntegrator::ReadLibraryPart(const QString& source, const QString& destination,
                                                          bool overwrite)
{
    if (const int code = Clear(source, destination, overwrite); code != copy_code::Copied)
        return {code, std::nullopt};
    if (!LibraryFile(source))
        return {copy_code::Failed, std::nullopt};
    return {copy_code::Copied, LibraryPartFile(source)};
}
