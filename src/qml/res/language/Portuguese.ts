<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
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
        <translation>Selecionar seções do modelo</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar tudo</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Há menos endereços IP do que dispositivos selecionados. Adicione mais endereços IP antes de atribuí-los aos dispositivos selecionados.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Configurações não suportadas por este modelo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Fonte do microfone</translation>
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
        <translation>Ganho de entrada do microfone interno</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Ganho de entrada do microfone externo</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Tipo de áudio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Taxa de bits AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Taxa de bits GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Modo G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Taxa de bits G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Autorize %1 dispositivo(s) antes da configuração</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Atribuir IP a dispositivo(s)</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Atribuindo</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Falha ao atribuir</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado(s)</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixo</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Faixa de IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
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
        <translation>Aplicar somente aos casos com falha</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Novo IP</translation>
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
        <translation>O mesmo IP será atribuído a todas as câmeras. Tem certeza de que deseja aplicar?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Atribuindo IP aos dispositivos. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Criar modelo a partir da câmera</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Importar modelo</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Falha ao verificar nome de usuário/senha</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Autorizado com sucesso</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Falha ao autorizar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessão expirada. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Falha ao aplicar</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Atribuído com sucesso</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Falha ao atualizar</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Arquivo inválido</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Falha ao restaurar</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Falha ao reiniciar</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Falha ao gravar o arquivo no disco</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Falha ao enviar comando CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Falha ao alterar o status do pacote</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Não verificado: a senha antiga ainda funciona</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Não verificado: a nova senha foi recusada</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Recusado pelo dispositivo</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Política não atendida</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Ignorado: a senha atual foi recusada</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Falha ao alterar a senha</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Ter entre %1 e %2 caracteres, sem espaços</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Incluir pelo menos uma letra</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Incluir pelo menos um destes caracteres especiais: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Incluir pelo menos um número</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Incluir pelo menos uma letra maiúscula</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Incluir pelo menos uma letra minúscula</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Ser diferente do nome de usuário</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Não concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Restauração de fábrica</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Comando CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Exportação da lista de dispositivos</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Exportação de configuração e depuração</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuração em lote</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Pacotes de aplicações</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Licenças de aplicações</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Alteração de senha</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Módulos de aplicação (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Relatório do local</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Redigido em</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de referência</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Dispositivos listados: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Execuções no período: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Dispositivos com firmware diferente da referência: %1</translation>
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
        <translation>Versões de firmware por modelo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>Nenhuma operação foi executada no período.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>Nenhum dispositivo listado.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>Cartão SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>referência %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Falhas</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Nenhum dispositivo falhou.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado em</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Aguardando a primeira senha</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Atribuição de IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Primeira senha</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Alterar agora</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Alterando senhas</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Falha ao alterar algumas senhas</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Senhas alteradas com sucesso</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Alterando senhas.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Algumas senhas não foram alteradas.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Falha ao gravar o arquivo no disco</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Somente números são permitidos:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Caracteres permitidos: [0-9], [a-z], [A-Z], [-], [.].
[-] ou [.] não pode ser o último caractere</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>A porta deve ser um número par</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Caracteres não permitidos: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>São necessários no mínimo %1 caracteres</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Caracteres permitidos: [0-9], [a-f], [:]. 
Formato de endereço IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Formato de senha inválido</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Configurações personalizadas</translation>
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
        <translation>Configurações não suportadas por este modelo</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Status de acionamento DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Status de acionamento DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Aterrado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Status do cartão SD</translation>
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
        <translation>Configuração e depuração</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Relatório do local</translation>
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
        <translation>Selecionar pasta de destino</translation>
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
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado com sucesso</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Exportando configurações dos dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Falha ao exportar algumas configurações dos dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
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
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado com sucesso</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Exportando lista de dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Falha ao exportar lista de dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Falha ao gravar o arquivo no disco</translation>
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
        <translation>Arquivos CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Arquivos de firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Selecionar firmware para atualizar</translation>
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
        <translation>Status</translation>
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
        <translation>Selecionar firmware para atualizar</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Arquivos de firmware (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Atualizado com sucesso</translation>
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
        <translation>Arquivos de firmware (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Selecionar firmware para atualizar</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Selecionar outro arquivo</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Arquivos de firmware (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Falha ao atualizar alguns dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Atualizando dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Arquivo inválido</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Versão 1.0.0.4</translation>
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
        <translation>Conexão segura HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Somente HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Nome do host e hora</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Indicador LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Ativar horário de verão</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Intervalo de atualização (automático)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Título do vídeo</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Orientação do vídeo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Tipo de montagem</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Piso</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Configurações dia/noite</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Mudar para P/B no modo noturno</translation>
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
        <translation>Dia</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Sincronizar com entrada digital %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Início do modo diurno</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Fim do modo diurno</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Sensibilidade do sensor de luz</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Iluminador IR externo no modo noturno</translation>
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
        <translation>Importar modelo</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Selecionar lista de dispositivos para importar</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Nenhum pacote de dispositivos instalado</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Pacote de dispositivos </translation>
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
        <translation>Criar modelo</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Aplicar o modelo aos dispositivos</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Falha ao verificar nome de usuário/senha</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessão expirada. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Falha ao criar a partir da câmera</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Otimização de dispositivos</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>cerca de 1 minuto</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>cerca de 3 minutos</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>mais de 3 minutos</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Aviso -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>A faixa de IP escolhida contém mais de 1.000.000 de dispositivos. Tente uma faixa menor e pesquise novamente.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>A pesquisa na faixa de IP informada (%2 dispositivos) levará %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Inserir faixa de IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Até</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Remover fim da faixa</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Adicionar fim da faixa</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Insira uma faixa de IP específica. Exemplo: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Use asterisco para especificar a faixa. Exemplo </translation>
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
        <translation>Selecionar licença</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Atualizando licença...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Não é possível aplicar o(s) arquivo(s) ao(s) dispositivo(s). Carregue outro arquivo e tente novamente</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Arquivos de licença</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Falha ao atualizar</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>O dispositivo já existe.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessão expirada. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Falha ao importar</translation>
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
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Adicionar dispositivos</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/Nome de domínio</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Importar dispositivos da lista</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Inserir faixa de IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Faixa de IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Pesquisar por faixa de IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Somente NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>selecionado(s)</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>dispositivo(s) encontrado(s)</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Parando</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Pesquisando</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Carregar firmware</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Atualizar licenças</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Atualizar pacotes</translation>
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
        <translation>Alterar senhas</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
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
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nome da janela</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Pixels da imagem (porcentagem)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Configurações de multicast do stream %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Sempre multicast</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Endereço do grupo multicast</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Porta de vídeo multicast</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Porta de áudio multicast</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Configuração em lote</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Atribuir IP automaticamente</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Exportar lista de dispositivos e relatório de depuração</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo de rede e porta</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Apresentação UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Redirecionamento de porta</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Configurações IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Configurar o IPv6 manualmente</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (opcional)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Comprimento do prefixo</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Gateway (opcional)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>Servidor DNS (opcional)</translation>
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
        <translation>Porta de áudio bidirecional</translation>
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
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Selecionar pacote</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Abrindo arquivo do pacote</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Atualizando</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Arquivos gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>A senha deve:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Força da senha:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Política de senha de %1 (%2 dispositivo(s))</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Definir nova senha para %1 dispositivo(s) com novo firmware</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar tudo</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página ainda não está disponível.</translation>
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
        <translation>Configurações não suportadas por este modelo</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>ID da VLAN</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>Vídeo ao vivo</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Áudio ao vivo</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Evento/Alarme</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gerenciamento</translation>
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
        <translation>Mais configurações</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>A senha deve:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Força da senha:</translation>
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
        <translation>Selecione dispositivos do mesmo modelo para configurar esta seção</translation>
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
        <translation>Falha ao reiniciar</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Reiniciado com sucesso</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Reiniciando dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Falha ao reiniciar alguns dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>As câmeras selecionadas serão reiniciadas. Tem certeza de que deseja reiniciar?</translation>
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
        <translation>Falha ao restaurar</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restaurado com sucesso</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Restaurando dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Falha ao restaurar alguns dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Horário de verão</translation>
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
        <translation>Posição do foco</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Configuração da lente</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Selecione as exceções ao restaurar os padrões de fábrica:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>As câmeras selecionadas serão restauradas para os padrões de fábrica. Tem certeza de que deseja restaurar?</translation>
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
        <translation>Comunidade de leitura/gravação</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Comunidade somente leitura</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Nome de segurança somente leitura</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Nome de segurança de leitura/gravação</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Selecionar seções do modelo a aplicar</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Falha ao enviar comando CGI</translation>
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
        <translation>Comando CGI enviado com sucesso</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Gravar resposta em arquivo</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Nome do host e hora</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Conta de usuário</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Tipo de rede e porta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>A configuração do modelo será aplicada às câmeras selecionadas. Tem certeza de que deseja aplicar?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Aplicar tudo</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>O modelo atual será excluído. Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Este modelo contém uma senha root do dispositivo. Mantenha o arquivo privado.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Selecionar um firmware de referência</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>De – até</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Introduza o nome do local.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Introduza as duas datas como ano-mês-dia (2026-03-10), a primeira não posterior à última.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Está a ser redigido um relatório.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Falha ao gravar o arquivo no disco</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nome do local</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Quem realizou o trabalho</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Firmware de referência</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Criar relatório</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>A criar o relatório</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Relatório criado: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>Um PDF, uma página HTML e um ficheiro JSON, com o nome do local e a data.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>O ficheiro não contém nenhum modelo com uma versão de firmware.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Tipo de autenticação</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Senha de autenticação</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Senha de criptografia</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Preparando adaptadores de rede</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Autenticação</translation>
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
        <translation>Nome de acesso</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Streaming RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Porta RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Porta RTP para vídeo</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Porta RTP para áudio</translation>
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
        <translation>Falha</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Falha ao desinstalar</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Falha ao verificar nome de usuário/senha</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Sessão expirada. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Versão não suportada</translation>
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
        <translation>GMT-11:00 Ilhas Midway, Samoa</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Havaí</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 Alasca</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 Las Vegas, São Francisco, Vancouver</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 Hora das Montanhas, Denver</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Hora Central (EUA e Canadá)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Cidade do México</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Hora do Leste, Nova York, Toronto</translation>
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
        <translation>GMT-04:00 Hora do Atlântico (Canadá), La Paz</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Terra Nova</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Brasília, Buenos Aires, Georgetown, Groenlândia, São Paulo, Santiago</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Atlântico Médio</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Açores, Ilhas de Cabo Verde</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Casablanca, Hora de Greenwich: Dublin, Edimburgo, Lisboa, Londres</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Amsterdã, Berlim, Roma, Estocolmo, Viena, Madri, Paris</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Varsóvia, Budapeste, Berna</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Atenas, Helsinque, Istambul, Riga</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Cairo</translation>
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
        <translation>GMT+03:00 Bagdá, Kuwait, Riade, Nairóbi</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Iraque, Minsk, Moscou</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Teerã</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Abu Dhabi, Mascate, Baku, Tbilisi, Erevan, São Petersburgo</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Cabul</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Islamabad, Karachi, Tashkent, Ecaterimburgo</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Calcutá, Chennai, Mumbai, Nova Délhi</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Catmandu</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Almaty, Astana, Daca, Sri Jayewardenepura, Novosibirsk</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Rangum</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Bangcoc, Hanói, Jacarta, Krasnoiarsk</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Pequim, Chongqing, Hong Kong, Kuala Lumpur, Singapura, Taipé</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Osaka, Sapporo, Tóquio, Seul, Iakutsk</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Adelaide, Darwin</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 Brisbane, Camberra, Melbourne, Sydney, Guam</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Vladivostok</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Magadan, Ilhas Salomão, Nova Caledônia</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Auckland, Wellington, Fiji, Ilhas Marshall</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Kamchatka</translation>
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
        <translation>Ocorreram problemas ao aplicar as configurações dos dispositivos.
Tem certeza de que deseja descartar as configurações dos dispositivos?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Aplicando configurações aos dispositivos. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Aplicando configurações às câmeras</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Falha ao aplicar</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Reiniciando dispositivo(s): %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Aplicado com sucesso</translation>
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
        <translation>Conta de usuário</translation>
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
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Alterar senha do dispositivo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Gerenciamento de privilégios</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Saída digital</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Controle PTZ</translation>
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
        <translation>Stream %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Configurações de qualidade de vídeo do stream %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalhado</translation>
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
        <translation>Tamanho do quadro</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Taxa de quadros máxima</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Intervalo de quadros I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Intervalo de quadros I dinâmico</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Ajustar automaticamente o intervalo de quadros I entre 1 e 10 segundos</translation>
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
        <translation>Rastreamento automático</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Preferência de ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Em direção a 5, as regiões de interesse recebem mais taxa de bits e o restante da imagem menos; em direção a -5, a imagem inteira é tratada igualmente.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualidade de vídeo</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Taxa de bits constante</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Qualidade fixa</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Smart stream</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Taxa de bits alvo</translation>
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
        <translation>Prioridade à taxa de quadros</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Prioridade à qualidade de imagem</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Taxa de bits máxima</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Qualidade do primeiro plano</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Qualidade do fundo</translation>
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
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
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
        <translation>Falha ao desinstalar o pacote de alguns dispositivos. Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Desinstalando o pacote dos dispositivos. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Pesquisando</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 pacotes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado(s)</translation>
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
        <translation>Status</translation>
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
        <translation>Versão do pacote</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Status do pacote</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Tem certeza de que deseja desinstalar este pacote?</translation>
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
        <translation>Contrato de Licença de Usuário Final da Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: Contrato de Licença de Usuário Final</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Leia este contrato com atenção antes de ativar o software. Ao escolher “Aceitar”, você concorda, em seu nome e em nome da organização que opera as câmeras, com os termos abaixo. Se não concordar, escolha “Não” e o software permanecerá desativado.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Licença</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Você pode executar o software nas câmeras em que ele foi instalado, somente para a proteção dessas câmeras. Você não pode copiá-lo, modificá-lo, fazer engenharia reversa nem redistribuí-lo, exceto conforme expressamente permitido por lei.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Dados de segurança</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Para detectar ameaças, o software pode enviar ao serviço de segurança informações sobre tráfego de rede e arquivos suspeitos observados pela câmera, como endereços, impressões digitais de arquivos e horários de eventos. Ele não envia vídeo nem áudio. As informações são usadas para fornecer e aprimorar a proteção.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Atualizações de assinaturas</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>O software depende de arquivos de assinaturas. As atualizações automáticas exigem acesso ao serviço de atualização; com atualizações manuais, você é responsável por instalar a tempo os arquivos de assinaturas atuais.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Sem garantia</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Nenhum software de segurança detecta todas as ameaças. Na medida permitida por lei, o software é fornecido “no estado em que se encontra”, sem qualquer garantia de que esteja livre de erros ou de que impeça todos os ataques.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Limitação de responsabilidade</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>Na medida permitida por lei, nenhuma das partes será responsável por danos indiretos ou consequenciais, perda de dados ou lucros cessantes decorrentes do uso do software.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Término</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Este contrato termina quando você desativa o software e o desinstala das câmeras. As seções 2, 4 e 5 permanecem em vigor após o término.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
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
        <translation>Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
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
        <translation>Versão da assinatura</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Atualizar assinaturas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Configuração em lote</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Exportando configurações dos dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Aplicando configurações aos dispositivos. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>Ocorreram problemas ao aplicar as configurações dos dispositivos.
Tem certeza de que deseja descartar as configurações dos dispositivos?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Ativar pacote</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Contrato de Licença de Usuário Final da Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Falha ao alterar o status do pacote</translation>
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
        <translation>Sessão expirada. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Falha ao verificar nome de usuário/senha</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Exportar um modelo do dispositivo</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(A versão do pacote ZAPK deve ser posterior à 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>No momento, o modelo incluirá apenas a configuração geral e a configuração de LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Selecionar um modelo para configuração</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Aplicando</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Falha ao aplicar</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Aplicado com sucesso</translation>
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
        <translation>Exportar log da Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportar logs</translation>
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
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado com sucesso</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Arquivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Atualizar assinaturas</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Atualização manual</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Selecionar arquivo de assinaturas</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Falha ao atualizar</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Falha ao aplicar</translation>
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
        <translation>Versão do pacote</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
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
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Atualizando dispositivos.
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Falha ao atualizar alguns dispositivos.
Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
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
