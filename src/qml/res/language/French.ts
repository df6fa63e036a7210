<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Sélectionner les sections du modèle</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Tout appliquer</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Il y a moins d&apos;adresses IP que d&apos;appareils sélectionnés. Ajoutez des adresses IP avant de les attribuer aux appareils sélectionnés.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Paramètres non pris en charge par ce modèle</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Source du microphone</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Gain d&apos;entrée du micro interne</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Gain d&apos;entrée du micro externe</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Type audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Débit AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Débit GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Mode G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Débit G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autorisez %1 appareil(s) avant la configuration</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Attribuer une IP aux appareils</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Attribution en cours</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Échec de l&apos;attribution</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné(s)</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixe</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Plage IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>Serveur DNS 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>Serveur DNS 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Appliquer uniquement aux échecs</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Nouvelle IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>La même adresse IP sera attribuée à toutes les caméras. Voulez-vous vraiment appliquer&#xa0;?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Attribution des adresses IP en cours. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Créer un modèle depuis une caméra</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importer un modèle</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Échec de vérification du nom d&apos;utilisateur/mot de passe</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Autorisation réussie</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Échec de l&apos;autorisation</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Session expirée. Réessayez plus tard</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Échec de l&apos;application</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Attribution réussie</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Échec de l&apos;écriture du fichier sur le disque</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Échec de l&apos;envoi de la commande CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Échec du changement d&apos;état du paquet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Non vérifié&#xa0;: l&apos;ancien mot de passe fonctionne encore</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Non vérifié&#xa0;: le nouveau mot de passe est refusé</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Refusé par l&apos;appareil</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Règles non respectées</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Ignoré&#xa0;: le mot de passe actuel est refusé</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Échec de la modification du mot de passe</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Contenir de %1 à %2 caractères, sans espace</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Contenir au moins une lettre</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Contenir au moins un de ces caractères spéciaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Contenir au moins un chiffre</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Contenir au moins une majuscule</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Contenir au moins une minuscule</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Être différent du nom d&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Restauration d&apos;usine</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Commande CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Export de la liste des appareils</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Export de configuration et de débogage</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuration par lot</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Paquets d&apos;applications</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licences d&apos;applications</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Changement de mot de passe</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Modules d&apos;application (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Rapport de site</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Rédigé le</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de référence</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Appareils listés : %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Exécutions pendant la période : %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Appareils dont le firmware diffère de la référence : %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Appareils par modèle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Versions de firmware par modèle</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>Aucune opération n&apos;a été exécutée pendant la période.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Aucun appareil n&apos;est listé.</translation>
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
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>référence %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Aucun appareil n&apos;a échoué.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé le</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Attend son premier mot de passe</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Attribution d&apos;adresses IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Premier mot de passe</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Modifier maintenant</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Modification des mots de passe</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Échec de la modification de certains mots de passe</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Mots de passe modifiés avec succès</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Modification des mots de passe en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Certains mots de passe n&apos;ont pas été modifiés.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Échec de l&apos;écriture du fichier sur le disque</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Seuls les chiffres sont autorisés&#xa0;:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Caractères autorisés&#xa0;: [0-9], [a-z], [A-Z], [-], [.].
[-] ou [.] ne peut pas être le dernier caractère</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>Le port doit être un nombre pair</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Caractères non autorisés&#xa0;: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>%1 caractères minimum requis</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Caractères autorisés&#xa0;: [0-9], [a-f], [:]. 
Format d&apos;adresse IPv6&#xa0;: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Format de mot de passe non valide</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Paramètres personnalisés</translation>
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
        <translation>Paramètres non pris en charge par ce modèle</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>État de déclenchement DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>État de déclenchement DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Mis à la terre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Retirée</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Micrologiciel</translation>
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
        <translation>État carte SD</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Utilisé (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Config. et débogage</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Rapport de site</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Sélectionner un dossier de destination</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export réussi</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Export des paramètres des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Échec de l&apos;export de certains paramètres d&apos;appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export réussi</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Export de la liste des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Échec de l&apos;export de la liste des appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Échec de l&apos;écriture du fichier sur le disque</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Fichiers de micrologiciel (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Sélectionner le micrologiciel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Micrologiciel</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Sélectionner le micrologiciel</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Fichiers de micrologiciel (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Fichiers de micrologiciel (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Sélectionner le micrologiciel</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Sélectionner un autre fichier</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Fichiers de micrologiciel (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Échec de la mise à jour de certains appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Mise à jour des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Fichier non valide</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Connexion sécurisée HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>HTTPS uniquement</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Nom d&apos;hôte et heure</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Voyant LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Heure système</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Intervalle de mise à jour (auto)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Titre vidéo</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientation vidéo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Type de montage</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Paramètres jour/nuit</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Passer en N/B en mode nuit</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>Filtre IR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Synchroniser avec l&apos;entrée numérique %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Début du mode jour</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Fin du mode jour</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Sensibilité du capteur de lumière</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Projecteur IR externe en mode nuit</translation>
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
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Sélectionner la liste d&apos;appareils à importer</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Aucun pack d&apos;appareils installé</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Pack d&apos;appareils </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Créer un modèle</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Appliquer le modèle aux appareils</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Échec de vérification du nom d&apos;utilisateur/mot de passe</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Session expirée. Réessayez plus tard</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Échec de la création depuis la caméra</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Optimisation des appareils</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>environ 1 minute</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>environ 3 minutes</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>plus de 3 minutes</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Remarque -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>La plage IP choisie contient plus de 1 000 000 d&apos;appareils. Choisissez une plage plus petite et relancez la recherche.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>La recherche dans la plage IP indiquée (%2 appareils) prendra %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Saisir une plage IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Supprimer la fin de plage</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Ajouter une fin de plage</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Saisissez une plage IP précise. Exemple&#xa0;: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Utilisez l&apos;astérisque pour définir la plage. Exemple </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Sélectionner une licence</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Mise à jour de la licence...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Impossible d&apos;appliquer le(s) fichier(s) aux appareils. Chargez un autre fichier et réessayez</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Fichiers de licence</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>L&apos;appareil existe déjà.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Session expirée. Réessayez plus tard</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Tout autoriser</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Nom de domaine</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importer des appareils depuis une liste</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Saisir une plage IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Plage IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Rechercher par plage IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>NVR uniquement</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>sélectionné(s)</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>appareil(s) trouvé(s)</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Charger le micrologiciel</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Mettre à jour les licences</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Mettre à jour les paquets</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Restaurer les appareils</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Redémarrer les appareils</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Modifier les mots de passe</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nom de la fenêtre</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Pixels de l&apos;image (pourcentage)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Paramètres multicast du flux %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Toujours en multicast</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Adresse de groupe multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Port vidéo multicast</translation>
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Configuration par lot</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Attribution automatique des IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Exporter liste d&apos;appareils et rapport de débogage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Type de réseau et port</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Présentation UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Redirection de port</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Paramètres IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Configurer l&apos;adresse IPv6 manuellement</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (facultatif)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Longueur du préfixe</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Passerelle (facultatif)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Serveur DNS (facultatif)</translation>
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
        <translation>Port audio bidirectionnel</translation>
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
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Sélectionner un paquet</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Ouverture du fichier de paquet</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Mise à jour en cours</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Fichiers gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>Le mot de passe doit&#xa0;:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Robustesse du mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Règles de mot de passe de %1 (%2 appareil(s))</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Définir un nouveau mot de passe pour %1 appareil(s) dotés du nouveau micrologiciel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Tout appliquer</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n&apos;est pas encore disponible.</translation>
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
        <translation>Paramètres non pris en charge par ce modèle</translation>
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
        <translation>Vidéo en direct</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Audio en direct</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Événement/Alarme</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestion</translation>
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
        <translation>Autres réglages</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>Le mot de passe doit&#xa0;:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Robustesse du mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Sélectionnez des appareils du même modèle pour configurer cette section</translation>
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
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Redémarrage en cours</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Redémarrage réussi</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Redémarrage des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Échec du redémarrage de certains appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Les caméras sélectionnées vont redémarrer. Voulez-vous vraiment redémarrer&#xa0;?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Restauration en cours</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restauration réussie</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Restauration des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Échec de la restauration de certains appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Langue personnalisée</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Position de mise au point</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Configuration de l&apos;objectif</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Sélectionnez les exceptions à la restauration des paramètres d&apos;usine&#xa0;:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Les paramètres d&apos;usine des caméras sélectionnées seront restaurés. Voulez-vous vraiment restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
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
        <translation>Communauté en lecture/écriture</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Communauté en lecture seule</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Nom de sécurité en lecture seule</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Nom de sécurité en lecture/écriture</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Sélectionner les sections du modèle à appliquer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Envoyer une commande CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Échec de l&apos;envoi de la commande CGI</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Envoyer la commande CGI</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Envoi de la commande CGI en cours</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Commande CGI envoyée</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Écrire la réponse dans un fichier</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Nom d&apos;hôte et heure</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Compte utilisateur</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Type de réseau et port</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocoles de streaming</translation>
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
        <translation>Image</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>Application</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>La configuration du modèle sera appliquée aux caméras sélectionnées. Voulez-vous vraiment l&apos;appliquer&#xa0;?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Tout appliquer</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Le modèle actuel sera supprimé. Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Ce modèle contient un mot de passe root d&apos;appareil. Gardez son fichier privé.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Sélectionner un firmware de référence</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Sélectionner un dossier de destination</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Du – au</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Saisissez le nom du site.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Saisissez les deux dates sous la forme année-mois-jour (2026-03-10), la première ne devant pas être postérieure à la dernière.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Sélectionner un dossier de destination</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Un rapport est en cours de rédaction.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Échec de l&apos;écriture du fichier sur le disque</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nom du site</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Qui a effectué les travaux</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de référence</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Rédiger le rapport</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Rédaction du rapport</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapport rédigé : %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Un PDF, une page HTML et un fichier JSON, nommés d&apos;après le site et le jour.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>Le fichier ne contient aucun modèle avec une version de firmware.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Type d&apos;authentification</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Mot de passe d&apos;authentification</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Mot de passe de chiffrement</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Préparation des cartes réseau</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocoles de streaming</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Streaming HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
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
        <translation>Nom d&apos;accès</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Flux %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Streaming RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Port RTP vidéo</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Échec de la désinstallation</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Échec de vérification du nom d&apos;utilisateur/mot de passe</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Session expirée. Réessayez plus tard</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Version non prise en charge</translation>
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
        <translation>GMT-11:00 Îles Midway, Samoa</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Hawaï</translation>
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
        <translation>GMT-07:00 Heure des Rocheuses, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Heure du Centre (États-Unis et Canada)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Mexico</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Heure de l&apos;Est, New York, Toronto</translation>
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
        <translation>GMT-04:00 Heure de l&apos;Atlantique (Canada), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Terre-Neuve</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Groenland, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Atlantique central</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Açores, Îles du Cap-Vert</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Heure de Greenwich: Dublin, Édimbourg, Lisbonne, Londres</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienne, Madrid, Paris</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Varsovie, Budapest, Berne</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Athènes, Helsinki, Istanbul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Le Caire</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Liban</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Israël</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Bagdad, Koweït, Riyad, Nairobi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Irak, Minsk, Moscou</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Téhéran</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abou Dabi, Mascate, Bakou, Tbilissi, Erevan, Saint-Pétersbourg</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kaboul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karachi, Tachkent, Iekaterinbourg</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Calcutta, Chennai, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Katmandou</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almaty, Astana, Dacca, Sri Jayawardenapura, Novossibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangoun</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanoï, Jakarta, Krasnoïarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Pékin, Chongqing, Hong Kong, Kuala Lumpur, Singapour, Taipei</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tokyo, Séoul, Iakoutsk</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Adélaïde, Darwin</translation>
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
        <translation>GMT+11:00 Magadan, Îles Salomon, Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fidji, Îles Marshall</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamtchatka</translation>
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
        <translation>Des problèmes sont survenus lors de l&apos;application des paramètres.
Voulez-vous vraiment abandonner les paramètres des appareils&#xa0;?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Application des paramètres aux appareils en cours. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Application des paramètres aux caméras</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Échec de l&apos;application</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Redémarrage des appareils&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Application réussie</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Compte utilisateur</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Modifier le mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Gestion des privilèges</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Sortie numérique</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Commande PTZ</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Flux %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Paramètres de qualité vidéo du flux %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Fréquence d&apos;images max.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Intervalle des images I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Intervalle des images I dynamique</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Ajuster automatiquement l&apos;intervalle des images I entre 1 et 10 secondes</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Smart codec</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Suivi automatique</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Préférence ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Plus on approche de 5, plus les régions d&apos;intérêt reçoivent de débit au détriment du reste de l&apos;image&#xa0;; vers -5, toute l&apos;image est traitée de la même façon.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Débit constant</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Qualité fixe</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Débit cible</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Priorité à la fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Priorité à la qualité d&apos;image</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Débit maximal</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Qualité du premier plan</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Qualité de l&apos;arrière-plan</translation>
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
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Échec de la désinstallation du paquet sur certains appareils. Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Désinstallation du paquet des appareils en cours. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 paquets</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné(s)</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>appareil(s)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Version du paquet</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>État du paquet</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Voulez-vous vraiment désinstaller ce paquet&#xa0;?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contrat de licence utilisateur final Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security&#xa0;: Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Veuillez lire attentivement ce contrat avant d&apos;activer le logiciel. En choisissant «&#xa0;Accepter&#xa0;», vous acceptez, en votre nom et au nom de l&apos;organisation qui exploite les caméras, les conditions ci-dessous. Si vous ne les acceptez pas, choisissez «&#xa0;Non&#xa0;»&#xa0;: le logiciel restera désactivé.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licence</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Vous pouvez exécuter le logiciel sur les caméras sur lesquelles il a été installé, uniquement pour la protection de ces caméras. Vous ne pouvez ni le copier, ni le modifier, ni en faire l&apos;ingénierie inverse, ni le redistribuer, sauf si la loi l&apos;autorise expressément.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Données de sécurité</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Pour détecter les menaces, le logiciel peut envoyer au service de sécurité des informations sur le trafic réseau et les fichiers suspects observés par la caméra, tels que des adresses, des empreintes de fichiers et l&apos;heure des événements. Il n&apos;envoie ni vidéo ni audio. Ces informations servent à fournir et à améliorer la protection.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Mises à jour des signatures</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Le logiciel s&apos;appuie sur des fichiers de signatures. Les mises à jour automatiques nécessitent un accès au service de mise à jour&#xa0;; en cas de mise à jour manuelle, il vous incombe d&apos;installer à temps les fichiers de signatures actuels.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Absence de garantie</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Aucun logiciel de sécurité ne détecte toutes les menaces. Dans les limites autorisées par la loi, le logiciel est fourni en l&apos;état, sans aucune garantie qu&apos;il soit exempt d&apos;erreurs ou qu&apos;il bloque toutes les attaques.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Limitation de responsabilité</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>Dans les limites autorisées par la loi, aucune partie n&apos;est responsable des dommages indirects ou consécutifs, de la perte de données ou du manque à gagner résultant de l&apos;utilisation du logiciel.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Résiliation</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Le présent contrat prend fin lorsque vous désactivez le logiciel et le désinstallez des caméras. Les articles 2, 4 et 5 restent en vigueur après sa résiliation.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Version des signatures</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Mise à jour des signatures</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuration par lot</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Export des paramètres des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Application des paramètres aux appareils en cours. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Des problèmes sont survenus lors de l&apos;application des paramètres.
Voulez-vous vraiment abandonner les paramètres des appareils&#xa0;?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Activer le paquet</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contrat de licence utilisateur final Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Échec du changement d&apos;état du paquet</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Session expirée. Réessayez plus tard</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Échec de vérification du nom d&apos;utilisateur/mot de passe</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Exporter un modèle depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(La version du paquet ZAPK doit être postérieure à 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Pour l&apos;instant, le modèle inclut uniquement la configuration générale et la configuration LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Sélectionner un modèle pour la configuration</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Application en cours</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Échec de l&apos;application</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Application réussie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Exporter le journal Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Export réussi</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Fichiers zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Mise à jour des signatures</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Mise à jour manuelle</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Sélectionner le fichier de signatures</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Échec de l&apos;application</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Version du paquet</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Mise à jour des appareils en cours.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Échec de la mise à jour de certains appareils.
Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
</TS>
