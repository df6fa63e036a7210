// Runs one Qt Quick Test file (given with -input) against the program's compiled-in QML, with the
// QML types the program registers.
#include "CCorvaneTableStatus.h"
#include "CDeviceSearcherCtrl.h"

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        CCorvaneTableStatus::registerQmlTypes();
        CDeviceSearcherCtrl::registerQmlTypes();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ardmere_qml, Setup)
#include "qmltestrunner.moc"
