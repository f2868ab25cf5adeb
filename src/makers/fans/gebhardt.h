#pragma once

#include <QByteArray>
#include <QString>

#include <array>

/// The client of Gebhardt's selection service, which runs as a program of its own. Every text is 8-bit.
///
/// A reply holds one fan after another, each ended by ";;"; a fan is fields of a key, a tab and a value, each ended by
/// ";". The fields are read by their place, which depends on the kind of fan.
class GebhardtLibrary {
public:
    /// The texts of a selection, in the order of the service's arguments 3 to 34.
    using Arguments = std::array<QByteArray, 32>;
    /// A reply of this length or shorter holds no fan.
    static constexpr int kNoResult = 500;

    virtual ~GebhardtLibrary() = default;

    /// 1 when the service runs.
    virtual int IsWebserviceRunning() = 0;
    virtual void StartWebservice(const QString& program, const QString& name, int visible) = 0;
    /// 1 asks the next selection for the curves of its fan.
    virtual void SetWebserviceCalculatePolynomials(int calculate) = 0;
    /// The length of the reply; `buffer` of `size` characters is not read.
    virtual int Blackbox(char* buffer, int size, const Arguments& arguments) = 0;
    /// Copies the reply of the last selection, cut to `size` characters with its terminating zero.
    virtual void GetWebserviceLastResult(char* buffer, int size) = 0;
};

GebhardtLibrary& Gebhardt();

/// Puts another library behind Gebhardt(); null brings the built-in one back.
void SetGebhardtLibrary(GebhardtLibrary* library);

/// The service's program: it stands in the maker's folder of the installation.
QString GebhardtServiceProgram();
