/*
 * Finds the MAC a licence file is meant for: first from the first MAC element of its XML, then
 * from its base name. Both routes accept only twelve hex digits and return them dash-separated, or
 * an empty string. Each lookup opens a fresh FileWrapper from m_factory; the default factory makes
 * a plain FileWrapper.
 */
#include "ZapkLicensePageCtrlLogic.h"

#include "FileWrapper.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

ZapkLicensePageCtrlLogic::ZapkLicensePageCtrlLogic()
    : m_factory([] { return std::make_shared<FileWrapper>(); })
{}

ZapkLicensePageCtrlLogic::ZapkLicensePageCtrlLogic(
    std::function<std::shared_ptr<FileWrapper>()> factory)
    : m_factory(std::move(factory))
{}

QString ZapkLicensePageCtrlLogic::formatMac(const QString& digits)
{
    // Anchored at the very end: "$" would also accept a line break after the digits, which then
    // became a seventh group of the MAC.
    static const QRegularExpression kTwelveHex(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{12}")));
    // Anything but exactly twelve hex digits gives an empty string, including surrounding
    // whitespace.
    if (!kTwelveHex.match(digits).hasMatch())
        return QString();
    QStringList groups;
    // Groups of kSeparatorGroupLength digits; with 2, "0011AABBCCDD" becomes "00-11-AA-BB-CC-DD",
    // and letter case is kept.
    for (int i = 0; i < digits.size(); i += kSeparatorGroupLength)
        groups << digits.mid(i, kSeparatorGroupLength);
    return groups.join(QLatin1Char('-'));
}

QString ZapkLicensePageCtrlLogic::macFromXml(const QString& path) const
{
    const std::shared_ptr<FileWrapper> file = m_factory();
    file->setFileName(path);
    // A file that fails to open or is larger than kMaxXmlBytes gives an empty string, and macOf
    // then tries the name.
    if (!file->open(QIODevice::ReadOnly) || file->size() > kMaxXmlBytes)
        return QString();
    QXmlStreamReader xml(file->device());
    while (!xml.atEnd() && !xml.hasError()) {
        // Returns on the first MAC element even when its text is not a valid MAC; later MAC
        // elements are never tried.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("MAC"))
            return formatMac(xml.readElementText());
    }
    return QString();
}

QString ZapkLicensePageCtrlLogic::macFromName(const QString& path) const
{
    const std::shared_ptr<FileWrapper> file = m_factory();
    file->setFileName(path);
    // The file must open, although only its name is used.
    if (!file->open(QIODevice::ReadOnly))
        return QString();
    // Both separators count; with neither, -1 + 1 keeps the whole path.
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString base = path.mid(slash + 1);
    // Cut at the first dot, e.g. "001122334455.lic.xml" gives "001122334455".
    const int dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    return formatMac(base);
}

QString ZapkLicensePageCtrlLogic::macOf(const QString& path) const
{
    const QString mac = macFromXml(path);
    return mac.isEmpty() ? macFromName(path) : mac;
}
