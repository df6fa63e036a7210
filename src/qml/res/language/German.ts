<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportiert</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Vorlagenabschnitte wählen</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Alle übernehmen</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Es gibt weniger IP-Adressen als ausgewählte Geräte. Fügen Sie weitere IP-Adressen hinzu, bevor Sie sie den ausgewählten Geräten zuweisen.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Einstellungen werden von dieser Vorlage nicht unterstützt</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Mikrofonquelle</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Eingangsverstärkung internes Mikrofon</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Eingangsverstärkung externes Mikrofon</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Audiotyp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>AAC-Bitrate</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>GSM-AMR-Bitrate</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>G.711-Modus</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>G.726-Bitrate</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autorisieren Sie %1 Gerät(e) vor der Einrichtung</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>IP an Gerät(e) zuweisen</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Zuweisung läuft</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Zuweisung fehlgeschlagen</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Feste IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP-Bereich</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>DNS-Server 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>DNS-Server 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Nur auf fehlgeschlagene anwenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Neue IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>Allen Kameras wird dieselbe IP zugewiesen. Möchten Sie die Einstellung wirklich übernehmen?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>IP-Adressen werden den Geräten zugewiesen. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Vorlage aus Kamera erstellen</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Vorlage importieren</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Benutzername/Passwort konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Erfolgreich autorisiert</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Autorisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sitzung abgelaufen. Versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Anwenden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Erfolgreich zugewiesen</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Zurücksetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>CGI-Befehl konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Paketstatus konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Nicht bestätigt: Das alte Passwort funktioniert noch</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Nicht bestätigt: Das neue Passwort wird abgelehnt</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Vom Gerät abgelehnt</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Richtlinie nicht erfüllt</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Übersprungen: Das aktuelle Passwort wird abgelehnt</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Passwort konnte nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>%1 bis %2 Zeichen lang sein, ohne Leerzeichen</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Mindestens einen Buchstaben enthalten</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Mindestens eines dieser Sonderzeichen enthalten: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Mindestens eine Ziffer enthalten</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Mindestens einen Großbuchstaben enthalten</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Mindestens einen Kleinbuchstaben enthalten</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Sich vom Benutzernamen unterscheiden</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>CGI-Befehl</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Export der Geräteliste</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Export von Konfiguration und Debug-Daten</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Massenkonfiguration</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Anwendungspakete</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Anwendungslizenzen</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Passwortänderung</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Anwendungsmodule (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Standortbericht</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware-Sollstand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Aufgeführte Geräte: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Durchläufe im Zeitraum: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Geräte mit abweichender Firmware: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Geräte nach Modell</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Firmware-Versionen nach Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>Im Zeitraum wurde kein Vorgang ausgeführt.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Es ist kein Gerät aufgeführt.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>Sollstand %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fehlschläge</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Kein Gerät ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Wartet auf sein erstes Passwort</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>IP-Zuweisung</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Erstes Passwort</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Jetzt ändern</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Passwörter werden geändert</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Einige Passwörter konnten nicht geändert werden</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Passwörter erfolgreich geändert</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Passwörter werden geändert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Einige Passwörter wurden nicht geändert.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Nur Ziffern sind zulässig:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Zulässige Zeichen: [0-9], [a-z], [A-Z], [-], [.].
[-] oder [.] darf nicht das letzte Zeichen sein</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>Der Port muss eine gerade Zahl sein</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Unzulässige Zeichen: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Mindestens %1 Zeichen erforderlich</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Zulässige Zeichen: [0-9], [a-f], [:]. 
IPv6-Adressformat: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Ungültiges Passwortformat</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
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
        <translation>Einstellungen werden von dieser Vorlage nicht unterstützt</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Auslösestatus DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Auslösestatus DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Geerdet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Client</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD-Kartenstatus</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Belegt (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Konfiguration und Debug</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Standortbericht</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Geräteeinstellungen werden exportiert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Einige Geräteeinstellungen konnten nicht exportiert werden.
Möchten Sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Geräteliste wird exportiert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Geräteliste konnte nicht exportiert werden.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Firmware-Dateien (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Firmware für das Update auswählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Firmware für das Update auswählen</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Firmware-Dateien (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmware-Dateien (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Firmware für das Update auswählen</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Andere Datei auswählen</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Firmware-Dateien (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Einige Geräte konnten nicht aktualisiert werden.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Geräte werden aktualisiert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Ungültige Datei</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Version 1.0.0.4</translation>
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
        <translation>Sichere HTTPS-Verbindung</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Nur HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Hostname und Zeit</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Sommerzeit aktivieren</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP-Server</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Aktualisierungsintervall (automatisch)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Videotitel</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Videoausrichtung</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Montageart</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Tag/Nacht-Einstellungen</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Im Nachtmodus auf S/W umschalten</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>IR-Sperrfilter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Mit Digitaleingang %1 synchronisieren</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Beginn Tagmodus</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Ende Tagmodus</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Lichtsensor-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Externer IR-Strahler im Nachtmodus</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>IR-LED</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Zu importierende Geräteliste auswählen</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Kein Gerätepaket installiert</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Gerätepaket </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Vorlage erstellen</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Vorlage auf Geräte anwenden</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Benutzername/Passwort konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sitzung abgelaufen. Versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Erstellen aus Kamera fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Geräteoptimierung</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>ca. 1 Minute</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>ca. 3 Minuten</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>über 3 Minuten</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Hinweis -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>Der gewählte IP-Bereich enthält mehr als 1.000.000 Geräte. Wählen Sie einen kleineren Bereich und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>Die Suche im angegebenen IP-Bereich (%2 Geräte) dauert %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>IP-Bereich eingeben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Bereichsende entfernen</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Bereichsende hinzufügen</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Geben Sie einen bestimmten IP-Bereich ein. Beispiel: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Geben Sie den Bereich mit einem Sternchen an. Beispiel </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Lizenz auswählen</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Lizenz wird aktualisiert...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Datei(en) konnten nicht auf Gerät(e) angewendet werden. Laden Sie eine andere Datei hoch und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Lizenzdateien</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>Das Gerät ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sitzung abgelaufen. Versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Alle autorisieren</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Domänenname</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Geräte aus Geräteliste importieren</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>IP-Bereich eingeben</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP-Bereich</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Mit IP-Bereich suchen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Nur NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Alle Geräte</translation>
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
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>Gerät(e) gefunden</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Wird gestoppt</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Lizenzen aktualisieren</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Pakete aktualisieren</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Geräte zurücksetzen</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Geräte neu starten</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Passwörter ändern</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Fenstername</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Bildpixel (Prozent)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Multicast-Einstellungen für Stream %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Immer Multicast</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Multicast-Gruppenadresse</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Multicast-Videoport</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Multicast-Audioport</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>Multicast-TTL</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Massenkonfiguration</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>IP automatisch zuweisen</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Geräteliste und Debug-Bericht exportieren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Netzwerktyp und Port</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>UPnP-Präsentation</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Portweiterleitung</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6-Einstellungen</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>IPv6-Adresse manuell einrichten</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (optional)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Gateway (optional)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>DNS-Server (optional)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPS-Port</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>Port für Zwei-Wege-Audio</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP-Port</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Paket auswählen</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Paketdatei wird geöffnet</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Wird aktualisiert</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>gz-Dateien</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>Das Passwort muss:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Passwortrichtlinie von %1 (%2 Gerät(e))</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Neues Passwort für %1 Gerät(e) mit neuer Firmware festlegen</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Alle übernehmen</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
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
        <translation>Einstellungen werden von dieser Vorlage nicht unterstützt</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>VLAN-ID</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Live-Video</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Live-Audio</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Ereignis/Alarm</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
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
        <translation>Weitere Einstellungen</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>Das Passwort muss:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Wählen Sie Geräte desselben Modells aus, um diesen Abschnitt einzurichten</translation>
    </message>
</context>
<context>
    <name>QuestionTimePicker</name>
    <message>
        <source>(hh:mm)</source>
        <translation>(hh:mm)</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Restart now</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Neustart läuft</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Erfolgreich neu gestartet</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Geräte werden neu gestartet.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Einige Geräte konnten nicht neu gestartet werden.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Die ausgewählten Kameras werden neu gestartet. Möchten Sie wirklich neu starten?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Wird zurückgesetzt</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Zurücksetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Erfolgreich zurückgesetzt</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Geräte werden zurückgesetzt.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Einige Geräte konnten nicht zurückgesetzt werden.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Benutzerdefinierte Sprache</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Fokusposition</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Objektivkonfiguration</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Ausnahmen beim Zurücksetzen auf Werkseinstellungen auswählen:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Die ausgewählten Kameras werden auf Werkseinstellungen zurückgesetzt. Möchten Sie wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Community Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Community nur Lesen</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Sicherheitsname nur Lesen</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Sicherheitsname Lesen/Schreiben</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Anzuwendende Vorlagenabschnitte auswählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>CGI-Befehl senden</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>CGI-Befehl konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>CGI-Befehl senden</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>CGI-Befehl wird gesendet</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>CGI-Befehl erfolgreich gesendet</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Antwort in Datei schreiben</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Hostname und Zeit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Benutzerkonto</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Netzwerktyp und Port</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Streaming-Protokolle</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>Die Vorlageneinstellungen werden auf die ausgewählten Kameras angewendet. Möchten Sie sie wirklich übernehmen?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Alle übernehmen</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Die aktuelle Vorlage wird gelöscht. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Diese Vorlage enthält ein Root-Passwort für Geräte. Halten Sie die Datei privat.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Firmware-Sollstand auswählen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Von – bis</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Geben Sie den Namen des Standorts ein.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Geben Sie beide Daten als Jahr-Monat-Tag (2026-03-10) ein, das erste nicht nach dem letzten.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Ein Bericht wird gerade erstellt.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Name des Standorts</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Wer die Arbeit ausgeführt hat</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware-Sollstand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Bericht erstellt: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Ein PDF, eine HTML-Seite und eine JSON-Datei, benannt nach Standort und Tag.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>Die Datei enthält kein Modell mit einer Firmware-Version.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Authentifizierungstyp</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Authentifizierungspasswort</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Verschlüsselungspasswort</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Netzwerkadapter werden vorbereitet</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Streaming-Protokolle</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>HTTP-Streaming</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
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
        <translation>HTTP-Port 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>HTTP-Port 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>Zugriffsname</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>RTSP-Streaming</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>RTSP-Port</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>RTP-Port für Video</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>RTP-Port für Audio</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Deinstallation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Benutzername/Passwort konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sitzung abgelaufen. Versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Nicht unterstützte Version</translation>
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
        <translation>GMT-11:00 Midwayinseln, Samoa</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Hawaii</translation>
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
        <translation>GMT-07:00 Mountain Time, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Central Time (USA und Kanada)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Mexiko-Stadt</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Eastern Time, New York, Toronto</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 Bogotá, Lima, Quito, Indiana</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 Caracas</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 Atlantic Time (Kanada), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Neufundland</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasília, Buenos Aires, Georgetown, Grönland, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Mittelatlantik</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Azoren, Kapverdische Inseln</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Greenwich Mean Time: Dublin, Edinburgh, Lissabon, London</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdam, Berlin, Rom, Stockholm, Wien, Madrid, Paris</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Warschau, Budapest, Bern</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Athen, Helsinki, Istanbul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Kairo</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Libanon</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Israel</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Bagdad, Kuwait, Riad, Nairobi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Irak, Minsk, Moskau</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teheran</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abu Dhabi, Maskat, Baku, Tiflis, Eriwan, Sankt Petersburg</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kabul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karatschi, Taschkent, Jekaterinburg</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Kalkutta, Chennai, Mumbai, Neu-Delhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Kathmandu</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Nowosibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangun</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnojarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Peking, Chongqing, Hongkong, Kuala Lumpur, Singapur, Taipeh</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tokio, Seoul, Jakutsk</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Adelaide, Darwin</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Wladiwostok</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Magadan, Salomonen, Neukaledonien</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fidschi, Marshallinseln</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamtschatka</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 Nuku&apos;alofa</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Beim Anwenden der Geräteeinstellungen sind Probleme aufgetreten.
Möchten Sie die Geräteeinstellungen wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Einstellungen werden auf die Geräte angewendet. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Einstellungen werden auf Kameras angewendet</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Anwenden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Gerät(e) werden neu gestartet: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Erfolgreich angewendet</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportiert</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Benutzerkonto</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Gerätepasswort ändern</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Berechtigungsverwaltung</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Digitalausgang</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Stream %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Videoqualitätseinstellungen für Stream %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Max. Bildrate</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>I-Frame-Intervall</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Dynamisches I-Frame-Intervall</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>I-Frame-Intervall automatisch zwischen 1 und 10 Sekunden anpassen</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Smart codec</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatische Verfolgung</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>ROI-Präferenz</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Richtung 5 erhalten die interessierenden Bereiche mehr Bitrate und der Rest des Bildes weniger; Richtung -5 wird das ganze Bild gleich behandelt.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Konstante Bitrate</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Feste Qualität</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Ziel-Bitrate</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Richtlinie</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Priorität Bildrate</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Priorität Bildqualität</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Maximale Bitrate</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Vordergrundqualität</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Hintergrundqualität</translation>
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
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Paket konnte auf einigen Geräten nicht deinstalliert werden. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Paket wird von den Geräten deinstalliert. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 Pakete</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>Gerät(e)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Paketversion</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Paketstatus</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Möchten Sie dieses Paket wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Bitte lesen Sie diesen Vertrag sorgfältig, bevor Sie die Software einschalten. Indem Sie „Akzeptieren“ wählen, stimmen Sie in Ihrem eigenen Namen und im Namen der Organisation, die die Kameras betreibt, den folgenden Bedingungen zu. Wenn Sie nicht zustimmen, wählen Sie „Nein“; die Software bleibt dann ausgeschaltet.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Lizenz</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Sie dürfen die Software auf den Kameras, auf denen sie installiert wurde, ausschließlich zum Schutz dieser Kameras ausführen. Sie dürfen sie nicht kopieren, verändern, zurückentwickeln oder weitergeben, soweit dies nicht ausdrücklich gesetzlich gestattet ist.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Sicherheitsdaten</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Zur Erkennung von Bedrohungen kann die Software Informationen über verdächtigen Netzwerkverkehr und verdächtige Dateien, die die Kamera feststellt, etwa Adressen, Datei-Fingerabdrücke und Ereigniszeiten, an den Sicherheitsdienst senden. Video- und Audiodaten werden nicht gesendet. Die Informationen dienen der Bereitstellung und Verbesserung des Schutzes.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Signaturaktualisierungen</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Die Software ist auf Signaturdateien angewiesen. Automatische Aktualisierungen erfordern Zugriff auf den Aktualisierungsdienst; bei manuellen Aktualisierungen sind Sie dafür verantwortlich, aktuelle Signaturdateien rechtzeitig zu installieren.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Keine Gewährleistung</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Keine Sicherheitssoftware erkennt jede Bedrohung. Soweit gesetzlich zulässig, wird die Software ohne Mängelgewähr bereitgestellt, ohne jede Gewähr dafür, dass sie fehlerfrei ist oder jeden Angriff abwehrt.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Haftungsbeschränkung</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>Soweit gesetzlich zulässig, haftet keine Partei für indirekte Schäden oder Folgeschäden, Datenverlust oder entgangenen Gewinn aus der Nutzung der Software.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Beendigung</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Dieser Vertrag endet, wenn Sie die Software ausschalten und von den Kameras deinstallieren. Die Abschnitte 2, 4 und 5 gelten nach Vertragsende fort.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Signaturversion</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Signatur aktualisieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Massenkonfiguration</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Geräteeinstellungen werden exportiert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Einstellungen werden auf die Geräte angewendet. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Beim Anwenden der Geräteeinstellungen sind Probleme aufgetreten.
Möchten Sie die Geräteeinstellungen wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Paket aktivieren</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Paketstatus konnte nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sitzung abgelaufen. Versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Benutzername/Passwort konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Vorlage aus Gerät exportieren</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(Die ZAPK-Paketversion muss höher als 3.2.6.5 sein)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Die Vorlage enthält derzeit nur die allgemeine Konfiguration und die LPR-Konfiguration.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Vorlage für die Einrichtung auswählen</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Wird angewendet</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Anwenden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Erfolgreich angewendet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Trend Micro-Protokoll exportieren</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Signatur aktualisieren</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Manuelle Aktualisierung</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Signaturdatei auswählen</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Anwenden fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Paketversion</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Geräte werden aktualisiert.
Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Einige Geräte konnten nicht aktualisiert werden.
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
</TS>
