#include "CJournalDevice.h"

bool CJournalDevice::operator==(const CJournalDevice& other) const
{
    return mac == other.mac && model == other.model && addressBefore == other.addressBefore &&
           addressAfter == other.addressAfter && statusCode == other.statusCode &&
           statusText == other.statusText;
}
