/*
 * Loads a Qt plug-in, takes its root object as an IZEL3D and passes calls on to it by operation
 * number. Construction only obtains the object; Initialise must then succeed before Ready() hands
 * it out, and the forwards go through that one gate. The view record and the call count live here,
 * not in the plug-in, so the view can be set and read at any time.
 */
#include "production/model3d/plugin/zel3d_plugin.h"

#include "core/messages.h"

#include <QLibrary>

// No failure here throws: each leaves m_object null, which makes Initialise refuse and so keeps
// the forwards shut.
CZEL3DPlugin::CZEL3DPlugin(const QString& fileName) : m_library(fileName)
{
    // Loaded first as a plain library, so that one that loads but offers no plug-in object is told apart from one
    // that is missing or cannot be loaded. The loader has found the file in the library paths, or has no name.
    QLibrary library(m_library.fileName());
    if (m_library.fileName().isEmpty() || !library.load()) {
        ShowError("Impossibile caricare la DLL ZEL3D.dll");
        return;
    }
    // The plug-in's root object stands for its factory.
    QObject* root = m_library.instance();
    library.unload(); // the plug-in loader holds the library from here
    if (!root) {
        ShowError("Impossibile creare l'oggetto ZEL3D: unable to find _CreateZEL3DInstance");
        return;
    }
    // The cast gives null when the root object does not declare the interface, even though the
    // library itself loaded.
    m_object = qobject_cast<IZEL3D*>(root);
    if (!m_object)
        ShowError("Impossibile creare l'oggetto ZEL3D: unable to create interface IZEL3D");
}

CZEL3DPlugin::~CZEL3DPlugin()
{
    // Release comes before the unload because the object's code lies in the library.
    if (m_object)
        m_object->Release();
    m_object = nullptr;
    if (m_library.isLoaded())
        m_library.unload();
}

qint32 CZEL3DPlugin::Initialise(quintptr handle)
{
    // A zero handle returns before any state changes, so an earlier successful initialisation
    // stays in force.
    if (handle == 0 || !m_object)
        return kFailed;
    m_result = m_object->Initialise(handle);
    // Any answer but 0 counts as refusal, positive ones too, and a refused repeat call shuts the
    // forwards again.
    m_initialised = m_result == 0;
    return m_initialised ? 0 : kFailed;
}

void CZEL3DPlugin::Forward2()
{
    if (IZEL3D* object = Ready())
        object->Op2();
}

void CZEL3DPlugin::Forward(int operation, qint32 value)
{
    IZEL3D* object = Ready();
    if (!object)
        return;
    // A number without a case, such as 6, is dropped silently.
    switch (operation) {
    case 5: object->Op5(value); break;
    case 7: object->Op7(value); break;
    case 13: object->Op13(value); break;
    case 16: object->Op16(value); break;
    case 17: object->Op17(value); break;
    case 21: object->Op21(value); break;
    case 23: object->Op23(value); break;
    case 24: object->Op24(value); break;
    case 25: object->Op25(value); break;
    default: break;
    }
}

qint32 CZEL3DPlugin::ForwardValue(int operation, qint32 value)
{
    IZEL3D* object = Ready();
    if (!object)
        return 0;
    switch (operation) {
    case 8: return object->Op8(value);
    case 11: return object->Op11(value);
    case 14: return object->Op14(value);
    default: return 0;
    }
}

qint32 CZEL3DPlugin::Query(int operation)
{
    IZEL3D* object = Ready();
    if (!object)
        return 0;
    // An answer of 0 may therefore also mean an unknown operation or an object that is not ready.
    return operation == 12 ? object->Op12() : operation == 15 ? object->Op15() : 0;
}

quint8 CZEL3DPlugin::Query22()
{
    IZEL3D* object = Ready();
    return object ? object->Op22() : 0;
}

qint32 CZEL3DPlugin::Forward27(qint32 a, qint32 b)
{
    IZEL3D* object = Ready();
    return object ? object->Op27(a, b) : 0;
}

void CZEL3DPlugin::Forward(int operation, qint32 a, qint32 b, qint32 c)
{
    IZEL3D* object = Ready();
    if (object && operation == 18)
        object->Op18(a, b, c);
    else if (object && operation == 20)
        object->Op20(a, b, c);
}

qint32 CZEL3DPlugin::Forward6(qint32 value, float scale)
{
    IZEL3D* object = Ready();
    if (!object)
        return 0;
    // Counted before the call, so whatever Op6 answers; calls made while not ready are not
    // counted.
    ++m_calls;
    return object->Op6(value, &m_view, scale);
}

void CZEL3DPlugin::Forward19(qint32 a, qint32 b)
{
    // The inner call runs first; an answer of 5 reaches Op16 as true.
    if (IZEL3D* object = Ready())
        object->Op16(object->Op19(a, b) != 0);
}

void CZEL3DPlugin::Reset26()
{
    IZEL3D* object = Ready();
    if (!object)
        return;
    // Past the gate, so a reset while not ready keeps the count.
    m_calls = 0;
    object->Op26();
}

qint32 CZEL3DPlugin::Forward10(const QString& a, const QString& b, const QString& c, const QString& d)
{
    IZEL3D* object = Ready();
    return object ? object->Op10(a, b, c, d, &m_view) : 0;
}

qint32 CZEL3DPlugin::Forward28(const QString& text)
{
    IZEL3D* object = Ready();
    return object ? object->Op28(text) : 0;
}

void CZEL3DPlugin::GetView(ZEL3DView* view) const
{
    if (view)
        *view = m_view;
}

void CZEL3DPlugin::SetView(const ZEL3DView* view)
{
    // A null pointer keeps the present record; Op6 and Op10 are given the address of this same
    // record.
    if (view)
        m_view = *view;
}
