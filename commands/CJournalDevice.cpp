/*
 * Gives each journal line its status text and compares device lines. statusTextOf prefers the
 * status table's own text, falls back to the enum key name, and returns an empty string for a code
 * that has neither; equality compares all six fields.
 */
#include "CJournalDevice.h"

#include "CCorvaneTableStatus.h"

#include <QMetaEnum>

QString CJournalDevice::statusTextOf(int code)
{
    const QString text = CCorvaneTableStatus().statusText(code);
    if (!text.isEmpty())
        return text;
    const char* name = QMetaEnum::fromType<CCorvaneTableStatus::E_Status_Table>().valueToKey(code);
    return name ? QString::fromLatin1(name) : QString();
}

bool CJournalDevice::operator==(const CJournalDevice& other) const
{
    return mac == other.mac && model == other.model && addressBefore == other.addressBefore &&
           addressAfter == other.addressAfter && statusCode == other.statusCode &&
           statusText == other.statusText;
}
