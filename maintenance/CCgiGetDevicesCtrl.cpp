/*
 * Sends a typed CGI GET query to the page's devices through one CGetParamCtrl runner and records
 * each device's outcome under the "cgiget" status key. Start queues every row not yet successful
 * or loading. StartWith instead pairs contexts given by the caller with the selected rows, or with
 * all rows when none is selected. Send splits the command for the runner; per-device results come
 * back to cgiGetResultHandler, which may append the answer to a text file, and the runner's finish
 * ends the run with allCmdSent.
 */
#include "CCgiGetDevicesCtrl.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CGetParamCtrl.h"
#include "CRequestContext.h"
#include "ParamReply.h"
#include "Settings.h"

#include <QDateTime>
#include <QFile>
#include <QMap>

const QString CCgiGetDevicesCtrl::kStatusKey = QStringLiteral("cgiget");
const NetworkErrorCodes CCgiGetDevicesCtrl::kResultCodes =
    NetworkErrorCodes(CCorvaneTableStatus::CgiGetPage_UnknownFail)
        .success(CCorvaneTableStatus::CgiGetPage_Success)
        .timeout(CCorvaneTableStatus::CgiGetPage_Timeout)
        .authFail(CCorvaneTableStatus::CgiGetPage_AuthFail);

CCgiGetDevicesCtrl::CCgiGetDevicesCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_runner(new CGetParamCtrl(this))
{
    connect(m_runner, &CGetParamCtrl::changeStatus, this, &CCgiGetDevicesCtrl::cgiGetResultHandler);
    connect(m_runner, &CGetParamCtrl::finished, this, &CCgiGetDevicesCtrl::cgiGetFinishHandler);
}

CCgiGetDevicesCtrl::~CCgiGetDevicesCtrl()
{
    // Cuts the runner's signals first, so that no late result reaches a half-destroyed controller.
    m_runner->disconnect(this);
}

bool CCgiGetDevicesCtrl::Start(const QString& command, bool toFile)
{
    m_toFile = toFile;
    // The file name is chosen on every call, even one that is refused below. The settings switch
    // gives a fixed name; otherwise the name is "data_" plus the current date and time.
    if (readSettingsValue(QStringLiteral("cgiGetUATTest"), false).toBool())
        m_outputFileName = QStringLiteral("cgiUAT.txt");
    else
        m_outputFileName =
            QDateTime::currentDateTime().toString(QStringLiteral("'data_'yyyyMMdd_hhmmss'.txt'"));
    if (m_working || !m_model)
        return false;
    SetWorking(true);
    m_contexts.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const int status = StatusOf(index, kStatusKey);
        // Rows that already succeeded or are still loading are left out, so a second start reaches
        // only rows that failed or never ran.
        if (status == CCorvaneTableStatus::CgiGetPage_Success ||
            status == CCorvaneTableStatus::CgiGetPage_Loading)
            continue;
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::CgiGetPage_Loading);
        m_contexts.append(RowContext(index));
    }
    if (m_contexts.isEmpty()) {
        // The page reports a refused start rather than a run that did nothing.
        SetWorking(false);
        return false;
    }
    Send(command);
    return true;
}

bool CCgiGetDevicesCtrl::StartWith(const QVariantList& contexts, const QString& command)
{
    m_toFile = false;
    if (m_working || !m_model)
        return false;
    SetWorking(true);
    m_contexts.clear();
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, 0).data(CDeviceInfo::selectedRole).toBool())
            rows.append(row);
    }
    // Without a selection every row takes part.
    if (rows.isEmpty()) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.append(row);
    }
    for (int row : qAsConst(rows)) {
        const QModelIndex index = m_model->index(row, 0);
        const QString alias = index.data(CDeviceInfo::aliasIpRole).toString();
        const QString address =
            alias.isEmpty() ? index.data(CDeviceInfo::ipRole).toString() : alias;
        // A row matches a context by its alias address when it has one, else by its own address.
        // Every matching context is kept, each now pointing at that row; unlike Start, no row
        // status is written here.
        for (const QVariant& value : contexts) {
            CRequestContext context(value);
            if (context.ip() != address)
                continue;
            context.setRow(QVariant::fromValue(QPersistentModelIndex(index)));
            m_contexts.append(context);
        }
    }
    // Even with no match this returns true: Send then ends the run at once.
    Send(command);
    return true;
}

void CCgiGetDevicesCtrl::Abort()
{
    if (m_working)
        m_runner->Abort();
}

void CCgiGetDevicesCtrl::SplitCommand(const QString& command, QString* path,
                                      QStringList* parameters)
{
    // For example "/cgi-bin/a.cgi?x=1&y=2" gives the path "/cgi-bin/a.cgi" and the items "x=1" and
    // "y=2"; a command with no "?" gives no items.
    const QStringList pieces = command.split(QLatin1Char('?'));
    *path = pieces.value(0);
    parameters->clear();
    if (pieces.size() > 1)
        *parameters = pieces.at(1).split(QLatin1Char('&'));
}

void CCgiGetDevicesCtrl::Send(const QString& command)
{
    if (m_contexts.isEmpty()) {
        SetWorking(false);
        emit allCmdSent();
        return;
    }
    QString path;
    QStringList parameters;
    SplitCommand(command, &path, &parameters);
    m_runner->SetPath(path);
    m_runner->SetParameters(parameters);
    m_runner->Start(m_contexts);
}

QByteArray CCgiGetDevicesCtrl::AnswerText(const QByteArray& message)
{
    // The QMap orders the answers by parameter name, and a repeated name keeps only its last
    // value. Only values are written, each followed by a blank line, so the pairs b=2 and a=1 give
    // "1\n\n2\n\n".
    QMap<QString, QString> sorted;
    const auto pairs = parseParamPairs(message);
    for (const auto& pair : pairs)
        sorted.insert(pair.first, pair.second);
    QByteArray text;
    for (auto it = sorted.constBegin(); it != sorted.constEnd(); ++it) {
        text += it.value().toUtf8();
        text += "\n\n";
    }
    return text;
}

void CCgiGetDevicesCtrl::AppendAnswer(const QVariant& response)
{
    // The file is reopened for each answer and skipped when it cannot be opened; a plain name
    // lands in the process's working directory.
    QFile file(m_outputFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write(AnswerText(response.toMap().value(QStringLiteral("message")).toByteArray()));
}

void CCgiGetDevicesCtrl::cgiGetResultHandler(const QVariant& row,
                                             CHttpClient2::ENetworkError result,
                                             const QVariant& response)
{
    if (result == CHttpClient2::eSuccess && m_toFile)
        AppendAnswer(response);
    WriteStatus(IndexOfRow(row), kStatusKey, codeFor(result, kResultCodes));
}

void CCgiGetDevicesCtrl::cgiGetFinishHandler()
{
    SetWorking(false);
    emit allCmdSent();
}
