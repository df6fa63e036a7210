/*
 * Runs an upload batch in two rounds through a threaded client. Start sends a firmware-version GET
 * to every context as a probe. OnReply counts the answers, and once the count equals the batch
 * size it sends the upload to the same contexts and counts again from zero. Upload answers are
 * passed on as changeStatus, and finished follows the last of them. Path, part name and timeout
 * are read when the rounds are sent, so they must be set before Start.
 */
#include "CUploadFileCtrl.h"

// The client is held by shared pointer because Client() hands out copies, so it can outlive this
// controller.
CUploadFileCtrl::CUploadFileCtrl(QObject* parent)
    : QObject(parent), m_client(std::make_shared<CThreadedHttpClient>())
{
    connect(m_client.get(), &CThreadedHttpClient::cmdReply, this, &CUploadFileCtrl::OnReply);
}

CUploadFileCtrl::~CUploadFileCtrl()
{
    // Disconnecting keeps a client still held elsewhere from calling OnReply on a destroyed
    // controller.
    m_client->disconnect(this);
}

void CUploadFileCtrl::Start(const QVariantList& contexts)
{
    // Cancels whatever the previous batch still has outstanding before its counters are reset.
    m_client->OnTimeout();
    // No reply would ever arrive to count, so an empty batch finishes at once.
    if (contexts.isEmpty()) {
        m_contexts.clear();
        m_probing = false;
        emit finished();
        return;
    }
    // The timeout is applied here only, so a later SetTimeout takes effect at the next Start.
    m_client->SetTimeout(m_timeoutMs);
    m_replies = 0;
    m_contexts = contexts;
    m_probing = true;
    m_client->SendGet(contexts, QStringLiteral("/cgi-bin/admin/getparam.cgi"),
                      {QStringLiteral("system_info_firmwareversion")});
}

void CUploadFileCtrl::Abort()
{
    m_client->AbortAll();
}

void CUploadFileCtrl::SetPartName(const QString& name)
{
    m_partName = name;
}

void CUploadFileCtrl::SetPath(const QString& path)
{
    m_path = path;
}

void CUploadFileCtrl::SetTimeout(int ms)
{
    m_timeoutMs = ms;
}

void CUploadFileCtrl::OnReply(const QVariant& row, CHttpClient2::ENetworkError result,
                              const QVariant& response)
{
    // One counter serves both rounds. With 3 contexts, the third probe answer starts the upload,
    // and the third upload answer emits finished.
    ++m_replies;
    if (m_probing) {
        // The probe only wakes the devices; every device gets its upload whatever it answered.
        if (m_replies == m_contexts.size()) {
            m_probing = false;
            m_replies = 0;
            m_client->SendUpload(m_contexts, m_path, m_partName);
        }
        return;
    }
    // Only these two upload paths are checked for the failure message, which turns any result into
    // eFail.
    const bool checksBody =
        m_path.contains(QLatin1String("/Stereo-Counting/cgi-bin/upload_file.cgi")) ||
        m_path.contains(QLatin1String("/VCA/cgi-bin/upload_file.cgi"));
    // A response that is not a map has no "message", so it never matches.
    if (checksBody && response.toMap()
                          .value(QStringLiteral("message"))
                          .toByteArray()
                          .contains("Upgrade configuration file failed"))
        result = CHttpClient2::eFail;
    emit changeStatus(row, result, response);
    // Cancelled contexts are answered too, so they count toward finished like any other reply.
    if (m_replies == m_contexts.size())
        emit finished();
}
