#pragma once

#include "CHttpClient2.h"
#include "CSetDevicesCtrl.h"
#include "NetworkErrorCodes.h"

#include <functional>

class CExportFileCtrl;
class CRequestContext;
class CGetParamCtrl;
class CSetParamCtrl;
class CUploadFileCtrl;

// Runs every device operation of the application page on the selected module rows and writes
// each device's outcome under the page's current action key.
class CZAPKDevicesCtrl : public CSetDevicesCtrl
{
    Q_OBJECT
public:
    static const QString kTrendMicro;

    explicit CZAPKDevicesCtrl(QObject* parent = nullptr);
    ~CZAPKDevicesCtrl() override;

    void SetKey(const QString& key) { m_key = key; }
    QString Key() const { return m_key; }
    void SetExportBaseFolder(const QString& folder) { m_exportBase = folder; }
    QString ExportBaseFolder() const { return m_exportBase; }
    QString ExportRunFolder() const { return m_exportRun; }

    bool TurnOnOff(bool on);
    bool Remove();
    void GetSignature(bool forced, bool selectedOnly);
    bool SetAutoUpdate(bool isAuto);
    bool UploadTrendMicroConfig(const QString& filePath);
    bool UploadStereoConfig(const QString& filePath, const QString& module);
    bool ExportTrendMicroLog();
    bool ExportStereo(const QString& module, int zapkIndex, const QString& ip);
    void Abort();

    // The path a module's configuration upload goes to; empty for a module without one.
    static QString ConfigUploadPath(const QString& module);
    // Dotted versions compared number by number, missing numbers counting as 0.
    static int CompareVersions(const QString& a, const QString& b);
    // The result mapping shared by every operation of the page.
    static const NetworkErrorCodes kResultCodes;

signals:
    void verified(bool allOn);
    void removeInBtn(int num);
    void exportResult(const QString& result);
    void trendMicroExportPathSet(const QString& path);
    void stereoExportPathSet(const QString& path);

protected slots:
    void handleGetTrendMicroSignatureResult(const QVariant& row, CHttpClient2::ENetworkError result,
                                            const QVariant& response);
    void handleGetTrendMicroSignatureFinished();
    void handleGetZapkModuleStatusResult(const QVariant& row, CHttpClient2::ENetworkError result,
                                         const QVariant& response);
    void handleGetZapkModuleStatusFinished();
    void saveFileHandler(const QVariant& row, CHttpClient2::ENetworkError result,
                         const QVariant& response);
    void exportFileResultHandler(const QVariant& row, CHttpClient2::ENetworkError result,
                                 const QVariant& response);
    void exportFileFinishedHandler();

private:
    // The operations on the selected rows, each sent by a runner of its own.
    enum EOperation
    {
        kOnOff,
        kRemove,
        kAutoUpdate,
        kTrendUpload,
        kModuleUpload,
        kOperationCount
    };
    // The code a device's answer leaves in its row.
    using ResultRule = int (*)(CHttpClient2::ENetworkError result, const QVariant& response);
    // What stays the same from run to run of an operation.
    struct Operation
    {
        std::function<void(const QVariantList&)> start;
        ResultRule code = nullptr;
        // What follows once every device has answered (or at once, when nothing was sent).
        void (CZAPKDevicesCtrl::*complete)() = nullptr;
    };
    // What one run of an operation sends.
    struct Request
    {
        // Sets the runner up for this run.
        std::function<void()> prepare;
        // The code a row is written with first: kLoading sends it, any other settles it unsent.
        std::function<int(const QModelIndex&)> firstCode;
        // The run's part of a row's request context.
        std::function<void(const QModelIndex&, CRequestContext&)> build;
    };

    template <typename Runner>
    void AddOperation(EOperation operation, Runner* runner, ResultRule code,
                      void (CZAPKDevicesCtrl::*complete)());
    // Claims the controller for a run; false while one is in progress or without a model.
    bool Begin();
    // Sends operation to every selected row; false when the controller is not free.
    bool Run(EOperation operation, const Request& request);
    // Completion rules.
    void FinishIfWorking();
    void ThenSignature();
    void RemoveUninstalled();

    QList<QModelIndex> SelectedRows() const;
    QVariantMap ModuleContext(const QModelIndex& index) const;
    void WriteCode(const QModelIndex& index, int code);
    void RunModuleStatusQuery();
    bool StartExport(const QList<QModelIndex>& rows, const QString& module,
                     const QVariantList& commands);
    QString DeviceFolder(const QModelIndex& index, const QString& module) const;
    bool SaveResponse(const QString& folder, const QVariantMap& response) const;
    void Finish();

    Operation m_operations[kOperationCount];
    CSetParamCtrl* m_onOffRunner;
    CGetParamCtrl* m_signatureRunner;
    CGetParamCtrl* m_moduleStatusRunner;
    CSetParamCtrl* m_uninstallRunner;
    CGetParamCtrl* m_updateModeRunner;
    CExportFileCtrl* m_exportRunner;
    CUploadFileCtrl* m_trendUploadRunner;
    CUploadFileCtrl* m_moduleUploadRunner;
    QString m_key = QStringLiteral("zapk");
    QString m_exportBase;
    QString m_exportRun;
    QVariantList m_lastOnOffJobs;
    bool m_aborting = false;
};
