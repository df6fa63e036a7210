<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>已匯出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>選擇範本項目</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部套用</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>IP位址數量少於所選裝置數量。請先新增更多IP位址，再指派給所選裝置。</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>此範本不支援這些設定</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>麥克風來源</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>內建</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外接</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>內建麥克風輸入增益</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>外接麥克風輸入增益</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>音訊類型</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>AAC位元速率</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>GSM-AMR位元速率</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>G.711模式</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>G.726位元速率</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>設定前請先認證%1台裝置</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>指派IP給裝置</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>指派中</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>指派失敗</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP範圍</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>DNS伺服器1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>DNS伺服器2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>僅套用至失敗項目</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>所有攝影機將套用相同的IP位址。確定要套用嗎？</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>正在指派IP位址給裝置。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>從攝影機建立範本</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>匯入範本</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>使用者名稱/密碼驗證失敗</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>認證成功</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>認證失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>工作階段已逾時，請稍後再試</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>套用失敗</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>指派成功</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>檔案無效</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>還原失敗</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>重新開機失敗</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>無法將檔案寫入磁碟</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>傳送CGI指令失敗</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>變更套件狀態失敗</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已變更</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>未驗證：舊密碼仍然有效</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>未驗證：新密碼遭拒絕</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>遭裝置拒絕</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>不符合原則</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>已略過：目前密碼遭拒絕</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>變更密碼失敗</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>長度為%1-%2個字元，不含空格</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>至少包含一個英文字母</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>至少包含一個下列特殊字元：%1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>至少包含一個數字</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>至少包含一個大寫字母</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>至少包含一個小寫字母</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>不得與使用者名稱相同</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新開機</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>CGI 命令</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>匯出裝置清單</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>匯出設定與除錯資訊</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>批次設定</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>應用程式套件</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>應用程式授權</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>應用程式模組 (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>現場報告</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>程式版本</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>產生時間</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基準韌體</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>列出的裝置：%1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>此期間內的執行次數：%1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>韌體與基準不同的裝置：%1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>依型號統計的裝置</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>依型號統計的韌體版本</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>此期間內未執行任何操作。</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>沒有列出任何裝置。</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>基準 %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>沒有裝置失敗。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>需要設定初始密碼</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>IP 位址指派</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>初始密碼</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV檔案</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>立即變更</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>正在變更密碼</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>部分密碼變更失敗</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>密碼變更成功</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>正在變更密碼。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>部分密碼未變更。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密碼不一致</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>無法將檔案寫入磁碟</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>僅允許輸入數字：</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>允許的字元：[0-9]、[a-z]、[A-Z]、[-]、[.]
最後一個字元不可為[-]或[.]</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>連接埠必須為偶數</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>不允許的字元： </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>至少需要%1個字元</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>允許的字元：[0-9]、[a-f]、[:] 
IPv6位址格式：2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>密碼格式無效</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>自訂設定</translation>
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
        <translation>此範本不支援這些設定</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>DI-%1觸發狀態</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>DO-%1觸發狀態</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>接地</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開路</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>未插入</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>韌體</translation>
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
        <translation>用戶端</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD卡狀態</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>使用率 (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>組態與偵錯</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>現場報告</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>選擇輸出資料夾</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>匯出中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>正在匯出裝置設定。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>部分裝置設定匯出失敗。
確定要中止嗎？</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV檔案</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>匯出中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>正在匯出裝置清單。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>裝置清單匯出失敗。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>無法將檔案寫入磁碟</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV檔案</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>韌體檔案 (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>選擇要更新的韌體</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>韌體</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>選擇要更新的韌體</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>韌體檔案 (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>韌體檔案 (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>選擇要更新的韌體</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>選擇其他檔案</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>韌體檔案 (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>部分裝置更新失敗。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>正在更新裝置。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>檔案無效</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>版本 1.0.0.4</translation>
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
        <translation>HTTPS安全連線</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>僅限HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>主機名稱與時間</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主機名稱</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>LED指示燈</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>系統時間</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>啟用日光節約時間</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP伺服器</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>更新間隔（自動）</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>視訊標題</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>視訊方向</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>安裝方式</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>日夜設定</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>夜間模式切換為黑白</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>紅外線濾光片</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日間</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>與數位輸入%1同步</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>日間模式開始時間</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>日間模式結束時間</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>光感應器靈敏度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>夜間模式使用外部紅外線燈</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>紅外線LED</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>匯入範本</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV檔案</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>選擇要匯入的裝置清單</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>未安裝裝置套件</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>裝置套件 </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>建立範本</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>將範本套用至裝置</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>使用者名稱/密碼驗證失敗</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>工作階段已逾時，請稍後再試</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>從攝影機建立失敗</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>裝置最佳化</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>約1分鐘</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>約3分鐘</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>超過3分鐘</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- 注意 -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>所選IP範圍包含超過1,000,000台裝置。請縮小範圍後重新搜尋。</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>搜尋您指定的IP範圍（%2台裝置）需要%1。</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>輸入IP範圍</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>移除結束範圍</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>新增結束範圍</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>輸入特定IP範圍。例如： </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>使用星號指定範圍。例如： </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>裝置清單</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>選擇授權</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>正在更新授權...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>無法將檔案套用至裝置。請上傳其他檔案後再試一次</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>授權檔案</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>裝置已存在。</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>工作階段已逾時，請稍後再試</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>全部認證</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/網域名稱</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>從裝置清單匯入裝置</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>輸入IP範圍</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP範圍</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>依IP範圍搜尋</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>僅NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>台裝置已找到</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>搜尋中</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>上傳韌體</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>更新授權</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>更新套件</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>還原出廠設定</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>裝置重新開機</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>變更密碼</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收合</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>視窗名稱</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>像素比例 (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>串流%1多點傳送設定</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>一律多點傳送</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>多點傳送群組位址</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>多點傳送視訊連接埠</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>多點傳送音訊連接埠</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>多點傳送TTL</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>主頁</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>攝影機批次設定</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>自動指派IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>匯出裝置清單與偵錯報告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>網路類型與連接埠</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>UPnP簡報</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>連接埠轉送</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6設定</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>手動設定IPv6位址</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP（選填）</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>首碼長度</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>閘道（選填）</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>DNS伺服器（選填）</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPS連接埠</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>雙向音訊連接埠</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP連接埠</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>選擇套件</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>正在開啟套件檔案</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  更新中</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>gz檔案</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>密碼必須：</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>密碼強度：</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>%1 的密碼原則（%2 台裝置）</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>為%1台新韌體裝置設定新密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密碼不一致</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部套用</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>此頁面尚未開放。</translation>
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
        <translation>此範本不支援這些設定</translation>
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
        <translation>即時視訊</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>即時音訊</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>事件/警報</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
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
        <translation>更多設定</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>密碼必須：</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>密碼強度：</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>請選擇相同型號的裝置以設定此區段</translation>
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
        <translation>立即重新開機</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>重新開機中</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>重新開機失敗</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>重新開機成功</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>正在將裝置重新開機。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>部分裝置重新開機失敗。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>所選攝影機將重新開機。確定要重新開機嗎？</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新開機</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>立即還原</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>還原中</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>還原失敗</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>還原成功</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>正在還原裝置。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>部分裝置還原失敗。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>日光節約時間</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>自訂語言</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>對焦位置</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>鏡頭組態</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>選擇還原出廠設定時要保留的項目：</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>所選攝影機將還原出廠設定。確定要還原嗎？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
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
        <translation>讀取/寫入社群</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>唯讀社群</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>唯讀安全性名稱</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>讀取/寫入安全性名稱</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>選擇要套用的範本項目</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>傳送CGI指令</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>傳送CGI指令失敗</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>立即傳送CGI指令</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>正在傳送CGI指令</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>CGI指令傳送成功</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>將回應寫入檔案</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>主機名稱與時間</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>使用者帳戶</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>網路類型與連接埠</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>串流通訊協定</translation>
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
        <translation>影像</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>自訂設定</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>範本設定將套用至所選攝影機。確定要套用嗎？</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>目前的範本將被刪除。確定要中止嗎？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>此範本包含裝置的 root 密碼。請妥善保管其檔案，勿讓他人存取。</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>選擇基準韌體</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV檔案</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>選擇輸出資料夾</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>本次工作階段</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>從 – 到</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>請輸入現場名稱。</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>請以 年-月-日 (2026-03-10) 格式輸入兩個日期，開始日期不得晚於結束日期。</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>選擇輸出資料夾</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>正在產生報告。</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>無法將檔案寫入磁碟</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>現場名稱</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>施工人員</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基準韌體</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>產生報告</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>正在產生報告</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>報告已產生：%1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>一個 PDF、一個 HTML 頁面和一個 JSON 檔案，以現場名稱和日期命名。</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>該檔案不包含任何附韌體版本的型號。</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>驗證類型</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>驗證密碼</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>加密密碼</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>正在準備網路介面卡</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>串流通訊協定</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>HTTP串流</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>驗證</translation>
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
        <translation>HTTP連接埠1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>HTTP連接埠2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>存取名稱</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>串流%1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>RTSP串流</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>RTSP連接埠</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>視訊RTP連接埠</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>音訊RTP連接埠</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>解除安裝失敗</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>使用者名稱/密碼驗證失敗</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>工作階段已逾時，請稍後再試</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>不支援的版本</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 埃尼威托克、瓜加林</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 中途島、薩摩亞</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 夏威夷</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 阿拉斯加</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 拉斯維加斯、舊金山、溫哥華</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 山地時間、丹佛</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 亞利桑那</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 中部時間（美國和加拿大）</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 墨西哥市</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 薩斯喀徹溫</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 東部時間、紐約、多倫多</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 波哥大、利馬、基多、印第安納</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 加拉加斯</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 大西洋時間（加拿大）、拉巴斯</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 紐芬蘭</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 巴西利亞、布宜諾斯艾利斯、喬治城、格陵蘭、聖保羅、聖地牙哥</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 大西洋中部</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 亞速爾群島、維德角群島</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT 卡薩布蘭卡、格林威治標準時間: 都柏林、愛丁堡、里斯本、倫敦</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 阿姆斯特丹、柏林、羅馬、斯德哥爾摩、維也納、馬德里、巴黎</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 華沙、布達佩斯、伯恩</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 雅典、赫爾辛基、伊斯坦堡、里加</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 開羅</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 黎巴嫩</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 以色列</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 巴格達、科威特、利雅德、奈洛比</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 伊拉克、明斯克、莫斯科</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 德黑蘭</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 阿布達比、馬斯喀特、巴庫、提比里斯、葉里溫、聖彼得堡</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 喀布爾</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 伊斯蘭堡、喀拉蚩、塔什干、葉卡捷琳堡</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 加爾各答、清奈、孟買、新德里</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 加德滿都</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 阿拉木圖、阿斯塔納、達卡、斯里賈亞瓦德納普拉、新西伯利亞</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 仰光</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 曼谷、河內、雅加達、克拉斯諾亞爾斯克</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 北京、重慶、香港、吉隆坡、新加坡、台北</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 大阪、札幌、東京、首爾、雅庫次克</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 阿德萊德、達爾文</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 布里斯本、坎培拉、墨爾本、雪梨、關島</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 海參崴</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 馬加丹、索羅門群島、新喀里多尼亞</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 奧克蘭、威靈頓、斐濟、馬紹爾群島</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 堪察加</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 努瓜婁發</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>套用裝置設定時發生問題。
確定要捨棄裝置設定嗎？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>正在將設定套用至裝置。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>正在將設定套用至攝影機</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>套用失敗</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>裝置重新開機中：%1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>套用成功</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>已匯出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>使用者帳戶</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>變更裝置密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密碼不一致</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>權限管理</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>數位輸出</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>PTZ控制</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>串流%1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>串流%1視訊品質設定</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>精細</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>最大影格率</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>I影格間隔</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>動態I影格間隔</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>在1到10秒之間自動調整I影格間隔</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>智慧編碼</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自動追蹤</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>ROI偏好</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>越接近5，感興趣區域分配到的位元速率越多，其餘畫面越少；越接近-5，整個畫面越一致。</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>視訊品質</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>固定位元速率</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>固定品質</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>智慧串流</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>目標位元速率</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>原則</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>影格率優先</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>畫質優先</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>最大位元速率</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>前景品質</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>背景品質</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>部分裝置解除安裝套件失敗。確定要中止嗎？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>正在從裝置解除安裝套件。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>搜尋中</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1個套件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>台裝置</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>套件版本</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>套件狀態</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>確定要解除安裝此套件嗎？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro 終端使用者授權合約</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security：終端使用者授權合約</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>啟用本軟體前，請仔細閱讀本合約。選擇「接受」即表示您代表您本人及營運這些攝影機的組織同意下列條款。如果您不同意，請選擇「否」，軟體將維持關閉狀態。</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. 授權</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>您僅可在安裝本軟體的攝影機上執行本軟體，且僅限用於保護這些攝影機。除法律明確允許的情況外，您不得複製、修改、還原工程或重新散布本軟體。</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. 安全性資料</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>為偵測威脅，本軟體可能會將攝影機所發現之可疑網路流量及檔案的相關資訊（例如位址、檔案指紋及事件時間）傳送至安全服務。本軟體不會傳送視訊或音訊。這些資訊將用於提供及改善防護。</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. 特徵碼更新</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>本軟體仰賴特徵碼檔案。自動更新需要存取更新服務；若採用手動更新，您有責任及時安裝最新的特徵碼檔案。</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. 不提供擔保</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>沒有任何安全軟體能偵測所有威脅。在法律允許的範圍內，本軟體係依「現狀」提供，不擔保其沒有錯誤或能阻止所有攻擊。</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. 責任限制</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>在法律允許的範圍內，任何一方均不對因使用本軟體而產生的間接或衍生性損害、資料遺失或利潤損失負責。</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. 終止</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>當您關閉本軟體並將其從攝影機上解除安裝時，本合約即告終止。第2、4、5條於本合約終止後仍持續有效。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>確定要中止嗎？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>特徵碼版本</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>更新特徵碼</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>批次設定</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>正在匯出裝置設定。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>正在將設定套用至裝置。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>套用裝置設定時發生問題。
確定要捨棄裝置設定嗎？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>啟用套件</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro 終端使用者授權合約</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>變更套件狀態失敗</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>工作階段已逾時，請稍後再試</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>使用者名稱/密碼驗證失敗</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>從裝置匯出範本</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>（ZAPK套件版本必須高於3.2.6.5）</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>目前範本僅包含一般組態和LPR組態。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>選擇用於設定的範本</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>套用中</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>套用失敗</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>套用成功</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>匯出Trend Micro記錄</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>匯出記錄</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>匯出中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>zip檔案 (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>更新特徵碼</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>手動更新</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>選擇特徵碼檔案</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>套用失敗</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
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
        <translation>套件版本</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>正在更新裝置。
確定要離開嗎？</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>部分裝置更新失敗。
確定要中止嗎？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
</TS>
