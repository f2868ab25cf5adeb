// A plug-in whose object offers another interface than the 3-D view's.

#include <QObject>
#include <QtPlugin>

class OtherInterfacePlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zelnor.NotTheView")
};

#include "other_interface_plugin.moc"
