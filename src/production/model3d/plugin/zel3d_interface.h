#pragma once

#include <QString>
#include <QtPlugin>

// The interface of the optional 3-D view plug-in, as its loader uses it. The plug-in is an outside component: only
// the order of its operations, what they are passed and what they answer are fixed here, not what they mean.

/// The view record that some operations read and fill.
struct ZEL3DView {
    qint32 a = 0, b = 0, c = 0;
    bool operator==(const ZEL3DView&) const = default;
};

/// Operations 0 to 28 of the plug-in's object, in this order. Those the loader does not use are there for the order.
class IZEL3D {
public:
    virtual ~IZEL3D() = default;
    virtual qint32 Initialise(quintptr handle) = 0; ///< 0 done
    virtual void Release() = 0;
    virtual void Op2() = 0;
    virtual void Op3() = 0;
    virtual void Op4() = 0;
    virtual void Op5(qint32 value) = 0;
    virtual qint32 Op6(qint32 value, ZEL3DView* view, float scale) = 0;
    virtual void Op7(qint32 value) = 0;
    virtual qint32 Op8(qint32 value) = 0;
    virtual void Op9() = 0;
    virtual qint32 Op10(const QString& a, const QString& b, const QString& c, const QString& d, ZEL3DView* view) = 0;
    virtual qint32 Op11(qint32 value) = 0;
    virtual qint32 Op12() = 0;
    virtual void Op13(qint32 value) = 0;
    virtual qint32 Op14(qint32 value) = 0;
    virtual qint32 Op15() = 0;
    virtual void Op16(qint32 value) = 0;
    virtual void Op17(qint32 value) = 0;
    virtual void Op18(qint32 a, qint32 b, qint32 c) = 0;
    virtual qint32 Op19(qint32 a, qint32 b) = 0;
    virtual void Op20(qint32 a, qint32 b, qint32 c) = 0;
    virtual void Op21(qint32 value) = 0;
    virtual quint8 Op22() = 0;
    virtual void Op23(qint32 value) = 0;
    virtual void Op24(qint32 value) = 0;
    virtual void Op25(qint32 value) = 0;
    virtual void Op26() = 0;
    virtual qint32 Op27(qint32 a, qint32 b) = 0;
    virtual qint32 Op28(const QString& text) = 0;
};

#define IZEL3D_iid "it.zelnor.IZEL3D"
Q_DECLARE_INTERFACE(IZEL3D, IZEL3D_iid)
