#pragma once

#include <QByteArray>
#include <QString>

/// EBM-Papst's selection library: three operations on 8-bit texts of fields parted by ";", whose numbers the library
/// writes with a decimal comma. A reply may be longer than the buffer that the caller gives.
class EbmPapstLibrary {
public:
    static constexpr int kLongestRequest = 2000;

    virtual ~EbmPapstLibrary() = default;

    /// "flow m³/h;static Pa;tolerance %;density kg/m³;10000;10000". The number of fans found, each six fields of the
    /// reply: its code, its article and four more.
    virtual int Search(const QByteArray& request, QByteArray& reply) = 0;
    /// "code;;;density;;23;static Pa;flow m³/s;;": the fan's working point, 0 on success.
    virtual int Data(const QByteArray& request, QByteArray& reply) = 0;
    /// The fan's code: its supply, motor and type; 0 or more on success.
    virtual int Details(const QByteArray& request, QByteArray& reply) = 0;
};

EbmPapstLibrary& EbmPapst();

/// Puts another library behind EbmPapst(); null brings the built-in one back.
void SetEbmPapstLibrary(EbmPapstLibrary* library);

/// Where the library leaves the picture of the curves of the last fan whose data it gave: "<code>.svg".
QString EbmPapstChartFolder();
