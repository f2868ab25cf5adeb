#pragma once

#include "production/model3d/plugin/zel3d_interface.h"

#include <QPluginLoader>

/// Loads the optional 3-D view plug-in and forwards to its object. Nothing in the program uses it yet: it is there
/// for a 3-D view to come. While the plug-in is missing or not initialised every forward does nothing and answers 0.
class CZEL3DPlugin {
public:
    static constexpr qint32 kFailed = qint32(0x80004005);

    /// Loads the plug-in, by default "ZEL3D" in the library paths; a failure is told to the user once.
    explicit CZEL3DPlugin(const QString& fileName = QStringLiteral("ZEL3D"));
    /// Releases the object and unloads the plug-in.
    ~CZEL3DPlugin();
    CZEL3DPlugin(const CZEL3DPlugin&) = delete;
    CZEL3DPlugin& operator=(const CZEL3DPlugin&) = delete;

    /// 0, or `kFailed` without a handle or an object, or when the object refuses.
    qint32 Initialise(quintptr handle);
    bool IsInitialised() const { return m_initialised; }
    int CallCount() const { return m_calls; }

    void Forward2();
    /// Operations 5, 7, 13, 16, 17, 21, 23, 24 and 25.
    void Forward(int operation, qint32 value);
    /// Operations 8, 11 and 14.
    qint32 ForwardValue(int operation, qint32 value);
    /// Operations 12 and 15.
    qint32 Query(int operation);
    quint8 Query22();
    qint32 Forward27(qint32 a, qint32 b);
    /// Operations 18 and 20.
    void Forward(int operation, qint32 a, qint32 b, qint32 c);
    /// Counts the call, and passes the view record.
    qint32 Forward6(qint32 value, float scale);
    /// Passes to operation 16 whether operation 19 answered other than 0.
    void Forward19(qint32 a, qint32 b);
    /// Clears the call count first.
    void Reset26();
    qint32 Forward10(const QString& a, const QString& b, const QString& c, const QString& d);
    qint32 Forward28(const QString& text);

    void GetView(ZEL3DView* view) const;
    void SetView(const ZEL3DView* view);

private:
    IZEL3D* Ready() const { return m_initialised ? m_object : nullptr; }

    QPluginLoader m_library;
    IZEL3D* m_object = nullptr;
    qint32 m_result = 0;
    ZEL3DView m_view;
    int m_calls = 0;
    bool m_initialised = false;
};
