<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Экспортировано</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>Выбрать разделы шаблона</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Применить все</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>Количество IP-адресов меньше числа выбранных устройств. Добавьте IP-адреса перед назначением.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>Эти настройки не поддерживаются шаблоном</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Отключить звук</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>Источник микрофона</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Встроенный</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>Усиление встроенного микрофона</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>Усиление внешнего микрофона</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Тип аудио</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>Битрейт AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>Битрейт GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>Режим G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>Битрейт G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>Перед настройкой авторизуйте устройства (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>Назначить IP устройствам</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>Ошибка назначения</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Диапазон IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>DNS-сервер 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>DNS-сервер 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>Применить только к неудачным</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Новый IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>Всем камерам будет назначен один и тот же IP-адрес. Применить?</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>Выполняется назначение IP-адресов. Покинуть страницу?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>Создать шаблон на основе камеры</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>Импортировать шаблон</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Не удалось проверить имя пользователя/пароль</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>Авторизация выполнена</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>Ошибка авторизации</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Сеанс истек. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Ошибка применения</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>Назначение выполнено</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Недопустимый файл</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Ошибка сброса</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Ошибка перезагрузки</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не удалось записать файл на диск</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>Ошибка отправки команды CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Ошибка изменения состояния пакета</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>Не подтверждено: старый пароль всё ещё действует</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>Не подтверждено: новый пароль отклонён</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>Отклонено устройством</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>Не соответствует политике</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>Пропущено: текущий пароль отклонён</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>Не удалось изменить пароль</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>Содержать от %1 до %2 символов без пробелов</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>Содержать хотя бы одну букву</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>Содержать хотя бы один из спецсимволов: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>Содержать хотя бы одну цифру</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>Содержать хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>Содержать хотя бы одну строчную букву</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>Не совпадать с именем пользователя</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>Команда CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>Экспорт списка устройств</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>Экспорт конфигурации и отладки</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Групповая настройка</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>Пакеты приложений</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>Лицензии приложений</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>Модули приложений (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Отчёт по объекту</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Составлен</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Эталонная прошивка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>Устройств в списке: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>Запусков за период: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>Устройств с прошивкой, отличной от эталона: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>Устройства по моделям</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>Версии прошивки по моделям</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>За период не выполнялось ни одной операции.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>В списке нет устройств.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>эталон %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Сбои</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>Сбоев устройств нет.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>Ожидает первого пароля</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>Назначение IP-адресов</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>Первый пароль</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>Изменить сейчас</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>Изменение паролей</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>Не удалось изменить некоторые пароли</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>Пароли успешно изменены</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>Выполняется изменение паролей.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>Некоторые пароли не изменены.
Прервать операцию?</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Экспортировать результаты</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не удалось записать файл на диск</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>Допускаются только числа:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>Допустимые символы: [0-9], [a-z], [A-Z], [-], [.].
Символ [-] или [.] не может быть последним</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>Номер порта должен быть четным</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>Недопустимые символы: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>Минимальное число символов: %1</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>Допустимые символы: [0-9], [a-f], [:]. 
Формат адреса IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>Неверный формат пароля</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>Пользовательские настройки</translation>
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
        <translation>Эти настройки не поддерживаются шаблоном</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>Состояние срабатывания DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>Состояние срабатывания DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>Заземлен</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Разомкнут</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>Извлечена</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Прошивка</translation>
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
        <translation>Клиент</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>Состояние SD-карты</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>Занято (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>Конфигурация и отладка</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Отчёт по объекту</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Выполняется экспорт настроек устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>Не удалось экспортировать настройки некоторых устройств.
Прервать операцию?</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>Выполняется экспорт списка устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>Не удалось экспортировать список устройств.
Прервать операцию?</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не удалось записать файл на диск</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Файлы прошивки (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>Выберите прошивку для обновления</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Прошивка</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Выберите прошивку для обновления</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Файлы прошивки (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Файлы прошивки (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>Выберите прошивку для обновления</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>Выбрать другой файл</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>Файлы прошивки (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>Не удалось обновить некоторые устройства.
Прервать операцию?</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Выполняется обновление устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>Недопустимый файл</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>Версия 1.0.0.4</translation>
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
        <translation>Защищенное соединение HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>Только HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>Имя хоста и время</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>Светодиодный индикатор</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Системное время</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Включить летнее время</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP-сервер</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>Интервал обновления (автоматически)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ежечасно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Заголовок видео</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>Ориентация видео</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>Тип монтажа</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Черно-белый</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Частота электросети</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>Настройки день/ночь</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>Переключаться в ч/б в ночном режиме</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>ИК-фильтр</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>Синхронизация с цифровым входом %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>Начало дневного режима</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>Конец дневного режима</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>Чувствительность датчика освещенности</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>Внешняя ИК-подсветка в ночном режиме</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>ИК-светодиоды</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>Импортировать шаблон</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>Выберите список устройств для импорта</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>Пакет устройств не установлен</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>Пакет устройств </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>Создать шаблон</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>Применить шаблон к устройствам</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Не удалось проверить имя пользователя/пароль</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Сеанс истек. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>Не удалось создать на основе камеры</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Не удается открыть файл</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>Оптимизация устройств</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>около 1 минуты</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>около 3 минут</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>более 3 минут</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- Внимание -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>Выбранный диапазон IP содержит более 1 000 000 устройств. Уменьшите диапазон и повторите поиск.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>Поиск в заданном диапазоне IP (устройств: %2) займет %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>Введите диапазон IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>Удалить конец диапазона</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>Добавить конец диапазона</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>Введите конкретный диапазон IP. Например: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>Задайте диапазон с помощью звездочки. Например: </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Список устройств</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>Выбрать лицензию</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>Обновление лицензии...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>Не удалось применить файлы к устройствам. Загрузите другой файл и повторите попытку</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>Файлы лицензий</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Ошибка обновления</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>Устройство уже существует.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Сеанс истек. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>Авторизовать все</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Авторизовать</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/доменное имя</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>Импорт устройств из списка</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>Введите диапазон IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Диапазон IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>Поиск по диапазону IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>Только NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>устр. найдено</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>Обновление лицензий</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>Обновление пакетов</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>Перезагрузка устройств</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>Изменить пароли</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>Детектор движения</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Имя окна</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>Доля пикселей (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>Настройки мультикаста для потока %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>Всегда мультикаст</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>Адрес группы мультикаста</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>Порт видео мультикаста</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>Порт аудио мультикаста</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>TTL мультикаста</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>Групповая настройка камер</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>Автоназначение IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>Экспорт списка устройств и отчета отладки</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>Тип сети и порт</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>Представление UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>Переадресация портов</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Настройки IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>Задать IPv6-адрес вручную</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (необязательно)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Длина префикса</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>Шлюз (необязательно)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>DNS-сервер (необязательно)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>Порт HTTPS</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>Порт двустороннего аудио</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>Порт FTP</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>Выбрать пакет</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>Открытие файла пакета</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  Обновление</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>Файлы gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>Пароль должен:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Надежность пароля:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>Политика паролей %1 (устройств: %2)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>Задайте новый пароль для устройств с новой прошивкой (%1)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Применить все</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Эта страница пока недоступна.</translation>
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
        <translation>Эти настройки не поддерживаются шаблоном</translation>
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
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>Живое аудио</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>Событие/тревога</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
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
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>Пароль должен:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>Надежность пароля:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>Для настройки этого раздела выберите устройства одной модели</translation>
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
        <translation>Перезагрузить сейчас</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>Ошибка перезагрузки</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>Перезагрузка выполнена</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>Выполняется перезагрузка устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>Не удалось перезагрузить некоторые устройства.
Прервать операцию?</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>Выбранные камеры будут перезагружены. Перезагрузить?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>Сбросить сейчас</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>Ошибка сброса</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Сброс выполнен</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>Выполняется сброс устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>Не удалось сбросить некоторые устройства.
Прервать операцию?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>Пользовательский язык</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>Положение фокуса</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>Настройки объектива</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>Выберите параметры, которые не будут сброшены к заводским настройкам:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>Настройки выбранных камер будут сброшены к заводским. Выполнить сброс?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Сбросить</translation>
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
        <translation>Сообщество для чтения/записи</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>Сообщество только для чтения</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>Имя безопасности только для чтения</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>Имя безопасности для чтения/записи</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>Выберите разделы шаблона для применения</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>Отправить команду CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>Не удалось отправить команду CGI</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>Отправить команду CGI сейчас</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>Отправка команды CGI</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>Команда CGI отправлена</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>Записать ответ в файл</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>Имя хоста и время</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Учетная запись</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>Тип сети и порт</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>Протоколы потоковой передачи</translation>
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
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Детектор движения</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Пользовательские настройки</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>Настройки шаблона будут применены к выбранным камерам. Применить?</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>Применить все</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>Текущий шаблон будет удален. Прервать?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>Этот шаблон содержит пароль root устройства. Не давайте доступ к его файлу посторонним.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>Выберите эталонную прошивку</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>Этот сеанс</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>С – по</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>Введите название объекта.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>Введите обе даты в виде год-месяц-день (2026-03-10); первая не может быть позже последней.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>Отчёт уже составляется.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не удалось записать файл на диск</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Название объекта</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>Кто выполнил работы</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>Эталонная прошивка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>Составить отчёт</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Составление отчёта</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Отчёт составлен: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>PDF, HTML-страница и JSON-файл с названием объекта и датой в имени.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>В файле нет ни одной модели с версией прошивки.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>Тип аутентификации</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>Пароль аутентификации</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>Пароль шифрования</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>Подготовка сетевых адаптеров</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>Протоколы потоковой передачи</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>Потоковая передача HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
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
        <translation>Порт HTTP 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>Порт HTTP 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>Имя доступа</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Поток %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>Потоковая передача RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>Порт RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>Порт RTP для видео</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>Порт RTP для аудио</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Не удалось проверить имя пользователя/пароль</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Сеанс истек. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>Неподдерживаемая версия</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 Эниветок, Кваджалейн</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 Мидуэй, Самоа</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Гавайи</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 Аляска</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 Лас-Вегас, Сан-Франциско, Ванкувер</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 Горное время, Денвер</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 Аризона</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 Центральное время (США и Канада)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 Мехико</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 Саскачеван</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 Восточное время, Нью-Йорк, Торонто</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 Богота, Лима, Кито, Индиана</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 Каракас</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 Атлантическое время (Канада), Ла-Пас</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 Ньюфаундленд</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 Бразилиа, Буэнос-Айрес, Джорджтаун, Гренландия, Сан-Паулу, Сантьяго</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 Среднеатлантическое время</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 Азорские острова, Острова Зелёного Мыса</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT Касабланка, Среднее время по Гринвичу: Дублин, Эдинбург, Лиссабон, Лондон</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 Амстердам, Берлин, Рим, Стокгольм, Вена, Мадрид, Париж</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 Варшава, Будапешт, Берн</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 Афины, Хельсинки, Стамбул, Рига</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 Каир</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 Ливан</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 Израиль</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 Багдад, Кувейт, Эр-Рияд, Найроби</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 Ирак, Минск, Москва</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 Тегеран</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 Абу-Даби, Маскат, Баку, Тбилиси, Ереван, Санкт-Петербург</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 Кабул</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 Исламабад, Карачи, Ташкент, Екатеринбург</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 Калькутта, Ченнаи, Мумбаи, Нью-Дели</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 Катманду</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 Алматы, Астана, Дакка, Шри-Джаяварденепура, Новосибирск</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 Рангун</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 Бангкок, Ханой, Джакарта, Красноярск</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 Пекин, Чунцин, Гонконг, Куала-Лумпур, Сингапур, Тайбэй</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 Осака, Саппоро, Токио, Сеул, Якутск</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 Аделаида, Дарвин</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 Брисбен, Канберра, Мельбурн, Сидней, Гуам</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Владивосток</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 Магадан, Соломоновы Острова, Новая Каледония</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 Окленд, Веллингтон, Фиджи, Маршалловы Острова</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 Камчатка</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 Нукуалофа</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>При применении настроек устройств возникли проблемы.
Отказаться от настроек устройств?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Выполняется применение настроек к устройствам. Покинуть страницу?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>Применение настроек к камерам</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Ошибка применения</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>Перезагрузка устройств: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Успешно применено</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Экспортировано</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>Учетная запись</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>Изменить пароль устройства</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>Управление правами</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>Цифровой выход</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>Управление PTZ</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>Поток %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>Настройки качества видео для потока %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хороший</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Детальный</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Отличный</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>Макс. частота кадров</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Интервал I-кадров</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>Динамический интервал I-кадров</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Автоматически изменять интервал I-кадров в пределах от 1 до 10 секунд</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>Умный кодек</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Автослежение</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>Приоритет ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>Чем ближе к 5, тем большую часть битрейта получают области интереса и меньшую — остальное изображение; чем ближе к -5, тем равномернее обрабатывается все изображение.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>Постоянный битрейт</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Фиксированное качество</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>Умный поток</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>Целевой битрейт</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>Политика</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>Приоритет частоты кадров</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>Приоритет качества изображения</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>Макс. битрейт</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>Качество переднего плана</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>Качество фона</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>Не удалось удалить пакет с некоторых устройств. Прервать операцию?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>Выполняется удаление пакета с устройств. Покинуть страницу?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>Пакетов: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>устр.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Версия пакета</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>Состояние пакета</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>Удалить этот пакет?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Лицензионное соглашение с конечным пользователем Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: лицензионное соглашение с конечным пользователем</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>Внимательно прочитайте это соглашение перед включением программного обеспечения. Выбирая «Принять», вы от своего имени и от имени организации, эксплуатирующей камеры, соглашаетесь с приведенными ниже условиями. Если вы не согласны, выберите «Нет», и программное обеспечение останется выключенным.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. Лицензия</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>Вы можете использовать программное обеспечение на камерах, на которые оно установлено, и только для защиты этих камер. Запрещается копировать, изменять, подвергать обратной разработке или распространять его, за исключением случаев, прямо разрешенных законом.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. Данные безопасности</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>Для обнаружения угроз программное обеспечение может передавать в службу безопасности сведения о подозрительном сетевом трафике и файлах, обнаруженных камерой, например адреса, отпечатки файлов и время событий. Видео и аудио не передаются. Эти сведения используются для обеспечения и улучшения защиты.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. Обновление сигнатур</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>Работа программного обеспечения основана на файлах сигнатур. Для автоматического обновления требуется доступ к службе обновлений; при ручном обновлении вы несете ответственность за своевременную установку актуальных файлов сигнатур.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. Отказ от гарантий</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>Никакое защитное программное обеспечение не обнаруживает все угрозы. В пределах, допускаемых законом, программное обеспечение предоставляется «как есть», без каких-либо гарантий отсутствия ошибок или предотвращения любых атак.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. Ограничение ответственности</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>В пределах, допускаемых законом, ни одна из сторон не несет ответственности за косвенный или последующий ущерб, потерю данных или упущенную выгоду, возникшие в результате использования программного обеспечения.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. Прекращение действия</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>Настоящее соглашение прекращает действие, когда вы выключаете программное обеспечение и удаляете его с камер. Разделы 2, 4 и 5 остаются в силе после прекращения действия соглашения.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>Прервать операцию?</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Версия сигнатур</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Обновить сигнатуры</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>Групповая настройка</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>Выполняется экспорт настроек устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>Выполняется применение настроек к устройствам. Покинуть страницу?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>При применении настроек устройств возникли проблемы.
Отказаться от настроек устройств?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>Включить пакет</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Лицензионное соглашение с конечным пользователем Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>Ошибка изменения состояния пакета</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>Сеанс истек. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>Не удалось проверить имя пользователя/пароль</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>Экспортировать шаблон с устройства</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(Версия пакета ZAPK должна быть выше 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>Пока шаблон включает только общую конфигурацию и конфигурацию LPR.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>Выберите шаблон для настройки</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Ошибка применения</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>Успешно применено</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Экспорт журнала Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Экспорт журналов</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>Файлы zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>Обновить сигнатуры</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Ручное обновление</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>Выбрать файл сигнатур</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>Ошибка применения</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Версия пакета</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>Выбрать файл</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>Выполняется обновление устройств.
Покинуть страницу?</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>Не удалось обновить некоторые устройства.
Прервать операцию?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
</TS>
