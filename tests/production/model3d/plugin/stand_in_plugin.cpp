// Answers the loader's forwards so that its test can tell what arrived: each answer is made from what it was passed.

#include "production/model3d/plugin/zel3d_interface.h"

#include <QObject>

// Most calls that return nothing store a number in one shared field, which Op12 and Op15 hand
// back, while most calls with a result compute it straight from their arguments. The field keeps
// only the latest store, so it must be read before another storing call. Neither Initialise nor
// Release resets it.
class StandInZEL3D : public QObject, public IZEL3D {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IZEL3D_iid)
    Q_INTERFACES(IZEL3D)

public:
    qint32 Initialise(quintptr handle) override { return handle == kRefusedHandle ? 1 : 0; }
    void Release() override {}
    // With no argument to echo, the call stores its own number.
    void Op2() override { m_last = 2; }
    void Op3() override {}
    void Op4() override {}
    void Op5(qint32 value) override { m_last = value; }
    qint32 Op6(qint32 value, ZEL3DView* view, float scale) override
    {
        *view = {value, static_cast<qint32>(scale * 10), view->c + 1};
        return value;
    }
    void Op7(qint32 value) override { m_last = value; }
    qint32 Op8(qint32 value) override { return 2 * value; }
    void Op9() override {}
    qint32 Op10(const QString& a, const QString& b, const QString& c, const QString& d, ZEL3DView* view) override
    {
        // Only c is written; the view's other fields stay as passed.
        view->c = 99;
        return static_cast<qint32>(a.size() + b.size() + c.size() + d.size());
    }
    qint32 Op11(qint32 value) override { return value + 1; }
    qint32 Op12() override { return m_last; }
    void Op13(qint32 value) override { m_last = value; }
    qint32 Op14(qint32 value) override { return -value; }
    qint32 Op15() override { return m_last; }
    void Op16(qint32 value) override { m_last = value; }
    void Op17(qint32 value) override { m_last = value; }
    void Op18(qint32 a, qint32 b, qint32 c) override { m_last = a + b + c; }
    // Subtraction exposes swapped arguments: 5 and 3 give 2, 3 and 5 give -2.
    qint32 Op19(qint32 a, qint32 b) override { return a - b; }
    void Op20(qint32 a, qint32 b, qint32 c) override { m_last = a * b * c; }
    void Op21(qint32 value) override { m_last = value; }
    quint8 Op22() override { return 7; }
    void Op23(qint32 value) override { m_last = value; }
    void Op24(qint32 value) override { m_last = value; }
    void Op25(qint32 value) override { m_last = value; }
    void Op26() override { m_last = 26; }
    qint32 Op27(qint32 a, qint32 b) override { return a * b; }
    qint32 Op28(const QString& text) override { return static_cast<qint32>(text.size()); }

private:
    // Initialise returns 1 for this handle and 0 for any other, zero included.
    static constexpr quintptr kRefusedHandle = 1;
    qint32 m_last = 0;
};

#include "stand_in_plugin.moc"
