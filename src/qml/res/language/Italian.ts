<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Seleziona sezioni del modello</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Applica a tutti</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Gli indirizzi IP sono meno dei dispositivi selezionati. Aggiungi altri indirizzi IP prima di assegnarli ai dispositivi selezionati.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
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
        <translation>Impostazioni non supportate da questo modello</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Sorgente microfono</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Guadagno ingresso microfono interno</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Guadagno ingresso microfono esterno</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Tipo audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Bit rate AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Bit rate GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Modalità G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Bit rate G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autorizza %1 dispositivo/i prima della configurazione</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Assegna IP ai dispositivi</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Assegnazione in corso</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Assegnazione non riuscita</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionati</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fisso</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Intervallo IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>Server DNS 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>Server DNS 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Applica solo ai casi non riusciti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Nuovo IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>A tutte le telecamere verrà assegnato lo stesso IP. Vuoi davvero applicare?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Assegnazione IP ai dispositivi in corso. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Crea modello da telecamera</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importa modello</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Verifica nome utente/password non riuscita</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Autorizzazione riuscita</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Autorizzazione non riuscita</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessione scaduta. Riprova più tardi</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Applicazione non riuscita</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Assegnazione riuscita</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Riavvio non riuscito</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossibile scrivere il file su disco</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Invio comando CGI non riuscito</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Modifica stato pacchetto non riuscita</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Non verificato: la vecchia password funziona ancora</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Non verificato: la nuova password viene rifiutata</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Rifiutato dal dispositivo</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Criteri non soddisfatti</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Saltato: la password attuale viene rifiutata</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Impossibile modificare la password</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Contenere da %1 a %2 caratteri, senza spazi</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Contenere almeno una lettera</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Contenere almeno uno di questi caratteri speciali: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Contenere almeno un numero</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Contenere almeno una lettera maiuscola</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Contenere almeno una lettera minuscola</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Essere diversa dal nome utente</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non terminato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Comando CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Esportazione elenco dispositivi</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Esportazione configurazione e debug</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configurazione in batch</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Pacchetti applicazioni</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licenze applicazioni</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Modifica password</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Moduli applicazione (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Rapporto del sito</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Redatto il</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware di riferimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Dispositivi elencati: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Esecuzioni nel periodo: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Dispositivi con firmware diverso dal riferimento: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Dispositivi per modello</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Versioni firmware per modello</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>Nessuna operazione eseguita nel periodo.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Nessun dispositivo elencato.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>riferimento %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Nessun dispositivo ha avuto errori.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminato il</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>In attesa della prima password</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Assegnazione IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Prima password</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Modifica ora</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Modifica delle password in corso</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Impossibile modificare alcune password</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Password modificate correttamente</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Modifica delle password in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Alcune password non sono state modificate.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Esporta risultati</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossibile scrivere il file su disco</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Sono consentiti solo numeri:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Caratteri consentiti: [0-9], [a-z], [A-Z], [-], [.].
[-] o [.] non possono essere l&apos;ultimo carattere</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>La porta deve essere un numero pari</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Caratteri non consentiti: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Richiesti almeno %1 caratteri</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Caratteri consentiti: [0-9], [a-f], [:]. 
Formato indirizzo IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Formato password non valido</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Impostazioni personalizzate</translation>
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
        <translation>Impostazioni non supportate da questo modello</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Stato di attivazione DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Stato di attivazione DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>A massa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Rimossa</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Stato scheda SD</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Uso (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Configurazione e debug</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Rapporto del sito</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Seleziona una cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Esportazione delle impostazioni dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Esportazione di alcune impostazioni dei dispositivi non riuscita.
Vuoi davvero interrompere?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Esportazione dell&apos;elenco dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Esportazione dell&apos;elenco dispositivi non riuscita.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossibile scrivere il file su disco</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>File firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Seleziona il firmware da installare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Seleziona il firmware da installare</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>File firmware (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>File firmware (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Seleziona il firmware da installare</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Seleziona un altro file</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>File firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Aggiornamento di alcuni dispositivi non riuscito.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Aggiornamento dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>File non valido</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Versione 1.0.0.4</translation>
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
        <translation>Connessione sicura HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Solo HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Nome host e ora</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Indicatore LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Attiva ora legale</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Intervallo di aggiornamento (automatico)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Titolo video</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientamento video</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Tipo di montaggio</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parete</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Impostazioni giorno/notte</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Passa a B/N in modalità notte</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>Filtro IR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Sincronizza con ingresso digitale %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Ora inizio modalità giorno</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Ora fine modalità giorno</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Sensibilità sensore di luce</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Illuminatore IR esterno in modalità notte</translation>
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
        <translation>Importa modello</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Seleziona l&apos;elenco dispositivi da importare</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Nessun pacchetto dispositivi installato</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Pacchetto dispositivi </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Crea un modello</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Applica il modello ai dispositivi</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Verifica nome utente/password non riuscita</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessione scaduta. Riprova più tardi</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Creazione da telecamera non riuscita</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Ottimizzazione dispositivi</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>circa 1 minuto</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>circa 3 minuti</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>oltre 3 minuti</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Avviso -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>L&apos;intervallo IP scelto contiene più di 1.000.000 di dispositivi. Prova con un intervallo più piccolo e ripeti la ricerca.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>La ricerca nell&apos;intervallo IP assegnato (%2 dispositivi) richiederà %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Inserisci intervallo IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Rimuovi fine intervallo</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Aggiungi fine intervallo</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Inserisci un intervallo IP specifico. Esempio: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Usa l&apos;asterisco per specificare l&apos;intervallo. Esempio </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Seleziona licenza</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Aggiornamento licenza...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Impossibile applicare i file ai dispositivi. Carica un altro file e riprova</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>File di licenza</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>Il dispositivo esiste già.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessione scaduta. Riprova più tardi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Autorizza tutti</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizza</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Aggiungi dispositivi</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Nome di dominio</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importa dispositivi da elenco</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Inserisci intervallo IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Intervallo IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Cerca per intervallo IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Solo NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>selezionati</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>dispositivi trovati</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Carica firmware</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Aggiorna licenze</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Aggiorna pacchetti</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Ripristina dispositivi</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Riavvia dispositivi</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Modifica password</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nome finestra</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Pixel immagine (percentuale)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Impostazioni multicast per il flusso %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Multicast sempre attivo</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Indirizzo gruppo multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Porta video multicast</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Porta audio multicast</translation>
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
        <translation>Principale</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Configurazione in batch</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Assegna IP automaticamente</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Esporta elenco dispositivi e report di debug</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo di rete e porta</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Presentazione UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Inoltro porte</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Impostazioni IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Configura manualmente l&apos;indirizzo IPv6</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (facoltativo)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Lunghezza prefisso</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Gateway (facoltativo)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Server DNS (facoltativo)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>Porta HTTPS</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>Porta audio bidirezionale</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Porta FTP</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Seleziona pacchetto</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Apertura file pacchetto</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>File gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>La password deve:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Sicurezza password:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Criteri password di %1 (%2 dispositivo/i)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Imposta una nuova password per %1 dispositivo/i con nuovo firmware</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Applica a tutti</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Questa pagina non è ancora disponibile.</translation>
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
        <translation>Impostazioni non supportate da questo modello</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>ID VLAN</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Video live</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Audio live</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Evento/Allarme</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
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
        <translation>Altre impostazioni</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>La password deve:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Sicurezza password:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Seleziona dispositivi dello stesso modello per configurare questa sezione</translation>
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
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Riavvio in corso</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Riavvio non riuscito</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Riavvio riuscito</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Riavvio dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Riavvio di alcuni dispositivi non riuscito.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Le telecamere selezionate verranno riavviate. Vuoi davvero riavviarle?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Ripristino in corso</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Ripristino riuscito</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Ripristino dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Ripristino di alcuni dispositivi non riuscito.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Lingua personalizzata</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Posizione di messa a fuoco</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Configurazione obiettivo</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Seleziona le eccezioni al ripristino delle impostazioni di fabbrica:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Le telecamere selezionate verranno ripristinate alle impostazioni di fabbrica. Vuoi davvero ripristinarle?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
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
        <translation>Community lettura/scrittura</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Community sola lettura</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Nome di sicurezza sola lettura</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Nome di sicurezza lettura/scrittura</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Seleziona le sezioni del modello da applicare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Invia comando CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Invio comando CGI non riuscito</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Invia comando CGI</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Invio comando CGI in corso</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Comando CGI inviato</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Scrivi risposta su file</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Nome host e ora</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Account utente</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo di rete e porta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocolli di streaming</translation>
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
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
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
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>La configurazione del modello verrà applicata alle telecamere selezionate. Vuoi davvero applicarla?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Il modello corrente verrà eliminato. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Questo modello contiene una password root del dispositivo. Mantieni privato il suo file.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Seleziona un firmware di riferimento</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Seleziona una cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Dal – al</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Inserisci il nome del sito.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Inserisci entrambe le date come anno-mese-giorno (2026-03-10), la prima non successiva all&apos;ultima.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Seleziona una cartella di destinazione</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>È in corso la redazione di un rapporto.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossibile scrivere il file su disco</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nome del sito</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Chi ha eseguito il lavoro</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware di riferimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Crea rapporto</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Creazione del rapporto in corso</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapporto creato: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Un PDF, una pagina HTML e un file JSON, con il nome del sito e la data.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>Il file non contiene alcun modello con una versione firmware.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Tipo di autenticazione</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Password di autenticazione</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Password di crittografia</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Preparazione schede di rete</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocolli di streaming</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Streaming HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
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
        <translation>Porta HTTP 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>Porta HTTP 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>Nome di accesso</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Flusso %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Streaming RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Porta RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Porta RTP video</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Porta RTP audio</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Disinstallazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Verifica nome utente/password non riuscita</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessione scaduta. Riprova più tardi</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Versione non supportata</translation>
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
        <translation>GMT-11:00 Isole Midway, Samoa</translation>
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
        <translation>GMT-07:00 Ora delle Montagne Rocciose, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Ora centrale (USA e Canada)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Città del Messico</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Ora orientale, New York, Toronto</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 Bogotà, Lima, Quito, Indiana</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 Caracas</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 Ora dell&apos;Atlantico (Canada), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Terranova</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Groenlandia, San Paolo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Medio Atlantico</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Azzorre, Isole di Capo Verde</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Ora di Greenwich: Dublino, Edimburgo, Lisbona, Londra</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdam, Berlino, Roma, Stoccolma, Vienna, Madrid, Parigi</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Varsavia, Budapest, Berna</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Atene, Helsinki, Istanbul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Il Cairo</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Libano</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Israele</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Baghdad, Kuwait, Riad, Nairobi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Iraq, Minsk, Mosca</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teheran</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abu Dhabi, Mascate, Baku, Tbilisi, Erevan, San Pietroburgo</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kabul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Calcutta, Chennai, Mumbai, Nuova Delhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Katmandu</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almaty, Astana, Dacca, Sri Jayawardenapura, Novosibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangoon</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanoi, Giacarta, Krasnojarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Pechino, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tokyo, Seul, Jakutsk</translation>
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
        <translation>GMT+10:00 Vladivostok</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Magadan, Isole Salomone, Nuova Caledonia</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Figi, Isole Marshall</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamčatka</translation>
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
        <translation>Si sono verificati problemi durante l&apos;applicazione delle impostazioni.
Vuoi davvero scartare le impostazioni dei dispositivi?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Applicazione delle impostazioni ai dispositivi in corso. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Applicazione delle impostazioni alle telecamere</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Applicazione non riuscita</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Riavvio dispositivi: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Applicazione riuscita</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Account utente</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Cambia password dispositivo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Gestione privilegi</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Uscita digitale</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Controllo PTZ</translation>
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
        <translation>Flusso %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Impostazioni qualità video per il flusso %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Dettagliato</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Eccellente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Dimensione fotogramma</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Frame rate massimo</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Intervallo fotogrammi I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Intervallo fotogrammi I dinamico</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Regola automaticamente l&apos;intervallo dei fotogrammi I tra 1 e 10 secondi</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Smart codec</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Tracciamento automatico</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Preferenza ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Verso 5 le regioni di interesse ricevono più bit rate e il resto dell&apos;immagine meno; verso -5 l&apos;intera immagine viene trattata in modo uniforme.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Bit rate costante</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Qualità fissa</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Bit rate di destinazione</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Priorità frame rate</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Priorità qualità immagine</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Bit rate massimo</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Qualità primo piano</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Qualità sfondo</translation>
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
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Disinstallazione del pacchetto non riuscita su alcuni dispositivi. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Disinstallazione del pacchetto dai dispositivi in corso. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 pacchetti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionati</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>dispositivi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Versione pacchetto</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Stato pacchetto</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Vuoi davvero disinstallare questo pacchetto?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Leggi attentamente il presente contratto prima di attivare il software. Scegliendo “Accetta” accetti, per conto tuo e dell&apos;organizzazione che gestisce le telecamere, i termini riportati di seguito. Se non li accetti, scegli “No”: il software resterà disattivato.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licenza</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Puoi eseguire il software sulle telecamere su cui è stato installato, esclusivamente per la protezione di tali telecamere. Non puoi copiarlo, modificarlo, decodificarlo né ridistribuirlo, salvo nei casi espressamente consentiti dalla legge.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Dati di sicurezza</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Per rilevare le minacce, il software può inviare al servizio di sicurezza informazioni sul traffico di rete e sui file sospetti rilevati dalla telecamera, come indirizzi, impronte dei file e orari degli eventi. Non invia video né audio. Le informazioni sono utilizzate per fornire e migliorare la protezione.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Aggiornamenti delle firme</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Il software si basa su file di firme. Gli aggiornamenti automatici richiedono l&apos;accesso al servizio di aggiornamento; con gli aggiornamenti manuali sei responsabile dell&apos;installazione tempestiva dei file di firme aggiornati.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Nessuna garanzia</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Nessun software di sicurezza rileva ogni minaccia. Nei limiti consentiti dalla legge, il software è fornito “così com&apos;è”, senza alcuna garanzia che sia privo di errori o che blocchi ogni attacco.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Limitazione di responsabilità</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>Nei limiti consentiti dalla legge, nessuna parte è responsabile per danni indiretti o consequenziali, perdita di dati o mancato guadagno derivanti dall&apos;uso del software.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Cessazione</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Il presente contratto cessa quando disattivi il software e lo disinstalli dalle telecamere. Le sezioni 2, 4 e 5 restano in vigore dopo la cessazione.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Versione firme</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aggiornamento firme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configurazione in batch</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Esportazione delle impostazioni dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Applicazione delle impostazioni ai dispositivi in corso. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Si sono verificati problemi durante l&apos;applicazione delle impostazioni.
Vuoi davvero scartare le impostazioni dei dispositivi?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Attiva pacchetto</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Modifica stato pacchetto non riuscita</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessione scaduta. Riprova più tardi</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Verifica nome utente/password non riuscita</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Esporta un modello dal dispositivo</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(La versione del pacchetto ZAPK deve essere successiva alla 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Per ora il modello include solo la configurazione generale e la configurazione LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Seleziona un modello per la configurazione</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Applicazione in corso</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Applicazione non riuscita</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Applicazione riuscita</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Esporta log Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>File zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aggiornamento firme</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Seleziona file di firme</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Applicazione non riuscita</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Versione pacchetto</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Aggiornamento dei dispositivi in corso.
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Aggiornamento di alcuni dispositivi non riuscito.
Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
</TS>
