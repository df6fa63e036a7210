<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportováno</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Vybrat části šablony</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Použít vše</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Počet IP adres je menší než počet vybraných zařízení. Před přiřazením přidejte další IP adresy.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Tato šablona tato nastavení nepodporuje</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Zdroj mikrofonu</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externí</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Zesílení interního mikrofonu</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Zesílení externího mikrofonu</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Typ zvuku</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Datový tok AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Datový tok GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Režim G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Datový tok G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Před nastavením autorizujte zařízení (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Přiřadit IP zařízením</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Přiřazování</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Přiřazení selhalo</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>vybráno</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Pevná IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Rozsah IP</translation>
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
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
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
        <translation>Použít jen na neúspěšná zařízení</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Nová IP</translation>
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
        <translation>Všem kamerám bude nastavena stejná IP adresa. Opravdu ji chcete použít?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Probíhá přiřazování IP adres zařízením. Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Vytvořit šablonu z kamery</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importovat šablonu</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Ověření uživatelského jména/hesla selhalo</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Úspěšně autorizováno</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Autorizace selhala</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Relace vypršela. Zkuste to znovu později</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Použití selhalo</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Úspěšně přiřazeno</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nepodporováno</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Neplatný soubor</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Obnovení selhalo</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Restart selhal</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Zápis souboru na disk selhal</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Odeslání příkazu CGI selhalo</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Změna stavu balíčku selhala</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Neověřeno: staré heslo stále funguje</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Neověřeno: nové heslo je odmítnuto</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Odmítnuto zařízením</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Nesplňuje zásady</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Přeskočeno: současné heslo je odmítnuto</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Změna hesla se nezdařila</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Mít %1-%2 znaků bez mezer</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Obsahovat alespoň jedno písmeno</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Obsahovat alespoň jeden z těchto speciálních znaků: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Obsahovat alespoň jednu číslici</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Obsahovat alespoň jedno velké písmeno</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Obsahovat alespoň jedno malé písmeno</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Nesmí být shodné s uživatelským jménem</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Úspěch</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nedokončeno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Obnovení továrního nastavení</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Příkaz CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Export seznamu zařízení</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Export konfigurace a ladění</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Hromadné nastavení</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Balíčky aplikací</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licence aplikací</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Změna hesla</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Moduly aplikací (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Zpráva o lokalitě</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Lokalita</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Verze programu</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Referenční firmware</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Uvedená zařízení: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Běhy v období: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Zařízení s firmwarem odlišným od reference: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Zařízení podle modelu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Verze firmwaru podle modelu</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>V období nebyla spuštěna žádná operace.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Není uvedeno žádné zařízení.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>reference %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Selhání</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Žádné zařízení neselhalo.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ukončeno</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Čeká na první heslo</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Přidělení IP adres</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>První heslo</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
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
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Soubory CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Změnit nyní</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Probíhá změna hesel</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Některá hesla se nepodařilo změnit</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Hesla byla úspěšně změněna</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Probíhá změna hesel.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Některá hesla nebyla změněna.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrzení hesla</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportovat výsledky</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Zápis souboru na disk selhal</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Povolena jsou pouze čísla:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Povolené znaky: [0-9], [a-z], [A-Z], [-], [.].
Znak [-] ani [.] nesmí být poslední</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>Port musí být sudé číslo</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Nepovolené znaky: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Minimální počet znaků: %1</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Povolené znaky: [0-9], [a-f], [:]. 
Formát adresy IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Neplatný formát hesla</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Vlastní nastavení</translation>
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
        <translation>Tato šablona tato nastavení nepodporuje</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Spouštěcí stav DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Spouštěcí stav DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Uzemněno</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Rozpojeno</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Vyjmuta</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Stav karty SD</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Využití (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Konfigurace a ladění</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Zpráva o lokalitě</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Vyberte výstupní složku</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportování</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Úspěšně exportováno</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Probíhá export nastavení zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Export některých nastavení zařízení selhal.
Opravdu chcete přerušit?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Soubory CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportování</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Úspěšně exportováno</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Probíhá export seznamu zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Export seznamu zařízení selhal.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Zápis souboru na disk selhal</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Soubory CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Soubory firmwaru (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Vyberte firmware pro aktualizaci</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Vyberte firmware pro aktualizaci</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Soubory firmwaru (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Soubory firmwaru (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Vyberte firmware pro aktualizaci</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Vybrat jiný soubor</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Soubory firmwaru (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Aktualizace některých zařízení selhala.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Probíhá aktualizace zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Neplatný soubor</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Verze 1.0.0.4</translation>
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
        <translation>Zabezpečené připojení HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Pouze HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Název hostitele a čas</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Název hostitele</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Indikátor LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Systémový čas</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Povolit letní čas</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Interval aktualizace (automaticky)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Každou hodinu</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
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
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Název videa</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientace videa</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Typ montáže</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Stěna</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barevně</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Černobíle</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frekvence sítě</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Nastavení den/noc</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>V nočním režimu přepnout na černobílý obraz</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>IR filtr</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Synchronizovat s digitálním vstupem %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Začátek denního režimu</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Konec denního režimu</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Citlivost světelného čidla</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Externí IR přísvit v nočním režimu</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>IR LED</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>Importovat šablonu</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Soubory CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Vyberte seznam zařízení k importu</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Není nainstalován žádný balíček zařízení</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Balíček zařízení </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Vytvořit šablonu</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Použít šablonu na zařízení</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Ověření uživatelského jména/hesla selhalo</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Relace vypršela. Zkuste to znovu později</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Vytvoření z kamery selhalo</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Optimalizace zařízení</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>asi 1 minutu</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>asi 3 minuty</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>déle než 3 minuty</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Upozornění -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>Zvolený rozsah IP obsahuje více než 1 000 000 zařízení. Zvolte menší rozsah a vyhledejte znovu.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>Prohledání zadaného rozsahu IP (%2 zařízení) potrvá %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Zadejte rozsah IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Odebrat koncový rozsah</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Přidat koncový rozsah</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Zadejte konkrétní rozsah IP. Například: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Rozsah určete hvězdičkou. Například: </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Seznam zařízení</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Vybrat licenci</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Aktualizace licence...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Soubory nelze použít na zařízení. Nahrajte jiný soubor a zkuste to znovu</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Soubory licencí</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizace selhala</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>Zařízení již existuje.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Relace vypršela. Zkuste to znovu později</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Import selhal</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Autorizovat vše</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizovat</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/název domény</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importovat zařízení ze seznamu</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Zadejte rozsah IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Rozsah IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Hledat v rozsahu IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Pouze NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Všechna zařízení</translation>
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
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>vybráno</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>zařízení nalezeno</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Zastavování</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Nahrát firmware</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Aktualizovat licence</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Aktualizovat balíčky</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Obnovit tovární nastavení</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Restartovat zařízení</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Změnit hesla</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Méně</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Název okna</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Podíl pixelů (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Nastavení multicastu pro stream %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Vždy multicast</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Adresa skupiny multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Port videa multicast</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Port zvuku multicast</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>TTL multicastu</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Hromadné nastavení kamer</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Automatické přiřazení IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Export seznamu zařízení a ladicí zprávy</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Typ sítě a port</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Prezentace UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Přesměrování portů</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Nastavení IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Ručně nastavit adresu IPv6</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (volitelné)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Délka prefixu</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Brána (volitelné)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Server DNS (volitelné)</translation>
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
        <translation>Port obousměrného zvuku</translation>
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
        <translation>Otevřít složku</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Vybrat balíček</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Otevírání souboru balíčku</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Aktualizace</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Soubory gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>Heslo musí:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Síla hesla:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Zásady hesel pro %1 (zařízení: %2)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Nastavte nové heslo pro zařízení s novým firmwarem (%1)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrzení hesla</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Použít vše</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Tato stránka zatím není k dispozici.</translation>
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
        <translation>Tato šablona tato nastavení nepodporuje</translation>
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
        <translation>Živé video</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Živý zvuk</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Událost/alarm</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Správa</translation>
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
        <translation>Další nastavení</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>Heslo musí:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Síla hesla:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Pro nastavení této části vyberte zařízení stejného modelu</translation>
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
        <translation>Restartovat nyní</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Restartování</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Restart selhal</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Úspěšně restartováno</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Probíhá restart zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Restart některých zařízení selhal.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Vybrané kamery budou restartovány. Opravdu je chcete restartovat?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Obnovit nyní</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Obnovování</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Obnovení selhalo</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Úspěšně obnoveno</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Probíhá obnovení zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Obnovení některých zařízení selhalo.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Letní čas</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Vlastní jazyk</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Poloha zaostření</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Konfigurace objektivu</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Vyberte položky, které se při obnovení továrního nastavení zachovají:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>U vybraných kamer bude obnoveno tovární nastavení. Opravdu je chcete obnovit?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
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
        <translation>Komunita pro čtení/zápis</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Komunita jen pro čtení</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Bezpečnostní jméno jen pro čtení</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Bezpečnostní jméno pro čtení/zápis</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Vyberte části šablony k použití</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Odeslat příkaz CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Odeslání příkazu CGI selhalo</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Odeslat příkaz CGI nyní</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Odesílání příkazu CGI</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Příkaz CGI úspěšně odeslán</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Zapsat odpověď do souboru</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Název hostitele a čas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Uživatelský účet</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Typ sítě a port</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Protokoly streamování</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Vlastní nastavení</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>Nastavení šablony bude použito na vybrané kamery. Opravdu je chcete použít?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Použít vše</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Aktuální šablona bude odstraněna. Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Tato šablona obsahuje heslo uživatele root zařízení. Uchovávejte její soubor v soukromí.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Vyberte referenční firmware</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Soubory CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Vyberte výstupní složku</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Tato relace</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Od – do</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Zadejte název lokality.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Zadejte obě data ve tvaru rok-měsíc-den (2026-03-10), první nesmí být po posledním.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Vyberte výstupní složku</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Zpráva se právě vytváří.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Zápis souboru na disk selhal</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Lokalita</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Název lokality</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Kdo práci provedl</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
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
        <translation>Referenční firmware</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Vytvořit zprávu</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Vytváření zprávy</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Zpráva vytvořena: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Soubor PDF, stránka HTML a soubor JSON pojmenované podle lokality a dne.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>Soubor neobsahuje žádný model s verzí firmwaru.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Typ ověřování</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Heslo pro ověřování</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Heslo pro šifrování</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Příprava síťových adaptérů</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Protokoly streamování</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Streamování HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Ověřování</translation>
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
        <translation>Přístupový název</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Streamování RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Port RTP pro video</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Port RTP pro zvuk</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Odinstalace selhala</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Ověření uživatelského jména/hesla selhalo</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Relace vypršela. Zkuste to znovu později</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Nepodporovaná verze</translation>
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
        <translation>GMT-10:00 Havaj</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 Aljaška</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 Las Vegas, San Francisco, Vancouver</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 Horský čas, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Centrální čas (USA a Kanada)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Ciudad de México</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Východní čas, New York, Toronto</translation>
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
        <translation>GMT-04:00 Atlantický čas (Kanada), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Newfoundland</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasília, Buenos Aires, Georgetown, Grónsko, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Střední Atlantik</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Azory, Kapverdské ostrovy</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Greenwichský čas: Dublin, Edinburgh, Lisabon, Londýn</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdam, Berlín, Řím, Stockholm, Vídeň, Madrid, Paříž</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Varšava, Budapešť, Bern</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Atény, Helsinky, Istanbul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Káhira</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Libanon</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Izrael</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Bagdád, Kuvajt, Rijád, Nairobi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Irák, Minsk, Moskva</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teherán</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abú Zabí, Maskat, Baku, Tbilisi, Jerevan, Petrohrad</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kábul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islámábád, Karáčí, Taškent, Jekatěrinburg</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Kalkata, Čennaí, Bombaj, Nové Dillí</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Káthmándú</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almaty, Astana, Dháka, Šrí Džajavardanapura, Novosibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangún</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanoj, Jakarta, Krasnojarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Peking, Čchung-čching, Hongkong, Kuala Lumpur, Singapur, Tchaj-pej</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Ósaka, Sapporo, Tokio, Soul, Jakutsk</translation>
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
        <translation>GMT+11:00 Magadan, Šalamounovy ostrovy, Nová Kaledonie</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fidži, Marshallovy ostrovy</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamčatka</translation>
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
        <translation>Při použití nastavení zařízení došlo k problémům.
Opravdu chcete nastavení zařízení zahodit?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Probíhá použití nastavení na zařízení. Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Použití nastavení na kamery</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Použití selhalo</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Restart zařízení: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Úspěšně použito</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportováno</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Uživatelský účet</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Změnit heslo zařízení</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Správa oprávnění</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Digitální výstup</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Ovládání PTZ</translation>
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
        <translation>Nastavení kvality videa pro stream %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detailní</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Vynikající</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Velikost snímku</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Max. snímková frekvence</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Interval I-snímků</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Dynamický interval I-snímků</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Automaticky upravovat interval I-snímků v rozsahu 1 až 10 sekund</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Chytrý kodek</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatické sledování</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Preference ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Směrem k 5 získávají oblasti zájmu větší část datového toku a zbytek obrazu menší; směrem k -5 je celý obraz zpracován stejně.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Kvalita videa</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Konstantní datový tok</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Pevná kvalita</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Chytrý stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Cílový datový tok</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Zásada</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Priorita snímkové frekvence</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Priorita kvality obrazu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Max. datový tok</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Kvalita popředí</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Kvalita pozadí</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Odinstalace balíčku z některých zařízení selhala. Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Probíhá odinstalace balíčku ze zařízení. Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>Balíčky: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>vybráno</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Verze balíčku</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Stav balíčku</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Opravdu chcete tento balíček odinstalovat?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Před zapnutím softwaru si pozorně přečtěte tuto smlouvu. Volbou „Přijmout“ vyjadřujete jménem svým i jménem organizace, která kamery provozuje, souhlas s níže uvedenými podmínkami. Pokud nesouhlasíte, zvolte „Ne“ a software zůstane vypnutý.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licence</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Software smíte provozovat na kamerách, na kterých byl nainstalován, a pouze k ochraně těchto kamer. Software nesmíte kopírovat, upravovat, zpětně analyzovat ani dále šířit, pokud to zákon výslovně nedovoluje.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Bezpečnostní data</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Za účelem detekce hrozeb může software odesílat bezpečnostní službě informace o podezřelém síťovém provozu a souborech zachycených kamerou, například adresy, otisky souborů a časy událostí. Neodesílá video ani zvuk. Informace slouží k poskytování a zlepšování ochrany.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Aktualizace signatur</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Software využívá soubory signatur. Automatické aktualizace vyžadují přístup ke službě aktualizací; při ručních aktualizacích odpovídáte za včasnou instalaci aktuálních souborů signatur.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Vyloučení záruky</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Žádný bezpečnostní software nezachytí všechny hrozby. Software je v rozsahu povoleném zákonem poskytován tak, jak je, bez jakékoli záruky, že neobsahuje chyby nebo že zastaví každý útok.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Omezení odpovědnosti</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>V rozsahu povoleném zákonem žádná strana neodpovídá za nepřímé nebo následné škody, ztrátu dat ani ušlý zisk vzniklé v souvislosti s používáním softwaru.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Ukončení</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Tato smlouva končí, jakmile software vypnete a odinstalujete z kamer. Články 2, 4 a 5 zůstávají v platnosti i po jejím skončení.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Verze signatur</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aktualizovat signatury</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Hromadné nastavení</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Probíhá export nastavení zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Probíhá použití nastavení na zařízení. Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Při použití nastavení zařízení došlo k problémům.
Opravdu chcete nastavení zařízení zahodit?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Povolit balíček</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Změna stavu balíčku selhala</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Relace vypršela. Zkuste to znovu později</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Ověření uživatelského jména/hesla selhalo</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Exportovat šablonu ze zařízení</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(Verze balíčku ZAPK musí být novější než 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Šablona zatím obsahuje pouze obecnou konfiguraci a konfiguraci LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Vyberte šablonu pro nastavení</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Probíhá použití</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Použití selhalo</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Úspěšně použito</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Exportovat protokol Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportování</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Úspěšně exportováno</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Soubory zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Aktualizovat signatury</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatická aktualizace</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Ruční aktualizace</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Vybrat soubor signatur</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Použití selhalo</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Verze balíčku</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Úspěšně aktualizováno</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Probíhá aktualizace zařízení.
Opravdu chcete odejít?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Aktualizace některých zařízení selhala.
Opravdu chcete přerušit?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
</TS>
