<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Seleccionar secciones de plantilla</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar todo</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Hay menos direcciones IP que dispositivos seleccionados. Añada más direcciones IP antes de asignarlas a los dispositivos seleccionados.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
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
        <translation>Configuración no admitida por esta plantilla</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Fuente del micrófono</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Ganancia de entrada del micrófono interno</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Ganancia de entrada del micrófono externo</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Tipo de audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Tasa de bits AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Tasa de bits GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Modo G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Tasa de bits G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autorice %1 dispositivo(s) antes de la configuración</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Asignar IP a dispositivo(s)</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Asignando</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Error al asignar</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado(s)</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fija</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Rango de IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>Servidor DNS 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>Servidor DNS 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Aplicar solo a los casos fallidos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>IP nueva</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>Se asignará la misma IP a todas las cámaras. ¿Seguro que desea aplicar?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Asignando IP a los dispositivos. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Crear plantilla desde cámara</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importar plantilla</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>No se pudo verificar el nombre de usuario/contraseña</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Autorizado correctamente</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Error al autorizar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>La sesión ha caducado. Inténtelo más tarde</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Error al aplicar</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Asignado correctamente</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Error al restaurar</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Error al reiniciar</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No se pudo escribir el archivo en el disco</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Error al enviar el comando CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Error al cambiar el estado del paquete</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>No verificado: la contraseña antigua sigue funcionando</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>No verificado: se rechaza la nueva contraseña</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Rechazado por el dispositivo</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>No cumple la política</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Omitido: se rechaza la contraseña actual</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>No se pudo cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Tener entre %1 y %2 caracteres, sin espacios</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Incluir al menos una letra</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Incluir al menos uno de estos caracteres especiales: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Incluir al menos un número</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Incluir al menos una mayúscula</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Incluir al menos una minúscula</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Ser distinta del nombre de usuario</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Restauración de fábrica</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Comando CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Exportación de la lista de dispositivos</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Exportación de configuración y depuración</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuración por lotes</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Paquetes de aplicaciones</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licencias de aplicaciones</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Módulos de aplicación (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Informe del emplazamiento</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Redactado</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de referencia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Dispositivos en la lista: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Ejecuciones en el periodo: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Dispositivos cuyo firmware difiere de la referencia: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Dispositivos por modelo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Versiones de firmware por modelo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>No se ejecutó ninguna operación en el periodo.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>No hay ningún dispositivo en la lista.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>referencia %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Ningún dispositivo ha fallado.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Necesita su primera contraseña</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Asignación de IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Primera contraseña</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Cambiar ahora</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Cambiando contraseñas</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>No se pudieron cambiar algunas contraseñas</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Contraseñas cambiadas correctamente</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Cambiando contraseñas.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Algunas contraseñas no se cambiaron.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No se pudo escribir el archivo en el disco</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Solo se permiten números:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Caracteres permitidos: [0-9], [a-z], [A-Z], [-], [.].
[-] o [.] no puede ser el último carácter</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>El puerto debe ser un número par</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Caracteres no permitidos: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Se requieren al menos %1 caracteres</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Caracteres permitidos: [0-9], [a-f], [:]. 
Formato de dirección IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Formato de contraseña no válido</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Configuración personalizada</translation>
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
        <translation>Configuración no admitida por esta plantilla</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Estado de activación DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Estado de activación DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>A tierra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Extraída</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Cliente</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>Estado de tarjeta SD</translation>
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
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Configuración y depuración</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Informe del emplazamiento</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Exportando la configuración de los dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>No se pudo exportar parte de la configuración de los dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Exportando la lista de dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>No se pudo exportar la lista de dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No se pudo escribir el archivo en el disco</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Archivos de firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Seleccionar firmware para actualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Seleccionar firmware para actualizar</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Archivos de firmware (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Archivos de firmware (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Seleccionar firmware para actualizar</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Seleccionar otro archivo</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Archivos de firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>No se pudieron actualizar algunos dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Actualizando dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Archivo no válido</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Versión 1.0.0.4</translation>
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
        <translation>Conexión segura HTTPS</translation>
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
        <translation>Nombre de host y hora</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Indicador LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Activar horario de verano</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Intervalo de actualización (automático)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Título de vídeo</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientación de vídeo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Tipo de montaje</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Configuración día/noche</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Cambiar a B/N en modo noche</translation>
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
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Sincronizar con entrada digital %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Hora de inicio del modo día</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Hora de fin del modo día</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Sensibilidad del sensor de luz</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Iluminador IR externo en modo noche</translation>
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
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Seleccionar lista de dispositivos para importar</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Ningún paquete de dispositivos instalado</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Paquete de dispositivos </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Crear plantilla</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Aplicar la plantilla a los dispositivos</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>No se pudo verificar el nombre de usuario/contraseña</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>La sesión ha caducado. Inténtelo más tarde</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>No se pudo crear desde la cámara</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Optimización de dispositivos</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>aprox. 1 minuto</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>aprox. 3 minutos</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>más de 3 minutos</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Aviso -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>El rango de IP elegido contiene más de 1.000.000 de dispositivos. Pruebe con un rango más pequeño y vuelva a buscar.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>La búsqueda en el rango de IP indicado (%2 dispositivos) tardará %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Introducir rango de IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Quitar fin de rango</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Añadir fin de rango</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Introduzca un rango de IP concreto. Ejemplo: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Use un asterisco para indicar el rango. Ejemplo </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Seleccionar licencia</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Actualizando licencia...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>No se pueden aplicar los archivos a los dispositivos. Cargue otro archivo e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Archivos de licencia</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Error al actualizar</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>El dispositivo ya existe.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>La sesión ha caducado. Inténtelo más tarde</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Autorizar todos</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizar</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Nombre de dominio</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importar dispositivos desde lista</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Introducir rango de IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Rango de IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Buscar por rango de IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Solo NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>seleccionado(s)</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>dispositivo(s) encontrado(s)</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Deteniendo</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Cargar firmware</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Actualizar licencias</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Actualizar paquetes</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Restaurar dispositivos</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Reiniciar dispositivos</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Cambiar contraseñas</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nombre de ventana</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Píxeles de imagen (porcentaje)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Configuración multicast del flujo %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Multicast siempre activo</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Dirección de grupo multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Puerto de vídeo multicast</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Puerto de audio multicast</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Configuración por lotes</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Asignar IP automáticamente</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Exportar lista de dispositivos e informe de depuración</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo de red y puerto</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Presentación UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Reenvío de puertos</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Configuración IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Configurar la dirección IPv6 manualmente</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (opcional)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Longitud del prefijo</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Puerta de enlace (opcional)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Servidor DNS (opcional)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>Puerto HTTPS</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>Puerto de audio bidireccional</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Puerto FTP</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Seleccionar paquete</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Abriendo archivo de paquete</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Actualizando</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Archivos gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>La contraseña debe:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Política de contraseñas de %1 (%2 dispositivo(s))</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Establecer una nueva contraseña para %1 dispositivo(s) con el nuevo firmware</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar todo</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página aún no está disponible.</translation>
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
        <translation>Configuración no admitida por esta plantilla</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>ID de VLAN</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Vídeo en directo</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Audio en directo</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Evento/Alarma</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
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
        <translation>Más ajustes</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>La contraseña debe:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Seguridad de la contraseña:</translation>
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
        <translation>Seleccione dispositivos del mismo modelo para configurar esta sección</translation>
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
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Reiniciando</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Error al reiniciar</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Reiniciado correctamente</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Reiniciando dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>No se pudieron reiniciar algunos dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Las cámaras seleccionadas se reiniciarán. ¿Seguro que desea reiniciarlas?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Restaurando</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Error al restaurar</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restaurado correctamente</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Restaurando dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>No se pudieron restaurar algunos dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Idioma personalizado</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Posición de enfoque</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Configuración de la lente</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Seleccione las excepciones al restaurar los valores de fábrica:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Se restaurarán los valores de fábrica de las cámaras seleccionadas. ¿Seguro que desea restaurarlas?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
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
        <translation>Comunidad de lectura/escritura</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Comunidad de solo lectura</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Nombre de seguridad de solo lectura</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Nombre de seguridad de lectura/escritura</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Seleccionar las secciones de la plantilla que se aplicarán</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Enviar comando CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Error al enviar el comando CGI</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Enviar comando CGI</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Enviando comando CGI</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Comando CGI enviado correctamente</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Escribir respuesta en archivo</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Nombre de host y hora</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Cuenta de usuario</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo de red y puerto</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocolos de streaming</translation>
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
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>La configuración de la plantilla se aplicará a las cámaras seleccionadas. ¿Seguro que desea aplicarla?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar todo</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>La plantilla actual se eliminará. ¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Esta plantilla contiene una contraseña root del dispositivo. Mantenga su archivo privado.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Seleccionar un firmware de referencia</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Desde – hasta</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Introduzca el nombre del emplazamiento.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Introduzca ambas fechas como año-mes-día (2026-03-10); la primera no puede ser posterior a la última.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Se está redactando un informe.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No se pudo escribir el archivo en el disco</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nombre del emplazamiento</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Quién realizó el trabajo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de referencia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Creando el informe</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Informe creado: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Un PDF, una página HTML y un archivo JSON, con el nombre del emplazamiento y la fecha.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>El archivo no contiene ningún modelo con una versión de firmware.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Tipo de autenticación</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Contraseña de autenticación</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Contraseña de cifrado</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Preparando adaptadores de red</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Protocolos de streaming</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Streaming HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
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
        <translation>Puerto HTTP 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>Puerto HTTP 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>Nombre de acceso</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Flujo %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Streaming RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Puerto RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Puerto RTP para vídeo</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Puerto RTP para audio</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Error al desinstalar</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>No se pudo verificar el nombre de usuario/contraseña</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>La sesión ha caducado. Inténtelo más tarde</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Versión no compatible</translation>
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
        <translation>GMT-11:00 Islas Midway, Samoa</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Hawái</translation>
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
        <translation>GMT-07:00 Hora de las Montañas, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Hora central (EE. UU. y Canadá)</translation>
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
        <translation>GMT-05:00 Hora del Este, Nueva York, Toronto</translation>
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
        <translation>GMT-04:00 Hora del Atlántico (Canadá), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Terranova</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Groenlandia, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Atlántico medio</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Azores, Islas de Cabo Verde</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Hora de Greenwich: Dublín, Edimburgo, Lisboa, Londres</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Ámsterdam, Berlín, Roma, Estocolmo, Viena, Madrid, París</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Varsovia, Budapest, Berna</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Atenas, Helsinki, Estambul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 El Cairo</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Líbano</translation>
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
        <translation>GMT+03:00 Irak, Minsk, Moscú</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teherán</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abu Dabi, Mascate, Bakú, Tiflis, Ereván, San Petersburgo</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Kabul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karachi, Taskent, Ekaterimburgo</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Calcuta, Chennai, Bombay, Nueva Delhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Katmandú</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almatý, Astaná, Daca, Sri Jayawardenapura, Novosibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangún</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangkok, Hanói, Yakarta, Krasnoyarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Pekín, Chongqing, Hong Kong, Kuala Lumpur, Singapur, Taipéi</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tokio, Seúl, Yakutsk</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Adelaida, Darwin</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 Brisbane, Canberra, Melbourne, Sídney, Guam</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Vladivostok</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Magadán, Islas Salomón, Nueva Caledonia</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fiyi, Islas Marshall</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamchatka</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 Nukualofa</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Se produjeron problemas al aplicar la configuración de los dispositivos.
¿Seguro que desea descartar la configuración de los dispositivos?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Aplicando la configuración a los dispositivos. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Aplicando la configuración a las cámaras</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Error al aplicar</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Reiniciando dispositivo(s): %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Aplicado correctamente</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Cuenta de usuario</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Cambiar contraseña del dispositivo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Gestión de privilegios</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Salida digital</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Control PTZ</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Flujo %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Configuración de calidad de vídeo del flujo %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Velocidad de fotogramas máx.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Intervalo de fotogramas I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Intervalo de fotogramas I dinámico</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Ajustar automáticamente el intervalo de fotogramas I entre 1 y 10 segundos</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Smart codec</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Seguimiento automático</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Preferencia de ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Hacia 5, las regiones de interés reciben más tasa de bits y el resto de la imagen menos; hacia -5, toda la imagen se trata por igual.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Tasa de bits constante</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Calidad fija</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Tasa de bits objetivo</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Política</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Prioridad a velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Prioridad a calidad de imagen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Tasa de bits máxima</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Calidad del primer plano</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Calidad del fondo</translation>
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
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>No se pudo desinstalar el paquete de algunos dispositivos. ¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Desinstalando el paquete de los dispositivos. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 paquetes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado(s)</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>dispositivo(s)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Versión del paquete</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Estado del paquete</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>¿Seguro que desea desinstalar este paquete?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contrato de licencia de usuario final de Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Lea atentamente este contrato antes de activar el software. Al elegir «Aceptar», usted acepta, en su nombre y en el de la organización que gestiona las cámaras, los términos siguientes. Si no está de acuerdo, elija «No» y el software permanecerá desactivado.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licencia</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Puede ejecutar el software en las cámaras en las que se instaló, únicamente para la protección de dichas cámaras. No puede copiarlo, modificarlo, aplicarle ingeniería inversa ni redistribuirlo, salvo en la medida en que la ley lo permita expresamente.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Datos de seguridad</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Para detectar amenazas, el software puede enviar al servicio de seguridad información sobre el tráfico de red y los archivos sospechosos detectados por la cámara, como direcciones, huellas de archivos y horas de los eventos. No envía vídeo ni audio. La información se utiliza para proporcionar y mejorar la protección.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Actualizaciones de firmas</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>El software depende de archivos de firmas. Las actualizaciones automáticas requieren acceso al servicio de actualización; con las actualizaciones manuales, usted es responsable de instalar a tiempo los archivos de firmas vigentes.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Sin garantía</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Ningún software de seguridad detecta todas las amenazas. En la medida en que la ley lo permita, el software se proporciona «tal cual», sin ninguna garantía de que esté libre de errores o de que detenga todos los ataques.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Limitación de responsabilidad</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>En la medida en que la ley lo permita, ninguna de las partes será responsable de daños indirectos o consecuentes, pérdida de datos o lucro cesante derivados del uso del software.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Terminación</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Este contrato termina cuando usted desactiva el software y lo desinstala de las cámaras. Las secciones 2, 4 y 5 siguen en vigor tras su terminación.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Versión de firmas</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Actualizar firmas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuración por lotes</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Exportando la configuración de los dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Aplicando la configuración a los dispositivos. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Se produjeron problemas al aplicar la configuración de los dispositivos.
¿Seguro que desea descartar la configuración de los dispositivos?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Activar paquete</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contrato de licencia de usuario final de Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Error al cambiar el estado del paquete</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>La sesión ha caducado. Inténtelo más tarde</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>No se pudo verificar el nombre de usuario/contraseña</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Exportar una plantilla desde el dispositivo</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(La versión del paquete ZAPK debe ser posterior a 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Por ahora, la plantilla solo incluye la configuración general y la configuración LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Seleccionar una plantilla para la configuración</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Aplicando</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Error al aplicar</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Aplicado correctamente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Exportar registro de Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Actualizar firmas</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Seleccionar archivo de firmas</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Error al aplicar</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Versión del paquete</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Actualizando dispositivos.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>No se pudieron actualizar algunos dispositivos.
¿Seguro que desea interrumpir?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
</TS>
