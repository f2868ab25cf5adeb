#pragma once

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

/// For as long as it lives, takes the files and folders that the program asks the desktop to open.
class OpenedFiles : public QObject {
    Q_OBJECT

public:
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void Open(const QUrl& url) { paths << url.toLocalFile(); }

    QStringList paths;
};
