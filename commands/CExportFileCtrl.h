#pragma once

#include "CHttpClient2.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <memory>

class QTimer;

// Sends several GETs (commands) to every device; each reply is handed out to be saved, and each
// device is settled once, with the result of whichever of its commands finished last.
class CExportFileCtrl : public QObject
{
    Q_OBJECT
public:
    explicit CExportFileCtrl(QObject* parent = nullptr);
    ~CExportFileCtrl() override;

    std::shared_ptr<CHttpClient2> Client() const { return m_client; }
    // The time-out of a run (Start) or of one device (StartWindow).
    void SetTimeout(int ms) { m_timeoutMs = ms; }

    // Keeps at most inFlight devices busy and starts the next as soon as one is settled; each
    // device has the time-out to itself, so a silent one holds one place and nothing else.
    void StartWindow(const QVariantList& devices, const QVariantList& commands, int inFlight);

public slots:
    virtual void Start(const QVariantList& devices, const QVariantList& commands);
    virtual void Abort();

signals:
    void saveFile(const QVariant& row, CHttpClient2::ENetworkError result,
                  const QVariant& response);
    void changeStatus(const QVariant& row, CHttpClient2::ENetworkError result,
                      const QVariant& response);
    void finished();

protected slots:
    void cameraReplied(const QVariant& row, CHttpClient2::ENetworkError result,
                       const QVariant& response);

private:
    // The key of a device's row handle ({"export_key": ..., ...}).
    static QString ExportKey(const QVariant& row);
    void Count(const QVariantList& devices, int perDevice);
    void StartWaiting();
    void StopWindow();

    std::shared_ptr<CHttpClient2> m_client;
    int m_finishedDevices = 0;
    int m_timeoutMs = 30000;
    QVariantList m_devices;
    QHash<QString, int> m_outstanding;
    // The window: devices not yet started (those sharing a key go together), the commands, and
    // the time-out of each key in flight.
    QList<QPair<QString, QVariantList>> m_waiting;
    QVariantList m_commands;
    int m_inFlight = 0;
    QHash<QString, QTimer*> m_deadlines;
};
