// Reads arbitrary bytes as a licence file: the first line is the file's name, the rest its
// content. Whatever the file holds, the MAC found is twelve hex digits in pairs or nothing, and an
// empty file can only name the MAC its file name spells.
#include "FileWrapper.h"
#include "ZapkLicensePageCtrlLogic.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// A file held in memory, so that every input costs no disk access.
class MemoryFile : public FileWrapper
{
public:
    explicit MemoryFile(const QByteArray& content) : m_content(content) {}
    void setFileName(const QString&) override {}
    bool open(QIODevice::OpenMode mode) override
    {
        m_buffer.setData(m_content);
        return m_buffer.open(mode);
    }
    qint64 size() const override { return m_buffer.size(); }
    QIODevice* device() override { return &m_buffer; }

private:
    QByteArray m_content;
    QBuffer m_buffer;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression kMac(QStringLiteral("^[0-9A-Fa-f]{2}(-[0-9A-Fa-f]{2}){5}$"));
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int newline = input.indexOf('\n');
    const QString path = QString::fromUtf8(newline < 0 ? input : input.left(newline));
    const QByteArray content = newline < 0 ? QByteArray() : input.mid(newline + 1);

    const ZapkLicensePageCtrlLogic logic(
        [content] { return std::make_shared<MemoryFile>(content); });
    const QString mac = logic.macOf(path);
    if (mac.isEmpty())
        return 0;
    if (!kMac.match(mac).hasMatch())
        std::abort();
    QString digits = mac;
    digits.remove(QLatin1Char('-'));
    if (ZapkLicensePageCtrlLogic::formatMac(digits) != mac)
        std::abort();
    if (content.isEmpty()) {
        const int slash =
            qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        if (!path.mid(slash + 1).startsWith(digits))
            std::abort();
    }
    return 0;
}
