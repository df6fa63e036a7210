<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Wybierz sekcje szablonu</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Zastosuj wszystkie</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Adresów IP jest mniej niż wybranych urządzeń. Dodaj więcej adresów IP przed przypisaniem ich do wybranych urządzeń.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Ustawienia nieobsługiwane przez ten szablon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Źródło mikrofonu</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Wzmocnienie wejścia mikrofonu wewnętrznego</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Wzmocnienie wejścia mikrofonu zewnętrznego</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Typ audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Przepływność AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Przepływność GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Tryb G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Przepływność G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autoryzuj urządzenia (%1) przed konfiguracją</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Przypisz IP do urządzeń</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Przypisywanie</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Nie udało się przypisać</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybranych</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Stały IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Zakres IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>Serwer DNS 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>Serwer DNS 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Zastosuj tylko do nieudanych</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Nowy IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>Wszystkim kamerom zostanie przypisany ten sam adres IP. Czy na pewno chcesz zastosować?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Trwa przypisywanie adresów IP do urządzeń. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Utwórz szablon z kamery</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importuj szablon</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Nie udało się zweryfikować nazwy użytkownika/hasła</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Autoryzowano pomyślnie</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Autoryzacja nie powiodła się</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sesja wygasła. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Nie udało się zastosować</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Przypisano pomyślnie</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Nieprawidłowy plik</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Nie udało się przywrócić</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Nie udało się zrestartować</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Nie udało się zapisać pliku na dysku</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Nie udało się wysłać polecenia CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Nie udało się zmienić stanu pakietu</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmieniono</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Nie zweryfikowano: stare hasło nadal działa</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Nie zweryfikowano: nowe hasło zostało odrzucone</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Odrzucone przez urządzenie</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Niezgodne z zasadami</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Pominięto: bieżące hasło zostało odrzucone</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Nie udało się zmienić hasła</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Mieć od %1 do %2 znaków, bez spacji</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Zawierać co najmniej jedną literę</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Zawierać co najmniej jeden z tych znaków specjalnych: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Zawierać co najmniej jedną cyfrę</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Zawierać co najmniej jedną wielką literę</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Zawierać co najmniej jedną małą literę</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Różnić się od nazwy użytkownika</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nie ukończono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartuj</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Przywracanie ustawień fabrycznych</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Polecenie CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Eksport listy urządzeń</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Eksport konfiguracji i debugowania</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Konfiguracja zbiorcza</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Pakiety aplikacji</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licencje aplikacji</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Moduły aplikacji (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Raport obiektu</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Sporządzono</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Wzorcowe oprogramowanie układowe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Urządzenia na liście: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Uruchomienia w okresie: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Urządzenia z oprogramowaniem innym niż wzorcowe: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Urządzenia według modelu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Wersje oprogramowania układowego według modelu</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>W tym okresie nie wykonano żadnej operacji.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Lista nie zawiera urządzeń.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>wzorzec %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Niepowodzenia</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Żadne urządzenie nie zgłosiło błędu.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Czeka na pierwsze hasło</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Przydzielanie adresów IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Pierwsze hasło</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>ChangePasswordFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Zmień teraz</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Zmiana haseł</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Nie udało się zmienić niektórych haseł</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Hasła zostały zmienione</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Trwa zmiana haseł.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Niektóre hasła nie zostały zmienione.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Nie udało się zapisać pliku na dysku</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Dozwolone są tylko cyfry:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Dozwolone znaki: [0-9], [a-z], [A-Z], [-], [.].
[-] ani [.] nie może być ostatnim znakiem</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>Port musi być liczbą parzystą</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Niedozwolone znaki: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Wymagana minimalna liczba znaków: %1</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Dozwolone znaki: [0-9], [a-f], [:]. 
Format adresu IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Nieprawidłowy format hasła</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Ustawienia niestandardowe</translation>
    </message>
</context>
<context>
    <name>DIDO</name>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Ustawienia nieobsługiwane przez ten szablon</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Stan wyzwolenia DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Stan wyzwolenia DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Uziemiony</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwarty</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Gotowa</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Odłączona</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>Stan karty SD</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Użycie (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Konfiguracja i debugowanie</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Raport obiektu</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Eksportowanie</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Wyeksportowano pomyślnie</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Trwa eksport ustawień urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Nie udało się wyeksportować niektórych ustawień urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Eksportowanie</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Wyeksportowano pomyślnie</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Trwa eksport listy urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Nie udało się wyeksportować listy urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Nie udało się zapisać pliku na dysku</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Pliki firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Wybierz firmware do aktualizacji</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Wybierz firmware do aktualizacji</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Pliki firmware (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Pliki firmware (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Wybierz firmware do aktualizacji</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Wybierz inny plik</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Pliki firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Nie udało się zaktualizować niektórych urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Trwa aktualizacja urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Nieprawidłowy plik</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Wersja 1.0.0.4</translation>
    </message>
</context>
<context>
    <name>HTTPS</name>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>HTTPS secure connection</source>
        <translation>Bezpieczne połączenie HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Tylko HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Nazwa hosta i czas</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Wskaźnik LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Czas systemowy</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Włącz czas letni</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Serwer NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Interwał aktualizacji (automatycznej)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Tytuł wideo</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientacja obrazu</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Typ montażu</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Sufit</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Podłoga</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Częstotliwość sieci zasilającej</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Ustawienia dzień/noc</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Przełącz na cz.-b. w trybie nocnym</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>Filtr IR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Synchronizuj z wejściem cyfrowym %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Początek trybu dziennego</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Koniec trybu dziennego</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Czułość czujnika światła</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Zewnętrzny oświetlacz IR w trybie nocnym</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>LED IR</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>Importuj szablon</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Wybierz listę urządzeń do importu</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Brak zainstalowanego pakietu urządzeń</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Pakiet urządzeń </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Utwórz szablon</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Zastosuj szablon do urządzeń</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Nie udało się zweryfikować nazwy użytkownika/hasła</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sesja wygasła. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Nie udało się utworzyć z kamery</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Optymalizacja urządzeń</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>około 1 minuty</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>około 3 minut</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>ponad 3 minuty</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Uwaga -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>Wybrany zakres IP zawiera ponad 1 000 000 urządzeń. Wybierz mniejszy zakres i wyszukaj ponownie.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>Przeszukanie przypisanego zakresu IP (urządzenia: %2) potrwa %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Wprowadź zakres IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Usuń koniec zakresu</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Dodaj koniec zakresu</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Wprowadź określony zakres IP. Przykład: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Użyj gwiazdki, aby określić zakres. Przykład </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Wybierz licencję</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Aktualizowanie licencji...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Nie można zastosować plików do urządzeń. Prześlij inny plik i spróbuj ponownie</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Pliki licencji</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>Urządzenie już istnieje.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sesja wygasła. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Autoryzuj wszystkie</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoryzuj</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Dodaj urządzenia</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Nazwa domeny</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importuj urządzenia z listy</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Wprowadź zakres IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Zakres IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Szukaj w zakresie IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Tylko NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>wybranych</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>znalezionych urządzeń</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Zatrzymywanie</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Prześlij firmware</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Aktualizuj licencje</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Aktualizuj pakiety</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Przywróć urządzenia</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Restartuj urządzenia</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Zmień hasła</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Wykrywanie ruchu</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nazwa okna</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Piksele obrazu (procent)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Ustawienia multicast dla strumienia %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Zawsze multicast</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Adres grupy multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Port wideo multicast</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Port audio multicast</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>TTL multicast</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Konfiguracja zbiorcza</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Automatyczne przypisywanie IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Eksport listy urządzeń i raportu debugowania</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Typ sieci i port</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Prezentacja UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Przekierowanie portów</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Ustawienia IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Ręczna konfiguracja adresu IPv6</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (opcjonalnie)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Długość prefiksu</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Brama (opcjonalnie)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Serwer DNS (opcjonalnie)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>Port HTTPS</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>Port dwukierunkowego audio</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Port FTP</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Wybierz pakiet</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Otwieranie pliku pakietu</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Aktualizowanie</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Pliki gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>Hasło musi:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Siła hasła:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Zasady haseł dla %1 (urządzenia: %2)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Ustaw nowe hasło dla urządzeń (%1) z nowym firmware</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Zastosuj wszystkie</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Ta strona nie jest jeszcze dostępna.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QoS</name>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Ustawienia nieobsługiwane przez ten szablon</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>VLAN ID</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Wideo na żywo</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Audio na żywo</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Zdarzenie/Alarm</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>QoS/DSCP</source>
        <translation>QoS/DSCP</translation>
    </message>
</context>
<context>
    <name>QuestionButton</name>
    <message>
        <source>More setup</source>
        <translation>Więcej ustawień</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>Hasło musi:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Siła hasła:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Wybierz urządzenia tego samego modelu, aby skonfigurować tę sekcję</translation>
    </message>
</context>
<context>
    <name>QuestionTimePicker</name>
    <message>
        <source>(hh:mm)</source>
        <translation>(gg:mm)</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Restart now</source>
        <translation>Restartuj</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Restartowanie</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Nie udało się zrestartować</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Zrestartowano pomyślnie</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Trwa restartowanie urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Nie udało się zrestartować niektórych urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Wybrane kamery zostaną zrestartowane. Czy na pewno chcesz je zrestartować?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartuj</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Nie udało się przywrócić</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Przywrócono pomyślnie</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Trwa przywracanie urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Nie udało się przywrócić niektórych urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Język niestandardowy</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Położenie ostrości</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Konfiguracja obiektywu</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Wybierz wyjątki przy przywracaniu ustawień fabrycznych:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Wybrane kamery zostaną przywrócone do ustawień fabrycznych. Czy na pewno chcesz je przywrócić?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>SNMP</name>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMPv1, SNMPv2c</source>
        <translation>SNMPv1, SNMPv2c</translation>
    </message>
    <message>
        <source>Read/Write community</source>
        <translation>Społeczność odczytu/zapisu</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Społeczność tylko do odczytu</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Nazwa zabezpieczeń tylko do odczytu</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Nazwa zabezpieczeń odczytu/zapisu</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Wybierz sekcje szablonu do zastosowania</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Wyślij polecenie CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Nie udało się wysłać polecenia CGI</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Wyślij polecenie CGI</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Wysyłanie polecenia CGI</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Wysłano polecenie CGI</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Zapisz odpowiedź do pliku</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Nazwa hosta i czas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Konto użytkownika</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Typ sieci i port</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Protokoły strumieniowania</translation>
    </message>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Wykrywanie ruchu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Ustawienia niestandardowe</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>Ustawienia szablonu zostaną zastosowane do wybranych kamer. Czy na pewno chcesz je zastosować?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Zastosuj wszystkie</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Bieżący szablon zostanie usunięty. Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Ten szablon zawiera hasło root urządzenia. Nie udostępniaj jego pliku innym.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Wybierz wzorcowe oprogramowanie układowe</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Ta sesja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Od – do</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Wpisz nazwę obiektu.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Wpisz obie daty jako rok-miesiąc-dzień (2026-03-10); pierwsza nie może być późniejsza niż ostatnia.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Trwa tworzenie raportu.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Nie udało się zapisać pliku na dysku</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Kto wykonał pracę</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Wzorcowe oprogramowanie układowe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Utwórz raport</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Tworzenie raportu</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Raport utworzony: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Plik PDF, strona HTML i plik JSON nazwane według obiektu i dnia.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>Plik nie zawiera żadnego modelu z wersją oprogramowania układowego.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Typ uwierzytelniania</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Hasło uwierzytelniania</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Hasło szyfrowania</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Przygotowywanie kart sieciowych</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Protokoły strumieniowania</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Strumieniowanie HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Digest</translation>
    </message>
    <message>
        <source>HTTP port 1</source>
        <translation>Port HTTP 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>Port HTTP 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>Nazwa dostępu</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Strumień %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Strumieniowanie RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Port RTP wideo</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Port RTP audio</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
</context>
<context>
    <name>TableDlgForZAPKStatus</name>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Nie udało się odinstalować</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Nie udało się zweryfikować nazwy użytkownika/hasła</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sesja wygasła. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Nieobsługiwana wersja</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 Midway, Samoa</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Hawaje</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 Alaska</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 Las Vegas, San Francisco, Vancouver</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 Czas górski, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Czas centralny (USA i Kanada)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Meksyk</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Czas wschodni, Nowy Jork, Toronto</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 Bogota, Lima, Quito, Indiana</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 Caracas</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 Czas atlantycki (Kanada), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Nowa Fundlandia</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasília, Buenos Aires, Georgetown, Grenlandia, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Środkowy Atlantyk</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Azory, Wyspy Zielonego Przylądka</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Czas Greenwich: Dublin, Edynburg, Lizbona, Londyn</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdam, Berlin, Rzym, Sztokholm, Wiedeń, Madryt, Paryż</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Warszawa, Budapeszt, Berno</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Ateny, Helsinki, Stambuł, Ryga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Kair</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Liban</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Izrael</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Bagdad, Kuwejt, Rijad, Nairobi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Irak, Mińsk, Moskwa</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teheran</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abu Zabi, Maskat, Baku, Tbilisi, Erywań, Petersburg</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kabul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karaczi, Taszkent, Jekaterynburg</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Kalkuta, Ćennaj, Bombaj, Nowe Delhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Katmandu</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Ałmaty, Astana, Dhaka, Sri Dźajawardanapura, Nowosybirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangun</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanoi, Dżakarta, Krasnojarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Pekin, Chongqing, Hongkong, Kuala Lumpur, Singapur, Tajpej</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tokio, Seul, Jakuck</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Adelajda, Darwin</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Władywostok</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Magadan, Wyspy Salomona, Nowa Kaledonia</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fidżi, Wyspy Marshalla</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamczatka</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 Nukuʻalofa</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Wystąpiły problemy podczas stosowania ustawień urządzeń.
Czy na pewno chcesz odrzucić ustawienia urządzeń?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Trwa stosowanie ustawień na urządzeniach. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Stosowanie ustawień na kamerach</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Nie udało się zastosować</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Restartowanie urządzeń: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Zastosowano pomyślnie</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Konto użytkownika</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Widz</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Zmień hasło urządzenia</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Zarządzanie uprawnieniami</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Wyjście cyfrowe</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Sterowanie PTZ</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Strumień %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Ustawienia jakości wideo dla strumienia %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Szczegółowy</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Doskonały</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Rozmiar klatki</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Maks. liczba klatek/s</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Odstęp klatek I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Dynamiczny odstęp klatek I</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Automatycznie dostosuj odstęp klatek I w zakresie od 1 do 10 sekund</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Smart codec</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatyczne śledzenie</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Preferencja ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Bliżej 5 obszary zainteresowania otrzymują większą przepływność, a reszta obrazu mniejszą; bliżej -5 cały obraz jest traktowany jednakowo.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Stała przepływność</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Stała jakość</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Docelowa przepływność</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Priorytet liczby klatek</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Priorytet jakości obrazu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Maksymalna przepływność</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Jakość pierwszego planu</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Jakość tła</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Nie udało się odinstalować pakietu z niektórych urządzeń. Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Trwa odinstalowywanie pakietu z urządzeń. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>Pakiety: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybranych</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>urządzeń</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Package version</source>
        <translation>Wersja pakietu</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Stan pakietu</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Czy na pewno chcesz odinstalować ten pakiet?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguruj</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Przed włączeniem oprogramowania uważnie przeczytaj niniejszą umowę. Wybierając „Akceptuj”, wyrażasz zgodę — we własnym imieniu oraz w imieniu organizacji, która eksploatuje kamery — na poniższe warunki. Jeśli się nie zgadzasz, wybierz „Nie”, a oprogramowanie pozostanie wyłączone.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licencja</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Oprogramowanie możesz uruchamiać na kamerach, na których zostało zainstalowane, wyłącznie w celu ochrony tych kamer. Nie możesz go kopiować, modyfikować, poddawać inżynierii wstecznej ani rozpowszechniać, chyba że prawo wyraźnie na to zezwala.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Dane dotyczące bezpieczeństwa</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>W celu wykrywania zagrożeń oprogramowanie może wysyłać do usługi bezpieczeństwa informacje o podejrzanym ruchu sieciowym i plikach zaobserwowanych przez kamerę, takie jak adresy, odciski plików i czas zdarzeń. Nie wysyła obrazu ani dźwięku. Informacje te służą do zapewniania i ulepszania ochrony.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Aktualizacje sygnatur</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Oprogramowanie korzysta z plików sygnatur. Aktualizacje automatyczne wymagają dostępu do usługi aktualizacji; w przypadku aktualizacji ręcznych odpowiadasz za terminowe instalowanie aktualnych plików sygnatur.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Brak gwarancji</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Żadne oprogramowanie zabezpieczające nie wykrywa wszystkich zagrożeń. W zakresie dozwolonym przez prawo oprogramowanie jest dostarczane w stanie, w jakim jest, bez jakiejkolwiek gwarancji, że jest wolne od błędów lub że powstrzyma każdy atak.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Ograniczenie odpowiedzialności</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>W zakresie dozwolonym przez prawo żadna ze stron nie ponosi odpowiedzialności za szkody pośrednie lub wynikowe, utratę danych ani utratę zysków wynikające z korzystania z oprogramowania.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Wygaśnięcie umowy</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Niniejsza umowa wygasa z chwilą wyłączenia oprogramowania i odinstalowania go z kamer. Punkty 2, 4 i 5 pozostają w mocy po jej wygaśnięciu.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Signature version</source>
        <translation>Wersja sygnatur</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aktualizacja sygnatur</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Konfiguracja zbiorcza</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Trwa eksport ustawień urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Trwa stosowanie ustawień na urządzeniach. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Wystąpiły problemy podczas stosowania ustawień urządzeń.
Czy na pewno chcesz odrzucić ustawienia urządzeń?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Włącz pakiet</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Nie udało się zmienić stanu pakietu</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sesja wygasła. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Nie udało się zweryfikować nazwy użytkownika/hasła</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Eksportuj szablon z urządzenia</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(Wersja pakietu ZAPK musi być nowsza niż 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Obecnie szablon obejmuje tylko konfigurację ogólną i konfigurację LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Wybierz szablon do konfiguracji</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Stosowanie</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Nie udało się zastosować</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Zastosowano pomyślnie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Eksportuj dziennik Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Eksportuj dzienniki</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Eksportowanie</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Wyeksportowano pomyślnie</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Pliki zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aktualizacja sygnatur</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Aktualizacja automatyczna</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Aktualizacja ręczna</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Wybierz plik sygnatur</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizowanie</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Nie udało się zastosować</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Package version</source>
        <translation>Wersja pakietu</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Trwa aktualizacja urządzeń.
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Nie udało się zaktualizować niektórych urządzeń.
Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
</TS>
